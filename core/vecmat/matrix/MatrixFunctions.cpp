// The exponential, logarithm and powers of a general matrix without its
// eigenvectors (see detail/MatrixFunctions.h).
//
// Internally every matrix is a column-major array of order N. A row-major
// matrix read column-major is its transpose, and exp(A^T) = exp(A)^T, so the
// exponential works on the storage as it is; the Schur routines copy A into
// a column-major complex array.
#include "kelrune/core/vecmat/matrix/detail/MatrixFunctions.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <cstdint>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "kelrune/core/math/Rura.h"
#include "kelrune/core/vecmat/base/ObjectCache.h"
#include "kelrune/core/vecmat/matrix/Qmat.h"
#include "kelrune/core/vecmat/matrix/detail/LapackFailure.h"
#include "kelrune/core/vecmat/matrix/detail/QmatLapack.h"

namespace Kelrune::Detail {

namespace {

using Cplx = std::complex<double>;

TCplx* Z(Cplx* P) { return reinterpret_cast<TCplx*>(P); }
const TCplx* Z(const Cplx* P) { return reinterpret_cast<const TCplx*>(P); }

// ---- Dense column-major helpers ------------------------------------------

// C := A B.
void Gemm(int32_t N, const double* A, const double* B, double* C) {
    dgemm('N', 'N', N, N, N, 1.0, A, N, B, N, 0.0, C, N);
}
void Gemm(int32_t N, const Cplx* A, const Cplx* B, Cplx* C) {
    zgemm('N', 'N', N, N, N, {1.0, 0.0}, Z(A), N, Z(B), N, {0.0, 0.0}, Z(C), N);
}

// y := op(A) x, op 'N' or the (conjugate) transpose 'C'.
void Gemv(char Op, int32_t N, const double* A, const double* X, double* Y) {
    dgemv(Op == 'C' ? 'T' : 'N', N, N, 1.0, A, N, X, 1, 0.0, Y, 1);
}
void Gemv(char Op, int32_t N, const Cplx* A, const Cplx* X, Cplx* Y) {
    zgemv(Op, N, N, {1.0, 0.0}, Z(A), N, Z(X), 1, {0.0, 0.0}, Z(Y), 1);
}

template <class E>
double Norm1(int32_t N, const E* A) {
    double Largest = 0.0;
    for (int64_t j = 0; j < N; ++j) {
        double Sum = 0.0;
        for (int64_t i = 0; i < N; ++i)
            Sum += std::abs(A[i + j * N]);
        Largest = std::max(Largest, Sum);
    }
    return Largest;
}

// Hager's estimate (a lower bound, usually sharp) of the 1-norm of P Q
// without forming it: a few products with vectors.
template <class E>
double ProductNormEstimate(int32_t N, const E* P, const E* Q) {
    std::vector<E> X(static_cast<size_t>(N), E(1.0 / N)), T(static_cast<size_t>(N)), Y(static_cast<size_t>(N));
    double Estimate = 0.0;
    for (int Step = 0; Step < 5; ++Step) {
        Gemv('N', N, Q, X.data(), T.data());
        Gemv('N', N, P, T.data(), Y.data());
        double Norm = 0.0;
        for (E& y : Y) {
            const double Size = std::abs(y);
            Norm += Size;
            y = Size == 0.0 ? E(1.0) : y / Size;
        }
        if (Step > 0 && Norm <= Estimate)
            break;
        Estimate = Norm;
        Gemv('C', N, P, Y.data(), T.data());
        Gemv('C', N, Q, T.data(), X.data());
        const auto Largest = std::max_element(X.begin(), X.end(), [](E a, E b) { return std::abs(a) < std::abs(b); });
        const size_t j = size_t(Largest - X.begin());
        std::fill(X.begin(), X.end(), E(0.0));
        X[j] = E(1.0);
    }
    return Estimate;
}

// The 1-norm of |Scale A|^Power, exact: for a matrix without negative
// entries it is the largest entry of the row vector 1^T |A|^Power.
template <class E>
double AbsPowerNorm1(int32_t N, const E* A, double Scale, int Power) {
    std::vector<double> V(static_cast<size_t>(N), 1.0), W(static_cast<size_t>(N));
    for (int k = 0; k < Power; ++k) {
        for (int64_t j = 0; j < N; ++j) {
            double Sum = 0.0;
            for (int64_t i = 0; i < N; ++i)
                Sum += V[size_t(i)] * std::abs(A[i + j * N]);
            W[size_t(j)] = Sum * std::abs(Scale);
        }
        V.swap(W);
    }
    return *std::max_element(V.begin(), V.end());
}

// ---- Exponential ---------------------------------------------------------

// The [m/m] Padé coefficients b_0 .. b_m of exp.
constexpr double Pade3[] = {120., 60., 12., 1.};
constexpr double Pade5[] = {30240., 15120., 3360., 420., 30., 1.};
constexpr double Pade7[] = {17297280., 8648640., 1995840., 277200., 25200., 1512., 56., 1.};
constexpr double Pade9[] = {17643225600., 8821612800., 2075673600., 302702400., 30270240.,
                            2162160.,     110880.,     3960.,       90.,         1.};
constexpr double Pade13[] = {64764752532480000., 32382376266240000., 7771770303897600., 1187353796428800.,
                             129060195264000.,   10559470521600.,    670442572800.,    33522128640.,
                             1323241920.,        40840800.,          960960.,          16380.,
                             182.,               1.};

// The extra squarings the rounding of the degree-m approximant of a
// non-normal matrix asks for (Al-Mohy and Higham 2009): |c_(2m+1)|^-1 of
// exp's Padé error series, for m = 3, 5, 7, 9, 13.
template <class E>
int ExtraSquarings(int32_t N, const E* A, double Scale, int m) {
    double Reciprocal = 113250775606021113483283660800000000.;
    switch (m) {
        case 3:
            Reciprocal = 100800.;
            break;
        case 5:
            Reciprocal = 10059033600.;
            break;
        case 7:
            Reciprocal = 4487938430976000.;
            break;
        case 9:
            Reciprocal = 5914384781877411840000.;
            break;
    }
    const double AbsNorm = AbsPowerNorm1(N, A, Scale, 2 * m + 1);
    if (AbsNorm == 0.0)
        return 0;
    const double Alpha = AbsNorm / (Norm1(N, A) * std::abs(Scale) * Reciprocal);
    const double u = std::ldexp(1.0, -53);
    return std::max(int(std::ceil(std::log2(Alpha / u) / (2 * m))), 0);
}

// Sum := sum of c[t] * M[t] (+ Identity I), element by element in one pass.
template <class E>
void Combine(int32_t N, E* Sum, std::initializer_list<std::pair<double, const E*>> Terms, double Identity) {
    std::pair<double, const E*> T[4];
    size_t Used = 0;
    for (const auto& Term : Terms)
        if (Term.first != 0.0 && Used < 4)
            T[Used++] = Term;
    const int64_t Count = int64_t(N) * N;
    if (Used == 0)
        std::fill(Sum, Sum + Count, E(0.0));
    for (size_t t = Used; t < 4; ++t)
        T[t] = {0.0, Used == 0 ? Sum : T[0].second};
    for (int64_t k = 0; k < Count; ++k)
        Sum[k] = T[0].first * T[0].second[k] + T[1].first * T[1].second[k] + T[2].first * T[2].second[k] +
                 T[3].first * T[3].second[k];
    for (int64_t i = 0; i < N; ++i)
        Sum[i + i * N] += Identity;
}

template <class E>
void GetrfGetrs(int32_t N, E* Q, E* P, std::vector<int32_t>& Ipiv, int32_t& Info) {
    if constexpr (IsReal<E>) {
        dgetrf(N, N, Q, N, Ipiv, Info);
        if (Info == 0)
            dgetrs('N', N, N, Q, N, Ipiv, P, N, Info);
    } else {
        zgetrf(N, N, Z(Q), N, Ipiv, Info);
        if (Info == 0)
            zgetrs('N', N, N, Z(Q), N, Ipiv, Z(P), N, Info);
    }
}

// The exponential's six work matrices, kept per thread from one call to the
// next: fresh storage of this size costs page faults comparable to a matrix
// product.
template <class E>
E* ExpWork(int64_t Count) {
    thread_local std::vector<E> Work;
    if (Work.size() < size_t(6 * Count))
        Work.assign(size_t(6 * Count), E(0.0));
    return Work.data();
}

// A := exp(A). Returns the Info of the solve with the approximant's
// denominator (0: success).
template <class E>
int32_t Expm(int32_t N, E* A) {
    const int64_t Count = int64_t(N) * N;
    E* A2 = ExpWork<E>(Count);
    E *A4 = A2 + Count, *A6 = A4 + Count, *U = A6 + Count, *V = U + Count, *W = V + Count;
    Gemm(N, A, A, A2);
    Gemm(N, A2, A2, A4);
    Gemm(N, A4, A2, A6);
    const double d4 = std::pow(Norm1(N, A4), 1.0 / 4);
    const double d6 = std::pow(Norm1(N, A6), 1.0 / 6);
    const double Eta1 = std::max(d4, d6);
    int m = 13;
    int s = 0;
    if (Eta1 <= 1.495585217958292e-2 && ExtraSquarings(N, A, 1.0, 3) == 0) {
        m = 3;
    } else if (Eta1 <= 2.539398330063230e-1 && ExtraSquarings(N, A, 1.0, 5) == 0) {
        m = 5;
    } else {
        const double d8 = std::pow(ProductNormEstimate(N, A4, A4), 1.0 / 8);
        const double Eta3 = std::max(d6, d8);
        if (Eta3 <= 9.504178996162932e-1 && ExtraSquarings(N, A, 1.0, 7) == 0) {
            m = 7;
        } else if (Eta3 <= 2.097847961257068 && ExtraSquarings(N, A, 1.0, 9) == 0) {
            m = 9;
        } else {
            const double d10 = std::pow(ProductNormEstimate(N, A4, A6), 1.0 / 10);
            const double Eta5 = std::min(Eta3, std::max(d8, d10));
            s = Eta5 > 0.0 ? std::max(int(std::ceil(std::log2(Eta5 / 4.25))), 0) : 0;
            s += ExtraSquarings(N, A, std::ldexp(1.0, -s), 13);
        }
    }
    // U = A * (odd part), V = even part of the approximant of A / 2^s.
    const double* b = m == 3 ? Pade3 : m == 5 ? Pade5 : m == 7 ? Pade7 : m == 9 ? Pade9 : Pade13;
    if (m == 13) {
        const double c1 = std::ldexp(1.0, -s), c2 = c1 * c1, c4 = c2 * c2, c6 = c4 * c2;
        for (int64_t k = 0; k < Count; ++k) {
            A[k] *= c1;
            A2[k] *= c2;
            A4[k] *= c4;
            A6[k] *= c6;
        }
        Combine(N, W, {{b[13], A6}, {b[11], A4}, {b[9], A2}}, 0.0);
        Gemm(N, A6, W, U);
        Combine(N, W, {{1.0, U}, {b[7], A6}, {b[5], A4}, {b[3], A2}}, b[1]);
        Gemm(N, A, W, U);
        Combine(N, W, {{b[12], A6}, {b[10], A4}, {b[8], A2}}, 0.0);
        Gemm(N, A6, W, V);
        Combine(N, W, {{1.0, V}, {b[6], A6}, {b[4], A4}, {b[2], A2}}, b[0]);
        std::swap(V, W);
    } else {
        if (m == 9)
            Gemm(N, A4, A4, V); // A^8
        const double b8 = m == 9 ? b[8] : 0.0, b9 = m == 9 ? b[9] : 0.0;
        const double b6 = m >= 7 ? b[6] : 0.0, b7 = m >= 7 ? b[7] : 0.0;
        const double b4 = m >= 5 ? b[4] : 0.0, b5 = m >= 5 ? b[5] : 0.0;
        Combine(N, W, {{b9, V}, {b7, A6}, {b5, A4}, {b[3], A2}}, b[1]);
        Gemm(N, A, W, U);
        Combine(N, W, {{b8, V}, {b6, A6}, {b4, A4}, {b[2], A2}}, b[0]);
        std::swap(V, W);
    }
    // exp(A / 2^s) ~ (V - U)^-1 (V + U).
    for (int64_t k = 0; k < Count; ++k) {
        const E Odd = U[k];
        U[k] = V[k] - Odd;
        V[k] += Odd;
    }
    std::vector<int32_t> Ipiv(static_cast<size_t>(N));
    int32_t Info = 0;
    GetrfGetrs(N, U, V, Ipiv, Info);
    if (Info != 0)
        return Info;
    for (int k = 0; k < s; ++k) {
        Gemm(N, V, V, W);
        std::swap(V, W);
    }
    std::copy(V, V + Count, A);
    return 0;
}

// ---- Complex Schur form and triangular functions -------------------------

// Principal branches take an eigenvalue on the negative real axis from
// above: a -0 imaginary part must not turn sqrt(-1) into -i.
Cplx Upper(Cplx z) { return {z.real(), z.imag() + 0.0}; }

// A = Q T Q^H with T upper triangular; T and Q column-major of order N.
// Returns the Info of the QR iteration (> 0: it did not converge).
int32_t ComplexSchur(const TQmat& A, std::vector<Cplx>& T, std::vector<Cplx>& Q) {
    const int32_t N = A.Rows();
    T.assign(size_t(N) * N, 0.0);
    for (int32_t i = 0; i < N; ++i)
        for (int32_t j = 0; j < N; ++j)
            T[i + size_t(j) * N] =
                A.Complex() ? Cplx(A.CRowPtr(i)[j].Re, A.CRowPtr(i)[j].Im) : Cplx(A.RowPtr(i)[j], 0.0);
    const int32_t LWork = FactorWorkLength(N);
    std::vector<Cplx> Tau(static_cast<size_t>(std::max(N, 1))), Work(static_cast<size_t>(LWork)), W(static_cast<size_t>(N));
    int32_t Info = 0;
    TFortranControlWord ControlWord;
    zgehrd(N, 1, N, Z(T.data()), N, Z(Tau.data()), Z(Work.data()), LWork, Info);
    Q = T;
    zunghr(N, 1, N, Z(Q.data()), N, Z(Tau.data()), Z(Work.data()), LWork, Info);
    zhseqr('S', 'V', N, 1, N, Z(T.data()), N, Z(W.data()), Z(Q.data()), N, Z(Work.data()), LWork, Info);
    for (int32_t j = 0; j < N; ++j)
        for (int32_t i = j + 1; i < N; ++i)
            T[i + size_t(j) * N] = 0.0;
    return Info;
}

// R := the principal square root of the upper triangular T, column by
// column: R(0:j-1, j) solves (R(0:j-1, 0:j-1) + R(j, j) I) r = T(0:j-1, j).
// False when T has no square root (a repeated zero eigenvalue with a
// non-zero coupling).
bool TriangularSqrt(int32_t N, const Cplx* T, Cplx* R) {
    std::fill(R, R + int64_t(N) * N, Cplx(0.0));
    for (int64_t j = 0; j < N; ++j) {
        Cplx* Col = R + j * N;
        const Cplx Rjj = std::sqrt(Upper(T[j + j * N]));
        Col[j] = Rjj;
        std::copy(T + j * N, T + j * N + j, Col);
        for (int64_t k = j - 1; k >= 0; --k) {
            const Cplx Denominator = R[k + k * N] + Rjj;
            if (Denominator == 0.0) {
                if (Col[k] != 0.0)
                    return false;
                continue;
            }
            const Cplx r = Col[k] / Denominator;
            Col[k] = r;
            const Cplx* Rk = R + k * N;
            for (int64_t i = 0; i < k; ++i)
                Col[i] -= Rk[i] * r;
        }
    }
    return true;
}

// L := the principal logarithm of the upper triangular T (no zero on the
// diagonal) by inverse scaling and squaring: k square roots bring T near I,
// log(I + M) comes from the [7/7] Padé approximant in partial fractions (the
// 7-point Gauss-Legendre rule for the integral of M (I + t M)^-1 over
// [0, 1], accurate to the unit roundoff for ||M||_1 <= 0.264), and the
// diagonal is log(t_ii) itself.
void TriangularLog(int32_t N, const Cplx* T, Cplx* L) {
    const int64_t Count = int64_t(N) * N;
    std::vector<Cplx> X(T, T + Count), R(Count);
    int k = 0;
    auto DistanceFromI = [&] {
        for (int64_t i = 0; i < N; ++i)
            X[i + i * N] -= 1.0;
        const double Distance = Norm1(N, X.data());
        for (int64_t i = 0; i < N; ++i)
            X[i + i * N] += 1.0;
        return Distance;
    };
    while (DistanceFromI() > 0.264 && k < 100) {
        TriangularSqrt(N, X.data(), R.data());
        X.swap(R);
        ++k;
    }
    for (int64_t i = 0; i < N; ++i)
        X[i + i * N] -= 1.0;
    static constexpr double Nodes[] = {0.9491079123427585, 0.7415311855993945, 0.4058451513773972, 0.0,
                                       -0.4058451513773972, -0.7415311855993945, -0.9491079123427585};
    static constexpr double Weights[] = {0.1294849661688697, 0.2797053914892766, 0.3818300505051189,
                                         0.4179591836734694, 0.3818300505051189, 0.2797053914892766,
                                         0.1294849661688697};
    std::fill(L, L + Count, Cplx(0.0));
    for (int q = 0; q < 7; ++q) {
        const double t = (1.0 + Nodes[q]) / 2;
        for (int64_t i = 0; i < Count; ++i)
            R[i] = t * X[i];
        for (int64_t i = 0; i < N; ++i)
            R[i + i * N] += 1.0;
        std::vector<Cplx> Y(X);
        ztrsm('L', 'U', 'N', 'N', N, N, {1.0, 0.0}, Z(R.data()), N, Z(Y.data()), N);
        for (int64_t i = 0; i < Count; ++i)
            L[i] += Weights[q] / 2 * Y[i];
    }
    const double Scale = std::ldexp(1.0, k);
    for (int64_t i = 0; i < Count; ++i)
        L[i] *= Scale;
    for (int64_t i = 0; i < N; ++i)
        L[i + i * N] = std::log(Upper(T[i + i * N]));
}

bool HasZeroDiagonal(int32_t N, const Cplx* T) {
    for (int64_t i = 0; i < N; ++i)
        if (T[i + i * N] == 0.0)
            return true;
    return false;
}

// Self := Q F Q^H, row-major and complex.
void FromSchur(TQmat& Self, int32_t N, const std::vector<Cplx>& Q, const std::vector<Cplx>& F) {
    std::vector<Cplx> W(F.size());
    zgemm('N', 'N', N, N, N, {1.0, 0.0}, Z(Q.data()), N, Z(F.data()), N, {0.0, 0.0}, Z(W.data()), N);
    // The column-major product is the row-major transpose of the result.
    TQmat* Result = nullptr;
    TCacheGuard Guard(Result);
    Result->Size(N, N, true);
    zgemm('N', 'C', N, N, N, {1.0, 0.0}, Z(W.data()), N, Z(Q.data()), N, {0.0, 0.0}, Result->CValuesPtr(), N);
    Self.Transp(*Result);
}

// Self := NaN of A's order, the failure recorded.
void Fail(TQmat& Self, int32_t N, bool Complex, int32_t Info, const std::string& Text) {
    Self.Size(N, N, Complex);
    FillNaN({}, {&Self});
    Self.StoreQmatError("");
    RecordFailure(Self, Info, Text);
}

// Starts a Schur-based function: QmatError cleared; false (and NaN in Self)
// when A holds NaN or INF or its Schur form could not be found.
bool SchurOf(TQmat& Self, const TQmat& A, const char* Routine, std::vector<Cplx>& T, std::vector<Cplx>& Q) {
    Self.StoreQmatError("");
    Self.StoreInfo(0);
    const int32_t N = A.Rows();
    if (!AllFinite(A)) {
        Fail(Self, N, true, NonFiniteInputInfo, std::string(Routine) + ": the matrix holds NaN or INF");
        return false;
    }
    const int32_t Info = ComplexSchur(A, T, Q);
    if (Info != 0) {
        Fail(Self, N, true, Info, "Failed to find eigenvalues!");
        return false;
    }
    return true;
}

} // namespace

void MatrixExp(TQmat& Self, const TQmat& A) {
    const int32_t N = A.Rows();
    Self.StoreQmatError("");
    Self.StoreInfo(0);
    if (!AllFinite(A)) {
        Fail(Self, N, A.Complex(), NonFiniteInputInfo, "QmatExp: the matrix holds NaN or INF");
        return;
    }
    if (&Self != &A)
        Self.Copy(A);
    int32_t Info = 0;
    {
        TFortranControlWord ControlWord;
        Info = Self.Complex() ? Expm(N, reinterpret_cast<Cplx*>(Self.CValuesPtr())) : Expm(N, Self.ValuesPtr());
    }
    if (Info != 0)
        Fail(Self, N, A.Complex(), Info, "QmatExp: the Pade denominator is singular");
}

void MatrixLog(TQmat& Self, const TQmat& A) {
    const int32_t N = A.Rows();
    std::vector<Cplx> T, Q;
    if (!SchurOf(Self, A, "QmatLog", T, Q))
        return;
    if (HasZeroDiagonal(N, T.data())) {
        Fail(Self, N, true, 1, "QmatLog: Src is singular");
        return;
    }
    std::vector<Cplx> L(T.size());
    {
        TFortranControlWord ControlWord;
        TriangularLog(N, T.data(), L.data());
    }
    FromSchur(Self, N, Q, L);
}

bool MatrixPower(TQmat& Self, const TQmat& A, const TCplx& p) {
    const int32_t N = A.Rows();
    if (p.Im == 0.0 && p.Re == std::nearbyint(p.Re) && std::fabs(p.Re) <= std::numeric_limits<int32_t>::max()) {
        Self.StoreQmatError("");
        Self.StoreInfo(0);
        Self.QmatIntPower(A, int32_t(p.Re));
        Self.ExtendToComplex(true);
        // A negative power of a singular matrix: the inverse failed.
        if (!Self.QmatError().empty())
            FillNaN({}, {&Self});
        return true;
    }
    std::vector<Cplx> T, Q;
    if (!SchurOf(Self, A, "QmatPower", T, Q))
        return true;
    std::vector<Cplx> F(T.size());
    if (p.Im == 0.0 && p.Re == 0.5) {
        if (!TriangularSqrt(N, T.data(), F.data())) {
            Fail(Self, N, true, 1, "QmatSqrt: Src has no square root");
            return true;
        }
    } else {
        if (HasZeroDiagonal(N, T.data()))
            return false;
        TFortranControlWord ControlWord;
        TriangularLog(N, T.data(), F.data());
        const Cplx Exponent(p.Re, p.Im);
        for (Cplx& x : F)
            x *= Exponent;
        const int32_t Info = Expm(N, F.data());
        if (Info != 0) {
            Fail(Self, N, true, Info, "QmatPower: the Pade denominator is singular");
            return true;
        }
        for (int64_t i = 0; i < N; ++i)
            F[i + i * N] = std::exp(Exponent * std::log(Upper(T[i + i * N])));
    }
    FromSchur(Self, N, Q, F);
    return true;
}

} // namespace Kelrune::Detail
