#!/usr/bin/python3
# The values of HankelPhasesAgreeWithMpmathAtAndNearIntegerOrders in
# test_BesselFast.cpp: J, Y and H(1) at |z| = 35 in the right and left half
# planes (the Hankel functions' factor e^(-+i nu pi/2) and, in the left
# half plane, the continuation's e^(+-i nu pi), exact at integer and
# half-integer orders), at orders 3 and 3.5 and just beside them, from
# mpmath (80 digits, confirmed at 160). Run with the system Python.
import mpmath as mp

ORDERS = (3.0, 3.0 + 2.0 ** -30, 3.5, 3.5 - 2.0 ** -30)
POINTS = (complex(30.0, 18.0), complex(-28.0, 21.0))


def value(kind, nu, z, dps):
    mp.mp.dps = dps
    zz = mp.mpc(z.real, z.imag)
    return {'J': mp.besselj, 'Y': mp.bessely, 'H1': mp.hankel1}[kind](nu, zz)


for nu in ORDERS:
    for z in POINTS:
        for kind in ('J', 'Y', 'H1'):
            v, check = value(kind, nu, z, 80), value(kind, nu, z, 160)
            assert abs(check - v) <= abs(v) * mp.mpf(10) ** -55
            # Python rounds the decimal strings correctly.
            re, im = (float(mp.nstr(p, 40)) for p in (v.real, v.imag))
            print(f"        {{TBesselKind::{kind}, {nu!r}, {z.real!r}, {z.imag!r}, false, {re!r}, {im!r}}},")
