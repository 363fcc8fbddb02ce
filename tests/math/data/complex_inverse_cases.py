#!/usr/bin/python3
# Rows for test_Rodu387ComplexInverse.cpp: the function, the argument x + iy
# and each part of the result correctly rounded to double (mpmath). The
# library's branches: Re arctan z = atan2(2x, 1 - |z|^2)/2 and
# Im arctan z = ln(1 + 4y/|z - i|^2)/4; arccot z = arctan(1/z) takes the angle
# of (2x, |z|^2 - 1) and the opposite imaginary part; arctanh z = -i arctan(iz)
# and arccoth z = -i arccot(-iz). Besides ordinary points: parts built next to
# a midpoint between two doubles (a run of consecutive x searched for the
# closest, so that only ball arithmetic settles them), points next to the
# branch points +-i and +-1, on both sides of the unit circle, tiny and huge
# parts, and both sides of the fast forms' cuts. Points on the axes (signed
# zeros, +-pi/2) are checked by hand in the test.
import math
import random

import mpmath as mp

from complex_parts import hexf, rounded

mp.mp.prec = 400
random.seed(40)
EXACT_BITS = 2600  # x^2 + y^2 - 1 of any doubles is exact


def arctan_parts(x, y, cot=False):
    with mp.workprec(EXACT_BITS):
        X, Y = mp.mpf(x), mp.mpf(y)
        b = X * X + Y * Y - 1
        if not cot:
            b = -b
        re = mp.atan2(2 * X, b) / 2
        im = mp.log1p(4 * Y / (X * X + (1 - Y) ** 2)) / 4
        return +re, (-im if cot else +im)


def parts(fn, x, y):
    if fn == "ArcTan":
        return arctan_parts(x, y)
    if fn == "ArcCot":
        return arctan_parts(x, y, True)
    if fn == "ArcTanh":
        a, b = arctan_parts(-y, x)
        return b, -a
    a, b = arctan_parts(y, -x, True)  # ArcCoth
    return b, -a


def midpoint_distance(v):
    v = abs(mp.mpf(v))
    e = int(mp.floor(mp.log(v, 2)))
    ulp = mp.ldexp(1, max(e - 52, -1074))
    frac = v / ulp - mp.floor(v / ulp)
    return abs(frac - mp.mpf(0.5))


ROWS = []


def add(fn, x, y):
    re, im = parts(fn, x, y)
    d = min(midpoint_distance(re), midpoint_distance(im))
    note = "near a midpoint: 2^%.0f ulp" % float(mp.log(d, 2)) if d < 2 ** -16 else ""
    ROWS.append((fn, x, y, rounded(re), rounded(im), note))


def closest_to_midpoint(fn, part, x0, y, span=1 << 17):
    """Among x0 + k ulp(x0), 0 <= k < span, the x whose part lies closest to
    a midpoint: the part to second order in k, in fixed point (2^100 per
    ulp of the result)."""
    h = math.ulp(x0)
    with mp.workprec(400):
        f = lambda t: parts(fn, x0 + t, y)[part]
        f0 = f(mp.mpf(0))
        d1 = mp.diff(f, 0, 1)
        d2 = mp.diff(f, 0, 2)
        ulp = mp.ldexp(1, int(mp.floor(mp.log(abs(f0), 2))) - 52)
        scale = mp.ldexp(1, 100)
        a = int(mp.nint(f0 / ulp * scale))
        b = int(mp.nint(d1 * h / ulp * scale))
        c = int(mp.nint(d2 * h * h / 2 / ulp * scale))
    one, half = 1 << 100, 1 << 99
    best = []
    for k in range(span):
        r = (a + k * (b + k * c)) % one
        best.append((abs(r - half), k))
    best.sort()
    return [x0 + k * h for _, k in best[:2]]


# Ordinary points, all quadrants, small to large.
for _ in range(6):
    x = random.uniform(-4, 4) * 2.0 ** random.randint(-6, 3)
    y = random.uniform(-4, 4) * 2.0 ** random.randint(-6, 3)
    for fn in ("ArcTan", "ArcTanh", "ArcCot", "ArcCoth"):
        add(fn, x, y)

# Next to a midpoint, each part in each regime: ordinary, next to i (the
# angle's spread and the logarithm's large quotient), next to the unit
# circle, the series of ln(1 + u) (u < 2^-26: small y or large |z|), x tiny.
BASES = [(0.7, 0.3), (-1.5, 2.5), (0.01, 0.999), (3e-5, 1.0000001), (0.6, -0.8001), (1e-10, 0.5), (1e5, 3.0),
         (0.3, 1e-9), (2.0e6, -1.0), (-2.5, 1.5)]
for x0, y0 in BASES:
    for fn, part in (("ArcTan", 0), ("ArcTan", 1), ("ArcCot", 0)):
        for x in closest_to_midpoint(fn, part, x0, y0):
            add(fn, x, y0)
            add("ArcTanh" if fn == "ArcTan" else "ArcCoth", y0, -x if fn == "ArcTan" else x)

# Tiny z next to a midpoint: Re arctan z = x (1 + y^2 + y^4 ...) - x^3/3 ...
# and Im arctan z = y (1 - x^2 ...) + y^3/3 ...; with x (or y) a power of 2
# and the other part's square within 2^-53 of an odd multiple of 2^-53
# (2^-54), the part lies within about 2^-105 of itself from a midpoint:
# as close as the double-double sums come, so that some fail when a bound is
# set to zero.
for e in (-548, -600, -700, -800):
    for j in (0, 1, 2, 5):
        y = float(mp.sqrt(mp.ldexp(2 * j + 1, -53)))
        for t in (y, math.nextafter(y, 1.0)):
            add("ArcTan", 2.0 ** e, t)
        x = float(mp.sqrt(mp.ldexp(2 * j + 1, -54)))
        for t in (x, math.nextafter(x, 1.0)):
            add("ArcTan", t, -(2.0 ** e))

# Angles whose reduced arctangent argument lies next to 2^-9 (the quotient
# 2x/(1 - |z|^2) there, the series' widest t), where the angle's sum errs
# most (about 2^-75 of itself): real parts within 2^-21 ulp of a midpoint,
# found among two million such points as those a zero AngleBound rounds the
# wrong way.
for x, y in (("-0x1.09cfce16ba018p-11", "0x1.374af826eab34p-1"), ("0x1.795bb33263720p-11", "-0x1.9e37dcd6ac3dep-2")):
    add("ArcTan", float.fromhex(x), float.fromhex(y))

# Beyond the unit circle with a small x, Re arctan z = pi/2 - x/|z|^2 ...
# next to pi/2 less 1 or 3 half ulps: y from that equation, then among
# several x the two closest to a midpoint (2^-67 and 2^-61 ulp), for the
# angle past pi/2 (pi/2 plus the table's entry, then the reduced argument).
for x, y in (("0x1.fff6c756ab709p+1", "0x1.22a4843112e45p+27"), ("0x1.0107f38e4a380p+1", "0x1.9bdf456059c6cp+26")):
    add("ArcTan", float.fromhex(x), float.fromhex(y))
    add("ArcTan", -float.fromhex(x), -float.fromhex(y))

# Next to the branch points +-i (arctan) and +-1 (arctanh), beside the unit
# circle on both sides, tiny and huge parts, both sides of the fast forms'
# cuts (2^509, the spread 2^30 next to i, quotients 2^-900, |z - i|^2 at
# 2^-800, the series cut u = 2^-26).
for e in (-20, -35, -52):
    for s in (1, -1):
        add("ArcTan", 2.0 ** e, s * (1 + 2.0 ** (e + 1)))
        add("ArcTan", -(2.0 ** e), s * (1 - 2.0 ** (e - 1)))
        add("ArcTanh", s * (1 - 2.0 ** e), 2.0 ** (e - 3))
        add("ArcCoth", s * (1 + 2.0 ** e), -(2.0 ** (e - 2)))
for k in range(6):
    t = random.uniform(0, 2 * math.pi)
    x, y = math.cos(t), math.sin(t)
    for fn in ("ArcTan", "ArcCot"):
        add(fn, x, y)
        add(fn, x * (1 + 2.0 ** -40), y)
        add(fn, math.nextafter(x, 0.0), y)
for x, y in ((2.0 ** 509, 3.0), (2.0 ** 509 * (1 + 2 ** -52), 3.0), (3.0, -(2.0 ** 509)), (1e300, 1e300),
             (-1e-300, 1e-300), (5e-324, 0.5), (5e-324, 2.0), (2.0 ** -400, 1 + 2.0 ** -52), (2.0 ** -399, 1.0),
             (2.0 ** -401, -1.0), (1e-200, -1.0), (3e-310, 1e-310), (1.0, 2.0 ** -1000), (2.0 ** 480, 1.0),
             (2.0 ** 490, -1.0), (0.25, 2.0 ** -28), (2.0 ** 13, 2.0 ** 0), (2.0 ** 15, 1.0), (1e-15, 1 - 2.0 ** -53),
             (-0.5, 2.0 ** -1074), (1.0, 1.0), (-1.0, 2.0 ** -30), (2.0 ** -30, -1.0)):
    for fn in ("ArcTan", "ArcTanh", "ArcCot", "ArcCoth"):
        add(fn, x, y)


print("// Generated by tests/math/data/complex_inverse_cases.py (mpmath).")
for fn, x, y, re, im, note in ROWS:
    line = "    {\"%s\", %s, %s, %s, %s}," % (fn, hexf(x), hexf(y), hexf(re), hexf(im))
    print(line + (" // " + note if note else ""))
