// The product of a vector with a matrix through BLAS, against numpy's
// vector-matrix products (v @ E, E @ v, conj(E) @ v) of the matrix E the kind
// describes. The stored matrices hold junk (99) where the kind says BLAS must
// not read, so a wrong triangle or diagonal shows.
#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <string>
#include <vector>

#include "kelrune/core/vecmat/matrix/Qmat.h"
#include "kelrune/core/vecmat/vector/Vec.h"
#include "kelrune/tests/common/QmatValues.h"
#include "kelrune/tests/common/Raises.h"
#include "kelrune/tests/common/VecValues.h"

using namespace Kelrune;
using namespace KelruneTest;

namespace {

// Placed where the case's kind and triangle form say the product must not read: the opposite
// triangle, and the diagonal of unit triangles. Any read of it moves a result by a multiple of 99,
// far outside the 1e-13 tolerance.
constexpr double J = 99.0; // never read
// The complex form of J, filling the same unread slots in the complex cases.
const C JC{J, J};
const C I1{0.0, 1.0};

// Compares every element through ElementAt as a complex value, with an absolute tolerance of 1e-13
// on each part. A length mismatch ends only this helper through ASSERT_EQ, so the calling test
// goes on to its next operation.
void ExpectNearValues(const TVec& V, const CV& Expected, const std::string& What) {
    ASSERT_EQ(V.Length(), int32_t(Expected.size())) << What;
    for (size_t K = 0; K < Expected.size(); ++K) {
        EXPECT_NEAR(ElementAt(V, int32_t(K)).real(), Expected[K].real(), 1e-13) << What << " element " << K;
        EXPECT_NEAR(ElementAt(V, int32_t(K)).imag(), Expected[K].imag(), 1e-13) << What << " element " << K;
    }
}

// One matrix of a given kind with its inputs and expected products. Stored holds Rows*Cols values
// row by row: for "general real", {1, 2, -1, 0.5, -3, 4} is [[1, 2, -1], [0.5, -3, 4]].
struct TProductCase {
    const char* Name;
    TQmatType Kind;
    bool Complex;
    int32_t Rows, Cols;
    CV Stored;
    // Form and Unit are set on the matrix for every case, including the general ones.
    TTriangleForm Form;
    bool Unit;
    CV VecNone; // the row vector for opNone (Rows elements)
    CV VecTran; // the vector for opTran and opHerm (Cols elements)
    // The expected v @ E, E @ v and conj(E) @ v. For a Hermitian E, conj(E) @ v equals v @ E, so
    // None and Herm coincide there.
    CV None, Tran, Herm;
};

// Shared length-3 inputs, used both as the row vector and as the column vector of square cases.
const CV V3{1.0, 0.5, -2.0};
const CV VC3{C(0.5, -1), 2.0, C(-1, 1.5)};

// AlphaAndBetaScaleThenReset picks entries by index (0, 5 and 9), so reordering or inserting cases
// changes what that test checks. Worked case "triangle real, lower, unit": E = [[1, 0, 0], [-1, 1,
// 0], [0.5, 1, 1]] and V3 = {1, 0.5, -2}. Then v @ E = {1 - 0.5 - 1, 0.5 - 2, -2} = {-0.5, -1.5,
// -2.0}.
const std::vector<TProductCase> ProductCases = {
    {"general real",
     mtGeneral,
     false,
     2,
     3,
     {1, 2, -1, 0.5, -3, 4},
     tfLower,
     false,
     {2, -1},
     V3,
     {1.5, 7.0, -6.0},
     {4.0, -9.0},
     {4.0, -9.0}},
    {"general complex",
     mtGeneral,
     true,
     2,
     3,
     {C(1, 0.5), C(2, -1), C(-1, 2), C(0.5, 1), C(-3, 0.25), C(4, -0.5)},
     tfLower,
     false,
     {C(1, 1), C(-2, 0.5)},
     VC3,
     {C(-1.0, -0.25), C(8.875, -1.0), C(-10.75, 4.0)},
     {C(3.0, -6.25), C(-8.0, 7.0)},
     {C(8.0, 1.25), C(-11.5, 4.0)}},
    {"symmetric real, upper triangle",
     mtSymmetric,
     false,
     3,
     3,
     {4, 1, -2, J, 3, 0.5, J, J, 5},
     tfUpper,
     false,
     V3,
     V3,
     {8.5, 1.5, -11.75},
     {8.5, 1.5, -11.75},
     {8.5, 1.5, -11.75}},
    {"symmetric real, lower triangle",
     mtSymmPosDef,
     false,
     3,
     3,
     {4, J, J, 1, 3, J, -2, 0.5, 5},
     tfLower,
     false,
     V3,
     V3,
     {8.5, 1.5, -11.75},
     {8.5, 1.5, -11.75},
     {8.5, 1.5, -11.75}},
    {"symmetric complex (general routine)",
     mtSymmetric,
     true,
     3,
     3,
     {C(4, 1), C(1, -1), C(-2, 0.5), C(1, -1), C(3, 2), C(0.5, 0.25), C(-2, 0.5), C(0.5, 0.25), C(5, -1)},
     tfLower,
     false,
     VC3,
     VC3,
     {C(6.25, -9.0), C(4.625, 3.0), C(-3.0, 11.25)},
     {C(6.25, -9.0), C(4.625, 3.0), C(-3.0, 11.25)},
     {C(5.75, -5.0), C(7.375, -3.5), C(-7.0, 7.75)}},
    {"Hermitian, upper triangle",
     mtHermitian,
     true,
     3,
     3,
     {2, C(1, 1), C(0, -0.5), JC, 3, C(2, -1), JC, JC, -1},
     tfUpper,
     false,
     VC3,
     VC3,
     {C(2.25, -4.5), C(4.0, 1.5), C(4.5, -3.75)},
     {C(3.75, 0.5), C(5.0, 2.5), C(5.5, 0.75)},
     {C(2.25, -4.5), C(4.0, 1.5), C(4.5, -3.75)}},
    {"Hermitian, lower triangle",
     mtHermPosDef,
     true,
     3,
     3,
     {2, JC, JC, C(1, -1), 3, JC, C(0, 0.5), C(2, 1), -1},
     tfLower,
     false,
     VC3,
     VC3,
     {C(2.25, -4.5), C(4.0, 1.5), C(4.5, -3.75)},
     {C(3.75, 0.5), C(5.0, 2.5), C(5.5, 0.75)},
     {C(2.25, -4.5), C(4.0, 1.5), C(4.5, -3.75)}},
    {"triangle real, upper",
     mtTriangle,
     false,
     3,
     3,
     {2, -1, 0.5, J, 3, 1, J, J, -1.5},
     tfUpper,
     false,
     V3,
     V3,
     {2.0, 0.5, 4.0},
     {0.5, -0.5, 3.0},
     {0.5, -0.5, 3.0}},
    {"triangle real, lower, unit",
     mtTriangle,
     false,
     3,
     3,
     {J, J, J, -1, J, J, 0.5, 1, J},
     tfLower,
     true,
     V3,
     V3,
     {-0.5, -1.5, -2.0},
     {1.0, -0.5, -1.0},
     {1.0, -0.5, -1.0}},
    {"triangle complex, lower",
     mtTriangle,
     true,
     3,
     3,
     {C(1, 1), JC, JC, C(2, -1), -1, JC, C(0, 0.5), C(1, 0.5), 2},
     tfLower,
     false,
     VC3,
     VC3,
     {C(4.75, -3.0), C(-3.75, 1.0), C(-2.0, 3.0)},
     {C(1.5, -0.5), C(-2.0, -2.5), C(0.5, 4.25)},
     {C(-0.5, -1.5), C(0.0, -1.5), C(-0.5, 1.75)}},
    {"triangle complex, upper, unit",
     mtTriangle,
     true,
     3,
     3,
     {JC, 2, C(0, -1), JC, JC, C(0.5, 1), JC, JC, JC},
     tfUpper,
     true,
     VC3,
     VC3,
     {C(0.5, -1.0), C(3.0, -2.0), C(-1.0, 3.0)},
     {C(6.0, 0.0), C(0.0, -0.25), C(-1.0, 1.5)},
     {C(3.0, -2.0), C(3.0, 1.75), C(-1.0, 1.5)}},
};

// Loads the stored values into Q, then applies the case's triangle form and unit-diagonal flag. It
// returns Q so a call can be chained.
TQmat& Stored(TQmat& Q, const TProductCase& P) {
    SetQmat(Q, P.Rows, P.Cols, P.Complex, P.Stored);
    Q.SetTriangleForm(P.Form);
    Q.SetTriangleUnit(P.Unit);
    return Q;
}

TEST(VecTensorProd, EveryKindAndOperationMatchesNumpy) {
    for (const TProductCase& P : ProductCases) {
        TQmat Q;
        Stored(Q, P);
        TVec V, R;
        // Pairs each operation with its input and expected result. opTran and opHerm take the same
        // Cols-length vector.
        const struct {
            TQmatOperation Op;
            const CV* In;
            const CV* Expected;
            const char* Name;
        } Ops[] = {{opNone, &P.VecNone, &P.None, " opNone"},
                   {opTran, &P.VecTran, &P.Tran, " opTran"},
                   {opHerm, &P.VecTran, &P.Herm, " opHerm"}};
        for (const auto& O : Ops) {
            SetVec(V, P.Complex, *O.In);
            R.TensorProd(V, Q, P.Kind, O.Op);
            // The result's complexity must follow the operands, not the target's earlier state.
            EXPECT_EQ(R.Complex(), P.Complex) << P.Name << O.Name;
            ExpectNearValues(R, *O.Expected, std::string(P.Name) + O.Name);
        }
        // Self := Qmat*Vec is the opTran product.
        SetVec(V, P.Complex, P.VecTran);
        // The form with the matrix first takes no operation and must give the opTran product E @
        // v.
        R.TensorProd(Q, V, P.Kind);
        ExpectNearValues(R, P.Tran, std::string(P.Name) + " Qmat*Vec");
    }
}

TEST(VecTensorProd, SmallCasesAndDetectedKinds) {
    TQmat Q;
    // [[1, 2], [3, 4]] with v = {1, 1}: E @ v sums the rows to {3, 7}, and v @ E sums the columns
    // to {4, 6}.
    Q.SetIt(2, 2, false, std::vector<double>{1, 2, 3, 4});
    TVec V, R;
    SetVec(V, false, {1, 1});
    ExpectNearValues(R.TensorProd(Q, V, mtGeneral), {3, 7}, "Qmat*Vec");
    ExpectNearValues(R.TensorProd(V, Q, mtGeneral, opNone), {4, 6}, "Vec*Qmat");

    // A full symmetric matrix and a lower triangle, kinds detected.
    TQmat S, T;
    // Both matrices are stored in full, T with explicit zeros above the diagonal. Once automatic
    // kind detection is on, passing mtGeneral must still give the symmetric and triangle results.
    SetQmat(S, 3, 3, false, {4, 1, -2, 1, 3, 0.5, -2, 0.5, 5});
    SetQmat(T, 3, 3, false, {2, 0, 0, -1, 3, 0, 0.5, 1, -1.5});
    S.SetAutoQmatType(true);
    T.SetAutoQmatType(true);
    SetVec(V, false, V3);
    ExpectNearValues(R.TensorProd(V, S, mtGeneral, opNone), {8.5, 1.5, -11.75}, "detected symmetric");
    ExpectNearValues(R.TensorProd(V, T, mtGeneral, opTran), {2.0, 0.5, 4.0}, "detected triangle");

    // The target may be the vector itself.
    ExpectNearValues(V.TensorProd(V, T, mtTriangle, opTran), {2.0, 0.5, 4.0}, "Self = Vec");
}

// Worked case 0, opTran: E @ v = {4, -9}, Alpha 2, Beta 0.5 and a prior R of {1, 2}. The result is
// {2*4 + 0.5*1, 2*(-9) + 0.5*2} = {8.5, -17}.
TEST(VecTensorProd, AlphaAndBetaScaleThenReset) {
    struct TScaled {
        const char* Name;
        int Case; // index into ProductCases
        TQmatOperation Op;
        C Alpha, Beta;
        CV Before, Expected;
    };
    const TScaled Cases[] = {
        {"general real opTran", 0, opTran, 2.0, 0.5, {1, 2}, {8.5, -17.0}},
        {"triangle complex opNone",
         9,
         opNone,
         C(1, 1),
         C(0.5, -0.25),
         {1, I1, -1},
         {C(8.25, 1.5), C(-4.5, -2.25), C(-5.5, 1.25)}},
        {"Hermitian opTran",
         5,
         opTran,
         C(0.5, -2),
         C(1, 1),
         {2, -I1, C(1, 1)},
         {C(4.875, -5.25), C(8.5, -9.75), C(4.25, -8.625)}},
    };
    for (const TScaled& S : Cases) {
        const TProductCase& P = ProductCases[S.Case];
        TQmat Q;
        Stored(Q, P);
        TVec V, R;
        // opNone multiplies a Rows-length row vector, while the other operations take a
        // Cols-length vector.
        SetVec(V, P.Complex, S.Op == opNone ? P.VecNone : P.VecTran);
        // R is preloaded at the result's length, so Beta scales these existing values.
        SetVec(R, P.Complex, S.Before);
        R.SetAlpha(ToCplx(S.Alpha));
        R.SetBeta(ToCplx(S.Beta));
        R.TensorProd(V, Q, P.Kind, S.Op);
        ExpectNearValues(R, S.Expected, S.Name);
        // After the product, Alpha is back to 1 and Beta to 0, so a following plain call is
        // unscaled.
        EXPECT_EQ(ToStd(R.Alpha()), C(1, 0)) << S.Name;
        EXPECT_EQ(ToStd(R.Beta()), C(0, 0)) << S.Name;
    }
    // A target that changes its length has no values for Beta to scale.
    const TProductCase& P = ProductCases[0];
    TQmat Q;
    Stored(Q, P);
    TVec V, R;
    SetVec(V, false, P.VecTran);
    // Four NaN values against a two-element result. If Beta (1 here) scaled them after the resize,
    // NaN would reach the result.
    SetVec(R, false, {NAN, NAN, NAN, NAN});
    R.SetBeta({1.0, 0.0});
    ExpectNearValues(R.TensorProd(V, Q, mtGeneral, opTran), P.Tran, "resized target");
}

TEST(VecTensorProd, ChecksFollowTheOperation) {
    TQmat Q;
    // A 2 by 3 matrix, so every length check below can pick Rows apart from Cols.
    Q.Size(2, 3, false);
    TVec V, R;
    V.Size(3, false);
    // opNone multiplies the row vector: it needs Rows elements.
    EXPECT_EQ(RaisedMessage([&] { R.TensorProd(V, Q, mtGeneral, opNone); }), "Length <> Qmat.Rows");
    V.Size(2, false);
    EXPECT_EQ(RaisedMessage([&] { R.TensorProd(V, Q, mtGeneral, opTran); }), "Length <> Qmat.Cols");
    EXPECT_EQ(RaisedMessage([&] { R.TensorProd(Q, V, mtGeneral); }), "Length <> Qmat.Cols");
    V.Size(2, true);
    // A complex vector with a real matrix fails even though the length matches Rows.
    EXPECT_EQ(RaisedMessage([&] { R.TensorProd(V, Q, mtGeneral, opNone); }), "Complex <> Qmat.Complex");
    TQmat S;
    S.Size(2, 2, false);
    V.Size(2, false);
    // A Hermitian kind on a real matrix is refused, and so is a band kind.
    EXPECT_EQ(RaisedMessage([&] { R.TensorProd(V, S, mtHermitian, opNone); }), "QmatType not supported");
    EXPECT_EQ(RaisedMessage([&] { R.TensorProd(V, S, mtBandGeneral, opNone); }), "QmatType not supported");
    // An empty operand gives an empty target of the vector's kind.
    TQmat E;
    // Zero rows match the zero-length vector for opNone. The target then drops its five real
    // values and becomes empty and complex, like V.
    E.Size(0, 3, true);
    V.Size(0, true);
    R.Size(5, false);
    R.TensorProd(V, E, mtGeneral, opNone);
    EXPECT_EQ(R.Length(), 0);
    EXPECT_TRUE(R.Complex());
}

} // namespace
