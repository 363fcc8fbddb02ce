// Reductions of a vector or a range of it to scalars: means, sums, products,
// extremes, RMS, deviation and moments, median, norms, dot products, equality.
// Real reductions go to the signal layer's kernels; the rest are plain loops
// in double precision, without temporaries except the median's working copy.
#include "kelrune/core/vecmat/vector/VecStats.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "kelrune/core/math/Rodu387.h"
#include "kelrune/core/math/Zezaz.h"
#include "kelrune/core/vecmat/base/ObjectCache.h"
#include "kelrune/core/vecmat/base/Operands.h"
#include "kelrune/core/vecmat/vector/Vec.h"

namespace Kelrune {

namespace {

constexpr const char* RealOnly = "Complex = True";
constexpr const char* ComplexOnly = "Complex = False";
constexpr const char* IndexLenEnd = "Index+Len > Length";
constexpr const char* LenIndexEnd = "Len+Index > Length";

const TCplx CZero{0.0, 0.0};
const TCplx COne{1.0, 0.0};

// Whether the range Index..Index+Len-1 has work; a zero or negative count, or
// a negative index, is an empty range, and a range past the end raises EndMsg.
bool RangeHasWork(const TVec& V, int32_t Index, int32_t Len, const char* EndMsg) {
    return CheckRange(V, Index, Len, VecLenientRangeMessages(EndMsg));
}

TCplx CSumOf(const TCplx* Z, int32_t N) {
    TCplx S = CZero;
    for (int32_t I = 0; I < N; ++I)
        S = CAdd(S, Z[I]);
    return S;
}

TCplx CScaled(const TCplx& Z, double F) { return {Z.Re * F, Z.Im * F}; }

// The argument's quadrant, ordered from -pi to pi.
int Quadrant(const TCplx& Z) {
    if (Z.Im < 0)
        return Z.Re < 0 ? 1 : 2;
    return Z.Re >= 0 ? 3 : 4;
}

// Whether Cand replaces Best among equal magnitudes: the larger argument for
// the maximum, the smaller for the minimum; exact ties keep Best.
bool WinsOnArgument(const TCplx& Cand, const TCplx& Best, bool Largest) {
    const int QC = Quadrant(Cand), QB = Quadrant(Best);
    if (QC != QB)
        return Largest ? QC > QB : QC < QB;
    const bool Upper = QC >= 3;
    // In the upper half plane the argument grows as the real part falls.
    const bool LargerArg = Upper ? Cand.Re < Best.Re : Cand.Re > Best.Re;
    const bool SmallerArg = Upper ? Cand.Re > Best.Re : Cand.Re < Best.Re;
    return Largest ? LargerArg : SmallerArg;
}

int32_t CplxExtremeIndex(const TCplx* Z, int32_t N, bool Largest) {
    int32_t Best = 0;
    double BestMag = Z[0].Re * Z[0].Re + Z[0].Im * Z[0].Im;
    for (int32_t I = 1; I < N; ++I) {
        const double M = Z[I].Re * Z[I].Re + Z[I].Im * Z[I].Im;
        const bool Better = Largest ? M > BestMag : M < BestMag;
        if (Better || (M == BestMag && WinsOnArgument(Z[I], Z[Best], Largest))) {
            Best = I;
            BestMag = M;
        }
    }
    return Best;
}

using TExtremeKernel = double (*)(const double*, int, int*) noexcept;

// The extreme of the whole real vector and its index; NaN and 0 when empty.
void RealExtreme(const TVec& V, TExtremeKernel Kernel, double& Value, int32_t& Idx) {
    Value = NaNValue();
    Idx = 0;
    if (V.Length() == 0)
        return;
    CheckKind(V, false, RealOnly);
    int I = 0;
    Value = Kernel(V.ValuesPtr(), V.Length(), &I);
    Idx = I;
}

// The extreme of a real range and its index in the vector; NaN and -1 when empty.
void RealRangeExtreme(const TVec& V, TExtremeKernel Kernel, double& Value, int32_t& Idx, int32_t Index, int32_t Len) {
    CheckKind(V, false, RealOnly);
    Value = NaNValue();
    Idx = -1;
    if (!RangeHasWork(V, Index, Len, LenIndexEnd))
        return;
    int I = 0;
    Value = Kernel(V.ValuesPtr() + Index, Len, &I);
    Idx = Index + I;
}

// The complex element of largest or smallest magnitude in a range, its index
// in the vector returned; CNAN and 0 when empty.
int32_t CplxRangeExtreme(const TVec& V, bool Largest, TCplx& Value, int32_t Index, int32_t Len) {
    CheckKind(V, true, ComplexOnly);
    Value = CNAN;
    if (!RangeHasWork(V, Index, Len, LenIndexEnd))
        return 0;
    const int32_t I = Index + CplxExtremeIndex(V.CValuesPtr() + Index, Len, Largest);
    Value = V.CValuesPtr()[I];
    return I;
}

// sqrt(|sum (x - Mean)^2 / (n - 1)|) over N values Stride doubles apart.
double SampleDeviation(const double* X, int32_t N, int Stride, double AMean) {
    double S = 0.0;
    for (int32_t I = 0; I < N; ++I) {
        const double D = X[static_cast<std::ptrdiff_t>(I) * Stride] - AMean;
        S += D * D;
    }
    return std::sqrt(std::fabs(S / (N - 1.0)));
}

double CplxDeviation(const TCplx* Z, int32_t N, const TCplx& AMean) {
    const double* D = reinterpret_cast<const double*>(Z);
    return Pythag(SampleDeviation(D, N, 2, AMean.Re), SampleDeviation(D + 1, N, 2, AMean.Im));
}

TCplx SumOfSquares(const TCplx* Z, int32_t N) {
    TCplx S = CZero;
    for (int32_t I = 0; I < N; ++I)
        S = CAdd(S, CSqr(Z[I]));
    return S;
}

double RealRMS(const double* X, int32_t N) {
    double S = 0.0;
    for (int32_t I = 0; I < N; ++I)
        S += X[I] * X[I];
    return std::sqrt(S / N);
}

double VecNorm(const TVec& A, const TVec* B, int Flag) {
    const int32_t N = B ? std::min(A.Length(), B->Length()) : A.Length();
    if (N == 0)
        return NaNValue();
    if (B)
        CheckSameComplex(A, *B, "Complex <> Vec.Complex");
    if (A.Complex())
        return nspzNorm(A.CValuesPtr(), B ? B->CValuesPtr() : nullptr, N, Flag);
    return nspdNorm(A.ValuesPtr(), B ? B->ValuesPtr() : nullptr, N, Flag);
}

int NormFlag(int Kind, bool Relative) { return Relative ? Kind | NSP_RELATIVE : Kind; }

// A difference between two doubles: a NaN is always one, since it is within
// no tolerance of anything, itself included.
bool Differ(double A, double B, double Tolerance) {
    return !(A == B || (Tolerance > 0 && std::fabs(A - B) <= Tolerance));
}

} // namespace

// ---- Means and sums ------------------------------------------------------------

double TVec::Mean() const {
    if (Length() == 0)
        return 0.0;
    CheckKind(*this, false, RealOnly);
    return nspdMean(ValuesPtr(), Length());
}

TVec& TVec::Mean(double& Value, int32_t Index, int32_t Len) {
    Value = 0.0;
    if (!RangeHasWork(*this, Index, Len, IndexLenEnd))
        return *this;
    CheckKind(*this, false, RealOnly);
    Value = nspdMean(ValuesPtr() + Index, Len);
    return *this;
}

TVec& TVec::Mean(TCplx& Value, int32_t Index, int32_t Len) {
    Value = CZero;
    if (!RangeHasWork(*this, Index, Len, "Index + Len > Length"))
        return *this;
    CheckKind(*this, true, ComplexOnly);
    Value = CScaled(CSumOf(CValuesPtr() + Index, Len), 1.0 / Len);
    return *this;
}

TVec& TVec::Mean(TCplx& Value) {
    CheckKind(*this, true, ComplexOnly);
    // The mean of no values is undefined.
    Value = Length() == 0 ? CNAN : CScaled(CSumOf(CValuesPtr(), Length()), 1.0 / Length());
    return *this;
}

double TVec::Sum() const {
    CheckKind(*this, false, RealOnly);
    return nspdMean(ValuesPtr(), Length()) * Length();
}

TVec& TVec::Sum(double& Value, int32_t Index, int32_t Len) {
    if (!CheckRangeIfEnabled(*this, Index, Len, VecLenientRangeMessages(IndexLenEnd)))
        return *this;
    if (ConditionCheck())
        CheckKind(*this, false, RealOnly);
    Value = nspdMean(ValuesPtr() + Index, Len) * Len;
    return *this;
}

TVec& TVec::Sum(TCplx& Value) {
    TCplx M;
    Mean(M);
    Value = CScaled(M, Length());
    return *this;
}

TVec& TVec::Sum(TCplx& Value, int32_t Index, int32_t Len) {
    TCplx M;
    Mean(M, Index, Len);
    Value = CScaled(M, std::max(Len, 0));
    return *this;
}

// ---- Products --------------------------------------------------------------------

TVec& TVec::Product(double& Value) { return Product(Value, 0, Length()); }

TVec& TVec::Product(double& Value, int32_t Index, int32_t Len) {
    Value = 1.0;
    if (!RangeHasWork(*this, Index, Len, IndexLenEnd))
        return *this;
    CheckKind(*this, false, RealOnly);
    const double* X = ValuesPtr() + Index;
    for (int32_t I = 0; I < Len; ++I)
        Value *= X[I];
    return *this;
}

TVec& TVec::Product(TCplx& Value) { return Product(Value, 0, Length()); }

TVec& TVec::Product(TCplx& Value, int32_t Index, int32_t Len) {
    Value = COne;
    if (!RangeHasWork(*this, Index, Len, IndexLenEnd))
        return *this;
    CheckKind(*this, true, "Complex = false");
    const TCplx* Z = CValuesPtr() + Index;
    for (int32_t I = 0; I < Len; ++I)
        Value = CMul(Value, Z[I]);
    return *this;
}

// ---- Extremes ----------------------------------------------------------------------

double TVec::Max() const {
    CheckKind(*this, false, RealOnly);
    return Length() == 0 ? NaNValue() : nspdMax(ValuesPtr(), Length());
}

double TVec::Min() const {
    CheckKind(*this, false, RealOnly);
    return Length() == 0 ? NaNValue() : nspdMin(ValuesPtr(), Length());
}

TVec& TVec::Max(double& Value, int32_t& Idx) {
    RealExtreme(*this, nspdMaxExt, Value, Idx);
    return *this;
}

TVec& TVec::Min(double& Value, int32_t& Idx) {
    RealExtreme(*this, nspdMinExt, Value, Idx);
    return *this;
}

TVec& TVec::Max(double& Value, int32_t& Idx, int32_t Index, int32_t Len) {
    RealRangeExtreme(*this, nspdMaxExt, Value, Idx, Index, Len);
    return *this;
}

TVec& TVec::Min(double& Value, int32_t& Idx, int32_t Index, int32_t Len) {
    RealRangeExtreme(*this, nspdMinExt, Value, Idx, Index, Len);
    return *this;
}

int32_t TVec::Max(TCplx& Value, int32_t Index, int32_t Len) { return CplxRangeExtreme(*this, true, Value, Index, Len); }

int32_t TVec::Min(TCplx& Value, int32_t Index, int32_t Len) {
    return CplxRangeExtreme(*this, false, Value, Index, Len);
}

// ---- RMS and moments -------------------------------------------------------------

double TVec::RMS() const { return Kelrune::RMS(*this, 0, Length()); }

double TVec::RMS(int32_t Index, int32_t Len) const {
    if (!RangeHasWork(*this, Index, Len, LenIndexEnd))
        return NaNValue();
    CheckKind(*this, false, RealOnly);
    return RealRMS(ValuesPtr() + Index, Len);
}

TVec& TVec::RMS(TCplx& Value, int32_t Index, int32_t Len) {
    CheckKind(*this, true, ComplexOnly);
    Value = CNAN;
    if (!RangeHasWork(*this, Index, Len, IndexLenEnd))
        return *this;
    Value = CSqrt(CScaled(SumOfSquares(CValuesPtr() + Index, Len), 1.0 / Len));
    return *this;
}

double TVec::StdDev(double AMean) const {
    if (Length() == 0 || Complex())
        return 0.0;
    return SampleDeviation(ValuesPtr(), Length(), 1, AMean);
}

double TVec::StdDev(double AMean, int32_t Index, int32_t Len) const {
    if (!RangeHasWork(*this, Index, Len, LenIndexEnd))
        return NaNValue();
    CheckKind(*this, false, RealOnly);
    return SampleDeviation(ValuesPtr() + Index, Len, 1, AMean);
}

double TVec::StdDev(const TCplx& AMean) const { return StdDev(AMean, 0, Length()); }

double TVec::StdDev(const TCplx& AMean, int32_t Index, int32_t Len) const {
    CheckKind(*this, true, ComplexOnly);
    if (!RangeHasWork(*this, Index, Len, LenIndexEnd))
        return NaNValue();
    return CplxDeviation(CValuesPtr() + Index, Len, AMean);
}

double TVec::Skewness(double AMean, double AStdDev) const {
    CheckKind(*this, false, RealOnly);
    const double* X = ValuesPtr();
    double S = 0.0;
    for (int32_t I = 0; I < Length(); ++I) {
        const double T = (X[I] - AMean) / AStdDev;
        S += T * T * T;
    }
    return S / Length();
}

double TVec::Kurtosis(double AMean, double AStdDev) const {
    CheckKind(*this, false, RealOnly);
    const int32_t N = Length();
    // The given sample deviation turned into the population one.
    const double F = std::sqrt(N / (N - 1.0));
    const double* X = ValuesPtr();
    double S = 0.0;
    for (int32_t I = 0; I < N; ++I) {
        const double T = (X[I] - AMean) * F / AStdDev;
        S += T * T * T * T;
    }
    return S / N;
}

namespace {

// The median of N > 0 values, none NaN, found by selection in Work (N
// elements, overwritten): the upper middle element, and for an even count
// the largest element below it as the lower one.
double MedianBySelection(double* Work, int32_t N) {
    std::nth_element(Work, Work + N / 2, Work + N);
    const double Upper = Work[N / 2];
    if (N % 2 == 1)
        return Upper;
    return (*std::max_element(Work, Work + N / 2) + Upper) / 2;
}

// Large vectors: a sorted sample brackets the middle, and one pass over the
// data counts the values below the bracket and copies those inside it, so
// the selection works on a small fraction in the cache instead of on a copy
// of everything. False (nothing found) when the bracket missed the middle
// ranks or held too many values; then the caller selects on a full copy.
constexpr int32_t BracketFrom = 1 << 16;
constexpr int32_t SampleCount = 8192;
constexpr int32_t SampleMargin = 256; // sample ranks each side of the middle

bool MedianByBracket(const double* X, int32_t N, double& Median, bool& HasNaN) {
    std::vector<double> Sample(SampleCount);
    const int64_t Stride = N / SampleCount;
    for (int32_t k = 0; k < SampleCount; ++k)
        Sample[k] = X[k * Stride];
    if (std::any_of(Sample.begin(), Sample.end(), [](double V) { return std::isnan(V); })) {
        HasNaN = true;
        return true;
    }
    std::sort(Sample.begin(), Sample.end());
    const double Low = Sample[SampleCount / 2 - SampleMargin];
    const double High = Sample[SampleCount / 2 + SampleMargin];

    const int32_t Capacity = N / 8;
    TVec* Inside;
    TCacheGuard Guard(Inside);
    double* C = Inside->Size(Capacity, false).ValuesPtr();
    int32_t Below = 0, Count = 0;
    for (int32_t I = 0; I < N; ++I) {
        const double V = X[I];
        HasNaN |= std::isnan(V);
        Below += V < Low;
        if (V >= Low && V <= High) {
            if (Count == Capacity)
                return false;
            C[Count++] = V;
        }
    }
    if (HasNaN)
        return true;
    // The middle ranks, (N-1)/2 and N/2, must fall inside the bracket.
    const int32_t First = (N - 1) / 2 - Below, Last = N / 2 - Below;
    if (First < 0 || Last >= Count)
        return false;
    std::nth_element(C, C + Last, C + Count);
    const double Upper = C[Last];
    Median = First == Last ? Upper : (*std::max_element(C, C + Last) + Upper) / 2;
    return true;
}

} // namespace

// NaN has no place in the order, so the middle of data holding one is
// undefined: any NaN gives NaN.
double TVec::Median() const {
    CheckKind(*this, false, RealOnly);
    const int32_t N = Length();
    if (N == 0)
        return NaNValue();
    const double* X = ValuesPtr();
    bool HasNaN = false;
    double Median = 0.0;
    if (N >= BracketFrom && MedianByBracket(X, N, Median, HasNaN))
        return HasNaN ? NaNValue() : Median;
    TVec* Work;
    TCacheGuard Guard(Work);
    double* S = Work->Size(N, false).ValuesPtr();
    for (int32_t I = 0; I < N; ++I) {
        S[I] = X[I];
        HasNaN |= std::isnan(X[I]);
    }
    return HasNaN ? NaNValue() : MedianBySelection(S, N);
}

// ---- Norms, dot products, equality ----------------------------------------------

double TVec::NormL1() const { return VecNorm(*this, nullptr, NSP_L1); }
double TVec::NormL2() const { return VecNorm(*this, nullptr, NSP_L2); }
double TVec::NormC() const { return VecNorm(*this, nullptr, NSP_C); }

double TVec::NormL1(const TVec& Vec, bool Relative) const { return VecNorm(*this, &Vec, NormFlag(NSP_L1, Relative)); }
double TVec::NormL2(const TVec& Vec, bool Relative) const { return VecNorm(*this, &Vec, NormFlag(NSP_L2, Relative)); }
double TVec::NormC(const TVec& Vec, bool Relative) const { return VecNorm(*this, &Vec, NormFlag(NSP_C, Relative)); }

double TVec::DotProd(const TVec& Vec) const {
    const int32_t N = std::min(Length(), Vec.Length());
    if (N == 0)
        return NaNValue();
    Require(!Vec.Complex() && !Complex(), "Vec.Complex or Self.Complex");
    return nspdDotProd(ValuesPtr(), Vec.ValuesPtr(), N);
}

TVec& TVec::DotProd(const TVec& Vec, TCplx& Value, bool ConjVec) {
    Require(Vec.Complex() || Complex(), "not (Vec.Complex or Complex)");
    CheckNotOperand(*this, "Self = Vec", Vec);
    const int32_t N = std::min(Length(), Vec.Length());
    Value = CZero;
    if (N == 0)
        return *this;
    Require(!ConjVec || (Complex() && Vec.Complex()), "Operation not supported: Conj(complex vector)*(real vector)!");
    if (Complex() && Vec.Complex()) {
        if (ConjVec) {
            const TCplx* A = CValuesPtr();
            const TCplx* B = Vec.CValuesPtr();
            for (int32_t I = 0; I < N; ++I)
                Value = CAdd(Value, CMul(Kelrune::Conj(B[I]), A[I]));
        } else
            Value = nspzDotProd(CValuesPtr(), Vec.CValuesPtr(), N);
    } else if (Complex())
        Value = nspzdDotProd(CValuesPtr(), Vec.ValuesPtr(), N);
    else
        Value = nspdzDotProd(ValuesPtr(), Vec.CValuesPtr(), N);
    return *this;
}

bool TVec::Equal(const TVec& Vec, double Tolerance) const {
    if (Length() != Vec.Length() || Complex() != Vec.Complex())
        return false;
    const double* A = ValuesPtr();
    const double* B = Vec.ValuesPtr();
    for (int32_t I = 0; I < DoubleLength(); ++I)
        if (Differ(A[I], B[I], Tolerance))
            return false;
    return true;
}

// ---- Module-level forms --------------------------------------------------------------

double Mean(const TVec& Vec) { return Vec.Mean(); }

double Mean(const TVec& Vec, int32_t Index, int32_t Len) {
    double Value = 0.0;
    const_cast<TVec&>(Vec).Mean(Value, Index, Len);
    return Value;
}

double Sum(const TVec& Vec) { return Vec.Sum(); }
double Max(const TVec& Vec) { return Vec.Max(); }
double Min(const TVec& Vec) { return Vec.Min(); }

double RMS(const TVec& Vec, int32_t Index, int32_t Len) {
    if (!RangeHasWork(Vec, Index, Len, "Index+Len > Vec.Length"))
        return NaNValue();
    if (!Vec.Complex())
        return RealRMS(Vec.ValuesPtr() + Index, Len);
    return std::sqrt(CAbs(SumOfSquares(Vec.CValuesPtr() + Index, Len)) / Len);
}

double RMS(const TVec& Vec) { return Vec.RMS(); }
double StdDev(const TVec& Vec, double Mean) { return Vec.StdDev(Mean); }
double StdDev(const TVec& Vec, const TCplx& Mean) { return Vec.StdDev(Mean); }
double Skewness(const TVec& Vec, double Mean, double StdDev) { return Vec.Skewness(Mean, StdDev); }
double Kurtosis(const TVec& Vec, double Mean, double StdDev) { return Vec.Kurtosis(Mean, StdDev); }
double Median(const TVec& Vec) { return Vec.Median(); }
double NormL1(const TVec& Vec) { return Vec.NormL1(); }
double NormL2(const TVec& Vec) { return Vec.NormL2(); }
double NormC(const TVec& Vec) { return Vec.NormC(); }
double NormL1(const TVec& Vec1, const TVec& Vec2, bool Relative) { return Vec1.NormL1(Vec2, Relative); }
double NormL2(const TVec& Vec1, const TVec& Vec2, bool Relative) { return Vec1.NormL2(Vec2, Relative); }
double NormC(const TVec& Vec1, const TVec& Vec2, bool Relative) { return Vec1.NormC(Vec2, Relative); }
bool Equal(const TVec& Vec1, const TVec& Vec2, double Tolerance) { return Vec1.Equal(Vec2, Tolerance); }

} // namespace Kelrune
