#!/usr/bin/python3
# Rows for test_Rodu387ComplexArcSin.cpp: the function, the argument x + iy
# and each part of the result correctly rounded to double (mpmath). Off the
# axes the principal branches; on them the library's (Im of arcsin positive
# on both sides of the cuts |x| > 1, arccos's negative); arcsinh z =
# -i arcsin(iz), arccosh z = i arccos z; arccsc z = arcsin(1/z), arcsec z =
# arccos(1/z), arccsch z = -i arccsc(-iz), arcsech z = i arcsec z. Besides
# ordinary points: parts next to a midpoint between two doubles (a run of
# consecutive x searched for the closest; and a tiny part beside a hard case
# of a real function, which the complex part then follows to far below an
# ulp), points next to the branch points +-1, both sides of the cuts, tiny
# and huge parts, and both sides of the fast forms' limits. Points on the
# axes with signed zeros are checked by hand in the test.
import math
import random

import mpmath as mp

from complex_parts import closest_to_midpoint, hexf, midpoint_distance, rounded

mp.mp.prec = 3000  # tiny parts beside large ones: no cancellation left
random.seed(41)


def arcsin_parts(x, y):
    x, y = mp.mpf(x), mp.mpf(y)
    if y == 0:
        if abs(x) <= 1:
            return mp.asin(x), mp.mpf(0)
        return mp.pi / 2 * mp.sign(x), mp.acosh(abs(x))
    if x == 0:
        return mp.mpf(0), mp.asinh(y)
    w = mp.asin(mp.mpc(x, y))
    return w.real, w.imag


def arccos_parts(x, y):
    x, y = mp.mpf(x), mp.mpf(y)
    if y == 0:
        if abs(x) <= 1:
            return mp.acos(x), mp.mpf(0)
        return (mp.mpf(0) if x > 0 else mp.pi), -mp.acosh(abs(x))
    if x == 0:
        return mp.pi / 2, -mp.asinh(y)
    w = mp.acos(mp.mpc(x, y))
    return w.real, w.imag


def inverse(x, y):
    """1/z (to the working precision; exact zeros stay zeros)."""
    x, y = mp.mpf(x), mp.mpf(y)
    n = x * x + y * y
    return x / n, -y / n


def arccsc_parts(x, y):
    return arcsin_parts(*inverse(x, y))


def arcsec_parts(x, y):
    return arccos_parts(*inverse(x, y))


def parts(fn, x, y):
    if fn == "ArcCsc":
        return arccsc_parts(x, y)
    if fn == "ArcSec":
        return arcsec_parts(x, y)
    if fn == "ArcCsch":
        a, b = arccsc_parts(y, -x)
        return b, -a
    if fn == "ArcSech":
        a, b = arcsec_parts(x, y)
        return -b, a
    if fn == "ArcSin":
        return arcsin_parts(x, y)
    if fn == "ArcCos":
        return arccos_parts(x, y)
    if fn == "ArcSinh":
        a, b = arcsin_parts(-y, x)
        return b, -a
    a, b = arccos_parts(x, y)  # ArcCosh
    return -b, a


ROWS = []


def add(fn, x, y):
    re, im = parts(fn, x, y)
    d = min(midpoint_distance(re), midpoint_distance(im))
    note = "near a midpoint: 2^%.0f ulp" % math.log2(d) if 0 < d < 2 ** -16 else ""
    ROWS.append((fn, x, y, rounded(re), rounded(im), note))


def add_all(x, y):
    add("ArcSin", x, y)
    add("ArcCos", x, y)
    add("ArcSinh", -y, x)  # the same parts as ArcSin(x, y)
    add("ArcCosh", x, y)


def add_all_reciprocal(x, y):
    add("ArcCsc", x, y)
    add("ArcSec", x, y)
    add("ArcCsch", -y, x)  # the same parts as ArcCsc(x, y)
    add("ArcSech", x, y)


# Ordinary points, all quadrants, small to large.
for _ in range(6):
    x = random.uniform(-4, 4) * 2.0 ** random.randint(-6, 3)
    y = random.uniform(-4, 4) * 2.0 ** random.randint(-6, 3)
    add_all(x, y)

# Next to a midpoint, each part in each regime: ordinary, next to the
# branch points, inside and outside [-1, 1] next to the cuts, large |z|,
# the series of ln(1 + T) (small y), x tiny.
BASES = [(0.7, 0.3), (-1.5, 2.5), (0.999, 0.01), (1.0000001, 3e-5), (-0.6, 1e-9), (1e-10, 0.5), (3.0, 1e5),
         (2.0, -1e-12), (-2.5, 1.5)]
with mp.workprec(400):
    for x0, y0 in BASES:
        for fn, part in (("ArcSin", 0), ("ArcSin", 1), ("ArcCos", 0)):
            for x in closest_to_midpoint(lambda t: parts(fn, x0 + t, y0)[part], x0):
                add(fn, x, y0)

# A tiny part beside a hard case of the real function: Re arcsin(x + iy) =
# asin x + O(y^2) and Im arcsin(x + iy) = acosh x + O(y^2) for y = 2^-600,
# Im arcsin(x + iy) = asinh y + O(x^2) for x = 2^-600: as close to a
# midpoint as the real function's hard case (far below the double-double
# sums' errors, so that a zero bound fails).
TINY = 2.0 ** -600
for a in ("0x1.8bc426b8ac9ccp-1", "0x1.4c00525becdbcp-2", "-0x1.a3a070d83568ep-2", "-0x1.0354a0dabd39cp-1",
          "0x1.4c78ef42963a4p-1", "0x1.53378ac6f0d96p-1"):
    add("ArcSin", float.fromhex(a), TINY)
for a in ("0x1.2d608dab18c0ap-1", "0x1.fffffffff49cp-1", "0x1.fffffffff91cp-1", "0x1.a9200e66806ccp-1",
          "0x1.3defb747a16dp-2"):
    add("ArcCos", float.fromhex(a), -TINY)
for a in ("0x1.d2753062ee9ebp-10", "-0x1.038ef45b50023p-8", "-0x1.2f2fe8215e75dp-8", "-0x1.c539c28d126d8p-10",
          "0x1.67284899d9306p-7", "0x1.a51420aef1695p-9"):
    add("ArcSin", TINY, float.fromhex(a))
    add("ArcSinh", float.fromhex(a), -TINY)
for a in ("0x1.000004fadf946p+0", "0x1.000000d6486cbp+0", "0x1.000059393c2efp+0", "0x1.000013c786a72p+0",
          "0x1.0000752790954p+0", "0x1.0007c3f43fd3dp+0"):
    add("ArcSin", float.fromhex(a), TINY)
    add("ArcCosh", float.fromhex(a), TINY)

# Beyond 2^500 the real parts are atan2(x, y) (arccos: atan2(y, x)) of the
# doubles themselves: with a power of 2 as y (x), hard cases t of the real
# arctangent give parts as close to a midpoint as atan t.
BIG = 2.0 ** 510
for a in ("0x1.8a08f0ceacfe8p+0", "0x1.db4a45b8a8d04p-6", "-0x1.58ab31583b578p-7", "0x1.26680be9ea57fp+0",
          "0x1.dd0f4a195f115p+1"):
    t = float.fromhex(a)
    add("ArcSin", t * BIG, BIG)
    add("ArcCos", BIG, t * BIG)

# Next to the branch points +-1 from every side, beside the cuts on both
# sides (tiny y of either sign), x = 1 exactly, tiny and huge parts, and both
# sides of the fast forms' limits (|Im| at 2^-900, parts at 2^500,
# quotients at 2^-900, the series cut T = 2^-26).
for e in (-20, -35, -52):
    for s in (1, -1):
        add_all(s * (1 + 2.0 ** e), 2.0 ** (e - 3))
        add_all(s * (1 - 2.0 ** e), -(2.0 ** (e + 2)))
        add_all(s * 1.0, s * 2.0 ** (2 * e))
for x in (2.0, -1.5, 1e10, -0.5, 0.999999):
    for y in (2.0 ** -600, -(2.0 ** -600), 2.0 ** -899, -(2.0 ** -900), 2.0 ** -901, 1e-300, -5e-324):
        add_all(x, y)
for x, y in ((1.0, 2.0 ** -890), (1.0, -(2.0 ** -500)), (2.0 ** 500, 3.0), (2.0 ** 500 * (1 + 2 ** -52), 3.0),
             (-3.0, 2.0 ** 500 * (1 + 2 ** -52)), (1e300, -1e300), (2.0 ** 1023, 1.0), (-1.0, 1.7e308),
             (1e308, 1e-300), (1e-300, 1e308), (2.0 ** -1000, 1.0), (2.0 ** -1000, -3.0), (5e-324, 0.5),
             (-1e-300, 1e-300), (3e-310, 1e-310), (0.5, 2.0 ** -27), (0.5, 2.0 ** -26), (2.0 ** -30, 2.0 ** -26),
             (1e-20, 1e-20), (0.25, 1e200), (1e200, 0.25), (2.0 ** 499, 2.0 ** 499)):
    add_all(x, y)

# The reciprocal forms (w = 1/z from z): ordinary points, parts next to a
# midpoint, next to +-1 and beside the cuts, both sides of the circle
# |z - 1/2| = 1/2 (Re w = 1, where |x^2 + y^2 - x| cancels: the cut at
# 2^-24 of x + x^2 + y^2), of |z| = 2^250 and 2^-250 and of |Im z| = 2^-900.
for _ in range(4):
    x = random.uniform(-4, 4) * 2.0 ** random.randint(-6, 3)
    y = random.uniform(-4, 4) * 2.0 ** random.randint(-6, 3)
    add_all_reciprocal(x, y)
with mp.workprec(400):
    for x0, y0 in ((0.7, 0.3), (-1.5, 2.5), (1.0000001, 3e-5), (0.3, -1e-9), (1e5, 3.0)):
        for fn, part in (("ArcCsc", 0), ("ArcCsc", 1), ("ArcSec", 0)):
            for x in closest_to_midpoint(lambda t: parts(fn, x0 + t, y0)[part], x0):
                add(fn, x, y0)
for e in (-20, -52):
    for s in (1, -1):
        add_all_reciprocal(s * (1 + 2.0 ** e), 2.0 ** (e - 3))
        add_all_reciprocal(s * (1 - 2.0 ** e), -(2.0 ** (e + 2)))
t = 0.75
for d in (2.0 ** -20, 2.0 ** -23, 2.0 ** -25, 2.0 ** -40, -(2.0 ** -23), -(2.0 ** -25)):
    # x^2 + y^2 - x = d (x + x^2 + y^2) about, y^2 = x - x^2 + 2 d x
    y = math.sqrt(t - t * t + 2 * d * t)
    add_all_reciprocal(t, y)
    add_all_reciprocal(-t, -y)
for x, y in ((2.0 ** 250, 3.0), (2.0 ** 250 * (1 + 2 ** -52), -3.0), (-3.0, 2.0 ** 251), (1e300, 1e300),
             (1e300, 2.0 ** -400), (2.0 ** -400, -1e300), (2.0 ** -250, 2.0 ** -251), (2.0 ** -251, -(2.0 ** -251)),
             (2.0, 2.0 ** -899), (0.5, -(2.0 ** -901)), (2.0 ** -1000, 1.0), (0.25, 2.0 ** -600), (4.0, 2.0 ** -600)):
    add_all_reciprocal(x, y)


print("// Generated by tests/math/data/complex_arcsin_cases.py (mpmath).")
for fn, x, y, re, im, note in ROWS:
    line = "    {\"%s\", %s, %s, %s, %s}," % (fn, hexf(x), hexf(y), hexf(re), hexf(im))
    print(line + (" // " + note if note else ""))
