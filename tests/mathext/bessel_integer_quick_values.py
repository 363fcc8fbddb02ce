#!/usr/bin/python3
# The values of IntegerOrderYQuickAttemptAgreesWithMpmath in
# test_BesselFast.cpp: Y at integer orders (the limiting series, first with
# the quick logarithm and argument) from mpmath (60 digits, confirmed at
# 120), plain and scaled, just inside and outside the quick attempt's limit
# beside the positive real axis (Im z = 2^-8 Re z, either side), on the
# positive real axis, off the axes and on the negative real axis. Run with
# the system Python.
import mpmath as mp

LIMIT = 2.0 ** -8
POINTS = ([complex(0.5, sign * 0.5 * LIMIT * factor) for factor in (1.0 - 2.0 ** -4, 1.0 + 2.0 ** -4)
           for sign in (1, -1)] + [complex(0.5, 0.0), complex(0.3, 0.4), complex(-0.2, -0.6), complex(-0.7, 0.0)])


def y(nu, z, scaled, dps):
    mp.mp.dps = dps
    w = mp.mpc(z.real, z.imag)
    v = mp.bessely(nu, w)
    return v * mp.exp(-abs(w.imag)) if scaled else v


for nu in (3, 8):
    for z in POINTS:
        for scaled in (False, True):
            v, check = y(nu, z, scaled, 60), y(nu, z, scaled, 120)
            assert abs(check - v) <= abs(v) * mp.mpf(10) ** -55
            # Python rounds the decimal strings correctly.
            re, im = (float(mp.nstr(p, 40)) for p in (v.real, v.imag))
            print(f"        {{TBesselKind::Y, {float(nu)!r}, {z.real!r}, {z.imag!r}, "
                  f"{'true' if scaled else 'false'}, {re!r}, {im!r}}},")
