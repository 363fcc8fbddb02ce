#!/usr/bin/python3
"""J and I either side of |z| = 2, where the routines stop taking the power
series before every other path (Detail::SmallArgumentBessel), for
test_BesselDispatch.cpp: kind, order, z, scaled, the value's parts as the
nearest doubles (mpmath at 50 digits)."""
import mpmath as mp

mp.mp.dps = 50


def value(kind, nu, z, scaled):
    if kind == "J":
        v = mp.besselj(nu, z)
        return v * mp.exp(-abs(mp.im(z))) if scaled else v
    v = mp.besseli(nu, z)
    return v * mp.exp(-abs(mp.re(z))) if scaled else v


for kind in ("J", "I"):
    for nu, angle, scaled in ((0.0, 0.7, False), (2.5, -2.2, True), (7.0, 1.9, False), (31.25, 0.0, True)):
        for modulus in (1.9999, 2.0001):
            z = complex(float(modulus * mp.cos(angle)), float(modulus * mp.sin(angle)))
            v = value(kind, mp.mpf(nu), mp.mpc(z.real, z.imag), scaled)
            print("        {'%s', %r, {%r, %r}, %s, {%r, %r}}," % (kind, nu, z.real, z.imag, "true" if scaled else "false",
                                                               float(mp.re(v)), float(mp.im(v))))
