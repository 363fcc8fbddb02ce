// Ramps, reversal, rotation, first differences, the Kronecker product (against
// numpy.kron) and prime numbers.
#include <gtest/gtest.h>

#include <complex>
#include <string>
#include <vector>

#include "kelrune/core/vecmat/vector/Vec.h"
#include "kelrune/tests/common/Raises.h"
#include "kelrune/tests/common/VecValues.h"

using namespace Kelrune;
using namespace KelruneTest;

namespace {

// The imaginary unit, used in the complex Kronecker cases.
const C I1{0.0, 1.0};

// Builds complex values with imaginary part 0 from plain numbers.
CV Reals(std::initializer_list<double> X) { return CV(X.begin(), X.end()); }

// Ramp sets sample k to Offset + k * Step, giving 1, 1.5, 2 for Offset 1 and Step 0.5; with no
// arguments, sample k is k.
TEST(VecRamp, EveryForm) {
    TVec V;
    V.Size(3, false);
    ExpectValues(V.Ramp(1.0, 0.5), Reals({1, 1.5, 2}), false, "Offset, Step");
    V.Size(3, true);
    ExpectValues(V.Ramp(), CV{0, 1, 2}, true, "complex i");
    ExpectValues(V.Ramp(1.0, 0.5), CV{1, 1.5, 2}, true, "complex Offset, Step: imaginary 0");
    // The complex ramp steps both parts: (1 - 1i) + 2 * (0.5 + 2i) = 2 + 3i at sample 2.
    ExpectValues(V.Ramp(ToCplx(C(1, -1)), ToCplx(C(0.5, 2))), CV{C(1, -1), C(1.5, 1), C(2, 3)}, true, "TCplx ramp");
    V.Size(5, false);
    V.SetZero();
    // The range form starts at Offset at Index, not at Offset + Index * Step: samples 1 to 3 get
    // -2, 1, 4, and the zeros set before stay on either side.
    ExpectValues(V.Ramp(-2.0, 3.0, 1, 3), Reals({0, -2, 1, 4, 0}), false, "range");
    // Index 3 plus Len 3 is 6, past the length 5.
    EXPECT_EQ(RaisedMessage([&] { V.Ramp(0.0, 1.0, 3, 3); }), "Index+Len > fLength");
    EXPECT_EQ(RaisedMessage([&] { V.Ramp(0.0, 1.0, -1, 2); }), "(Len <= 0) or (Index < 0)");
    EXPECT_EQ(RaisedMessage([&] { V.Ramp(ToCplx(C(0, 0)), ToCplx(C(1, 0))); }), "not Complex");
}

TEST(VecReverse, WholeRangeAndOverlap) {
    TVec V, R;
    Set(V, CV{1, C(2, 1), 3, C(4, -1)}, true);
    // Reverse(V) into another target copies, V.Reverse() works in place, and reversing V into
    // itself through the whole form is refused.
    ExpectValues(R.Reverse(V), CV{C(4, -1), 3, C(2, 1), 1}, true, "copy");
    ExpectValues(V.Reverse(), CV{C(4, -1), 3, C(2, 1), 1}, true, "in place");
    EXPECT_EQ(RaisedMessage([&] { V.Reverse(V); }), "Self = Vec");

    Set(V, Reals({1, 2, 3, 4, 5, 6}), false);
    Set(R, Reals({0, 0, 0, 0}), false);
    // The arguments are source index, target index, then length: V[1..3] = 2, 3, 4 lands reversed
    // in R[1..3].
    ExpectValues(R.Reverse(V, 1, 1, 3), Reals({0, 4, 3, 2}), false, "range");
    // A range of the vector onto an overlapping range of itself.
    ExpectValues(V.Reverse(V, 0, 2, 4), Reals({1, 2, 4, 3, 2, 1}), false, "overlapping");
    EXPECT_EQ(RaisedMessage([&] { R.Reverse(V, 3, 0, 4); }), "(Len + VecIndex) > Vec.Length");
    EXPECT_EQ(RaisedMessage([&] { R.Reverse(V, 0, 1, 4); }), "(Len + Index) > fLength");
    EXPECT_EQ(RaisedMessage([&] { R.Reverse(V, -1, 0, 2); }), "(Len < 0) or (Index < 0) or (VecIndex < 0)");
    // Operands of different kinds are refused, as by every range form: a real
    // source read into a complex target would be read as pairs.
    R.Size(4, true);
    EXPECT_EQ(RaisedMessage([&] { R.Reverse(V, 0, 0, 2); }), "Complex <> Vec.Complex");
}

// A positive offset moves samples toward higher indices and wraps the last to the front. Offsets
// act modulo the length, so on three samples 7 acts as 1, -7 as -1 and -8 as 1.
TEST(VecRotate, BothDirectionsAndWholeTurns) {
    const struct {
        int32_t Offset;
        CV Expected;
    } Cases[] = {{1, Reals({3, 1, 2})}, {-1, Reals({2, 3, 1})}, {3, Reals({1, 2, 3})}, {-3, Reals({1, 2, 3})},
                 {7, Reals({3, 1, 2})}, {-7, Reals({2, 3, 1})}, {-8, Reals({3, 1, 2})}};
    for (const auto& T : Cases) {
        TVec V;
        Set(V, Reals({1, 2, 3}), false);
        ExpectValues(V.Rotate(T.Offset), T.Expected, false, "Rotate(" + std::to_string(T.Offset) + ")");
    }
    TVec V;
    Set(V, CV{C(1, 1), 2, C(3, -3)}, true);
    ExpectValues(V.Rotate(1), CV{C(3, -3), C(1, 1), 2}, true, "complex");
    V.Size(0, false);
    // Rotating an empty vector must not fail even with a nonzero offset, and it stays empty.
    EXPECT_EQ(V.Rotate(5).Length(), 0);
}

TEST(VecDifference, EveryForm) {
    TVec V, D;
    Set(V, Reals({1, 4, 9}), false);
    // Sample k of the result is V[k + 1] - V[k], one fewer than the source: 4 - 1 = 3 and 9 - 4 =
    // 5.
    ExpectValues(D.Difference(V), Reals({3, 5}), false, "real");
    Set(V, CV{C(1, 1), C(2, 3), C(4, 4)}, true);
    ExpectValues(D.Difference(V), CV{C(1, 2), C(2, 1)}, true, "complex");
    V.Size(0, false);
    // An empty source gives an empty result rather than a length of -1.
    ExpectValues(D.Difference(V), CV{}, false, "empty source: no differences");
    EXPECT_EQ(RaisedMessage([&] { D.Difference(D); }), "TVec.Difference: Self = Vec");

    Set(V, Reals({1, 2, 4, 8, 16}), false);
    // Source index 1 and Len 3 read 2, 4, 8. Len counts source samples, so Len 1 gives nothing.
    ExpectValues(D.Difference(V, 1, 3), Reals({2, 4}), false, "source range");
    ExpectValues(D.Difference(V, 1, 1), CV{}, false, "one sample: no differences");
    EXPECT_EQ(RaisedMessage([&] { D.Difference(V, 3, 3); }), "(Len + VecIndex) > Vec.Length");
    EXPECT_EQ(RaisedMessage([&] { D.Difference(V, -1, 2); }), "(Len < 0) or (VecIndex < 0)");

    Set(D, Reals({0, 0, 0, 0}), false);
    // Source index 2, target index 1, Len 3: the differences of 4, 8, 16 go into D[1..2], and D[0]
    // and D[3] keep their zeros.
    ExpectValues(D.Difference(V, 2, 1, 3), Reals({0, 4, 8, 0}), false, "into a range");
    // Target index 2 plus Len 3 is 5, past the length 4.
    EXPECT_EQ(RaisedMessage([&] { D.Difference(V, 2, 2, 3); }), "(Len + Index) > Length");
    D.Size(4, true);
    EXPECT_EQ(RaisedMessage([&] { D.Difference(V, 0, 0, 2); }), "Complex <> Vec.Complex");
}

// Result sample i * len(B) + j is A[i] * B[j], so [1, 2] with [1, 10] gives 1, 10, 2, 20; in the
// last case (1 + 2i)(3 - 1i) = 5 + 5i.
TEST(VecKron, MatchesNumpy) {
    const struct {
        CV A, B;
        bool AComplex, BComplex;
        CV Expected;
    } Cases[] = {
        {Reals({1, 2}), Reals({1, 10}), false, false, Reals({1, 10, 2, 20})},
        {Reals({1, 2, -3}), Reals({0.5, 4}), false, false, Reals({0.5, 4.0, 1.0, 8.0, -1.5, -12.0})},
        {CV{I1}, Reals({1, 2}), true, false, CV{C(0, 1), C(0, 2)}},
        {CV{I1, 2}, Reals({1, 2}), true, false, CV{C(0, 1), C(0, 2), C(2, 0), C(4, 0)}},
        {Reals({2, -1}), CV{C(1, 1), 3}, false, true, CV{C(2, 2), 6, C(-1, -1), -3}},
        {CV{C(1, 2), -I1}, CV{C(3, -1), C(0, 0.5)}, true, true, CV{C(5, 5), C(-1, 0.5), C(-1, -3), C(0.5, 0)}},
    };
    for (const auto& T : Cases) {
        TVec A, B, K;
        Set(A, T.A, T.AComplex);
        Set(B, T.B, T.BComplex);
        ExpectValues(K.Kron(A, B), T.Expected, T.AComplex || T.BComplex, "kron");
    }
    TVec A, B, K;
    Set(A, CV{I1}, true);
    // B is still empty, so the product is empty; it is complex because A is.
    ExpectValues(K.Kron(A, B), CV{}, true, "empty operand");
    EXPECT_EQ(RaisedMessage([&] { A.Kron(A, B); }), "(Self = Vec1) or (Self = Vec2)");
}

TEST(VecPrimes, SieveAndTrialDivision) {
    TVec P;
    // PrimeNumbers(n) lists the primes up to and including n, so 7 counts for n = 7 and 47 for n =
    // 49.
    ExpectValues(P.PrimeNumbers(10), Reals({2, 3, 5, 7}), false, "n = 10");
    ExpectValues(P.PrimeNumbers(7), Reals({2, 3, 5, 7}), false, "n = 7");
    ExpectValues(P.PrimeNumbers(49), Reals({2, 3, 5, 7, 11, 13, 17, 19, 23, 29, 31, 37, 41, 43, 47}), false, "n = 49");
    // n = 1 gives an empty list, and n = 0 is refused.
    ExpectValues(P.PrimeNumbers(1), CV{}, false, "n = 1");
    EXPECT_EQ(RaisedMessage([&] { P.PrimeNumbers(0); }), "n <= 0");

    // 0, 1 and negative numbers are not prime.
    for (int32_t N : {-7, -2, -1, 0, 1, 4, 9, 25, 49, 91, 2147483646})
        EXPECT_FALSE(Prime(N)) << N;
    // The list includes the largest int32, 2147483647, which is prime; the one below it,
    // 2147483646, is even.
    for (int32_t N : {2, 3, 5, 7, 97, 7919, 2147483647})
        EXPECT_TRUE(Prime(N)) << N;
    // The sieve and the trial division agree.
    P.PrimeNumbers(1000);
    // K walks the list's output while N runs from 0 to 1000. Each N that Prime accepts must be the
    // next entry, and the final count must equal the length, so both give the same primes in the
    // same order.
    int32_t K = 0;
    for (int32_t N = 0; N <= 1000; ++N)
        if (Prime(N)) {
            EXPECT_EQ(P.Values()[K++], N);
        }
    EXPECT_EQ(K, P.Length());
}

} // namespace
