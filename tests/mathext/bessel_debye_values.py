#!/usr/bin/python3
# Writes BesselDebyeValues.h: K_nu(w) (and K_nu(w) e^w) at complex w in the
# right half plane and beyond the imaginary axis, H(1), H(2), J and Y on and
# beside the positive real axis, J, Y, H(1), H(2) on and beside the negative
# one, and I on and beside the imaginary axis, at orders on both sides of 20,
# from mpmath (60 digits, confirmed at 120) rounded to doubles. The points
# lie on rays through the right half plane, on the imaginary axis (either
# sign of it) and past it, |w| from below the order (near the turning points
# w = +-i nu, where the large-order path declines) to far beyond it, and on
# both sides of nu^2 = 16|w| (where the dispatch puts the large-order path
# first or after the others). Run with the system Python.
import math
import multiprocessing

import mpmath as mp

ORDERS = [19.9, 20.0, 37.0, 64.5, 200.0]
RATIOS = [0.3, 0.9, 1.1, 3.0, 10.0]
# Through the right half plane to the imaginary axis, and beyond it into the
# left half plane (where the path runs back to the axis first).
ANGLES = [0.0, 0.4, 1.2, math.pi / 2 - 1e-3, math.pi / 2, math.pi / 2 + 1e-3, math.pi / 2 + 0.4, math.pi / 2 + 1.2]


def rounded(f, digits, zero_bits=200):
    mp.mp.dps = digits
    v = f()
    # A part below 2^-zero_bits of the other is an exact zero (on the axes).
    return complex(mp.mpc(v.real if abs(v.real) > abs(v) * mp.mpf(2)**-zero_bits else 0,
                          v.imag if abs(v.imag) > abs(v) * mp.mpf(2)**-zero_bits else 0))


def value(f):
    low, high = rounded(f, 60), rounded(f, 120)
    assert low == high, (low, high)
    # A part that is not zero but far below the other (K on the imaginary
    # axis below the turning point: pi/2 J against Y) from more digits.
    if (low.real == 0) != (low.imag == 0) and low != 0:
        exact = rounded(f, 700, 2000)
        assert exact == rounded(f, 900, 2000), exact
        return exact
    return low


def usable(v):
    return v != 0 and abs(v) < 1e300 and abs(v) > 1e-300


def k_cases(nu):
    moduli = [nu * r for r in RATIOS] + [nu * nu / 16 * 0.99, nu * nu / 16 * 1.01]
    for modulus in moduli:
        for angle in ANGLES:
            for sign in (1, -1):
                w = complex(modulus * math.cos(angle), sign * modulus * math.sin(angle))
                if angle == math.pi / 2:
                    w = complex(0.0, sign * modulus)
                if angle == 0.0 and sign < 0:
                    continue
                for scaled in (False, True):
                    v = value(lambda: mp.besselk(nu, w) * (mp.exp(w) if scaled else 1))
                    if usable(v):
                        yield ("K", nu, w.real, w.imag, scaled, v)


def hankel(first, nu, z, scaled):
    v = mp.hankel1(nu, z) if first else mp.hankel2(nu, z)
    if scaled:
        v *= mp.exp(-1j * z if first else 1j * z)
    return v


def real_axis_cases(nu):
    for x in [nu * r for r in RATIOS] + [nu * nu / 16 * 0.99, nu * nu / 16 * 1.01]:
        # The negative real axis for J, Y and the Hankel functions (from -z
        # across the cut); a zero imaginary part of either sign is its upper
        # side. I beside the imaginary axis (from J at -+iz), both sides.
        for im in (0.0, -0.0, x * 1e-6, -x * 1e-6):
            z = complex(-x, im)
            for scaled in (False, True):
                for kind, f in (("J", lambda: mp.besselj(nu, z) * (mp.exp(-abs(z.imag)) if scaled else 1)),
                                ("Y", lambda: mp.bessely(nu, z) * (mp.exp(-abs(z.imag)) if scaled else 1)),
                                ("H1", lambda: hankel(True, nu, z, scaled)),
                                ("H2", lambda: hankel(False, nu, z, scaled))):
                    v = value(f)
                    if usable(v):
                        yield (kind, nu, -x, im, scaled, v)
                for sign in (1, -1):
                    zi = complex(im, sign * x)
                    v = value(lambda: mp.besseli(nu, zi) * (mp.exp(-abs(zi.real)) if scaled else 1))
                    if usable(v):
                        yield ("I", nu, im, sign * x, scaled, v)
        # On the axis (either sign of zero) and beside it, above and below.
        for im in (0.0, -0.0, x * 1e-6, -x * 1e-6):
            z = complex(x, im)
            for scaled in (False, True):
                for kind, f in (("H1", lambda: hankel(True, nu, z, scaled)),
                                ("H2", lambda: hankel(False, nu, z, scaled))):
                    v = value(f)
                    if usable(v):
                        yield (kind, nu, x, im, scaled, v)
                if im == 0.0 and (scaled or math.copysign(1, im) < 0):
                    continue
                for kind, f in (("J", lambda: mp.besselj(nu, z) * (mp.exp(-abs(z.imag)) if scaled else 1)),
                                ("Y", lambda: mp.bessely(nu, z) * (mp.exp(-abs(z.imag)) if scaled else 1))):
                    v = value(f)
                    if usable(v):
                        yield (kind, nu, x, im, scaled, v)


def order_cases(nu):
    return list(k_cases(nu)) + list(real_axis_cases(nu))


def number(x):
    return "-0.0" if x == 0 and math.copysign(1, x) < 0 else repr(x)


def main():
    lines = [
        "// Generated by bessel_debye_values.py: K at complex arguments on both sides",
        "// of the imaginary axis, H(1), H(2), J and Y on and beside the real axis, at orders on both",
        "// sides of 20, from mpmath (60 digits, confirmed at 120) rounded to doubles.",
        "#pragma once",
        "",
        '#include "kelrune/tests/mathext/BesselFastValues.h"',
        "",
        "namespace BesselDebyeValues {",
        "",
        "using BesselFastValues::TBesselCase;",
        "using Kelrune::Native::Detail::TBesselKind;",
        "",
        "inline const TBesselCase Cases[] = {",
    ]
    with multiprocessing.Pool(4) as pool:
        per_order = pool.map(order_cases, ORDERS)
    for kind, nu, re, im, scaled, v in [c for cases in per_order for c in cases]:
        lines.append("    {TBesselKind::%s, %r, %s, %s, %s, %s, %s}," %
                     (kind, nu, number(re), number(im), "true" if scaled else "false", number(v.real),
                      number(v.imag)))
    lines += ["};", "", "} // namespace BesselDebyeValues", ""]
    with open("BesselDebyeValues.h", "w") as f:
        f.write("\n".join(lines))


if __name__ == "__main__":
    main()
