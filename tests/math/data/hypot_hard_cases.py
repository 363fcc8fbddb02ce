#!/usr/bin/python3
# Rows of the scalar Pythag hard cases for test_Rodu387Real.cpp: a, b and
# sqrt(a^2 + b^2) correctly rounded (mpmath at 400 bits).
# - Exact halfway cases (ties to even): a = (k^2 - 1)/2, b = k for odd k
#   between 2^27 and 2^27.5, so that a^2 + b^2 = (a + 1)^2 with a + 1 odd between 2^53 and 2^54.
# - Cases 2^-108 below a halfway point whose answer has an odd last bit:
#   a = 2 c^2, b = 2 c for odd c between 2^26 and 2^26.5, a^2 + b^2 =
#   (a + 1)^2 - 1; the double-double estimate alone lands on the wrong side
#   or on the halfway point.
# - Both kinds scaled by powers of 2 into the scaled ranges (above 2^500,
#   below 2^-450).
# - Both sides of every cut: b = a 2^-28, a = 2^500, 2^-450, 2^-1022,
#   subnormal pairs (two whose results a rounding to 53 bits first would
#   round wrongly), the overflow edge.
import math

import mpmath as mp

mp.mp.prec = 400


def rounded(a, b):
    # float() of an mpf rounds to 53 bits first, which rounds twice below
    # 2^-1022: there round to a multiple of 2^-1074 directly (never halfway,
    # the square root of a non-square integer). Beyond the largest double inf
    # exactly when the rounding with an unbounded exponent gives 2^1024.
    v = mp.sqrt(mp.mpf(a) ** 2 + mp.mpf(b) ** 2)
    if v < mp.mpf(2) ** -1022:
        return math.ldexp(float(mp.nint(v * mp.mpf(2) ** 1074)), -1074)
    return float(v) if v < mp.mpf(2) ** 1024 - mp.mpf(2) ** 970 else float("inf")


ties = [((k * k - 1) // 2, k) for k in (134217729, 150000001, 160000003, 189812531)]
below = [(2 * c * c, 2 * c) for c in (67108865, 80000001, 94906265, 70000001)]
pairs = [(float(a), float(b)) for a, b in ties + below]
for a, b in ties + below:
    assert float(a) == a and float(b) == b
scaled = [(a * 2.0 ** e, b * 2.0 ** e) for e in (-1000, -560, 900) for a, b in pairs[::3]]
m = 2.0 ** -28
cuts = [
    (1.0, m), (1.0, float.fromhex("0x1.0000000000001p-28")), (3.0, 3.0 * m), (1.5, float.fromhex("0x1.8000000000001p-28")),
    (2.0 ** 500, 2.0 ** 499), (float.fromhex("0x1.0000000000001p+500"), 2.0 ** 499),
    (2.0 ** -450, 2.0 ** -451), (float.fromhex("0x1.fffffffffffffp-451"), 2.0 ** -451),
    (2.0 ** -1022, 2.0 ** -1023), (float.fromhex("0x0.fffffffffffffp-1022"), float.fromhex("0x0.8p-1022")),
    (5e-324, 5e-324), (1.5e-323, 1e-323), (float.fromhex("0x0.0000000000003p-1022"), float.fromhex("0x0.0000000000004p-1022")),
    (float.fromhex("0x0.fffffffffffffp-1022"), float.fromhex("0x0.fffffffffffffp-1022")),
    (float.fromhex("0x0.a775359e7f574p-1022"), float.fromhex("0x0.018451b034482p-1022")),
    (float.fromhex("0x0.00000afbcf786p-1022"), float.fromhex("0x0.64a893e3b5bd2p-1022")),
    (float.fromhex("0x1.fffffffffffffp+1023"), float.fromhex("0x1.fffffffffffffp+1023")),
    (float.fromhex("0x1.fffffffffffffp+1023"), 1.0), (float.fromhex("0x1.fffffffffffffp+1023"), 2.0 ** 997),
    (float.fromhex("0x1.6a09e667f3bccp+1023"), float.fromhex("0x1.6a09e667f3bccp+1023")),
    (3.0, 4.0), (1.0, 1.0), (-3e200, 4e200), (0.1, -0.2),
]
for a, b in pairs + scaled + cuts:
    want = rounded(a, b)
    print("        {%s, %s, %s}," % (float(a).hex(), float(b).hex(), "Inf" if want == float("inf") else want.hex()))
