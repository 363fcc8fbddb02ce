#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "kelrune/core/vecmat/matrix/Qmat.h"
#include "kelrune/tests/common/Raises.h"

using namespace Kelrune;
using KelruneTest::RaisedMessage;

namespace {

using Cx = std::complex<double>;

// A logical matrix for the test's own arithmetic: row-major std::complex.
struct Dense {
    int R = 0, C = 0;
    std::vector<Cx> V;
    Dense() = default;
    Dense(int Rows, int Cols) : R(Rows), C(Cols), V(size_t(Rows) * Cols) {}
    Cx& operator()(int i, int j) { return V[size_t(i) * C + j]; }
    Cx operator()(int i, int j) const { return V[size_t(i) * C + j]; }
};

// Distinct, irregular values; imaginary parts only for complex matrices.
Dense Sample(int Rows, int Cols, bool Complex, int Seed) {
    Dense D(Rows, Cols);
    for (int i = 0; i < Rows; ++i)
        for (int j = 0; j < Cols; ++j) {
            const double K = Seed * 7.0 + i * 3.1 + j * 1.7;
            D(i, j) = {std::sin(K) * 2.0 + 0.25 * j, Complex ? std::cos(1.3 * K) - 0.5 * i : 0.0};
        }
    return D;
}

void Store(TQmat& M, const Dense& D, bool Complex) {
    M.Size(D.R, D.C, Complex);
    for (int i = 0; i < D.R; ++i)
        for (int j = 0; j < D.C; ++j) {
            if (Complex)
                M.CRowPtr(i)[j] = {D(i, j).real(), D(i, j).imag()};
            else
                M.RowPtr(i)[j] = D(i, j).real();
        }
}

Dense Load(const TQmat& M) {
    Dense D(M.Rows(), M.Cols());
    for (int i = 0; i < D.R; ++i)
        for (int j = 0; j < D.C; ++j)
            D(i, j) = M.Complex() ? Cx{M.CRowPtr(i)[j].Re, M.CRowPtr(i)[j].Im} : Cx{M.RowPtr(i)[j], 0.0};
    return D;
}

Dense Applied(const Dense& D, TQmatOperation Op) {
    if (Op == opNone)
        return D;
    Dense T(D.C, D.R);
    for (int i = 0; i < D.R; ++i)
        for (int j = 0; j < D.C; ++j)
            T(j, i) = Op == opHerm ? std::conj(D(i, j)) : D(i, j);
    return T;
}

Dense Product(const Dense& A, const Dense& B) {
    Dense P(A.R, B.C);
    for (int i = 0; i < A.R; ++i)
        for (int j = 0; j < B.C; ++j)
            for (int k = 0; k < A.C; ++k)
                P(i, j) += A(i, k) * B(k, j);
    return P;
}

void ExpectNear(const Dense& Got, const Dense& Want, double Tol = 1e-12) {
    ASSERT_EQ(Got.R, Want.R);
    ASSERT_EQ(Got.C, Want.C);
    for (int i = 0; i < Want.R; ++i)
        for (int j = 0; j < Want.C; ++j)
            EXPECT_LT(std::abs(Got(i, j) - Want(i, j)), Tol * (1.0 + std::abs(Want(i, j))))
                << "at (" << i << ", " << j << "): got " << Got(i, j) << ", want " << Want(i, j);
}

// ---- Structured operands -----------------------------------------------------
// Each builds the logical matrix and the stored one; the stored one holds
// garbage wherever the BLAS routine must not read, so reading it shows.

enum class Kind { General, Symmetric, Triangle };

constexpr double Garbage = 1.0e6;

bool InTriangle(int i, int j, TTriangleForm Form) { return Form == tfUpper ? j >= i : j <= i; }

// Real symmetric or complex Hermitian (real diagonal), n x n.
Dense SymmetricOf(int n, bool Complex, int Seed) {
    Dense S = Sample(n, n, Complex, Seed);
    for (int i = 0; i < n; ++i) {
        S(i, i) = S(i, i).real();
        for (int j = 0; j < i; ++j)
            S(i, j) = std::conj(S(j, i));
    }
    return S;
}

Dense TriangleOf(int n, bool Complex, int Seed, TTriangleForm Form, bool Unit) {
    Dense T = Sample(n, n, Complex, Seed);
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j)
            if (!InTriangle(i, j, Form))
                T(i, j) = 0.0;
    if (Unit)
        for (int i = 0; i < n; ++i)
            T(i, i) = 1.0;
    return T;
}

// The stored form: the off triangle (and a unit diagonal) overwritten.
Dense Stored(Dense D, Kind K, TTriangleForm Form, bool Unit) {
    for (int i = 0; i < D.R; ++i)
        for (int j = 0; j < D.C; ++j) {
            const bool Off = !InTriangle(i, j, Form) || (K == Kind::Triangle && Unit && i == j);
            if (K != Kind::General && Off)
                D(i, j) = {Garbage + i, -Garbage * j};
        }
    return D;
}

TQmatType TypeOf(Kind K, bool Complex) {
    switch (K) {
        case Kind::Symmetric:
            return Complex ? mtHermitian : mtSymmetric;
        case Kind::Triangle:
            return mtTriangle;
        default:
            return mtGeneral;
    }
}

const char* KindName(Kind K) {
    return K == Kind::General ? "general" : K == Kind::Symmetric ? "symmetric" : "triangle";
}

struct TOperand {
    Dense Logical; // op(X) as it takes part in the product
    TQmat Q;
};

// An operand whose op(X) is Rows x Cols.
// Only the operand that chooses the BLAS routine (Leads) is read by its
// triangle; the other one is multiplied as stored.
void MakeOperand(TOperand& O, Kind K, bool Leads, int Rows, int Cols, TQmatOperation Oper, bool Complex, int Seed,
                 TTriangleForm Form, bool Unit) {
    Dense Full = K == Kind::General ? Sample(Oper == opNone ? Rows : Cols, Oper == opNone ? Cols : Rows, Complex, Seed)
                 : K == Kind::Symmetric ? SymmetricOf(Rows, Complex, Seed)
                                        : TriangleOf(Rows, Complex, Seed, Form, Unit);
    Store(O.Q, Leads ? Stored(Full, K, Form, Unit) : Full, Complex);
    O.Q.SetTriangleForm(Form);
    O.Q.SetTriangleUnit(Unit);
    // A real operation on a complex matrix means the same as opTran.
    O.Logical = Applied(Full, Complex ? Oper : (Oper == opHerm ? opTran : Oper));
}

Dense Scaled(Dense D, Cx Alpha) {
    for (Cx& X : D.V)
        X *= Alpha;
    return D;
}

// ---- The product: every kind pair, operation pair, kind of number ------------

TEST(QmatProduct, EveryKindAndOperationMatchesNaiveLoops) {
    const Kind Pairs[][2] = {{Kind::General, Kind::General},    {Kind::Symmetric, Kind::General},
                             {Kind::General, Kind::Symmetric},  {Kind::Triangle, Kind::General},
                             {Kind::General, Kind::Triangle},   {Kind::Symmetric, Kind::Triangle},
                             {Kind::Triangle, Kind::Symmetric}, {Kind::Triangle, Kind::Triangle}};
    const TQmatOperation Ops[] = {opNone, opTran, opHerm};
    const int M = 3, K = 4, N = 5;
    for (const auto& P : Pairs)
        for (TQmatOperation Op1 : Ops)
            for (TQmatOperation Op2 : Ops)
                for (bool Complex : {false, true})
                    for (TTriangleForm Form : {tfLower, tfUpper})
                        for (bool Unit : {false, true}) {
                            SCOPED_TRACE(testing::Message()
                                         << KindName(P[0]) << " x " << KindName(P[1]) << " op " << Op1 << "," << Op2
                                         << (Complex ? " complex" : " real") << " form " << Form << " unit " << Unit);
                            // A structured operand is square; its side of the product takes its size.
                            const int Rows = P[0] == Kind::General ? M : K;
                            const int Cols = P[1] == Kind::General ? N : K;
                            // Symmetric before triangular, Qmat1 before Qmat2.
                            const bool SymmetricPath = P[0] == Kind::Symmetric || P[1] == Kind::Symmetric;
                            const Kind Leading = SymmetricPath ? Kind::Symmetric : Kind::Triangle;
                            const bool FirstLeads = P[0] == Leading;
                            TOperand A, B;
                            // The other triangle and unit setting on the second operand: each
                            // operand's own settings must decide.
                            MakeOperand(A, P[0], FirstLeads, Rows, K, Op1, Complex, 1, Form, Unit);
                            MakeOperand(B, P[1], !FirstLeads, K, Cols, Op2, Complex, 2,
                                        Form == tfLower ? tfUpper : tfLower, !Unit);
                            const TCplx Alpha{1.5, Complex ? -0.75 : 0.0};
                            TQmat C;
                            C.SetAlpha({Alpha.Re, Complex ? Alpha.Im : 0.25}); // real products ignore Im
                            C.Mul(A.Q, B.Q, TypeOf(P[0], Complex), TypeOf(P[1], Complex), Op1, Op2);
                            EXPECT_EQ(C.Complex(), Complex);
                            ExpectNear(Load(C), Scaled(Product(A.Logical, B.Logical), {Alpha.Re, Alpha.Im}));
                        }
}

// A 2 x 3 times a 3 x 4, and times a 4 x 3 used transposed: the product is
// 2 x 4 either way and matches the reference product.
TEST(QmatProduct, RectangularOperandsAsGivenAndWithTheSecondTransposed) {
    for (bool Complex : {false, true}) {
        TQmat A, B, B4x3, C;
        Store(A, Sample(2, 3, Complex, 3), Complex);
        Store(B, Sample(3, 4, Complex, 4), Complex);
        Store(B4x3, Sample(4, 3, Complex, 5), Complex);
        C.Mul(A, B);
        EXPECT_EQ(C.Rows(), 2);
        EXPECT_EQ(C.Cols(), 4);
        ExpectNear(Load(C), Product(Load(A), Load(B)));
        for (TQmatOperation Op : {opTran, opHerm}) {
            C.Mul(A, B4x3, opNone, Op);
            EXPECT_EQ(C.Rows(), 2);
            EXPECT_EQ(C.Cols(), 4);
            ExpectNear(Load(C), Product(Load(A), Applied(Load(B4x3), Complex ? Op : opTran)));
        }
    }
}

// The inner-dimension messages by which sides are transposed, and the square
// tests of the symmetric path. Shapes: A 2 x 3, B 4 x 5 never agree.
TEST(QmatProduct, AgreementAndSquareMessages) {
    struct Case {
        Kind K1, K2;
        TQmatOperation Op1, Op2;
        bool Complex;
        const char* Message;
    };
    const Case Cases[] = {
        {Kind::General, Kind::General, opNone, opNone, false, "Qmat1.Cols <> Qmat2.Rows"},
        {Kind::General, Kind::General, opTran, opNone, true, "Qmat1.Rows <> Qmat2.Rows"},
        {Kind::General, Kind::General, opNone, opHerm, true, "Qmat1.Cols <> Qmat2.Cols"},
        {Kind::General, Kind::General, opTran, opTran, false, "Qmat1.Rows <> Qmat2.Cols"},
        {Kind::Triangle, Kind::General, opNone, opNone, false, "Qmat1.Cols <> Qmat2.Rows"},
        {Kind::Triangle, Kind::General, opTran, opNone, false, "Qmat1.Cols <> Qmat2.Rows"},
        {Kind::Triangle, Kind::General, opHerm, opNone, true, "Qmat1.Rows <> Qmat2.Rows"},
        {Kind::General, Kind::Triangle, opNone, opNone, true, "Qmat1.Cols <> Qmat2.Rows"},
        {Kind::General, Kind::Triangle, opNone, opTran, false, "Qmat1.Cols <> Qmat2.Cols"},
        {Kind::Symmetric, Kind::General, opNone, opNone, false, "Qmat1.Cols <> Qmat2.Rows"},
        {Kind::General, Kind::Symmetric, opNone, opNone, true, "Qmat1.Cols <> Qmat2.Rows"},
    };
    for (const Case& T : Cases) {
        SCOPED_TRACE(testing::Message() << KindName(T.K1) << " x " << KindName(T.K2) << " op " << T.Op1 << ","
                                        << T.Op2);
        // Structured operands are square: 3 x 3 and 4 x 4 still disagree.
        TQmat A, B, C;
        Store(A, Sample(T.K1 == Kind::General ? 2 : 3, 3, T.Complex, 1), T.Complex);
        Store(B, Sample(4, T.K2 == Kind::General ? 5 : 4, T.Complex, 2), T.Complex);
        EXPECT_EQ(RaisedMessage([&] { C.Mul(A, B, TypeOf(T.K1, T.Complex), TypeOf(T.K2, T.Complex), T.Op1, T.Op2); }),
                  T.Message);
    }
    TQmat Wide, Square, C;
    for (bool Complex : {false, true}) {
        Store(Wide, Sample(2, 3, Complex, 1), Complex);
        Store(Square, Sample(2, 2, Complex, 2), Complex);
        const TQmatType S = Complex ? mtHermitian : mtSymmetric;
        const std::string Name = Complex ? "Hermitian" : "Symmetric";
        EXPECT_EQ(RaisedMessage([&] { C.Mul(Wide, Wide, S, mtGeneral, opNone, opTran); }),
                  "Qmat1." + Name + " and not Qmat1.Quadratic");
        EXPECT_EQ(RaisedMessage([&] { C.Mul(Square, Wide, mtGeneral, S); }),
                  "Qmat2." + Name + " and not Qmat2.Quadratic");
        // The positive definite kinds take the same path.
        const TQmatType PD = Complex ? mtHermPosDef : mtSymmPosDef;
        EXPECT_EQ(RaisedMessage([&] { C.Mul(Wide, Wide, PD, mtGeneral, opNone, opTran); }),
                  "Qmat1." + Name + " and not Qmat1.Quadratic");
    }
}

TEST(QmatProduct, ConditionCheckGuardsKindAndAliasOnly) {
    TQmat A, B, Z, C;
    Store(A, Sample(2, 3, false, 1), false);
    Store(B, Sample(3, 2, false, 2), false);
    Store(Z, Sample(3, 2, true, 2), true);
    // Kind first, then the alias.
    EXPECT_EQ(RaisedMessage([&] { A.Mul(A, Z); }), "Qmat1.Complex <> Qmat2.Complex");
    EXPECT_EQ(RaisedMessage([&] { A.Mul(A, B); }), "(Self = Qmat1) or (Self = Qmat2)");
    EXPECT_EQ(RaisedMessage([&] { B.Mul(A, B); }), "(Self = Qmat1) or (Self = Qmat2)");
    // The inner dimensions are tested whatever ConditionCheck says.
    C.SetConditionCheck(false);
    EXPECT_EQ(RaisedMessage([&] { C.Mul(A, A); }), "Qmat1.Cols <> Qmat2.Rows");
    EXPECT_EQ(RaisedMessage([&] { C.Mul(A, B); }), "");
}

TEST(QmatProduct, EmptyOperandGivesEmptyResultOfQmat1sKind) {
    TQmat A, Empty, C;
    Store(A, Sample(2, 3, true, 1), true);
    Empty.Size(0, 3, true);
    Store(C, Sample(2, 2, false, 1), false);
    C.SetBeta({1, 0});
    C.Mul(A, Empty);
    EXPECT_EQ(C.Rows(), 0);
    EXPECT_EQ(C.Cols(), 0);
    EXPECT_TRUE(C.Complex());
    EXPECT_EQ(C.Beta().Re, 1.0); // nothing was multiplied, nothing reset
    C.Mul(Empty, A);
    EXPECT_EQ(C.ElementCount(), 0);
}

// Beta accumulates into old values of the product's shape; the general path
// then resets Alpha and Beta, the structured paths keep them.
TEST(QmatProduct, AlphaAndBetaByPath) {
    for (bool Complex : {false, true}) {
        TQmat A, B, Sym, C;
        Store(A, Sample(3, 3, Complex, 1), Complex);
        Store(B, Sample(3, 3, Complex, 2), Complex);
        Store(Sym, SymmetricOf(3, Complex, 3), Complex);
        const Dense Old = Sample(3, 3, Complex, 9);
        const TCplx Beta{1.0, Complex ? 0.5 : 0.0};
        const Cx BetaX{Beta.Re, Beta.Im};
        auto Want = [&](const Dense& P) {
            Dense W = P;
            for (size_t i = 0; i < W.V.size(); ++i)
                W.V[i] += BetaX * Old.V[i];
            return W;
        };

        Store(C, Old, Complex);
        C.SetBeta(Beta);
        C.Mul(A, B);
        ExpectNear(Load(C), Want(Product(Load(A), Load(B))));
        EXPECT_EQ(C.Alpha().Re, 1.0);
        EXPECT_EQ(C.Beta().Re, 0.0);
        EXPECT_EQ(C.Beta().Im, 0.0);

        Store(C, Old, Complex);
        C.SetBeta(Beta);
        C.Mul(Sym, B, Complex ? mtHermitian : mtSymmetric, mtGeneral);
        ExpectNear(Load(C), Want(Product(Load(Sym), Load(B))));
        EXPECT_EQ(C.Beta().Re, 1.0);

        // The triangular path has no Beta and keeps both fields.
        Store(C, Old, Complex);
        C.SetAlpha({2.0, 0.0});
        C.SetBeta(Beta);
        C.Mul(A, B, mtGeneral, mtTriangle);
        EXPECT_EQ(C.Alpha().Re, 2.0);
        EXPECT_EQ(C.Beta().Re, 1.0);
    }
}

// A target that had to change its shape holds no defined values: Beta must
// not pull stale storage into the result.
TEST(QmatProduct, BetaIgnoresAReshapedTarget) {
    for (bool Complex : {false, true}) {
        TQmat A, B, C;
        Store(A, Sample(2, 3, Complex, 1), Complex);
        Store(B, Sample(3, 4, Complex, 2), Complex);
        Store(C, Sample(5, 5, !Complex, 3), !Complex);
        C.SetBeta({1.0, 0.0});
        C.Mul(A, B);
        ExpectNear(Load(C), Product(Load(A), Load(B)));
        // The same through the symmetric path.
        TQmat S;
        Store(S, SymmetricOf(2, Complex, 4), Complex);
        Store(C, Sample(3, 3, Complex, 3), Complex);
        C.SetBeta({1.0, 0.0});
        C.Mul(S, A, Complex ? mtHermitian : mtSymmetric, mtGeneral);
        ExpectNear(Load(C), Product(Load(S), Load(A)));
    }
}

TEST(QmatProduct, DetectedKindsAndNonSquareTriangles) {
    for (bool Complex : {false, true}) {
        // A lower triangle detected on Qmat2: its TriangleForm is written.
        TQmat A, L, C;
        Store(A, Sample(2, 3, Complex, 1), Complex);
        Store(L, TriangleOf(3, Complex, 2, tfLower, false), Complex);
        L.SetTriangleForm(tfUpper);
        L.SetAutoQmatType(true);
        C.Mul(A, L);
        EXPECT_EQ(L.TriangleForm(), tfLower);
        ExpectNear(Load(C), Product(Load(A), Load(L)));
        // A Hermitian (symmetric) Qmat1 found by detection.
        TQmat S;
        Store(S, SymmetricOf(2, Complex, 3), Complex);
        S.SetAutoQmatType(true);
        C.Mul(S, A);
        ExpectNear(Load(C), Product(Load(S), Load(A)));
        // A non-square "triangle" is multiplied as stored.
        TQmat B;
        Store(B, Sample(3, 4, Complex, 4), Complex);
        C.Mul(A, B, mtTriangle, mtGeneral);
        ExpectNear(Load(C), Product(Load(A), Load(B)));
    }
}

// ---- Element-by-element operations ---------------------------------------------

Dense Combine(const Dense& A, const Dense& B, const std::function<Cx(Cx, Cx)>& F) {
    Dense R(A.R, A.C);
    for (size_t i = 0; i < R.V.size(); ++i)
        R.V[i] = F(A.V[i], B.V[i]);
    return R;
}

TEST(QmatArith, ElementOperationsMatchStdComplex) {
    for (bool Complex : {false, true}) {
        SCOPED_TRACE(Complex ? "complex" : "real");
        TQmat A, B, C;
        const Dense DA = Sample(3, 4, Complex, 1), DB = Sample(3, 4, Complex, 2);
        Store(A, DA, Complex);
        Store(B, DB, Complex);
        const Dense Sum = Combine(DA, DB, [](Cx X, Cx Y) { return X + Y; });
        const Dense Diff = Combine(DA, DB, [](Cx X, Cx Y) { return X - Y; });
        const Dense Prod = Combine(DA, DB, [](Cx X, Cx Y) { return X * Y; });

        ExpectNear(Load(C.Add(A, B)), Sum);
        ExpectNear(Load(C.Sub(A, B)), Diff);
        ExpectNear(Load(C.MulElem(A, B)), Prod);
        Store(C, DA, Complex);
        ExpectNear(Load(C.Sub(B)), Diff);
        Store(C, DA, Complex);
        ExpectNear(Load(C.MulElem(B)), Prod);
        Store(C, DA, Complex);
        ExpectNear(Load(C.Add(B, 1, 0)), Sum);
        // Scaled addition: a real matrix uses the real part only.
        const Cx F = Complex ? Cx{2, 5} : Cx{2, 0};
        Store(C, DA, Complex);
        ExpectNear(Load(C.Add(B, 2, 5)), Combine(DA, DB, [&](Cx X, Cx Y) { return X + F * Y; }));
    }
}

TEST(QmatArith, ScaleAndOffset) {
    const Dense D = Sample(2, 3, true, 1);
    TQmat Z, R;
    auto Each = [](Dense X, const std::function<Cx(Cx)>& F) {
        for (Cx& V : X.V)
            V = F(V);
        return X;
    };
    Store(Z, D, true);
    ExpectNear(Load(Z.Scale(2.5)), Each(D, [](Cx V) { return V * 2.5; }));
    Store(Z, D, true);
    ExpectNear(Load(Z.Scale(TCplx{1, -2})), Each(D, [](Cx V) { return V * Cx{1, -2}; }));
    Store(Z, D, true);
    ExpectNear(Load(Z.Offset(3.0)), Each(D, [](Cx V) { return V + 3.0; }));
    Store(Z, D, true);
    ExpectNear(Load(Z.Offset(TCplx{1, 2})), Each(D, [](Cx V) { return V + Cx{1, 2}; }));

    const Dense DR = Sample(2, 3, false, 2);
    Store(R, DR, false);
    ExpectNear(Load(R.Scale(TCplx{-3, 7})), Each(DR, [](Cx V) { return V * -3.0; }));
    Store(R, DR, false);
    ExpectNear(Load(R.Offset(-1.5)), Each(DR, [](Cx V) { return V - 1.5; }));
    // The complex offset needs a complex matrix, checked always, after the
    // empty test.
    R.SetConditionCheck(false);
    EXPECT_EQ(RaisedMessage([&] { R.Offset(TCplx{1, 0}); }), "TQmat.Offset: Not Complex");
    R.Size(0, 0, false);
    EXPECT_EQ(RaisedMessage([&] { R.Offset(TCplx{1, 0}); }), "");
}

TEST(QmatArith, EmptyOperands) {
    TQmat A, Empty, C;
    Store(A, Sample(2, 2, false, 1), false);
    Empty.Size(0, 4, true);
    Store(C, Sample(2, 2, false, 1), false);
    C.Add(Empty, Empty);
    EXPECT_EQ(C.Rows(), 0);
    EXPECT_EQ(C.Cols(), 0);
    EXPECT_TRUE(C.Complex());
    // The scaled form adds nothing for an empty operand (shapes agree: 0 x 0).
    C.Size(0, 0, true);
    EXPECT_EQ(RaisedMessage([&] { C.Add(Empty.Size(0, 0, true), 2, 0); }), "");
}

// Every message of the element operations, in their order of testing: each
// case breaks the first test it names and all later ones.
TEST(QmatArith, MessagesInOrder) {
    TQmat R23, R32, R24, Z23, Empty, Self;
    Store(R23, Sample(2, 3, false, 1), false);
    Store(R32, Sample(3, 2, false, 2), false);
    Store(R24, Sample(2, 4, false, 3), false);
    Store(Z23, Sample(2, 3, true, 4), true);
    Store(Self, Sample(2, 3, false, 5), false);
    struct Case {
        const char* Message;
        std::function<void()> Action;
    };
    const Case Cases[] = {
        {"Qmat2.Rows <> Qmat1.Rows", [&] { Self.Add(R23, R32); }},
        {"Qmat2.Cols <> Qmat1.Cols ", [&] { Self.Add(R23, R24); }},
        {"Qmat1.Complex <> Qmat2.Complex", [&] { Self.Add(R23, Z23); }},
        {"(Self = Qmat1) or (Self = Qmat2)", [&] { Self.Add(Self, R23); }},
        {"Qmat.Rows <> Rows", [&] { Self.Add(R32, 2, 0); }},
        {"Qmat.Cols <> Cols", [&] { Self.Add(R24, 2, 0); }},
        {"Qmat.Complex <> Complex", [&] { Self.Add(Z23, 2, 0); }},
        {"Qmat = Self", [&] { Self.Add(Self, 2, 0); }},
        {"Qmat1.Rows*Qmat1.Cols = 0 ", [&] { Self.Sub(Empty, Z23); }},
        {"Qmat1.Rows <> Qmat2.Rows", [&] { Self.Sub(R23, R32); }},
        {"Qmat1.Cols <> Qmat2.Cols", [&] { Self.Sub(R23, R24); }},
        {"Qmat1.Complex <> Qmat2.Complex", [&] { Self.Sub(R23, Z23); }},
        {"(Self = Qmat1) or (Self = Qmat2)", [&] { Self.Sub(R23, Self); }},
        {"Qmat.Rows = 0", [&] { Self.Sub(Empty); }},
        {"Qmat.Cols = 0", [&] { Self.Sub(TQmat().Size(2, 0, false)); }},
        {"Qmat.Rows <> Rows", [&] { Self.Sub(R32); }},
        {"Qmat.Cols <> Cols", [&] { Self.Sub(R24); }},
        {"Qmat.Complex <> Complex", [&] { Self.Sub(Z23); }},
        {"Qmat = Self", [&] { Self.Sub(Self); }},
        {"Length = 0", [&] { Self.MulElem(Empty); }},
        {"Complex <> Vec.Complex", [&] { Self.MulElem(Z23); }},
        {"Qmat.Rows*Qmat.Cols <> Rows*Cols", [&] { Self.MulElem(R24); }},
        {"Qmat = Self", [&] { Self.MulElem(Self); }},
        {"Qmat1.Complex <> Qmat2.Complex", [&] { Self.MulElem(R24, Z23); }},
        {"Qmat1.Rows*Qmat1.Cols", [&] { Self.MulElem(R24, R23); }},
        {"(Self = Qmat1) or (Self = Qmat2)", [&] { Self.MulElem(R23, Self); }},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.Message);
        EXPECT_EQ(RaisedMessage(C.Action), C.Message);
        EXPECT_EQ(Self.Rows(), 2); // nothing written before the raise
    }
    // Without ConditionCheck none of them is made; operands of one element
    // count are then combined in storage order.
    Self.SetConditionCheck(false);
    EXPECT_EQ(RaisedMessage([&] { Self.Add(R23, R32); }), "");
    Dense Want(2, 3);
    for (int i = 0; i < 6; ++i)
        Want.V[i] = Load(R23).V[i] + Load(R32).V[i];
    ExpectNear(Load(Self), Want);
    Store(Self, Load(R23), false);
    Self.SetConditionCheck(false);
    EXPECT_EQ(RaisedMessage([&] { Self.MulElem(R32); }), "");
    for (int i = 0; i < 6; ++i)
        Want.V[i] = Load(R23).V[i] * Load(R32).V[i];
    ExpectNear(Load(Self), Want);
}

} // namespace
