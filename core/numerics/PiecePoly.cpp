// The piecewise polynomial: breaks and coefficients kept in step, and its
// evaluation.
#include <algorithm>
#include <cmath>

#include "kelrune/core/numerics/Polynoms.h"
#include "kelrune/core/vecmat/matrix/Qmat.h"
#include "kelrune/core/vecmat/vector/Vec.h"

namespace Kelrune {
inline namespace Polynoms {

// Each shape event resizes the other object. The lambdas capture this, so the destructor unhooks
// them again.
TPiecePoly::TPiecePoly() : FCoefficients(std::make_unique<TQmat>()), FBreaks(std::make_unique<TVec>()) {
    FBreaks->SetOnSetLength([this](TVec&) { OnBreaksLength(); });
    FCoefficients->SetOnSetSize([this](TQmat&) { OnCoefficientsSize(); });
}

// Clearing both callbacks keeps them from reaching this object once it is being torn down.
TPiecePoly::~TPiecePoly() {
    FBreaks->SetOnSetLength(nullptr);
    FCoefficients->SetOnSetSize(nullptr);
}

int32_t TPiecePoly::Pieces() const { return FBreaks->Length() > 0 ? FBreaks->Length() - 1 : 0; }

int32_t TPiecePoly::Order() const { return FCoefficients->Cols(); }

void TPiecePoly::SetBreaks(const TVec& Value) { FBreaks->Assign(Value); }

void TPiecePoly::SefCoefficients(const TQmat& Value) { FCoefficients->Assign(Value); }

// Each event reshapes the other object, whose own event must not answer back.
void TPiecePoly::OnBreaksLength() {
    if (FSyncing)
        return;
    FSyncing = true;
    // Breaks of length 5 give 4 rows with the column count kept; a length of 0 gives 0 rows
    // through the max rather than -1.
    FCoefficients->Size(std::max(FBreaks->Length() - 1, 0), FCoefficients->Cols(), false);
    FSyncing = false;
}

void TPiecePoly::OnCoefficientsSize() {
    if (FSyncing)
        return;
    FSyncing = true;
    // Three coefficient rows give four breaks.
    FBreaks->SetLength(FCoefficients->Rows() + 1);
    FSyncing = false;
}

void TPiecePoly::CheckEvaluable() const {
    // Rows must be exactly one fewer than the breaks, so an empty or mismatched pair never reaches
    // the search.
    if (FBreaks->Length() <= 0 || FCoefficients->Rows() != FBreaks->Length() - 1)
        ERaise("(FBreaks.Length <= 0) or (FCoefficients.Rows <> FBreaks.Length -1)");
    // A single break bounds no piece: the search would have nothing to find.
    if (Pieces() == 0)
        ERaise("TPiecePoly.Evaluate: Pieces = 0");
}

int32_t TPiecePoly::FindPiece(double X) const {
    const double* Breaks = FBreaks->ValuesPtr();
    const int32_t n = Pieces();
    // Invariant: X > Breaks[lo] (or lo = 0) and X <= Breaks[hi] (or hi = n).
    int32_t lo = 0, hi = n;
    // Breaks {0, 1, 2, 3}, X = 1.5: mid 1 gives lo = 1, mid 2 gives hi = 2, so piece 1. X = 1
    // gives piece 0, because the test is strict. X below 0 stays in piece 0, and X above 3 ends in
    // piece 2.
    while (hi - lo > 1) {
        const int32_t mid = (hi + lo) / 2;
        if (X > Breaks[mid])
            lo = mid;
        else
            hi = mid;
    }
    return lo;
}

double TPiecePoly::ValueInPiece(int32_t Piece, double X) const {
    const int32_t m = Order();
    const double* c = FCoefficients->RowPtr(Piece);
    const double t = X - FBreaks->ValuesPtr()[Piece];
    // Horner's scheme, highest power first: c = {2, 0, 1} and t = 0.5 give 2, then 1, then 1.5,
    // which is 2t^2 + 1. An order of 0 gives 0.
    double y = m > 0 ? c[0] : 0.0;
    for (int32_t k = 1; k < m; ++k)
        y = t * y + c[k];
    return y;
}

void TPiecePoly::Evaluate(double X, double& Y) {
    CheckEvaluable();
    Y = ValueInPiece(FindPiece(X), X);
}

void TPiecePoly::Evaluate(const TVec& X, TVec& Y, bool Sorted) {
    CheckEvaluable();
    Y.Size(X);
    const int32_t n = X.Length();
    if (n == 0)
        return;
    const double* x = X.ValuesPtr();
    double* y = Y.ValuesPtr();
    if (!Sorted) {
        for (int32_t i = 0; i < n; ++i)
            y[i] = ValueInPiece(FindPiece(x[i]), x[i]);
        return;
    }
    const int32_t Last = Pieces() - 1;
    const double* Breaks = FBreaks->ValuesPtr();
    int32_t Piece = x[0] >= Breaks[Last] ? Last : 0;
    for (int32_t i = 0; i < n; ++i) {
        const double xi = x[i];
        // Piece only moves forward, relying on X ascending, so the whole pass costs one walk over
        // the breaks instead of a bisection per point.
        while (Piece < Last && xi > Breaks[Piece + 1])
            ++Piece;
        y[i] = ValueInPiece(Piece, xi);
    }
}

} // namespace Polynoms
} // namespace Kelrune
