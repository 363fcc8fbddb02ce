#!/usr/bin/python3
# The values of KAndHankelQuickIntegerAttemptAgreesWithMpmath in
# test_BesselFast.cpp: K, H(1) and H(2) at integer orders (the limiting
# series at w = z, -iz, iz, first with the quick logarithm and argument)
# from mpmath (60 digits, confirmed at 120), plain and scaled: just inside
# and outside the quick attempt's limits beside the real axis of w
# (|Im w| = 2^-8 |Re w|, either side) and beside its imaginary axis
# (|Re w| = 2^-8 |Im w|), on the positive real axis, off the axes, either
# side of the cancellation limit |w| + Re w = 22, and where K_4 is nearly
# imaginary (arg w = pi/8, its real part about 1e-9 of the modulus: the
# quick value rounds it wrongly, so a zero bound breaks the test). Run with
# the system Python.
import cmath
import math

from bessel_large_integer_small_values import print_cases

LIMIT = 2.0 ** -8
INSIDE, OUTSIDE = 1.0 + 2.0 ** -4, 1.0 - 2.0 ** -4
W_POINTS = ([complex(0.5, sign * 0.5 * LIMIT * factor) for factor in (INSIDE, OUTSIDE) for sign in (1, -1)] +
            [complex(-0.5 * LIMIT * factor, 0.5) for factor in (INSIDE, OUTSIDE)] +
            [complex(0.5, 0.0), complex(0.3, 0.4), complex(-0.2, -0.6)] +
            [cmath.rect(22.0 / (1.0 + math.cos(0.3)) * factor, 0.3) for factor in (1.0 - 2.0 ** -6, 1.0 + 2.0 ** -6)])
NEARLY_IMAGINARY = cmath.rect(1e-4, math.pi / 8.0)


def cases():
    for nu in (3, 8):
        for w in W_POINTS:
            # K at z = w, H(1) at z = iw (-iz = w), H(2) at z = -iw (iz = w).
            yield 'K', nu, w
            yield 'H1', nu, complex(-w.imag, w.real)
            yield 'H2', nu, complex(w.imag, -w.real)
    yield 'K', 4, NEARLY_IMAGINARY
    yield 'H1', 4, complex(-NEARLY_IMAGINARY.imag, NEARLY_IMAGINARY.real)


print_cases((kind, nu, z, scaled) for kind, nu, z in cases() for scaled in (False, True))
