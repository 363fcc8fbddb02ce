#include <gtest/gtest.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <complex>
#include <cstdint>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "kelrune/core/math/Rodu387Base.h"
#include "kelrune/core/vecmat/matrix/Qmat.h"
#include "kelrune/core/vecmat/vector/Vec.h"
#include "kelrune/framework/FPU.h"
#include "kelrune/tests/common/Raises.h"

using namespace Kelrune;
using KelruneTest::RaisedMessage;

namespace {

using Cx = std::complex<double>;
using CxList = std::vector<Cx>;

// A dense matrix in std::complex arithmetic: the test's own reference for
// products and norms.
struct TDense {
    int Rows = 0, Cols = 0;
    CxList V;
    Cx& operator()(int I, int J) { return V[size_t(I) * Cols + J]; }
    Cx operator()(int I, int J) const { return V[size_t(I) * Cols + J]; }
};

TDense Zeros(int R, int C) { return {R, C, CxList(size_t(R) * C)}; }

TDense Dense(const TQmat& M) {
    TDense D = Zeros(M.Rows(), M.Cols());
    for (int I = 0; I < M.Rows(); ++I)
        for (int J = 0; J < M.Cols(); ++J)
            D(I, J) = M.Complex() ? Cx(M.CRowPtr(I)[J].Re, M.CRowPtr(I)[J].Im) : Cx(M.RowPtr(I)[J]);
    return D;
}

void Store(TQmat& M, const TDense& D, bool Complex) {
    M.Size(D.Rows, D.Cols, Complex);
    for (int K = 0; K < D.Rows * D.Cols; ++K) {
        if (Complex)
            M.CValuesPtr()[K] = {D.V[K].real(), D.V[K].imag()};
        else
            M.ValuesPtr()[K] = D.V[K].real();
    }
}

TDense Square(const CxList& V) {
    const int N = int(std::lround(std::sqrt(double(V.size()))));
    return {N, N, V};
}

TDense Mul(const TDense& A, const TDense& B) {
    TDense C = Zeros(A.Rows, B.Cols);
    for (int I = 0; I < A.Rows; ++I)
        for (int K = 0; K < A.Cols; ++K)
            for (int J = 0; J < B.Cols; ++J)
                C(I, J) += A(I, K) * B(K, J);
    return C;
}

TDense Adjoint(const TDense& A) {
    TDense C = Zeros(A.Cols, A.Rows);
    for (int I = 0; I < A.Rows; ++I)
        for (int J = 0; J < A.Cols; ++J)
            C(J, I) = std::conj(A(I, J));
    return C;
}

double Norm1(const TDense& A) {
    double Best = 0.0;
    for (int J = 0; J < A.Cols; ++J) {
        double Sum = 0.0;
        for (int I = 0; I < A.Rows; ++I)
            Sum += std::abs(A(I, J));
        Best = std::max(Best, Sum);
    }
    return Best;
}

TDense Minus(TDense A, const TDense& B) {
    for (size_t K = 0; K < A.V.size(); ++K)
        A.V[K] -= B.V[K];
    return A;
}

// Columns of V scaled by Lambda: V * diag(Lambda).
TDense ScaleColumns(TDense V, const CxList& Lambda) {
    for (int I = 0; I < V.Rows; ++I)
        for (int J = 0; J < V.Cols; ++J)
            V(I, J) *= Lambda[J];
    return V;
}

CxList Values(const TVec& D) {
    CxList L(D.Length());
    for (int K = 0; K < D.Length(); ++K)
        L[K] = D.Complex() ? Cx(D.CValuesPtr()[K].Re, D.CValuesPtr()[K].Im) : Cx(D.ValuesPtr()[K]);
    return L;
}

// ||Left - Right||_1 / (||A||_1 n eps): the backward-error measure of an
// eigen decomposition.
double ResidualRatio(const TDense& Left, const TDense& Right, const TDense& A) {
    return Norm1(Minus(Left, Right)) / (Norm1(A) * A.Rows * DBL_EPSILON);
}

// A V = V diag(Lambda), eigenvectors in the columns of V.
double RightResidual(const TDense& A, const TDense& V, const CxList& Lambda) {
    return ResidualRatio(Mul(A, V), ScaleColumns(V, Lambda), A);
}

// Every expected value matched by one computed value (any order).
void ExpectSameSet(const CxList& Got, const CxList& Expected, double Tol) {
    ASSERT_EQ(Got.size(), Expected.size());
    std::vector<bool> Used(Got.size(), false);
    for (const Cx& E : Expected) {
        size_t Best = Got.size();
        for (size_t K = 0; K < Got.size(); ++K)
            if (!Used[K] && (Best == Got.size() || std::abs(Got[K] - E) < std::abs(Got[Best] - E)))
                Best = K;
        ASSERT_LT(std::abs(Got[Best] - E), Tol) << "eigenvalue " << E;
        Used[Best] = true;
    }
}

void ExpectInOrder(const CxList& Got, const CxList& Expected, double Tol) {
    ASSERT_EQ(Got.size(), Expected.size());
    for (size_t K = 0; K < Got.size(); ++K)
        EXPECT_NEAR(std::abs(Got[K] - Expected[K]), 0.0, Tol) << "index " << K;
}

CxList Reversed(CxList L) {
    std::reverse(L.begin(), L.end());
    return L;
}

// Bit 6 of the x87 word is reserved and reads as 1.
uint16_t ControlWord() { return Get8087CW() & ~0x0040; }

// ---- Reference matrices and their eigenvalues from numpy.linalg ------------

const CxList GeneralReal = {4, -2, 1, 3, 1, 5, -3, 2, -2, 1, 2, -4, 3, 0, 1, 1};
const CxList GeneralRealEig = {{5.286474729301705, 2.940783017107902},
                               {5.286474729301705, -2.940783017107902},
                               {-0.378386528963028, 0.0},
                               {1.8054370703596123, 0.0}};
const CxList GeneralCplx = {{1, 2},   {2, -1}, {0, 0.5}, {3, 0}, {-1, 1}, {4, 0}, {2, 2},  {0, -1},
                            {0.5, 0}, {0, -2}, {3, -1},  {1, 1}, {2, 1},  {1, 0}, {-1, 0}, {-2, 0.5}};
const CxList GeneralCplxEig = {{-3.44101511515965, 0.5141401693637548},
                               {5.080151768261545, -1.177501141283899},
                               {2.7071633989338313, 2.300505698790066},
                               {1.6536999479642813, -0.13714472686992388}};
const CxList Symm = {4, 1, -2, 0.5, 1, 3, 0, -1, -2, 0, 5, 2, 0.5, -1, 2, -3};
const CxList SymmEig = {-3.7734147159638693, 2.395685704160751, 3.5046136832778876, 6.87311532852523};
const CxList Herm = {{3, 0},  {1, -1}, {0, 2}, {0.5, 0}, {1, 1},   {-2, 0}, {1, 2}, {0, -1},
                     {0, -2}, {1, -2}, {4, 0}, {1, 0},   {0.5, 0}, {0, 1},  {1, 0}, {1, 0}};
const CxList HermEig = {-3.4289666412584467, 1.1010859285563273, 2.060015575308015, 6.267865137394105};
const CxList Spd = {22.25, 6.5, -17, -4.5, 6.5, 12, -4, 0.5, -17, -4, 34, 3, -4.5, 0.5, 3, 15.25};
const CxList SpdEig = {6.739309993120204, 13.282317069018607, 15.2386586186527, 48.2397143192085};
const CxList Hpd = {{16.25, 0}, {5, 1.5}, {3.5, 15}, {1, 1},  {5, -1.5}, {13, 0},     {0, 5}, {1.5, 3.5},
                    {3.5, -15}, {0, -5},  {27, 0},   {3, -2}, {1, -1},   {1.5, -3.5}, {3, 2}, {4.25, 0}};
const CxList HpdEig = {2.212390222064752, 5.243664170511609, 12.75781222686322, 40.28613338056043};

struct TEigCase {
    const char* Name;
    const CxList* A;
    bool Complex;
    TQmatType Kind;
    const CxList* Expected;
    enum { AnyOrder, Ascending, Descending } Order;
};

const TEigCase Cases[] = {
    {"GeneralReal", &GeneralReal, false, mtGeneral, &GeneralRealEig, TEigCase::AnyOrder},
    {"GeneralCplx", &GeneralCplx, true, mtGeneral, &GeneralCplxEig, TEigCase::AnyOrder},
    {"Symmetric", &Symm, false, mtSymmetric, &SymmEig, TEigCase::Ascending},
    {"Hermitian", &Herm, true, mtHermitian, &HermEig, TEigCase::Ascending},
    {"SymmPosDef", &Spd, false, mtSymmPosDef, &SpdEig, TEigCase::Descending},
    {"HermPosDef", &Hpd, true, mtHermPosDef, &HpdEig, TEigCase::Descending},
};

class EigKinds : public ::testing::TestWithParam<TEigCase> {};

void ExpectEigenvalues(const TEigCase& C, const TVec& D) {
    const bool Real = C.Order != TEigCase::AnyOrder;
    EXPECT_EQ(D.Complex(), !Real);
    const double Tol = 1e-12 * 50;
    if (C.Order == TEigCase::AnyOrder)
        ExpectSameSet(Values(D), *C.Expected, Tol);
    else
        ExpectInOrder(Values(D), C.Order == TEigCase::Ascending ? *C.Expected : Reversed(*C.Expected), Tol);
}

TEST_P(EigKinds, EigenvaluesMatchNumpy) {
    const TEigCase& C = GetParam();
    TQmat A;
    Store(A, Square(*C.A), C.Complex);
    TVec D;
    A.Eig(D, C.Kind);
    EXPECT_EQ(A.Info(), 0);
    EXPECT_EQ(A.QmatError(), "");
    ExpectEigenvalues(C, D);
    EXPECT_EQ(Dense(A).V, Square(*C.A).V) << "the matrix is left unchanged";
}

TEST_P(EigKinds, EigenvectorsSatisfyAVEqualsVLambda) {
    const TEigCase& C = GetParam();
    TQmat A, VL, VR;
    const TDense Ref = Square(*C.A);
    Store(A, Ref, C.Complex);
    TVec D;
    A.Eig(&VL, D, &VR, C.Kind, vfEig, true);
    EXPECT_EQ(A.Info(), 0);
    ExpectEigenvalues(C, D);
    const CxList Lambda = Values(D);
    ASSERT_TRUE(VR.Complex() || !C.Complex);
    EXPECT_LT(RightResidual(Ref, Dense(VR), Lambda), 30.0);
    if (C.Order == TEigCase::AnyOrder) {
        // Left eigenvectors: u^H A = lambda u^H, i.e. A^H U = U conj(Lambda).
        CxList Conj(Lambda.size());
        std::transform(Lambda.begin(), Lambda.end(), Conj.begin(), [](Cx Z) { return std::conj(Z); });
        EXPECT_LT(RightResidual(Adjoint(Ref), Dense(VL), Conj), 30.0);
    } else {
        // Symmetric kinds: orthonormal eigenvectors, VL a copy of VR.
        const TDense V = Dense(VR);
        TDense I = Zeros(V.Rows, V.Rows);
        for (int K = 0; K < V.Rows; ++K)
            I(K, K) = 1.0;
        EXPECT_LT(Norm1(Minus(Mul(Adjoint(V), V), I)), 100 * DBL_EPSILON);
        EXPECT_EQ(Dense(VL).V, V.V);
        // VL alone takes the same eigenvectors.
        TQmat VL2;
        A.Eig(&VL2, D, nullptr, C.Kind, vfEig, false);
        EXPECT_LT(Norm1(Minus(Dense(VL2), V)), 100 * DBL_EPSILON);
    }
}

INSTANTIATE_TEST_SUITE_P(QmatEig, EigKinds, ::testing::ValuesIn(Cases),
                         [](const auto& Info) { return std::string(Info.param.Name); });

// Larger random matrices of every kind: residual ratios only.
TDense RandomMatrix(int N, bool Complex, TQmatType Kind, unsigned Seed) {
    std::mt19937 Rng(Seed);
    std::uniform_real_distribution<double> U(-1.0, 1.0);
    TDense A = Zeros(N, N);
    for (Cx& Z : A.V)
        Z = Cx(U(Rng), Complex ? U(Rng) : 0.0);
    if (Kind == mtGeneral)
        return A;
    TDense H = Zeros(N, N);
    for (int I = 0; I < N; ++I)
        for (int J = 0; J < N; ++J)
            H(I, J) = 0.5 * (A(I, J) + std::conj(A(J, I)));
    if (Kind == mtSymmPosDef || Kind == mtHermPosDef)
        for (int I = 0; I < N; ++I)
            H(I, I) += double(N);
    return H;
}

TEST(QmatEig, RandomMatricesOfEveryKindHaveSmallResiduals) {
    const int N = 40;
    struct {
        bool Complex;
        TQmatType Kind;
    } const Kinds[] = {{false, mtGeneral},  {true, mtGeneral},     {false, mtSymmetric},
                       {true, mtHermitian}, {false, mtSymmPosDef}, {true, mtHermPosDef}};
    unsigned Seed = 11;
    for (const auto& K : Kinds) {
        const TDense Ref = RandomMatrix(N, K.Complex, K.Kind, ++Seed);
        TQmat A, VL, VR;
        Store(A, Ref, K.Complex);
        TVec D, D2;
        A.Eig(&VL, D, &VR, K.Kind, vfEig, true);
        EXPECT_EQ(A.Info(), 0) << K.Kind;
        EXPECT_LT(RightResidual(Ref, Dense(VR), Values(D)), 30.0) << "kind " << K.Kind << " complex " << K.Complex;
        A.Eig(D2, K.Kind);
        ExpectSameSet(Values(D2), Values(D), 1e-10);
    }
}

// The symmetric and Hermitian eigenvectors come from divide and conquer,
// which splits only above 25 rows and deflates repeated eigenvalues: sizes
// on both sides, and a matrix with every eigenvalue twice (two copies of one
// block), must give A V = V D, orthonormal V and the eigenvalues of the
// eigenvalue-only path, ascending.
TDense WithRepeatedEigenvalues(const TDense& Block) {
    const int M = Block.Rows;
    TDense A = Zeros(2 * M, 2 * M);
    for (int I = 0; I < M; ++I)
        for (int J = 0; J < M; ++J)
            A(I, J) = A(M + I, M + J) = Block(I, J);
    return A;
}

TEST(QmatEig, DivideAndConquerVectorsAreOrthonormalEigenvectors) {
    unsigned Seed = 70;
    for (bool Complex : {false, true})
        for (int N : {5, 26, 64, 100, 0}) {
            const TQmatType Kind = Complex ? mtHermitian : mtSymmetric;
            const TDense Ref = N > 0 ? RandomMatrix(N, Complex, Kind, ++Seed)
                                     : WithRepeatedEigenvalues(RandomMatrix(40, Complex, Kind, ++Seed));
            TQmat A, V;
            Store(A, Ref, Complex);
            TVec D, D2;
            A.Eig(&V, D, nullptr, Kind, vfEig, false);
            ASSERT_EQ(A.Info(), 0);
            const TDense Vd = Dense(V);
            EXPECT_LT(RightResidual(Ref, Vd, Values(D)), 30.0) << "N " << Ref.Rows << " complex " << Complex;
            TDense I = Zeros(Ref.Rows, Ref.Rows);
            for (int K = 0; K < Ref.Rows; ++K)
                I(K, K) = 1.0;
            EXPECT_LT(Norm1(Minus(Mul(Adjoint(Vd), Vd), I)), 10 * Ref.Rows * DBL_EPSILON) << "N " << Ref.Rows;
            A.Eig(D2, Kind);
            EXPECT_TRUE(std::is_sorted(D.ValuesPtr(), D.ValuesPtr() + D.Length()));
            ExpectInOrder(Values(D), Values(D2), 1e-12 * Ref.Rows);
        }
}

TEST(QmatEig, DiagonalSymmetricGivesIdentityVectors) {
    TQmat A, VL;
    Store(A, Square({2, 0, 0, 3}), false);
    TVec D;
    A.Eig(&VL, D, nullptr, mtSymmetric, vfEig, false);
    ExpectInOrder(Values(D), {2, 3}, 0.0);
    const TDense V = Dense(VL);
    EXPECT_EQ(std::abs(V(0, 0)), 1.0);
    EXPECT_EQ(std::abs(V(1, 1)), 1.0);
    EXPECT_EQ(V(0, 1), 0.0);
    EXPECT_EQ(V(1, 0), 0.0);
}

TEST(QmatEig, RotationGivesConjugatePairInBothVectorForms) {
    TQmat A, VR;
    Store(A, Square({0, -1, 1, 0}), false);
    TVec D;
    A.Eig(nullptr, D, &VR, mtGeneral, vfEig, true);
    ExpectSameSet(Values(D), {{0, 1}, {0, -1}}, 1e-15);
    ASSERT_TRUE(VR.Complex());
    EXPECT_LT(RightResidual(Dense(A), Dense(VR), Values(D)), 30.0);
    const TDense Packed = Dense(VR);
    EXPECT_EQ(Packed(0, 1), std::conj(Packed(0, 0)));

    // Without ComplexVectors: real, row 0 the real and row 1 the imaginary
    // part of the first vector of the pair.
    A.Eig(nullptr, D, &VR, mtGeneral, vfEig, false);
    ASSERT_FALSE(VR.Complex());
    TDense V = Zeros(2, 1);
    for (int I = 0; I < 2; ++I)
        V(I, 0) = Cx(VR.RowPtr(0)[I], VR.RowPtr(1)[I]);
    EXPECT_LT(RightResidual(Dense(A), V, {Values(D)[0]}), 30.0);
}

TEST(QmatEig, TinyComplexPairIsNotTakenForTwoRealEigenvalues) {
    TQmat A, VR;
    Store(A, Square({0, -1e-20, 1e-20, 0}), false);
    TVec D;
    A.Eig(nullptr, D, &VR, mtGeneral, vfEig, true);
    ExpectSameSet(Values(D), {{0, 1e-20}, {0, -1e-20}}, 1e-35);
    EXPECT_LT(RightResidual(Dense(A), Dense(VR), Values(D)), 30.0);
}

// The symmetric routines read the triangle TriangleForm names; the other
// one may hold anything.
TEST(QmatEig, SymmetricKindsReadTheNamedTriangle) {
    for (bool Complex : {false, true})
        for (TTriangleForm Form : {tfUpper, tfLower}) {
            const TDense Full = Square(Complex ? Herm : Symm);
            TDense Half = Full;
            for (int I = 0; I < 4; ++I)
                for (int J = 0; J < 4; ++J)
                    if (Form == tfUpper ? I > J : I < J)
                        Half(I, J) = 99.0;
            TQmat A, VL;
            Store(A, Half, Complex);
            A.SetTriangleForm(Form);
            const TQmatType Kind = Complex ? mtHermitian : mtSymmetric;
            TVec D;
            A.Eig(D, Kind);
            ExpectInOrder(Values(D), Complex ? HermEig : SymmEig, 1e-12);
            A.Eig(&VL, D, nullptr, Kind, vfEig, false);
            EXPECT_LT(RightResidual(Full, Dense(VL), Values(D)), 30.0) << Complex << Form;
        }
}

TEST(QmatEig, SchurFormReproducesTheMatrix) {
    for (bool Complex : {false, true}) {
        for (TBalanceType Balance : {btNone, btFull}) {
            const TDense Ref = Square(Complex ? GeneralCplx : GeneralReal);
            TQmat A, T, Z, T2;
            Store(A, Ref, Complex);
            A.SetBalance(Balance);
            TVec D, D2;
            A.Eig(&T, D, &Z, mtGeneral, vfSchur, false);
            EXPECT_EQ(A.Info(), 0);
            ExpectSameSet(Values(D), Complex ? GeneralCplxEig : GeneralRealEig, 1e-12);
            // A = Z^-1 T Z, i.e. Z A = T Z, with T lower (quasi-)triangular.
            const TDense Td = Dense(T);
            const TDense Zd = Dense(Z);
            EXPECT_LT(ResidualRatio(Mul(Zd, Ref), Mul(Td, Zd), Ref), 30.0 * Norm1(Zd));
            for (int I = 0; I < 4; ++I)
                for (int J = I + (Complex ? 1 : 2); J < 4; ++J)
                    EXPECT_EQ(Td(I, J), 0.0) << I << "," << J;
            // Without Z: the Schur form and the eigenvalues only.
            A.Eig(&T2, D2, nullptr, mtGeneral, vfSchur, false);
            ExpectSameSet(Values(D2), Values(D), 1e-12);
            EXPECT_LT(Norm1(Minus(Dense(T2), Td)), 1e-12);
        }
    }
}

TEST(QmatEig, ComplexSymmetricRaisesButHermitianGivesRealValues) {
    TQmat A, VL;
    Store(A, Square(Herm), true);
    TVec D;
    const std::string Msg = "Eig: Complex symmetric matrix type not supported. Use general!";
    EXPECT_EQ(RaisedMessage([&] { A.Eig(D, mtSymmetric); }), Msg);
    EXPECT_EQ(RaisedMessage([&] { A.Eig(&VL, D, nullptr, mtSymmetric, vfEig, false); }), Msg);
    A.Eig(D, mtHermitian);
    EXPECT_FALSE(D.Complex());
    ExpectInOrder(Values(D), HermEig, 1e-12);
}

TEST(QmatEig, AutoQmatTypeDetectsTheKind) {
    TQmat A;
    Store(A, Square(Symm), false);
    A.SetAutoQmatType(true);
    TVec D;
    A.Eig(D, mtGeneral);
    EXPECT_FALSE(D.Complex()) << "detected as symmetric";
    ExpectInOrder(Values(D), SymmEig, 1e-12);
}

// A complex symmetric matrix that is not Hermitian is detected as
// mtSymmetric, a kind without a complex eigen routine: under AutoQmatType
// the general routine takes it. numpy.linalg.eig: 1.5 +- 0.8660254037844386i.
TEST(QmatEig, AutoQmatTypeTakesComplexSymmetricAsGeneral) {
    TQmat A, VR;
    A.Size(2, 2, true);
    A.CRowPtr(0)[0] = {1, 0};
    A.CRowPtr(0)[1] = {0, 1};
    A.CRowPtr(1)[0] = {0, 1};
    A.CRowPtr(1)[1] = {2, 0};
    A.SetAutoQmatType(true);
    TVec D;
    A.Eig(nullptr, D, &VR, mtGeneral, vfEig, true);
    EXPECT_EQ(A.QmatError(), "");
    ASSERT_TRUE(D.Complex());
    const TCplx* d = D.CValuesPtr();
    EXPECT_NEAR(d[0].Re, 1.5, 1e-14);
    EXPECT_NEAR(d[1].Re, 1.5, 1e-14);
    EXPECT_NEAR(std::fabs(d[0].Im), 0.8660254037844386, 1e-14);
    EXPECT_NEAR(d[0].Im + d[1].Im, 0.0, 1e-14);
    A.Eig(D, mtGeneral);
    EXPECT_TRUE(D.Complex());
}

TEST(QmatEig, EmptyMatrixDoesNothing) {
    TQmat A;
    TVec D;
    D.Size(3, false);
    A.Eig(D, mtGeneral);
    TQmat VL;
    A.Eig(&VL, D, nullptr, mtGeneral, vfEig, false);
    EXPECT_EQ(D.Length(), 3);
    EXPECT_EQ(A.QmatError(), "");
}

TEST(QmatEig, BadArgumentsRaiseAndRestoreTheControlWord) {
    TQmat A, Rect, VL, VR;
    Store(A, Square(GeneralReal), false);
    Rect.Size(2, 3, false);
    Rect.SetVal(1.0);
    TVec D;
    struct {
        std::function<void()> Call;
        const char* Message;
    } const Errors[] = {
        {[&] { Rect.Eig(D, mtGeneral); }, "Quadratic = False"},
        {[&] { Rect.Eig(&VL, D, &VR, mtGeneral, vfEig, false); }, "Quadratic = False"},
        {[&] { A.Eig(D, mtBandGeneral); }, "QmatType not supported"},
        {[&] { A.Eig(&VL, D, &VR, mtBandSymmPosDef, vfEig, false); }, "QmatType not supported"},
        {[&] { A.Eig(&A, D, &VR, mtGeneral, vfEig, false); }, "VL = Self"},
        {[&] { A.Eig(&VL, D, &A, mtGeneral, vfEig, false); }, "VR = Self"},
        {[&] { A.Eig(&VL, D, &VL, mtGeneral, vfEig, false); }, "VL = VR"},
        {[&] { A.Eig(nullptr, D, &VR, mtSymmetric, vfEig, false); }, "V = nil"},
        {[&] { A.Eig(nullptr, D, &VR, mtSymmPosDef, vfEig, false); }, "VL = nil"},
        {[&] { A.Eig(nullptr, D, nullptr, mtGeneral, vfEig, false); }, "VL or VR must be <> nil!"},
        {[&] { A.Eig(nullptr, D, &VR, mtGeneral, vfSchur, false); }, "V = nil"},
    };
    for (const auto& E : Errors) {
        Set8087CW(Kelrune8087CW);
        EXPECT_EQ(RaisedMessage(E.Call), E.Message);
        EXPECT_EQ(ControlWord(), Kelrune8087CW) << E.Message;
    }
    VL.Size(1, 1, false);
    A.Eig(&VL, D, nullptr, mtGeneral, vfEig, false);
    EXPECT_EQ(ControlWord(), Kelrune8087CW);
}

// ---- The generalized problem ------------------------------------------------

const CxList Bspd = {5, 1, 0, 1, 1, 4, 1, 0, 0, 1, 6, 2, 1, 0, 2, 3};
const CxList HBpd = {{5, 0}, {0, 1}, {0, 0}, {1, -1}, {0, -1}, {4, 0}, {1, 0},  {0, 0},
                     {0, 0}, {1, 0}, {6, 0}, {0, 2},  {1, 1},  {0, 0}, {0, -2}, {3, 0}};
// scipy.linalg.eigh(A, B, type=1, 2, 3).
const CxList GenSymm[3] = {{-2.222714676847839, 0.47153458434698253, 0.7482785788327987, 1.2395086565252016},
                           {-6.498652770168722, 8.567470706922922, 21.865308014503416, 40.06587404874239},
                           {-6.498652770168722, 8.567470706922922, 21.865308014503416, 40.06587404874239}};
const CxList GenHerm[3] = {{-0.9554925408350525, 0.24099938212720165, 0.7018332297318082, 1.4432819385454205},
                           {-12.197936746734252, 2.0931496110036707, 12.085585254228297, 33.0192018815023},
                           {-12.197936746734252, 2.0931496110036707, 12.085585254228297, 33.0192018815023}};

TEST(QmatEigGen, EigenvaluesMatchScipyAndVectorsSolveTheProblem) {
    const TEigGenType Types[] = {etAzBz, etABz, etBAz};
    for (bool Complex : {false, true})
        for (TTriangleForm Form : {tfUpper, tfLower})
            for (int T = 0; T < 3; ++T) {
                const TDense Ad = Square(Complex ? Herm : Symm);
                const TDense Bd = Square(Complex ? HBpd : Bspd);
                TQmat A, B, V;
                Store(A, Ad, Complex);
                Store(B, Bd, Complex);
                A.SetTriangleForm(Form);
                TVec D, D2;
                A.EigGen(B, D, &V, Types[T]);
                EXPECT_EQ(A.Info(), 0);
                EXPECT_FALSE(D.Complex());
                const CxList& Expected = Complex ? GenHerm[T] : GenSymm[T];
                ExpectInOrder(Values(D), Expected, 1e-12 * 50);
                const TDense Z = Dense(V);
                const CxList L = Values(D);
                // A z = l B z; A B z = l z; B A z = l z.
                const TDense Left = T == 0 ? Mul(Ad, Z) : T == 1 ? Mul(Ad, Mul(Bd, Z)) : Mul(Bd, Mul(Ad, Z));
                const TDense Right = T == 0 ? ScaleColumns(Mul(Bd, Z), L) : ScaleColumns(Z, L);
                const TDense Scale = T == 0 ? Ad : Mul(Ad, Bd);
                EXPECT_LT(ResidualRatio(Left, Right, Scale), 30.0 * Norm1(Z))
                    << "type " << T << " complex " << Complex << " form " << Form;
                A.EigGen(B, D2, nullptr, Types[T]);
                ExpectInOrder(Values(D2), Values(D), 1e-12);
            }
}

TEST(QmatEigGen, IdentityBGivesTheEigenvaluesOfA) {
    TQmat A, B;
    Store(A, Square(Symm), false);
    TDense I = Zeros(4, 4);
    for (int K = 0; K < 4; ++K)
        I(K, K) = 1.0;
    Store(B, I, false);
    TVec D;
    A.EigGen(B, D, nullptr, etAzBz);
    ExpectInOrder(Values(D), SymmEig, 1e-12);
}

TEST(QmatEigGen, BNotPositiveDefiniteReportsTheCholeskyFailure) {
    TQmat A, B, V;
    Store(A, Square(Symm), false);
    Store(B, Square(Symm), false);
    TVec D;
    EXPECT_EQ(RaisedMessage([&] { A.EigGen(B, D, &V, etAzBz); }), "");
    EXPECT_GT(A.Info(), 0);
    EXPECT_EQ(ControlWord(), Kelrune8087CW);
}

TEST(QmatEigGen, BadArgumentsRaise) {
    TQmat A, B, B3, BC, Rect, RectB, V;
    Store(A, Square(Symm), false);
    Store(B, Square(Bspd), false);
    B3.Size(3, 4, false);
    BC.Size(4, 4, true);
    Rect.Size(4, 3, false);
    RectB.Size(4, 3, false);
    TVec D;
    EXPECT_EQ(RaisedMessage([&] { A.EigGen(B3, D, &V, etAzBz); }), "B.Rows = Rows");
    EXPECT_EQ(RaisedMessage([&] { A.EigGen(Rect, D, &V, etAzBz); }), "B.Cols = Cols");
    EXPECT_EQ(RaisedMessage([&] { Rect.EigGen(RectB, D, &V, etAzBz); }), "not Quadratic");
    EXPECT_EQ(RaisedMessage([&] { A.EigGen(BC, D, &V, etAzBz); }), "B.Complex <> Complex");
    EXPECT_EQ(RaisedMessage([&] { A.EigGen(A, D, &V, etAzBz); }), "B = Self");
    EXPECT_EQ(RaisedMessage([&] { A.EigGen(B, D, &A, etAzBz); }), "V = Self");
    // The shape checks protect memory and stay on without ConditionCheck.
    A.SetConditionCheck(false);
    EXPECT_EQ(RaisedMessage([&] { A.EigGen(B3, D, &V, etAzBz); }), "B.Rows = Rows");
    EXPECT_EQ(ControlWord(), Kelrune8087CW);
}

} // namespace
