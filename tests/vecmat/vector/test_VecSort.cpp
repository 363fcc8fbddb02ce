// Vector sorting against std::sort / std::stable_sort references: values,
// index vectors (checked as permutations and against a stable reference),
// the complex order, NaN placement, ranges and messages.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <numeric>
#include <random>
#include <string>
#include <vector>

#include "kelrune/core/vecmat/base/ObjectCache.h"
#include "kelrune/core/vecmat/vector/Vec.h"
#include "kelrune/core/vecmat/vector/detail/VecSortKernels.h"
#include "kelrune/tests/common/Raises.h"
#include "kelrune/tests/common/VecFill.h"

using namespace Kelrune;
using namespace KelruneTest;

namespace {

// Inputs may hold this NaN, and expected vectors may too, because Same counts two NaN values as
// equal.
const double NaN = std::nan("");

// Since -0.0 == 0.0 is true, the value checks cannot tell signed zeros apart, so their order is
// checked only through the index vectors.
bool Same(double A, double B) { return (std::isnan(A) && std::isnan(B)) || A == B; }
bool Same(const TCplx& A, const TCplx& B) { return Same(A.Re, B.Re) && Same(A.Im, B.Im); }

template <class T>
void ExpectSame(const std::vector<T>& Got, const std::vector<T>& Expected, const std::string& What) {
    // An assertion rather than an expectation, so a size mismatch returns before the loop indexes
    // past the shorter vector.
    ASSERT_EQ(Got.size(), Expected.size()) << What;
    for (size_t i = 0; i < Got.size(); ++i)
        EXPECT_TRUE(Same(Got[i], Expected[i])) << What << " at " << i;
}

// Index vectors hold positions as real values, so they are read back as doubles and compared with
// the double positions from StableOrder.
std::vector<double> Positions(const TVec& IndexVec) { return Reals(IndexVec); }

// IndexVec holds each of First .. First+n-1 once, and Sorted[k] is the
// element Original[IndexVec[k]].
template <class T>
void ExpectPermutation(const std::vector<T>& Original, const std::vector<T>& Sorted, const TVec& IndexVec,
                       int32_t First, const std::string& What) {
    const std::vector<double> P = Positions(IndexVec);
    ASSERT_EQ(P.size(), Sorted.size()) << What;
    std::vector<bool> Seen(P.size(), false);
    for (size_t k = 0; k < P.size(); ++k) {
        // Rel is used only to check coverage of First .. First+n-1, while Original is indexed by
        // the absolute position P[k], so Original must be the whole vector; every call here passes
        // First = 0.
        const double Rel = P[k] - First;
        // Each position must be a whole number inside the range, so a fractional or out-of-range
        // value fails before it is used as an index.
        ASSERT_TRUE(Rel >= 0 && Rel < static_cast<double>(P.size()) && Rel == std::floor(Rel)) << What;
        ASSERT_FALSE(Seen[static_cast<size_t>(Rel)]) << What << ": position twice";
        Seen[static_cast<size_t>(Rel)] = true;
        EXPECT_TRUE(Same(Original[static_cast<size_t>(P[k])], Sorted[k])) << What << " at " << k;
    }
}

// ---- References --------------------------------------------------------------------

// The library's complex order written independently: |z|^2, then the angle
// in (-pi, pi] (valid for data without signed zeros).
double Key(const TCplx& Z) { return Z.Re * Z.Re + Z.Im * Z.Im; }
// Example: 1+0i and 0+1i share key 1, and atan2 gives 0 and pi/2, so 1+0i comes first; -1+0i has
// angle pi and comes last among the unit values.
bool CplxLess(const TCplx& A, const TCplx& B) {
    if (Key(A) != Key(B))
        return Key(A) < Key(B);
    return std::atan2(A.Im, A.Re) < std::atan2(B.Im, B.Re);
}

// Stable order of the positions of X; NaN values after the numbers, in
// position order.
template <class T, class Less, class IsNan>
std::vector<double> StableOrder(const std::vector<T>& X, Less Before, IsNan Nan) {
    // Positions are kept as doubles so the result compares directly with Positions(Idx).
    std::vector<double> P(X.size());
    std::iota(P.begin(), P.end(), 0.0);
    std::stable_sort(P.begin(), P.end(), [&](double i, double j) {
        const T& a = X[static_cast<size_t>(i)];
        const T& b = X[static_cast<size_t>(j)];
        // A NaN sorts after any number, and two NaN values are neither before the other, so
        // stable_sort keeps them in position order in both directions; only Before is reversed for
        // descending.
        if (Nan(a) || Nan(b))
            return !Nan(a) && Nan(b);
        return Before(a, b);
    });
    return P;
}

template <class T>
std::vector<T> Pick(const std::vector<T>& X, const std::vector<double>& P) {
    std::vector<T> R;
    for (double i : P)
        R.push_back(X[static_cast<size_t>(i)]);
    return R;
}

// A complex value counts as NaN when either part is NaN.
bool RealNan(double X) { return std::isnan(X); }
bool CplxNan(const TCplx& Z) { return std::isnan(Z.Re) || std::isnan(Z.Im); }

struct TDirection {
    const char* Name;
    // The two member-pointer types select the no-argument and the index-vector overloads of the
    // same sort name.
    TVec& (TVec::*Whole)();
    TVec& (TVec::*WholeIndexed)(TVec*);
    // Selects the comparison for the std::sort and StableOrder references.
    bool Descending;
};
const TDirection Directions[] = {
    {"ascend", &TVec::SortAscend, &TVec::SortAscend, false},
    {"descend", &TVec::SortDescend, &TVec::SortDescend, true},
};

// Random reals with many ties, some signed zeros and infinities, and NaN
// values when asked.
std::vector<double> RandomReals(std::mt19937& Gen, size_t n, bool WithNans) {
    // This local distribution hides the function Pick inside RandomReals.
    std::uniform_int_distribution<int> Pick(-6, 6);
    std::vector<double> X(n);
    for (double& x : X) {
        const int k = Pick(Gen);
        // k = 6 and -6 give infinities, 5 gives NaN only when asked (otherwise 2.5), -5 gives
        // -0.0, and k = 0 gives +0.0, so the signed zeros tie with each other.
        x = k == 6 ? INFINITY : k == -6 ? -INFINITY : k == 5 && WithNans ? NaN : k == -5 ? -0.0 : k * 0.5;
    }
    return X;
}

// Complex values on a small integer grid: many share a magnitude.
std::vector<TCplx> RandomCplx(std::mt19937& Gen, size_t n, bool WithNans) {
    std::uniform_int_distribution<int> Part(-3, 3);
    // A value becomes NaN with chance 1 in 16, and a second draw's parity picks which part.
    std::uniform_int_distribution<int> Rare(0, 15);
    std::vector<TCplx> X(n);
    for (TCplx& z : X) {
        z = {static_cast<double>(Part(Gen)), static_cast<double>(Part(Gen))};
        if (WithNans && Rare(Gen) == 0)
            (Rare(Gen) % 2 ? z.Re : z.Im) = NaN;
    }
    return X;
}

// ---- The cases the behaviour is defined by ------------------------------------------

TEST(VecSort, SmallRealCases) {
    TVec V;
    SetReal(V, {3, 1, 2});
    V.SortAscend();
    ExpectSame(Reals(V), {1, 2, 3}, "ascend");
    V.SortDescend();
    ExpectSame(Reals(V), {3, 2, 1}, "descend");

    TVec Idx;
    SetReal(V, {30, 10, 20});
    V.SortAscend(&Idx);
    ExpectSame(Reals(V), {10, 20, 30}, "indexed values");
    EXPECT_FALSE(Idx.Complex());
    // The sort moves 10 from position 1, 20 from 2 and 30 from 0, so the index vector is {1, 2,
    // 0}.
    ExpectSame(Reals(Idx), {1, 2, 0}, "indexed positions");
}

TEST(VecSort, ComplexOrderByMagnitudeThenAngle) {
    struct TCase {
        std::vector<TCplx> In, Ascending;
    };
    // Fourth case: 0 has the least magnitude; the four values of magnitude sqrt 2 have angles
    // -3pi/4, -pi/4, pi/4 and 3pi/4, which gives the order shown.
    const TCase Cases[] = {
        {{{1, 0}, {2, 0}}, {{1, 0}, {2, 0}}},
        {{{0, 2}, {1, 0}}, {{1, 0}, {0, 2}}},
        // Equal magnitudes rise with the angle from -pi to pi.
        {{{-1, 0}, {0, 1}, {0, -1}, {1, 0}}, {{0, -1}, {1, 0}, {0, 1}, {-1, 0}}},
        {{{1, 1}, {-1, -1}, {1, -1}, {-1, 1}, {0, 0}}, {{0, 0}, {-1, -1}, {1, -1}, {1, 1}, {-1, 1}}},
    };
    TVec V;
    for (const TCase& C : Cases) {
        SetCplx(V, C.In);
        V.SortAscend();
        ExpectSame(Cplxs(V), C.Ascending, "ascend");
        // No two inputs in a case are equal, so the descending result is exactly the ascending one
        // reversed.
        std::vector<TCplx> Descending(C.Ascending.rbegin(), C.Ascending.rend());
        // The input is set again so the descending sort starts from unsorted data rather than from
        // the ascending result.
        SetCplx(V, C.In);
        V.SortDescend();
        ExpectSame(Cplxs(V), Descending, "descend");
    }
}

// ---- Against the references ---------------------------------------------------------

TEST(VecSort, RealMatchesStdSortAndStableIndexes) {
    // A fixed seed keeps every run on the same data, and the sizes include the empty and
    // one-element vectors.
    std::mt19937 Gen(17);
    for (size_t n : {0u, 1u, 2u, 3u, 15u, 16u, 17u, 40u, 1000u, 5000u})
        for (const TDirection& D : Directions) {
            const std::vector<double> X = RandomReals(Gen, n, false);
            const std::string What = std::string(D.Name) + " n=" + std::to_string(n);
            std::vector<double> Expected = X;
            if (D.Descending)
                std::sort(Expected.begin(), Expected.end(), std::greater<double>());
            else
                std::sort(Expected.begin(), Expected.end());

            TVec V, Idx;
            SetReal(V, X);
            (V.*D.Whole)();
            ExpectSame(Reals(V), Expected, What);

            SetReal(V, X);
            (V.*D.WholeIndexed)(&Idx);
            ExpectSame(Reals(V), Expected, What + " indexed");
            // The index vector must be a permutation of the input positions and, via StableOrder,
            // must keep equal values (the signed zeros included) in input order even when
            // descending.
            ExpectPermutation(X, Reals(V), Idx, 0, What);
            const auto Stable = StableOrder(
                X, [&](double a, double b) { return D.Descending ? a > b : a < b; }, RealNan);
            ExpectSame(Positions(Idx), Stable, What + " stable");
        }
}

TEST(VecSort, ComplexMatchesStableReference) {
    std::mt19937 Gen(5);
    for (size_t n : {2u, 17u, 300u, 4000u})
        for (const TDirection& D : Directions) {
            const std::vector<TCplx> X = RandomCplx(Gen, n, false);
            const std::string What = std::string(D.Name) + " n=" + std::to_string(n);
            const auto Order = StableOrder(
                X, [&](const TCplx& a, const TCplx& b) { return D.Descending ? CplxLess(b, a) : CplxLess(a, b); },
                CplxNan);

            TVec V, Idx;
            SetCplx(V, X);
            (V.*D.Whole)();
            // The whole sort has no index vector, so only the values are compared with the
            // reference order.
            ExpectSame(Cplxs(V), Pick(X, Order), What);

            SetCplx(V, X);
            (V.*D.WholeIndexed)(&Idx);
            ExpectPermutation(X, Cplxs(V), Idx, 0, What);
            ExpectSame(Positions(Idx), Order, What + " stable");
        }
}

// Runs that defeat simple quicksorts: sorted, reversed, all equal, organ
// pipe, sawtooth. The results must still be right (and come quickly).
TEST(VecSort, StructuredInputsOfLength100k) {
    // The five rows are ascending, descending n..1, constant, rising then falling halves, and a
    // sawtooth of period 97; only the results are checked, no time is measured.
    const int n = 100000;
    std::vector<std::vector<double>> Inputs(5, std::vector<double>(n));
    for (int i = 0; i < n; ++i) {
        Inputs[0][i] = i;
        Inputs[1][i] = n - i;
        Inputs[2][i] = 7;
        Inputs[3][i] = i < n / 2 ? i : n - i;
        Inputs[4][i] = i % 97;
    }
    TVec V, Idx;
    for (const auto& X : Inputs) {
        std::vector<double> Expected = X;
        std::sort(Expected.begin(), Expected.end());
        SetReal(V, X);
        V.SortAscend(&Idx);
        ExpectSame(Reals(V), Expected, "structured");
        ExpectPermutation(X, Reals(V), Idx, 0, "structured");
    }
}

// ---- NaN values -----------------------------------------------------------------------

TEST(VecSort, NanValuesGoAfterTheNumbersInBothDirections) {
    TVec V, Idx;
    SetReal(V, {NaN, 3, NaN, 1, 2});
    V.SortAscend(&Idx);
    ExpectSame(Reals(V), {1, 2, 3, NaN, NaN}, "ascend");
    // Ascending gives 1 (position 3), 2 (4), 3 (1), then the NaN values from positions 0 and 2 in
    // that order.
    ExpectSame(Reals(Idx), {3, 4, 1, 0, 2}, "ascend positions");
    SetReal(V, {NaN, 3, NaN, 1, 2});
    V.SortDescend(&Idx);
    ExpectSame(Reals(V), {3, 2, 1, NaN, NaN}, "descend");
    // Descending reverses the numbers only: 3 (1), 2 (4), 1 (3), and the NaN values still follow
    // in position order 0, 2.
    ExpectSame(Reals(Idx), {1, 4, 3, 0, 2}, "descend positions");

    SetCplx(V, {{NaN, 0}, {2, 0}, {0, NaN}, {1, 0}, {INFINITY, 0}});
    V.SortAscend(&Idx);
    // The infinity is a number of infinite magnitude and sorts last among the numbers; the values
    // with a NaN part follow from positions 0 and 2.
    ExpectSame(Reals(Idx), {3, 1, 4, 0, 2}, "complex ascend positions");
    SetCplx(V, {{NaN, 0}, {2, 0}, {0, NaN}, {1, 0}, {INFINITY, 0}});
    V.SortDescend();
    ExpectSame(Cplxs(V), {{INFINITY, 0}, {2, 0}, {1, 0}, {NaN, 0}, {0, NaN}}, "complex descend");
}

TEST(VecSort, RandomDataWithNansMatchesReference) {
    std::mt19937 Gen(99);
    for (size_t n : {5u, 64u, 3000u})
        for (const TDirection& D : Directions) {
            const std::string What = std::string(D.Name) + " n=" + std::to_string(n);
            const std::vector<double> X = RandomReals(Gen, n, true);
            const auto RealOrder = StableOrder(
                X, [&](double a, double b) { return D.Descending ? a > b : a < b; }, RealNan);
            TVec V, Idx;
            SetReal(V, X);
            (V.*D.Whole)();
            // Same matches NaN with NaN, so the NaN tail compares position by position.
            ExpectSame(Reals(V), Pick(X, RealOrder), What);
            SetReal(V, X);
            (V.*D.WholeIndexed)(&Idx);
            ExpectSame(Positions(Idx), RealOrder, What + " positions");

            const std::vector<TCplx> Z = RandomCplx(Gen, n, true);
            const auto CplxOrder = StableOrder(
                Z, [&](const TCplx& a, const TCplx& b) { return D.Descending ? CplxLess(b, a) : CplxLess(a, b); },
                CplxNan);
            SetCplx(V, Z);
            (V.*D.WholeIndexed)(&Idx);
            ExpectSame(Positions(Idx), CplxOrder, What + " complex positions");
            ExpectSame(Cplxs(V), Pick(Z, CplxOrder), What + " complex");
        }
}

// ---- Ranges and messages ---------------------------------------------------------------

TEST(VecSort, RangeLeavesTheRestAlone) {
    TVec V, Idx;
    SetReal(V, {9, 8, 7, 6, 5, 4});
    // The range (1, 3) covers elements 1 .. 3, which are 8, 7, 6, so they become 6, 7, 8 and the
    // ends stay.
    V.SortAscend(1, 3);
    ExpectSame(Reals(V), {9, 6, 7, 8, 5, 4}, "ascend range");
    // Elements 3 .. 5 hold 8, 5, 4, already descending, so nothing moves.
    V.SortDescend(3, 3);
    ExpectSame(Reals(V), {9, 6, 7, 8, 5, 4}, "descend range");
    // An empty, negative-length, negative-start or beyond-the-end range with zero length must
    // neither raise nor change a value; an exception would fail the test.
    for (auto [Index, Len] : {std::pair{0, 0}, {2, -1}, {-1, 3}, {7, 0}}) {
        V.SortAscend(Index, Len);
        V.SortDescend(Index, Len);
    }
    ExpectSame(Reals(V), {9, 6, 7, 8, 5, 4}, "nothing to do");

    // The positions of a range count in the whole vector.
    SetCplx(V, {{5, 0}, {3, 0}, {0, 1}, {2, 0}, {-4, 0}});
    // Elements 1 .. 3 are 3, i and 2 with magnitudes 3, 1 and 2, giving i, 2, 3 from positions 2,
    // 3, 1; the index vector holds only the range's three positions, counted in the whole vector.
    V.SortAscend(1, 3, &Idx);
    ExpectSame(Cplxs(V), {{5, 0}, {0, 1}, {2, 0}, {3, 0}, {-4, 0}}, "complex range");
    ExpectSame(Reals(Idx), {2, 3, 1}, "range positions");
    // A zero-length range leaves an empty index vector.
    V.SortDescend(0, 0, &Idx);
    EXPECT_EQ(Idx.Length(), 0);
}

TEST(VecSort, Messages) {
    TVec V, Idx;
    SetReal(V, {1, 2, 3});
    // Idx starts complex with length 2, so the checks after the cases show that no raising call
    // touched it.
    Idx.Size(2, true);
    struct TCase {
        std::function<void()> Call;
        const char* Message;
    };
    const TCase Cases[] = {
        {[&] { V.SortAscend(1, 3); }, "Index+Len > Length"},
        {[&] { V.SortDescend(1, 3); }, "Index + Len > Length"},
        {[&] { V.SortAscend(0, 4, &Idx); }, "Index + Len > Length"},
        {[&] { V.SortDescend(2, 2, &Idx); }, "Index + Len > Length"},
        {[&] { V.SortAscend(nullptr); }, "IndexVec = nil"},
        {[&] { V.SortDescend(0, 0, nullptr); }, "IndexVec = nil"},
        {[&] { V.SortAscend(&V); }, "Self = IndexVec"},
        {[&] { V.SortDescend(0, 0, &V); }, "Self = IndexVec"},
    };
    for (const TCase& C : Cases)
        EXPECT_EQ(RaisedMessage(C.Call), C.Message);
    ExpectSame(Reals(V), {1, 2, 3}, "unchanged");
    EXPECT_TRUE(Idx.Complex());
    EXPECT_EQ(Idx.Length(), 2);
}

TEST(VecSort, ComplexSortReturnsItsTemporary) {
    TVec V, Idx;
    SetCplx(V, {{3, 0}, {1, 0}, {2, 0}});
    // The cache count before the sorts must equal the count after, so whatever a complex sort
    // takes from the cache it gives back.
    const int32_t Used = VecCacheUsed;
    V.SortDescend(&Idx);
    V.SortAscend(0, 2);
    EXPECT_EQ(VecCacheUsed, Used);
}

// The routines the matrix sorts call touch only Lo .. Hi.
TEST(VecSortKernels, SortOnlyTheirRange) {
    std::vector<double> X = {5, 4, 3, 2, 1, 0}, C = {0, 1, 2, 3, 4, 5};
    // Lo and Hi are inclusive: elements 1 .. 4 (4, 3, 2, 1) become 1 .. 4, and C carries its
    // entries along, so positions 1 .. 4 of C become 4, 3, 2, 1.
    QuickSortAscendIndexed(X, C, 1, 4);
    ExpectSame(X, {5, 1, 2, 3, 4, 0}, "values");
    ExpectSame(C, {0, 4, 3, 2, 1, 5}, "companion");
    std::vector<TCplx> Z = {{9, 9}, {1, 0}, {0, 2}, {0, -1}, {9, 9}};
    // The keys 1, 4, 1 in the range equal |z|^2 of Z[1 .. 3]; the -1 entries outside the range
    // must stay.
    std::vector<double> K = {-1, 1, 4, 1, -1};
    QuickSortCplxDescend(Z, K, 1, 3);
    // 0+2i has the largest key; the tie at key 1 goes to 1+0i (angle 0) before 0-1i (angle -pi/2)
    // when descending.
    ExpectSame(Z, {{9, 9}, {0, 2}, {1, 0}, {0, -1}, {9, 9}}, "complex");
    ExpectSame(K, {-1, 4, 1, 1, -1}, "keys");
}

} // namespace
