#!/usr/bin/python3
# The values of FiniteSumStopsEarlyAgreesWithMpmath in test_BesselFast.cpp:
# K, Y, H(1) and H(2) at order 28 off the axes (argument 0.9) where the
# limiting series' finite sum serves beyond the leading sum's reach: at
# |z| = 6 it stops after 26 of its 28 terms (its rest bounded), at 6.6 all
# terms are needed though the terms shrink fast enough for a stop (q <= 1/2),
# at 6.8 they do not (q > 1/2, no stop allowed). From mpmath (60 digits,
# confirmed at 120). Also the value of FiniteSumStopsOnlyWhereItsRestIsBounded:
# the finite sum F(V) = sum_(k<n) (n-k-1)! V^k / ((n-1)! k!) at n = 300,
# V = 13500 (its terms fall below 2^-96 of their sum by k = 218 and grow back
# to 2^-35 of it at the end), exact in rationals, as a double-double. Run
# with the system Python.
import cmath
from fractions import Fraction
from math import factorial

import mpmath as mp

from bessel_large_integer_small_values import print_cases


def cases():
    for modulus in (6.0, 6.6, 6.8):
        for kind in ('K', 'Y', 'H1', 'H2'):
            for scaled in (False, True):
                yield kind, 28, cmath.rect(modulus, 0.9), scaled


def finite_sum(n, v):
    exact = sum(Fraction(factorial(n - k - 1) * v**k, factorial(n - 1) * factorial(k)) for k in range(n))
    mp.mp.dps = 60
    value = mp.mpf(exact.numerator) / exact.denominator
    hi = float(value)
    print(f"    const TDd exact{{{hi!r}, {float(value - hi)!r}}};")


print_cases(cases())
finite_sum(300, 13500)
