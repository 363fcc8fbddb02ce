// Find, comparison masks and gathering against reference loops written here:
// doubles by IEEE comparison, complex values by |z|^2 then atan2; NaN takes
// part in no order and "=" matches NaN with NaN.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "kelrune/core/vecmat/base/ObjectCache.h"
#include "kelrune/core/vecmat/vector/Vec.h"
#include "kelrune/core/vecmat/vector/VecSearch.h"
#include "kelrune/tests/common/Raises.h"
#include "kelrune/tests/common/VecFill.h"

using namespace Kelrune;
using namespace KelruneTest;

namespace {

// A quiet NaN shared by the data pools, scalars and cases below. IEEE comparisons with it are
// always false, so the reference treats it apart.
const double NaN = std::nan("");
const double Inf = INFINITY;

// Every accepted operator spelling is here, including the aliases "=<", "=>" and "==". Any other
// text is expected to raise, as in the unknown-operator test.
const std::vector<std::string> OpTexts = {"<", "<=", "=<", ">=", "=>", ">", "=", "==", "<>"};

// ---- Reference ------------------------------------------------------------------------

bool IsNaN(const TCplx& Z) { return std::isnan(Z.Re) || std::isnan(Z.Im); }

// -1, 0, 1 for below, equal in the order, above; 2 when a NaN takes part.
int RealOrder(double A, double B) {
    // NaN must be caught first: with it, both comparisons below are false, and the ternary would
    // report 0 (equal) instead of "no order".
    if (std::isnan(A) || std::isnan(B))
        return 2;
    // -0.0 and 0.0 compare equal under IEEE, so they order as 0.
    return A < B ? -1 : A > B ? 1 : 0;
}
int CplxOrder(const TCplx& A, const TCplx& B) {
    // A complex value counts as NaN if either part is NaN.
    if (IsNaN(A) || IsNaN(B))
        return 2;
    // Order by squared magnitude first. For example, (0,1) and (1,0) both give 1 and fall through
    // to the angle. (Inf,0) and (-Inf,0) both give Inf and also fall through.
    const double KA = A.Re * A.Re + A.Im * A.Im, KB = B.Re * B.Re + B.Im * B.Im;
    if (KA != KB)
        return KA < KB ? -1 : 1;
    // The angle breaks ties. (0,1) has angle pi/2 and (1,0) has 0, so (0,1) > (1,0), as
    // DefinedCases expects. (Inf,0) against (-Inf,0) gives 0 against pi.
    const double PA = std::atan2(A.Im, A.Re), PB = std::atan2(B.Im, B.Re);
    return PA < PB ? -1 : PA > PB ? 1 : 0;
}

// The ordering operators need Order -1, 0 or 1, so Order 2 (a NaN) fails them all. Equality uses
// Match instead of Order, so NaN matches NaN. Any text not listed falls through to "<>", so
// callers pass only OpTexts entries.
bool Holds(const std::string& Op, int Order, bool BothNaN, bool Identical) {
    const bool Match = BothNaN || Identical;
    if (Op == "<")
        return Order == -1;
    if (Op == "<=" || Op == "=<")
        return Order == -1 || Order == 0;
    if (Op == ">=" || Op == "=>")
        return Order == 1 || Order == 0;
    if (Op == ">")
        return Order == 1;
    if (Op == "=" || Op == "==")
        return Match;
    // "<>" is the exact negation of "=", so a NaN against a number holds. DefinedCases checks
    // this.
    return !Match;
}

bool RefReal(const std::string& Op, double A, double B) {
    // Identical uses IEEE ==, so 0.0 and -0.0 match under "=".
    return Holds(Op, RealOrder(A, B), std::isnan(A) && std::isnan(B), A == B);
}
bool RefCplx(const std::string& Op, const TCplx& A, const TCplx& B) {
    // Any NaN part on both sides counts as a match. For example, (0,NaN) "=" (NaN,0) holds, while
    // (0,NaN) against (0,1) is "<>".
    return Holds(Op, CplxOrder(A, B), IsNaN(A) && IsNaN(B), A.Re == B.Re && A.Im == B.Im);
}

// ---- Data ------------------------------------------------------------------------------

std::vector<double> RandomReals(std::mt19937& Gen, size_t n) {
    // The ten entries match Pick's range 0..9. They cover NaN, both infinities and -0.0 beside
    // ordinary values.
    const double Pool[] = {-2, -1, 0, 1, 2, 0.5, NaN, Inf, -Inf, -0.0};
    std::uniform_int_distribution<int> Pick(0, 9);
    std::vector<double> X(n);
    for (double& x : X)
        x = Pool[Pick(Gen)];
    return X;
}

// Small grid values (many share a magnitude), some with a NaN part.
std::vector<TCplx> RandomCplx(std::mt19937& Gen, size_t n) {
    // Parts in -2..2 make shared magnitudes common, e.g. (2,1) and (1,2) both give 5, which forces
    // the angle tie-break. About one value in ten gets a NaN imaginary part.
    std::uniform_int_distribution<int> Part(-2, 2), Rare(0, 9);
    std::vector<TCplx> X(n);
    for (TCplx& z : X) {
        z = {double(Part(Gen)), double(Part(Gen))};
        if (Rare(Gen) == 0)
            z.Im = NaN;
    }
    return X;
}

// Widens a real to a complex value with zero imaginary part. This lets mixed real/complex pairs go
// through the complex order.
TCplx AsCplx(double X) { return {X, 0.0}; }

// A mask must be real and of the expected length, holding 1.0 for true and 0.0 for false.
void ExpectMask(const TVec& Mask, const std::vector<bool>& Expected, const std::string& What) {
    ASSERT_FALSE(Mask.Complex()) << What;
    ASSERT_EQ(Mask.Length(), static_cast<int32_t>(Expected.size())) << What;
    for (size_t i = 0; i < Expected.size(); ++i)
        EXPECT_EQ(Mask.Values()[i], Expected[i] ? 1.0 : 0.0) << What << " at " << i;
}

// FindAndGather's result must be the elements of A at the mask's ones, and
// Indexes their positions.
void ExpectGathered(const TVec& Self, const TVec& Indexes, const TVec& A, const std::vector<bool>& Mask,
                    const std::string& What) {
    // Positions are kept as doubles because Indexes is compared as a real vector.
    std::vector<double> Pos;
    for (size_t i = 0; i < Mask.size(); ++i)
        if (Mask[i])
            Pos.push_back(double(i));
    ASSERT_EQ(Self.Complex(), A.Complex()) << What;
    ASSERT_EQ(Self.Length(), static_cast<int32_t>(Pos.size())) << What;
    ASSERT_FALSE(Indexes.Complex()) << What;
    ASSERT_EQ(Reals(Indexes), Pos) << What;
    // Values() holds a complex element as two consecutive doubles, so element k spans W*k to
    // W*k+W-1.
    const int W = A.Complex() ? 2 : 1;
    for (size_t k = 0; k < Pos.size(); ++k)
        for (int d = 0; d < W; ++d) {
            const double Got = Self.Values()[W * k + d], Want = A.Values()[W * size_t(Pos[k]) + d];
            // NaN never equals itself, so a copied NaN is accepted by checking both sides for NaN.
            EXPECT_TRUE((std::isnan(Got) && std::isnan(Want)) || Got == Want) << What << " at " << k;
        }
}

// ---- Find -------------------------------------------------------------------------------

TEST(VecFind, Real) {
    TVec V;
    struct TCase {
        std::vector<double> Data;
        double Value;
        int32_t Expected;
    };
    // Find gives the first matching index or -1. Duplicates return 0, an empty vector gives -1,
    // NaN finds NaN, and -0.0 finds 0.0.
    const TCase Cases[] = {
        {{1, 2, 3}, 2, 1},     {{1, 2, 3}, 4, -1},     {{1, NaN}, NaN, 1}, {{}, 1, -1},
        {{2, 2}, 2, 0},        {{0.0}, -0.0, 0},       {{NaN, 2}, 2, 1}, // a NaN is no number
        {{-Inf, Inf}, Inf, 1}, {{Inf, -Inf}, -Inf, 1},                   // infinities keep their sign
    };
    for (const TCase& C : Cases) {
        SetReal(V, C.Data);
        EXPECT_EQ(V.Find(C.Value), C.Expected) << C.Value;
        // The free function Find must agree with the method.
        EXPECT_EQ(Find(V, C.Value), C.Expected) << C.Value;
    }
    EXPECT_EQ(RaisedMessage([&] { V.Find(TCplx{1, 0}); }), "not Complex");
}

TEST(VecFind, Complex) {
    TVec V;
    // (2,1) sits at both 1 and 4; the first, 1, is expected.
    SetCplx(V, {{1, 2}, {2, 1}, {Inf, 0}, {0, NaN}, {2, 1}});
    EXPECT_EQ(V.Find(TCplx{2, 1}), 1);
    EXPECT_EQ(Find(V, TCplx{2, 1}), 1);
    EXPECT_EQ(V.Find(TCplx{1, -2}), -1);
    // (NaN,0) finds (0,NaN): a NaN in any part matches a NaN in any other part.
    EXPECT_EQ(V.Find(TCplx{NaN, 0}), 3);
    EXPECT_EQ(V.Find(TCplx{Inf, 0}), 2);
    // -Inf shares Inf's magnitude but is a different value, so it is not found.
    EXPECT_EQ(V.Find(TCplx{-Inf, 0}), -1);
    EXPECT_EQ(RaisedMessage([&] { V.Find(1.0); }), "Complex");
}

// ---- Masks against the reference ------------------------------------------------------------

TEST(VecFindIndexes, DefinedCases) {
    TVec A, B, M;
    SetReal(A, {1, 5, 3});
    SetReal(B, {2, 2, 2});
    M.FindIndexes(A, ">", B);
    ExpectMask(M, {false, true, true}, ">");
    M.FindIndexes(A, "=>", B);
    ExpectMask(M, {false, true, true}, "=>");
    M.FindIndexes(A, "=<", B);
    ExpectMask(M, {true, false, false}, "=<");
    // Equal magnitudes compare by angle.
    SetCplx(A, {{0, 1}});
    SetCplx(B, {{1, 0}});
    M.FindIndexes(A, ">", B);
    ExpectMask(M, {true}, "angle");
    // NaN is neither below nor above anything.
    SetReal(A, {NaN, NaN, 1});
    // Neither NaN is below 0, and 1 is not either, so the mask is all false.
    M.FindIndexes(A, "<", 0.0);
    ExpectMask(M, {false, false, false}, "NaN <");
    M.FindIndexes(A, "<>", 1.0);
    ExpectMask(M, {true, true, false}, "NaN <>");
}

TEST(VecFindIndexes, EveryOperatorAndOperandKindMatchesReference) {
    // A fixed seed keeps the random data, and so any failure, reproducible.
    std::mt19937 Gen(3);
    // The lengths 60 and 45 differ, so vector-with-vector results must take the shorter length,
    // 45.
    const auto RA = RandomReals(Gen, 60), RB = RandomReals(Gen, 45);
    const auto CA = RandomCplx(Gen, 60), CB = RandomCplx(Gen, 45);
    TVec RealA, RealB, CplxA, CplxB, M, G, Idx;
    SetReal(RealA, RA);
    SetReal(RealB, RB);
    SetCplx(CplxA, CA);
    SetCplx(CplxB, CB);
    const double RScalars[] = {1.0, 0.0, NaN, -Inf};
    // These include a NaN-part value and (-2,0). The latter shares magnitude 4 with grid values
    // such as (2,0) and (0,-2), so the angle decides.
    const TCplx CScalars[] = {{1, -1}, {0, 2}, {NaN, 0}, {-2, 0}};

    for (const std::string& Op : OpTexts) {
        // Vector with vector: the shorter length.
        std::vector<bool> Real(45), Cplx(45);
        // Only the first 45 pairs exist in both operands.
        for (size_t i = 0; i < 45; ++i) {
            Real[i] = RefReal(Op, RA[i], RB[i]);
            Cplx[i] = RefCplx(Op, CA[i], CB[i]);
        }
        ExpectMask(M.FindIndexes(RealA, Op, RealB), Real, "real " + Op);
        ExpectMask(M.FindIndexes(CplxA, Op, CplxB), Cplx, "complex " + Op);
        ExpectGathered(G.FindAndGather(RealA, Op, RealB, &Idx), Idx, RealA, Real, "gather real " + Op);
        ExpectGathered(G.FindAndGather(CplxA, Op, CplxB, &Idx), Idx, CplxA, Cplx, "gather complex " + Op);

        // Vector with scalar: a real a against a real scalar in the real
        // order; every pairing with a complex side in the complex order.
        for (int s = 0; s < 4; ++s) {
            const std::string What = Op + " scalar " + std::to_string(s);
            std::vector<bool> RR(60), CR(60), RC(60), CC(60);
            for (size_t i = 0; i < 60; ++i) {
                RR[i] = RefReal(Op, RA[i], RScalars[s]);
                CR[i] = RefCplx(Op, CA[i], AsCplx(RScalars[s]));
                // A real vector against a complex scalar is widened, then compared by magnitude
                // and angle, not by sign.
                RC[i] = RefCplx(Op, AsCplx(RA[i]), CScalars[s]);
                CC[i] = RefCplx(Op, CA[i], CScalars[s]);
            }
            ExpectMask(M.FindIndexes(RealA, Op, RScalars[s]), RR, "real/real " + What);
            ExpectMask(M.FindIndexes(CplxA, Op, RScalars[s]), CR, "complex/real " + What);
            ExpectMask(M.FindIndexes(RealA, Op, CScalars[s]), RC, "real/complex " + What);
            ExpectMask(M.FindIndexes(CplxA, Op, CScalars[s]), CC, "complex/complex " + What);
            ExpectGathered(G.FindAndGather(RealA, Op, RScalars[s], &Idx), Idx, RealA, RR, "gather r/r " + What);
            ExpectGathered(G.FindAndGather(CplxA, Op, RScalars[s], &Idx), Idx, CplxA, CR, "gather c/r " + What);
            ExpectGathered(G.FindAndGather(RealA, Op, CScalars[s], &Idx), Idx, RealA, RC, "gather r/c " + What);
            ExpectGathered(G.FindAndGather(CplxA, Op, CScalars[s], &Idx), Idx, CplxA, CC, "gather c/c " + What);
        }
    }
}

// ---- Gathering ----------------------------------------------------------------------------------

TEST(VecFindAndGather, DefinedCasesAndNoIndexes) {
    TVec A, G, Idx;
    SetReal(A, {1, 5, 3});
    // Against 3, the values 5 and 3 qualify, at positions 1 and 2.
    G.FindAndGather(A, ">=", 3.0, &Idx);
    EXPECT_EQ(Reals(G), (std::vector<double>{5, 3}));
    EXPECT_EQ(Reals(Idx), (std::vector<double>{1, 2}));
    // With no match, both the gathered values and the indexes come back empty.
    G.FindAndGather(A, ">", 7.0, &Idx);
    EXPECT_EQ(G.Length(), 0);
    EXPECT_EQ(Idx.Length(), 0);

    // The cache counter is recorded so that gathering without an Indexes vector can be checked to
    // leave it unchanged.
    const int32_t Used = VecCacheUsed;
    SetCplx(A, {{1, 1}, {3, 0}, {0, -3}});
    G.FindAndGather(A, "=", TCplx{3, 0});
    EXPECT_EQ(VecCacheUsed, Used);
    ASSERT_TRUE(G.Complex());
    ASSERT_EQ(G.Length(), 1);
    EXPECT_EQ(G.CValues()[0].Re, 3.0);
}

// The target may be an operand: the operand is read before it is replaced.
TEST(VecSearch, TargetMayBeAnOperand) {
    TVec A, B, Idx;
    SetCplx(A, {{1, 0}, {0, 3}, {2, 0}, {0, -1}});
    SetCplx(B, {{2, 0}, {2, 0}, {2, 0}});
    // The mask takes the shorter length, 3. |1| < 2 holds; |(0,3)| = 3 does not; (2,0) equals 2.
    A.FindIndexes(A, "<", B);
    ExpectMask(A, {true, false, false}, "Self = a");

    SetReal(A, {4, 1, 3});
    SetReal(B, {2, 2, 2, 2});
    // B is both operand and target. 4>2, 1>2 and 3>2 give true, false, true over A's length 3.
    B.FindIndexes(A, ">", B);
    ExpectMask(B, {true, false, true}, "Self = b");

    SetCplx(A, {{1, 0}, {0, 3}, {2, 0}, {0, -1}});
    // The magnitudes are 1, 3, 2 and 1, so positions 1 and 2 pass ">= 2". Their values are read
    // from A before A is overwritten.
    A.FindAndGather(A, ">=", 2.0, &Idx);
    EXPECT_EQ(Cplxs(A).size(), 2u);
    EXPECT_EQ(A.CValues()[0].Im, 3.0);
    EXPECT_EQ(A.CValues()[1].Re, 2.0);
    EXPECT_EQ(Reals(Idx), (std::vector<double>{1, 2}));

    SetReal(A, {4, 1, 3});
    TVec G;
    // A is both operand and Indexes. G still gets 4 and 3, so A is read before it is replaced by
    // the positions 0 and 2.
    G.FindAndGather(A, ">", 2.0, &A);
    EXPECT_EQ(Reals(G), (std::vector<double>{4, 3}));
    EXPECT_EQ(Reals(A), (std::vector<double>{0, 2}));
}

// ---- Messages ------------------------------------------------------------------------------------

TEST(VecSearch, UnknownOperatorRaisesAfterSizingTheTarget) {
    TVec A, B, M, Idx;
    SetCplx(A, {{1, 0}, {2, 0}, {3, 0}});
    SetCplx(B, {{1, 0}, {2, 0}});
    // Near misses: padded, doubled, empty and foreign spellings. Each must raise with the text
    // quoted verbatim.
    for (const std::string Op : {" <", "<<", "", "!=", "LT", "<> "}) {
        const std::string Message = "Parameter: " + Op + " not recognized!";
        // M starts complex with length 7, so the checks show the call resized and retyped it
        // before raising.
        M.Size(7, true);
        EXPECT_EQ(RaisedMessage([&] { M.FindIndexes(A, Op, B); }), Message);
        EXPECT_FALSE(M.Complex());
        // The mask is real and has the shorter operand length, 2.
        EXPECT_EQ(M.Length(), 2);
        EXPECT_EQ(RaisedMessage([&] { M.FindIndexes(A, Op, 1.0); }), Message);
        // The scalar form sizes the mask to A's length, 3.
        EXPECT_EQ(M.Length(), 3);
        EXPECT_EQ(RaisedMessage([&] { M.FindIndexes(A, Op, TCplx{1, 0}); }), Message);
        M.Size(7, false);
        Idx.Size(1, true);
        EXPECT_EQ(RaisedMessage([&] { M.FindAndGather(A, Op, B, &Idx); }), Message);
        // FindAndGather sizes the target like the operands before raising: complex, length 2. Idx
        // is made real with the same length.
        EXPECT_TRUE(M.Complex());
        EXPECT_EQ(M.Length(), 2);
        EXPECT_FALSE(Idx.Complex());
        EXPECT_EQ(Idx.Length(), 2);
        EXPECT_EQ(RaisedMessage([&] { M.FindAndGather(A, Op, 1.0); }), Message);
        EXPECT_EQ(RaisedMessage([&] { M.FindAndGather(A, Op, TCplx{1, 0}, &Idx); }), Message);
    }
}

TEST(VecSearch, OperandKindsDifferOrIndexesIsTheTarget) {
    TVec A, B, M;
    SetReal(A, {1, 2});
    SetCplx(B, {{1, 0}, {2, 0}});
    // M is pre-sized complex with length 5. After the failures it is unchanged, so these checks
    // raise before the target is touched.
    M.Size(5, true);
    EXPECT_EQ(RaisedMessage([&] { M.FindIndexes(A, "<", B); }), "a.Complex <> b.Complex");
    EXPECT_EQ(RaisedMessage([&] { M.FindAndGather(B, "<", A); }), "a.Complex <> b.Complex");
    EXPECT_EQ(RaisedMessage([&] { M.FindAndGather(A, "<", 1.0, &M); }), "Self = Indexes");
    EXPECT_TRUE(M.Complex());
    EXPECT_EQ(M.Length(), 5);
}

} // namespace
