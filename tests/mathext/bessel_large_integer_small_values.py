#!/usr/bin/python3
# The values of LargeIntegerOrdersAtSmallArgumentsAgreeWithMpmath in
# test_BesselFast.cpp: K, Y, H(1) and H(2) at integer orders either side of
# 20, where the leading finite sum alone serves up to |z| = 1 (either side
# of that too), off the axes, on the positive real and the imaginary axes,
# on and beside the negative real axis, plain and scaled; and K_20, Y_20
# at |z| = 0.5 where their real parts nearly vanish (about 2^-54 of the
# modulus, the arguments found by mpmath's findroot and rounded), too small
# for the path's bound: with that bound set to zero they come out wrong.
# From mpmath (60 digits, confirmed at 120). Run with the system Python.
import mpmath as mp

POINTS = (complex(0.5, 0.3), complex(0.9999, 0.0), complex(1.0001, 0.0), complex(0.0, 0.7), complex(-0.6, 0.0),
          complex(-0.6, 1e-6))


def value(kind, nu, z, scaled, dps):
    mp.mp.dps = dps
    zz = mp.mpc(z.real, z.imag)
    if kind == 'K':
        v = mp.besselk(nu, zz)
        return v * mp.exp(zz) if scaled else v
    if kind == 'Y':
        v = mp.bessely(nu, zz)
        return v * mp.exp(-abs(zz.imag)) if scaled else v
    if kind == 'H1':
        v = mp.hankel1(nu, zz)
        return v * mp.exp(-1j * zz) if scaled else v
    v = mp.hankel2(nu, zz)
    return v * mp.exp(1j * zz) if scaled else v


def cases():
    for nu in (19, 20, 120):
        for z in POINTS:
            for kind in ('K', 'Y', 'H1', 'H2'):
                for scaled in (False, True):
                    yield kind, nu, z, scaled
    yield 'K', 20, complex(0.4984596755427871, 0.03921672931007161), False
    yield 'Y', 20, complex(0.4984576568401169, 0.03924237935523641), False


def print_cases(cases):
    for kind, nu, z, scaled in cases:
        v, check = value(kind, nu, z, scaled, 60), value(kind, nu, z, scaled, 120)
        assert abs(check - v) <= abs(v) * mp.mpf(10) ** -55
        # Python rounds the decimal strings correctly.
        re, im = (float(mp.nstr(p, 40)) for p in (v.real, v.imag))
        print(f"        {{TBesselKind::{kind}, {float(nu)!r}, {z.real!r}, {z.imag!r}, "
              f"{'true' if scaled else 'false'}, {re!r}, {im!r}}},")


if __name__ == '__main__':
    print_cases(cases())
