#!/usr/bin/python3
"""Values of J and I below and at the least subnormal, for
BesselFast's test of the sums rounded to zeros (SumBelowSubnormals.h).

Prints C++ initialisers: kind, order, z, scaled, the expected doubles (each
part as the nearest double: a multiple of 2^-1074 there, its sign kept for
zeros) and whether the value underflows to (0, 0). The real arguments are
found so that the value is 0.7 and 1.5 times 2^-1075 (either side of half the
least subnormal), then taken as doubles and the value formed at them.
"""
import mpmath as mp

mp.mp.dps = 60
TINY = mp.mpf(2) ** -1075


def value(kind, nu, z, scaled):
    if kind == "J":
        v = mp.besselj(nu, z)
        return v * mp.exp(-abs(mp.im(z))) if scaled else v
    v = mp.besseli(nu, z)
    return v * mp.exp(-abs(mp.re(z))) if scaled else v


def nearest(x):
    """The nearest double to x below 2^-1000 (a multiple of 2^-1074), as C++ text."""
    n = int(mp.nint(x * mp.mpf(2) ** 1074))
    if n == 0:
        return "-0.0" if x < 0 else "0.0"
    return "%d * 0x1p-1074" % n


def argument_for(kind, nu, target):
    # In t = ln x, from the leading term's (x/2)^nu / Gamma(1 + nu).
    start = mp.log(2) + (mp.log(target) + mp.loggamma(1 + nu)) / nu
    f = lambda t: mp.log(value(kind, nu, mp.exp(t), False)) - mp.log(target)
    return float(mp.exp(mp.findroot(f, start)))


def case(kind, nu, z, scaled):
    zz = mp.mpc(z.real, z.imag)
    v = value(kind, nu, zz, scaled)
    re, im = nearest(mp.re(v)), nearest(mp.im(v))
    underflow = "true" if re.endswith("0.0") and im.endswith("0.0") else "false"
    print("        {'%s', %r, {%r, %r}, %s, {%s, %s}, %s}," % (kind, nu, z.real, z.imag, "true" if scaled else "false",
                                                               re, im, underflow))


for kind in ("J", "I"):
    for nu in (100.5, 100.0):
        for share in ("0.7", "1.5"):
            case(kind, nu, complex(argument_for(kind, nu, mp.mpf(share) * TINY), 0.0), False)
for kind in ("J", "I"):
    for nu in (150.5, 151.0):
        for angle in (0.3, 2.0, -2.5, 1.52, 1.0, -0.7):
            z = complex(mp.mpf("1e-4") * mp.cos(angle), mp.mpf("1e-4") * mp.sin(angle))
            case(kind, nu, z, angle in (1.0, -0.7))
