#include "kelrune/tools/parser/detail/Callbacks.h"

#include <cmath>
#include <limits>
#include <string>

#include "kelrune/core/math/Rodu387.h"
#include "kelrune/framework/Random.h"

namespace Kelrune::Detail {

namespace {

// ---- Reading arguments and writing results ---------------------------------------

inline void SetReal(PExpressionRec N, double X) {
    N->Value = X;
    N->Res.IsComplex = false;
}

inline void SetCplx(PExpressionRec N, const TCplx& Z) {
    N->CValue = Z;
    N->Res.IsComplex = true;
}

inline void SetBool(PExpressionRec N, bool B) { SetReal(N, B ? 1.0 : 0.0); }

// A copy of the operand's value in the node, with the operand's kind.
inline void SetFrom(PExpressionRec N, const TExprOperand& A) {
    if (A.IsComplex)
        SetCplx(N, *A.PCplx);
    else
        SetReal(N, *A.PDouble);
}

inline TCplx AsCplx(double X) { return TCplx{X, 0.0}; }
inline const TCplx& AsCplx(const TCplx& Z) { return Z; }
inline TCplx Widened(const TExprOperand& A) { return A.IsComplex ? *A.PCplx : TCplx{*A.PDouble, 0.0}; }

// A real operand is true above 0; a complex one when its magnitude is.
inline bool IsTrue(const TExprOperand& A) { return A.IsComplex ? Bigger(*A.PCplx, C_ZERO) : *A.PDouble > 0.0; }

// Raises Msg through ERaise when an argument of the node is complex.
inline void RequireReal(PExpressionRec N, int Count, const char* Msg) {
    for (int i = 0; i < Count; ++i)
        if (N->Args[i]->IsComplex)
            ERaise(Msg);
}

// ---- Shapes of callbacks ----------------------------------------------------------

// One argument, the result of the same kind.
template <TCplx (*Complex)(const TCplx&)>
[[gnu::noinline]] void ComplexOfSameKind(PExpressionRec N) {
    SetCplx(N, Complex(*N->Args[0]->PCplx));
}

template <double (*Real)(double), TCplx (*Complex)(const TCplx&)>
void SameKind(PExpressionRec N) {
    const TExprOperand& A = *N->Args[0];
    if (A.IsComplex)
        ComplexOfSameKind<Complex>(N);
    else
        SetReal(N, Real(*A.PDouble));
}

// One argument, a real result.
template <double (*Real)(double), double (*Complex)(const TCplx&)>
void RealResult(PExpressionRec N) {
    const TExprOperand& A = *N->Args[0];
    SetReal(N, A.IsComplex ? Complex(*A.PCplx) : Real(*A.PDouble));
}

// Two arguments: real when both are, else complex through the overload of
// Complex that matches the kinds (complex-and-double where there is one).
// The complex paths stay out of line, so that the real path needs no stack
// frame: it is the one that runs again and again.
template <class CplxOp>
[[gnu::noinline]] void MixedComplex(PExpressionRec N, CplxOp Complex) {
    const TExprOperand& A = *N->Args[0];
    const TExprOperand& B = *N->Args[1];
    if (A.IsComplex && B.IsComplex)
        SetCplx(N, Complex(*A.PCplx, *B.PCplx));
    else if (A.IsComplex)
        SetCplx(N, Complex(*A.PCplx, *B.PDouble));
    else
        SetCplx(N, Complex(*A.PDouble, *B.PCplx));
}

template <class RealOp, class CplxOp>
inline void Mixed(PExpressionRec N, RealOp Real, CplxOp Complex) {
    const TExprOperand& A = *N->Args[0];
    const TExprOperand& B = *N->Args[1];
    if (!A.IsComplex && !B.IsComplex)
        SetReal(N, Real(*A.PDouble, *B.PDouble));
    else
        MixedComplex(N, Complex);
}

// Two arguments, both widened to complex when either is complex.
template <double (*Real)(double, double), TCplx (*Complex)(const TCplx&, const TCplx&)>
void WidenedPair(PExpressionRec N) {
    Mixed(N, Real, [](const auto& A, const auto& B) { return Complex(AsCplx(A), AsCplx(B)); });
}

// A comparison: IEEE on two reals; else both widened and compared in the
// library's complex order. A NaN part makes every comparison false but "<>".
template <class RealCmp, class CplxCmp>
inline void Comparison(PExpressionRec N, RealCmp Real, CplxCmp Complex, bool NanResult) {
    const TExprOperand& A = *N->Args[0];
    const TExprOperand& B = *N->Args[1];
    if (!A.IsComplex && !B.IsComplex) {
        SetBool(N, Real(*A.PDouble, *B.PDouble));
        return;
    }
    const TCplx ZA = Widened(A);
    const TCplx ZB = Widened(B);
    SetBool(N, IsNan(ZA) || IsNan(ZB) ? NanResult : Complex(ZA, ZB));
}

// Round(X) as a 32-bit integer; False when it is not one (NaN included).
inline bool RoundToInt32(double X, int32_t& N) {
    // Small whole exponents, the common case, need no rounding call.
    if (X >= -64.0 && X <= 64.0 && X == static_cast<double>(static_cast<int32_t>(X))) {
        N = static_cast<int32_t>(X);
        return true;
    }
    const double R = std::nearbyint(X);
    if (!(R >= -2147483648.0 && R <= 2147483647.0))
        return false;
    N = static_cast<int32_t>(R);
    return true;
}

int32_t RoundToInt32Checked(double X, const char* Name) {
    int32_t N;
    if (!RoundToInt32(X, N))
        throw EParserException(std::string(Name) + ": argument out of integer range");
    return N;
}

// ---- Real routines the library has no name for --------------------------------------

double RealSqr(double X) { return X * X; }
double RealSqrt(double X) { return std::sqrt(X); }
// Round and trunc keep the value a double: NaN, infinities and values beyond
// the integer range pass through instead of being converted.
double RealRound(double X) { return std::nearbyint(X); }
double RealTrunc(double X) { return std::trunc(X); }
double RealCeil(double X) { return std::ceil(X); }
double RealFloor(double X) { return std::floor(X); }
double RealSame(double X) { return X; }
double RealAbs(double X) { return std::fabs(X); }
double RealArg(double X) { return Arg(TCplx{X, 0.0}); }
double RealSgn(double X) { return Sgn(X); }
double CplxSgn(const TCplx& Z) { return Sgn(Z); }
double RealZero(double) { return 0.0; }
double CplxRe(const TCplx& Z) { return Z.Re; }
double CplxIm(const TCplx& Z) { return Z.Im; }
double RealIsNan(double X) { return IsNan(X) ? 1.0 : 0.0; }
double CplxIsNan(const TCplx& Z) { return IsNan(Z) ? 1.0 : 0.0; }
double RealIsInf(double X) { return IsInf(X) ? 1.0 : 0.0; }
double CplxIsInf(const TCplx& Z) { return IsInf(Z) ? 1.0 : 0.0; }
double RealIsNanInf(double X) { return IsNanInf(X) ? 1.0 : 0.0; }
double CplxIsNanInf(const TCplx& Z) { return IsNanInf(Z) ? 1.0 : 0.0; }
double RealMax(double A, double B) { return Max(A, B); }
double RealMin(double A, double B) { return Min(A, B); }
TCplx CplxMax(const TCplx& A, const TCplx& B) { return Max(A, B); }
TCplx CplxMin(const TCplx& A, const TCplx& B) { return Min(A, B); }
TCplx CplxPythag(const TCplx& A, const TCplx& B) { return Pythag(A, B); }
TCplx CplxRem(const TCplx& A, const TCplx& B) { return Rem(A, B); }

// Base ^ Exponent on every mix of kinds; a real base of a complex exponent
// is widened.
struct PowerOf {
    TCplx operator()(const TCplx& Base, const TCplx& Exponent) const { return Power(Base, Exponent); }
    TCplx operator()(const TCplx& Base, double Exponent) const { return Power(Base, Exponent); }
    TCplx operator()(double Base, const TCplx& Exponent) const { return Power(AsCplx(Base), Exponent); }
};

// Logarithm of X to Base; a complex base of a real X is widened, a real base
// of a complex X keeps its own overload.
struct LogNOf {
    TCplx operator()(const TCplx& Base, const TCplx& X) const { return LogN(Base, X); }
    TCplx operator()(const TCplx& Base, double X) const { return LogN(Base, AsCplx(X)); }
    TCplx operator()(double Base, const TCplx& X) const { return LogN(Base, X); }
};

} // namespace

int64_t RoundToInt64(double X, const char* Name) {
    const double R = std::nearbyint(X);
    // 2^63 is the first double above the 64-bit range; NaN fails both tests.
    if (!(R >= -9223372036854775808.0 && R < 9223372036854775808.0))
        throw EParserException(std::string(Name) + ": argument out of integer range");
    return static_cast<int64_t>(R);
}

// ---- Arithmetic and powers ------------------------------------------------------------

void OpAdd(PExpressionRec N) {
    Mixed(
        N, [](double A, double B) { return A + B; }, [](const auto& A, const auto& B) { return CAdd(A, B); });
}

void OpSub(PExpressionRec N) {
    Mixed(
        N, [](double A, double B) { return A - B; }, [](const auto& A, const auto& B) { return CSub(A, B); });
}

void OpMul(PExpressionRec N) {
    Mixed(
        N, [](double A, double B) { return A * B; }, [](const auto& A, const auto& B) { return CMul(A, B); });
}

void OpDiv(PExpressionRec N) {
    Mixed(
        N, [](double A, double B) { return A / B; }, [](const auto& A, const auto& B) { return CDiv(A, B); });
}

void OpNeg(PExpressionRec N) {
    const TExprOperand& A = *N->Args[0];
    if (A.IsComplex)
        SetCplx(N, Neg(*A.PCplx));
    else
        SetReal(N, -*A.PDouble);
}

void OpCopy(PExpressionRec N) { SetFrom(N, *N->Args[0]); }

void OpPower(PExpressionRec N) {
    Mixed(
        N, [](double A, double B) { return Power(A, B); }, PowerOf());
}

// An exponent that is no 32-bit integer takes the general power, which gives
// the same value for whole exponents (and NaN for a NaN one).
void OpIntPower(PExpressionRec N) {
    const TExprOperand& A = *N->Args[0];
    const TExprOperand& B = *N->Args[1];
    if (B.IsComplex) {
        OpPower(N);
        return;
    }
    int32_t Exponent;
    const bool Whole = RoundToInt32(*B.PDouble, Exponent);
    if (A.IsComplex)
        SetCplx(N, Whole ? IntPower(*A.PCplx, Exponent) : Power(*A.PCplx, *B.PDouble));
    else
        SetReal(N, Whole ? IntPower(*A.PDouble, Exponent) : Power(*A.PDouble, *B.PDouble));
}

void OpIntDiv(PExpressionRec N) {
    RequireReal(N, 2, "Div: argument can not be complex!");
    const int64_t A = RoundToInt64(*N->Args[0]->PDouble, "Div");
    const int64_t B = RoundToInt64(*N->Args[1]->PDouble, "Div");
    if (B == 0)
        throw EParserException("Div: division by zero");
    if (A == std::numeric_limits<int64_t>::min() && B == -1)
        throw EParserException("Div: result out of integer range");
    SetReal(N, static_cast<double>(A / B));
}

void OpIntMod(PExpressionRec N) {
    RequireReal(N, 2, "Div: argument can not be complex!");
    const int64_t A = RoundToInt64(*N->Args[0]->PDouble, "Mod");
    const int64_t B = RoundToInt64(*N->Args[1]->PDouble, "Mod");
    if (B == 0)
        throw EParserException("Mod: division by zero");
    // INT64_MIN mod -1 is 0, but the machine's division would trap.
    SetReal(N, B == -1 ? 0.0 : static_cast<double>(A % B));
}

void OpFactorial(PExpressionRec N) {
    RequireReal(N, 1, "Factorial: Complex argument not supported!");
    const int64_t K = RoundToInt64(*N->Args[0]->PDouble, "Factorial");
    // Fact gives INF beyond 170 and NaN for any negative number.
    SetReal(N, Fact(static_cast<int32_t>(K < -1 ? -1 : K > 171 ? 171 : K)));
}

void OpPercent(PExpressionRec N) {
    const TExprOperand& A = *N->Args[0];
    if (A.IsComplex)
        SetCplx(N, CMul(*A.PCplx, 0.01));
    else
        SetReal(N, *A.PDouble * 0.01);
}

// ---- Comparisons and logic ------------------------------------------------------------

void OpGreater(PExpressionRec N) {
    Comparison(
        N, [](double A, double B) { return A > B; }, [](const TCplx& A, const TCplx& B) { return Bigger(A, B); },
        false);
}

void OpGreaterEqual(PExpressionRec N) {
    Comparison(
        N, [](double A, double B) { return A >= B; }, [](const TCplx& A, const TCplx& B) { return !Smaller(A, B); },
        false);
}

void OpLess(PExpressionRec N) {
    Comparison(
        N, [](double A, double B) { return A < B; }, [](const TCplx& A, const TCplx& B) { return Smaller(A, B); },
        false);
}

void OpLessEqual(PExpressionRec N) {
    Comparison(
        N, [](double A, double B) { return A <= B; }, [](const TCplx& A, const TCplx& B) { return !Bigger(A, B); },
        false);
}

void OpEqual(PExpressionRec N) {
    Comparison(
        N, [](double A, double B) { return A == B; }, [](const TCplx& A, const TCplx& B) { return Equal(A, B); },
        false);
}

void OpNotEqual(PExpressionRec N) {
    Comparison(
        N, [](double A, double B) { return A != B; }, [](const TCplx& A, const TCplx& B) { return !Equal(A, B); },
        true);
}

void OpAnd(PExpressionRec N) { SetBool(N, IsTrue(*N->Args[0]) && IsTrue(*N->Args[1])); }
void OpOr(PExpressionRec N) { SetBool(N, IsTrue(*N->Args[0]) || IsTrue(*N->Args[1])); }
void OpXor(PExpressionRec N) { SetBool(N, IsTrue(*N->Args[0]) != IsTrue(*N->Args[1])); }
void OpNot(PExpressionRec N) { SetBool(N, !IsTrue(*N->Args[0])); }

// The left operand is a value word (the compiler makes sure of it): the
// right-hand value is copied into the word's own storage, so the word never
// refers to storage that belongs to another node or expression.
void OpAssign(PExpressionRec N) {
    const TExprOperand Source = *N->Args[1];
    auto* Cell = reinterpret_cast<TExprValueCell*>(N->Args[0]);
    if (Source.IsComplex) {
        Cell->CValue = *Source.PCplx;
        Cell->Value = Cell->CValue.Re;
    } else {
        Cell->Value = *Source.PDouble;
    }
    Cell->Operand = {&Cell->CValue, &Cell->Value, Source.IsComplex};
    SetFrom(N, Cell->Operand);
}

void FnIf(PExpressionRec N) { SetFrom(N, IsTrue(*N->Args[0]) ? *N->Args[1] : *N->Args[2]); }

// ---- Random numbers -----------------------------------------------------------------------

void FnRandom(PExpressionRec N) { SetReal(N, Random()); }
void FnRandG(PExpressionRec) { ERaise("RandomG: not supported!"); }

// ---- One argument, same kind ----------------------------------------------------------------

// The callbacks of one argument whose result keeps its kind, with their real
// and complex functions: defined here, and looked up by RealFormOf.
#define KELRUNE_SAME_KIND_CALLBACKS(X) \
    X(FnExp, Exp, Exp) \
    X(FnLn, Ln, Ln) \
    X(FnLog10, Log10, Log10) \
    X(FnLog2, Log2, Log2) \
    X(FnExp2, Exp2, Exp2) \
    X(FnExp10, Exp10, Exp10) \
    X(FnSqr, RealSqr, CSqr) \
    X(FnSqrt, RealSqrt, CSqrt) \
    X(FnGamma, Gamma, Gamma) \
    X(FnLnGamma, LnGamma, LnGamma) \
    X(FnSin, Sin, Sin) \
    X(FnCos, Cos, Cos) \
    X(FnTan, Tan, Tan) \
    X(FnSec, Sec, Sec) \
    X(FnCsc, Csc, Csc) \
    X(FnCot, Cot, Cot) \
    X(FnArcSin, ArcSin, ArcSin) \
    X(FnArcCos, ArcCos, ArcCos) \
    X(FnArcSec, ArcSec, ArcSec) \
    X(FnArcCsc, ArcCsc, ArcCsc) \
    X(FnArcCot, ArcCot, ArcCot) \
    X(FnSinh, Sinh, Sinh) \
    X(FnCosh, Cosh, Cosh) \
    X(FnTanh, Tanh, Tanh) \
    X(FnSech, Sech, Sech) \
    X(FnCsch, Csch, Csch) \
    X(FnCoth, Coth, Coth) \
    X(FnArcSinh, ArcSinh, ArcSinh) \
    X(FnArcCosh, ArcCosh, ArcCosh) \
    X(FnArcTanh, ArcTanh, ArcTanh) \
    X(FnArcSech, ArcSech, ArcSech) \
    X(FnArcCsch, ArcCsch, ArcCsch) \
    X(FnArcCoth, ArcCoth, ArcCoth) \
    X(FnRound, RealRound, CRound) \
    X(FnTrunc, RealTrunc, CTrunc) \
    X(FnCeil, RealCeil, Ceil) \
    X(FnFloor, RealFloor, Floor)

#define KELRUNE_SAME_KIND_DEFINE(Callback, Real, Complex) \
    void Callback(PExpressionRec N) { SameKind<&Real, &Complex>(N); }
KELRUNE_SAME_KIND_CALLBACKS(KELRUNE_SAME_KIND_DEFINE)
#undef KELRUNE_SAME_KIND_DEFINE

TRealFunc RealFormOf(TDoubleFunc Oper) {
    struct TEntry {
        TDoubleFunc Callback;
        TRealFunc Real;
    };
#define KELRUNE_SAME_KIND_ENTRY(Callback, Real, Complex) {&Callback, &Real},
    static const TEntry Entries[] = {KELRUNE_SAME_KIND_CALLBACKS(KELRUNE_SAME_KIND_ENTRY)};
#undef KELRUNE_SAME_KIND_ENTRY
    for (const TEntry& E : Entries)
        if (E.Callback == Oper)
            return E.Real;
    return nullptr;
}

void FnConj(PExpressionRec N) { SameKind<&RealSame, &Conj>(N); }

// ---- Real results ---------------------------------------------------------------------------

void FnAbs(PExpressionRec N) { RealResult<&RealAbs, &CAbs>(N); }
void FnNorm(PExpressionRec N) { RealResult<&RealSqr, &Norm>(N); }
void FnArg(PExpressionRec N) { RealResult<&RealArg, &Arg>(N); }
void FnSgn(PExpressionRec N) { RealResult<&RealSgn, &CplxSgn>(N); }
void FnReal(PExpressionRec N) { RealResult<&RealSame, &CplxRe>(N); }
void FnImag(PExpressionRec N) { RealResult<&RealZero, &CplxIm>(N); }
void FnIsNan(PExpressionRec N) { RealResult<&RealIsNan, &CplxIsNan>(N); }
void FnIsInf(PExpressionRec N) { RealResult<&RealIsInf, &CplxIsInf>(N); }
void FnIsNanInf(PExpressionRec N) { RealResult<&RealIsNanInf, &CplxIsNanInf>(N); }

void FnDegToRad(PExpressionRec N) {
    RequireReal(N, 1, "DegToRad: argument can not be complex!");
    SetReal(N, DegToRad(*N->Args[0]->PDouble));
}

void FnRadToDeg(PExpressionRec N) {
    RequireReal(N, 1, "DegToRad: argument can not be complex!");
    SetReal(N, RadToDeg(*N->Args[0]->PDouble));
}

void FnArcTan2(PExpressionRec N) {
    RequireReal(N, 2, "ArcTan2: Arguments can not be complex!");
    SetReal(N, ArcTan2(*N->Args[0]->PDouble, *N->Args[1]->PDouble));
}

void FnGcd(PExpressionRec N) {
    RequireReal(N, 2, "Gcd: argument can not be complex!");
    SetReal(N, Gcd(RoundToInt32Checked(*N->Args[0]->PDouble, "Gcd"), RoundToInt32Checked(*N->Args[1]->PDouble, "Gcd")));
}

void FnLcm(PExpressionRec N) {
    RequireReal(N, 2, "Gcd: argument can not be complex!");
    SetReal(N, Lcm(RoundToInt32Checked(*N->Args[0]->PDouble, "Lcm"), RoundToInt32Checked(*N->Args[1]->PDouble, "Lcm")));
}

// ---- Complex results ------------------------------------------------------------------------

void FnFlip(PExpressionRec N) {
    const TExprOperand& A = *N->Args[0];
    SetCplx(N, A.IsComplex ? Flip(*A.PCplx) : TCplx{0.0, *A.PDouble});
}

void FnCplx(PExpressionRec N) {
    RequireReal(N, 2, "Cplx: arguments can not be complex!");
    SetCplx(N, TCplx{*N->Args[0]->PDouble, *N->Args[1]->PDouble});
}

void FnExpj(PExpressionRec N) {
    RequireReal(N, 1, "Expj: argument can not be complex!");
    SetCplx(N, Expj(*N->Args[0]->PDouble));
}

void FnCartToPolar(PExpressionRec N) {
    if (!N->Args[0]->IsComplex)
        ERaise("CartToPolar: argument must be complex!");
    SetCplx(N, CartToPolar(*N->Args[0]->PCplx));
}

void FnPolarToCart(PExpressionRec N) {
    if (!N->Args[0]->IsComplex)
        ERaise("PolarToCart: argument must be complex!");
    SetCplx(N, PolarToCart(*N->Args[0]->PCplx));
}

// ---- Two arguments ----------------------------------------------------------------------------

void FnPythag(PExpressionRec N) { WidenedPair<&Pythag, &CplxPythag>(N); }
void FnLogN(PExpressionRec N) {
    Mixed(
        N, [](double A, double B) { return LogN(A, B); }, LogNOf());
}
void FnMax(PExpressionRec N) { WidenedPair<&RealMax, &CplxMax>(N); }
void FnMin(PExpressionRec N) { WidenedPair<&RealMin, &CplxMin>(N); }
void FnRem(PExpressionRec N) { WidenedPair<&Rem, &CplxRem>(N); }

} // namespace Kelrune::Detail
