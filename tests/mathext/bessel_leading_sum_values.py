#!/usr/bin/python3
# The values of LeadingSumAtSmallOrdersAgreesWithMpmath in
# test_BesselFast.cpp: K, Y, H(1) and H(2) where the limiting series'
# leading finite sum serves alone below order 20: order 5 either side of
# the limit on the rest it leaves out (2^-70, near |z| = 0.0221), orders 1
# and 0 (not taken) at |z| = 1e-40; and K_5, Y_5 at -0.0207 + 3.9e-12 i,
# whose imaginary parts (about 2^-30 of the modulus) differ from the
# leading sum's by that rest (pi I_5, 2 J_5, about 2^-75 of the modulus):
# with that bound set to zero they come out wrong. From mpmath (60 digits,
# confirmed at 120). Run with the system Python.
import cmath

from bessel_large_integer_small_values import print_cases


def cases():
    for modulus in (0.0207, 0.0235):
        for kind in ('K', 'Y', 'H1', 'H2'):
            for scaled in (False, True):
                yield kind, 5, cmath.rect(modulus, 0.9), scaled
    for nu in (1, 0):
        for kind in ('K', 'Y'):
            yield kind, nu, cmath.rect(1e-40, 0.7), False
    for kind in ('K', 'Y'):
        yield kind, 5, complex(-0.0207, 3.9e-12), False


print_cases(cases())
