// DrawValues: vectors and matrices into existing chart series, as whole
// arrays, long signals through their pixel envelope.
#include <algorithm>
#include <cmath>
#include <vector>

#include "kelrune/chart/KelruneTee.h"
#include "kelrune/chart/QmatGridSeries.h"
#include "kelrune/chart/detail/SeriesLists.h"
#include "kelrune/core/math/Rodu387Base.h"
#include "kelrune/core/vecmat/base/ObjectCache.h"
#include "kelrune/core/vecmat/base/Operands.h"
#include "kelrune/core/vecmat/matrix/Qmat.h"
#include "kelrune/core/vecmat/vector/Vec.h"

namespace Kelrune {
inline namespace KelruneTee {

namespace {

// Envelope points per chart pixel.
constexpr int32_t PointsPerPixel = 3;

// The envelope width for Len samples on Series' chart, or 0 when the samples
// are drawn as they are: not asked for, or few enough for the chart.
int32_t EnvelopeWidth(const QCPAbstractPlottable& Series, int32_t Len, bool PixelDownSample) {
    const QCustomPlot* Plot = Series.parentPlot();
    if (!PixelDownSample || !Plot || Plot->width() < 1)
        return 0;
    const int64_t Width = int64_t(PointsPerPixel) * Plot->width();
    return Width < Len ? int32_t(Width) : 0;
}

void FillSpaced(QCPAbstractPlottable& Series, const TVec& Y, double Spacing) {
    const double* Values = Y.Values().data();
    Detail::FillXY(Series, Y.Length(), [Values, Spacing](int32_t i, double& X, double& V) {
        V = Values[i];
        X = i * Spacing;
        return std::isfinite(V);
    });
}

void FillPairs(QCPAbstractPlottable& Series, const TVec& X, const TVec& Y) {
    const double* Xs = X.Values().data();
    const double* Ys = Y.Values().data();
    Detail::FillXY(Series, Y.Length(), [Xs, Ys](int32_t i, double& PX, double& PY) {
        PX = Xs[i];
        PY = Ys[i];
        return std::isfinite(PX) && std::isfinite(PY);
    });
}

// Runs Fill and raises an exception of the library again with the routine's
// prefix.
template <class F>
void WithDrawValuesPrefix(F&& Fill) {
    try {
        Fill();
    } catch (const Exception& E) {
        ERaise("DrawValues : " + E.Message());
    }
}

} // namespace

void DrawValues(const TVec& Y, QCPAbstractPlottable& Series, double Spacing, bool PixelDownSample) {
    Require(!Y.Complex(), "Y.Complex");
    ClearFPU();
    const int32_t Width = EnvelopeWidth(Series, Y.Length(), PixelDownSample);
    if (Width == 0) {
        FillSpaced(Series, Y, Spacing);
        return;
    }
    TVec* Envelope = nullptr;
    TCacheGuard Guard(Envelope);
    Envelope->PixelDownSample(Width, Y, nullptr, nullptr, true);
    // The envelope spans the same samples with fewer points.
    FillSpaced(Series, *Envelope, Spacing * Y.Length() / Envelope->Length());
}

void DrawValues(const TVec& X, const TVec& Y, QCPAbstractPlottable& Series, bool PixelDownSample) {
    Require(!X.Complex() && !Y.Complex(), "X.Complex or Y.Complex");
    Require(X.Length() == Y.Length(), "X.Length or Y.Length");
    ClearFPU();
    const int32_t Width = EnvelopeWidth(Series, Y.Length(), PixelDownSample);
    if (Width == 0) {
        FillPairs(Series, X, Y);
        return;
    }
    TVec *NX = nullptr, *NY = nullptr;
    TCacheGuard Guard(NX, NY);
    NY->PixelDownSample(Width, Y, &X, NX, true);
    FillPairs(Series, *NX, *NY);
}

void DrawValues(std::span<const TVec* const> Vectors, QCPAbstractPlottable& Series) {
    Require(int32_t(Vectors.size()) == Detail::ValueListCount(Series),
            "DrawValuesVectors array count <> Series.ValuesList.Count");
    if (Vectors.empty())
        return;
    WithDrawValuesPrefix([&] {
        // The shortest vector sets the count, so no list is read past its end.
        int32_t N = Vectors[0] ? Vectors[0]->Length() : 0;
        std::vector<const double*> Lists;
        for (const TVec* V : Vectors) {
            Require(V != nullptr, "Vector = nil");
            N = std::min(N, V->Length());
            Lists.push_back(V->Values().data());
        }
        Detail::FillLists(Series, Lists, N);
    });
}

void DrawValues(std::span<const TVec* const> Vectors, std::span<QCPAbstractPlottable* const> Series,
                bool PixelDownSample) {
    Require(Vectors.size() == Series.size(), "Length(Vectors) <> Length(Series)");
    WithDrawValuesPrefix([&] {
        for (size_t i = 0; i < Vectors.size(); ++i) {
            Require(Vectors[i] != nullptr && Series[i] != nullptr, "Vector or Series = nil");
            if (!Vectors[i]->Caption().empty())
                Series[i]->setName(QString::fromStdString(Vectors[i]->Caption()));
            DrawValues(*Vectors[i], *Series[i], 1.0, PixelDownSample);
        }
    });
}

void DrawValues(const TQmat& A, TQmatGridSeries& Series) {
    Require(!A.Complex(), "A.Complex");
    ClearFPU();
    Series.SetMatrix(&A);
}

} // namespace KelruneTee
} // namespace Kelrune
