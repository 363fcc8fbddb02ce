#!/usr/bin/python3
# Rows of test_Rodu387ComplexReciprocal.cpp: the function, the argument
# x + iy and each part of the result correctly rounded to double (mpmath at
# 600 bits). sec z = sech(iz), csc z = i csch(iz) and cot z = i coth(iz), so
# each point w = t + iu of Sech, Csch or Coth is also a point (u, -t) of Sec,
# Csc or Cot with the same parts (exchanged and one negated for Csc and Cot).
# Besides ordinary points: parts next to a midpoint between two doubles (built
# by a small perturbation of an axis, and found by a search of the arguments
# whose double-double sums the rounding test leaves undecided), both sides of
# every cut of the fast forms, poles and zeros of the denominators, tiny and
# large parts.
import math
import random

import mpmath as mp

from complex_parts import hexf, midpoint_distance, rounded

mp.mp.prec = 600
random.seed(11)

FUNCTIONS = {"Sec": mp.sec, "Csc": mp.csc, "Cot": mp.cot, "Sech": mp.sech, "Csch": mp.csch, "Coth": mp.coth}
PARTNER = {"Sech": "Sec", "Csch": "Csc", "Coth": "Cot"}


ROWS = []


def add(fn, x, y):
    r = FUNCTIONS[fn](mp.mpc(x, y))
    d = min(midpoint_distance(r.real), midpoint_distance(r.imag))
    note = "near a midpoint: 2^%.0f ulp" % mp.log(d, 2) if d < 2 ** -20 else ""
    ROWS.append((fn, x, y, rounded(r.real), rounded(r.imag), note))


def add_pair(fn, t, u):
    """fn (Sech, Csch or Coth) at t + iu and its trigonometric partner at u - it."""
    add(fn, t, u)
    add(PARTNER[fn], u, -t)


def midpoint_beside(v, upward):
    """The midpoint between doubles next to v (not v itself), above or below |v|."""
    a = abs(v)
    e = int(mp.floor(mp.log(a, 2)))
    ulp = mp.ldexp(1, e - 52)
    m = (mp.floor(a / ulp) + mp.mpf(0.5)) * ulp
    if upward and m <= a:
        m += ulp
    if not upward and m >= a:
        m -= ulp
    return mp.sign(v) * m


def perturbed(part, along, fixed):
    """A small double s such that part(fixed, s) lies next to a midpoint:
    part(fixed, s) = part(fixed, 0) + c s^2 + ..., so s solves it for the
    midpoint next to part(fixed, 0) on the side of c, and rounding s (about
    2^-26 of the argument) moves the part by about 2^-52 ulp."""
    v0 = part(fixed, mp.mpf(0))
    v1 = part(fixed, mp.ldexp(1, -20))
    m = midpoint_beside(v0, (v1 - v0) * mp.sign(v0) > 0)
    s0 = mp.ldexp(1, -20) * mp.sqrt((m - v0) / (v1 - v0))
    s = mp.findroot(lambda s: part(fixed, s) - m, s0)
    return float(s)


# Ordinary points, all quadrants, small to large.
for _ in range(8):
    t = random.uniform(-6, 6) * 2.0 ** random.randint(-8, 2)
    u = random.uniform(-6, 6) * 2.0 ** random.randint(-8, 3)
    for fn in ("Sech", "Csch", "Coth"):
        add_pair(fn, t, u)

# Parts next to a midpoint by a perturbation of an axis: Re of all three off
# the real axis (sech t, csch t, coth t), Re sech off the imaginary axis
# (sec u), Im csch and Im coth off it (-csc u, -cot u).
for _ in range(8):
    t = random.uniform(0.1, 1.0) * random.choice((1, -1)) * 2.0 ** random.randint(-4, 3)
    u = random.uniform(0.1, 1.5) * random.choice((1, -1)) * 2.0 ** random.randint(-4, 1)
    for fn in ("Sech", "Csch", "Coth"):
        f = FUNCTIONS[fn]
        s = perturbed(lambda a, b: f(mp.mpc(a, b)).real, "u", t)
        add_pair(fn, t, s * random.choice((1, -1)))
    s = perturbed(lambda a, b: mp.sech(mp.mpc(b, a)).real, "t", u)
    add_pair("Sech", s * random.choice((1, -1)), u)
    for fn in ("Csch", "Coth"):
        f = FUNCTIONS[fn]
        s = perturbed(lambda a, b: f(mp.mpc(b, a)).imag, "t", u)
        add_pair(fn, s * random.choice((1, -1)), u)

# Parts the rounding test leaves undecided, found by a search of random
# arguments (the closest to a midpoint of some thirty thousand), as t + iu
# of the hyperbolic function.
SEARCHED = [
    ("Sech", "0x1.a12b45c163391p+4", "0x1.0d3bab14c6e6bp-2"),  # Re part 2^-22.7 ulp
    ("Sech", "0x1.79563b1ca02a4p-5", "-0x1.b638c42dfaf56p+3"),  # Re part 2^-22.0 ulp
    ("Sech", "0x1.564500dad364fp+9", "0x1.06f94ff88f802p-3"),  # Re part 2^-21.9 ulp
    ("Sech", "-0x1.1b3485dcc2b0bp+9", "0x1.44839a5a58cd7p-6"),  # Re part 2^-20.5 ulp
    ("Sech", "0x1.6d9ea78a3f40ap-4", "-0x1.ce2c0b9019bacp+3"),  # Im part 2^-25.0 ulp
    ("Sech", "-0x1.b8a27ddfb3943p-5", "-0x1.91b2df2148bbap-7"),  # Im part 2^-22.0 ulp
    ("Sech", "-0x1.f4f54f047cf11p+8", "0x1.bcadc37d070d0p-5"),  # Im part 2^-20.9 ulp
    ("Sech", "0x1.53b613811d8bap+9", "0x1.1854e90129adcp-2"),  # Im part 2^-20.4 ulp
    ("Csch", "0x1.a12b45c163391p+4", "0x1.0d3bab14c6e6bp-2"),  # Re part 2^-24.5 ulp
    ("Csch", "-0x1.fd43438a62f18p+0", "-0x1.70da11f8908fep+1"),  # Re part 2^-24.1 ulp
    ("Csch", "0x1.564500dad364fp+9", "0x1.06f94ff88f802p-3"),  # Re part 2^-21.9 ulp
    ("Csch", "-0x1.1b3485dcc2b0bp+9", "0x1.44839a5a58cd7p-6"),  # Re part 2^-20.5 ulp
    ("Csch", "-0x1.dbb4907c60b86p-4", "-0x1.b3a7fe50516a6p-4"),  # Im part 2^-22.4 ulp
    ("Csch", "-0x1.f301884cf521bp-6", "0x1.08d715c0c47b1p+0"),  # Im part 2^-22.1 ulp
    ("Csch", "-0x1.f4f54f047cf11p+8", "0x1.bcadc37d070d0p-5"),  # Im part 2^-20.9 ulp
    ("Csch", "0x1.53b613811d8bap+9", "0x1.1854e90129adcp-2"),  # Im part 2^-20.4 ulp
    ("Coth", "0x1.23fd11031c41ap-2", "-0x1.168014c554c22p+1"),  # Re part 2^-21.7 ulp
    ("Coth", "-0x1.3759cf407bfd7p-8", "0x1.556665ce24694p+1"),  # Re part 2^-20.9 ulp
    ("Coth", "-0x1.4de16767337a9p-4", "-0x1.3bf5f477cd8dap+2"),  # Im part 2^-22.3 ulp
    ("Coth", "-0x1.882563f8d3e7ep-1", "-0x1.84ba7b6ccee08p-4"),  # Im part 2^-22.2 ulp
    ("Coth", "-0x1.7e6f9ce1fb526p+5", "-0x1.07da648728e13p+1"),  # Im part 2^-27.7 ulp
    ("Coth", "-0x1.d44deccd15aa2p+5", "0x1.23ce77f982356p-5"),  # Im part 2^-16.3 ulp
]
for fn, t, u in SEARCHED:
    add_pair(fn, float.fromhex(t), float.fromhex(u))

# Both sides of the cuts: the sinh series (2^-5), coth's unit cut (20), the
# far form of sech and csch (40), coth's direct range (354) and zero cut
# (375), the exponential's range (708) and the zero cut (746) of sech and
# csch (subnormal parts between), the smallest parts (2^-900), the smallest
# denominator (sinh^2 t + sin^2 u = 2^-900, at t = u = 2^-450.5), the
# trigonometric range (|u| = 2^32), huge u; the axes.
CUTS_T = (2.0 ** -5, 2.0 ** -5 * (1 - 2 ** -53), -(2.0 ** -5), 20.0, math.nextafter(20.0, 30), -19.5, 40.0,
          math.nextafter(40.0, 50), -40.5, 354.0, math.nextafter(354.0, 400), -360.0, 375.0,
          math.nextafter(375.0, 400), 708.0, math.nextafter(708.0, 800), -720.5, 745.0, 746.0,
          math.nextafter(746.0, 800), -1000.0, 1e300, 2.0 ** -900, 2.0 ** -900 * (1 - 2 ** -53), 1e-280, 0.0, -0.0)
CUTS_U = (0.75, -2.0, 1.5707963267948966, 3.141592653589793, 2.0 ** 32 * (1 - 2 ** -53), 2.0 ** 32, 1e300,
          2.0 ** -900, 2.0 ** -900 * (1 - 2 ** -53), 3e-310, 0.0, -0.0)
for fn in ("Sech", "Csch", "Coth"):
    for t in CUTS_T:
        for u in CUTS_U:
            if t == 0 and u == 0:
                continue  # the pole of csch and coth: SpecialValues
            add_pair(fn, t, u)
    for t, u in ((2.0 ** -450.5, 2.0 ** -450.5), (2.0 ** -450.5 * (1 + 2 ** -20), 2.0 ** -450.5),
                 (2.0 ** -449, -(2.0 ** -452)), (-(2.0 ** -453), 2.0 ** -451), (1e-300, 1e-300), (2.0 ** -1000, 5e-324)):
        add_pair(fn, t, u)

# Next to the poles and zeros of the denominators: cos u or sin u tiny
# (u next to pi/2 and pi, k pi at large k) with a small t, and w next to 0.
for u in (1.5707963267948966, 1.5707963267948968, 4.71238898038469, 3.141592653589793, 3.1415926535897936,
          float.fromhex("0x1.2d97c7f3321d2p+2"), 2.0 ** 31 + 0.5, 355.0):
    for t in (1e-17, 2.0 ** -30, -1e-9, 3e-6, 0.25, 1e-300, 5e-324):
        for fn in ("Sech", "Csch", "Coth"):
            add_pair(fn, t, u)
for t, u in ((1e-9, 2e-9), (-3e-20, 1e-20), (2.0 ** -60, -(2.0 ** -61)), (1e-5, -1e-5)):
    for fn in ("Csch", "Coth"):
        add_pair(fn, t, u)

print("// Generated by tests/math/data/complex_reciprocal_cases.py (mpmath at 600 bits).")
for fn, x, y, re, im, note in ROWS:
    line = '    {"%s", %s, %s, %s, %s},' % (fn, hexf(x), hexf(y), hexf(re), hexf(im))
    print(line + (" // " + note if note else ""))
