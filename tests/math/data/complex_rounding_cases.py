#!/usr/bin/python3
# Rows of the complex rounding cases for test_Rodu387ComplexRounding.cpp: the
# function, the argument x + iy and each part of the result correctly rounded
# to double (mpmath at 600 bits). Besides ordinary points: parts built next
# to a midpoint between two doubles (where the double-double evaluation
# cannot settle the rounding and ball arithmetic must), both sides of every
# cut of the fast paths, and the special points of each function.
import math
import random

import mpmath as mp

from complex_parts import hexf, midpoint_distance, rounded

mp.mp.prec = 600
random.seed(7)


def value(fn, x, y):
    z = mp.mpc(x, y)
    if fn == "Abs":
        return mp.sqrt(mp.mpf(x) ** 2 + mp.mpf(y) ** 2), mp.mpf(0)
    r = {"Exp": mp.exp, "Sqrt": mp.sqrt, "Ln": mp.log, "Sin": mp.sin, "Cos": mp.cos, "Sinh": mp.sinh,
         "Cosh": mp.cosh, "Tan": mp.tan, "Tanh": mp.tanh}[fn](z)
    return r.real, r.imag


ROWS = []


def add(fn, x, y, note=""):
    re, im = value(fn, x, y)
    d = min(midpoint_distance(re), midpoint_distance(im) if fn not in ("Abs", "Ln") else 1.0)
    ROWS.append((fn, x, y, rounded(re), rounded(im), note or ("near a midpoint: 2^%.0f ulp" % mp.log(d, 2) if d < 2 ** -20 else "")))


# Ordinary points, all quadrants, small to large.
for _ in range(8):
    x = random.uniform(-30, 30) * 2.0 ** random.randint(-8, 3)
    y = random.uniform(-30, 30) * 2.0 ** random.randint(-8, 3)
    for fn in ("Abs", "Exp", "Sqrt", "Ln", "Sin", "Cos", "Sinh", "Cosh"):
        add(fn, x, y)

# The exponential's hard cases (published worst cases of e^x) with a tiny y:
# e^x cos y and e^x sin y keep e^x's closeness to a midpoint.
EXP_HARD = ["0x1.0122ef37212ebp-1", "0x1.00d48a707b93ep-1", "0x1.305cf6d213b3fp-1", "0x1.a32622823f2dep-1",
            "0x1.fedc746ddf8fap-1", "0x1.3d93041e48c28p+0", "-0x1.5fa22a4d45884p+7", "-0x1.5fb807989195bp-3",
            "-0x1.602cf7805de7fp-8", "-0x1.607e9f656be89p+4", "-0x1.8d414fba7abdp+8", "-0x1.9f62c3955eb04p+8",
            "0x1.06df533cb8388p+9", "0x1.a32df3f95c8a4p+8", "0x1.e2647d2243958p-3", "0x1.69caef97ba948p-3"]
for s in EXP_HARD:
    add("Exp", float.fromhex(s), 2.0 ** -40)
    add("Exp", float.fromhex(s), -(2.0 ** -35))
# Parts whose trig factor is a hard case of the sine and cosine (x = 0, 1).
for s in ["0x1.e0000000001c2p-20", "0x1.598bae9e632f6p-7", "0x1.8d8c1a1f34fa1p+2", "0x1.b9bf3fe8fe2bbp+4"]:
    add("Exp", 0.0, float.fromhex(s))
    add("Exp", 1.0, float.fromhex(s))

# The modulus next to a midpoint: y = sqrt(m^2 - x^2) for a midpoint m, a
# double x and a small y/x, where rounding y moves the modulus by about
# (y/m)^2 ulp.
def modulus_cases(count, ratio_exp):
    out = []
    for _ in range(count):
        e = random.randint(-40, 40)
        m = mp.ldexp(mp.mpf(2 ** 53 + 2 * random.randrange(2 ** 52) + 1), e - 53)  # a midpoint
        t = m * mp.ldexp(1, ratio_exp) * mp.mpf(random.uniform(1, 2))
        x = float(mp.sqrt(m * m - t * t))
        y = float(mp.sqrt(m * m - mp.mpf(x) ** 2))
        out.append((x, y))
    return out


for x, y in modulus_cases(8, -22) + modulus_cases(16, -27) + modulus_cases(16, -31):
    add("Abs", x, y)
    add("Abs", -y, x)

# The square root next to a midpoint: with y small, Re sqrt z =
# sqrt(x) (1 + y^2/(8x^2) - ...); y chosen to bring it to a midpoint m.
for _ in range(10):
    x = random.uniform(0.5, 4.0) * 2.0 ** random.randint(-30, 30)
    r = mp.sqrt(mp.mpf(x))
    e = int(mp.floor(mp.log(r, 2)))
    ulp = mp.ldexp(1, e - 52)
    m = (mp.floor(r / ulp) + mp.mpf(0.5)) * ulp
    if m <= r:
        m += ulp
    y = float(2 * x * mp.sqrt(2 * (m / r - 1)))
    for sx in (1, -1):  # x < 0: the same value is the imaginary part
        add("Sqrt", sx * x, y)
        add("Sqrt", sx * x, -y)

# Cuts: the scaling of the modulus (2^300, 2^-300), the part dropped beside
# the other (2^-60), the range of the fast exponential (|x| 708, 800,
# |y| 2^32), subnormal parts and results near the normal range.
for fn in ("Abs", "Sqrt"):
    for big in (2.0 ** 300, 2.0 ** 300 * (1 + 2 ** -52), 2.0 ** -300, 2.0 ** -300 * (1 - 2 ** -53), 1e308, 5e-324, 3e-310):
        add(fn, big, big * 0.7)
        add(fn, -big * 0.3, big)
    for ratio in (2.0 ** -60, 2.0 ** -60 * (1 + 2 ** -52), 2.0 ** -60 * (1 - 2 ** -53)):
        add(fn, 1.5, 1.5 * ratio)
        add(fn, -1.5 * ratio, 1.5)
    add(fn, 1e300, 1e-300)
    add(fn, -1e300, 1e-300)
    add(fn, 3.0, 4.0)
    add(fn, -1e-320, 2e-320)
add("Abs", 1e308, 1e308)
add("Abs", 3e307, 4e307)
add("Abs", 1.0, 2.0 ** -26)
add("Sqrt", 0.0, 2.0)
add("Sqrt", -0.0, -8.5)
add("Sqrt", -3.0, 4.0)
for x in (708.0, -708.0, 708.0 + 2 ** -43, -708.0 - 2 ** -43, 800.0, -800.0, 709.5, -745.0, -707.5, 1.0, -3.0):
    for y in (0.75, -2.5, 1.5707963267948966, 3.141592653589793, 2.0 ** 32 * (1 - 2 ** -53), 2.0 ** 32, 1e300,
              5e-324, -3e-310, 2.0 ** -1000):
        add("Exp", x, y)

# The logarithm's real part: published worst cases of ln x with a tiny y
# (ln|z| = ln x + y^2/(2x^2) keeps ln x's closeness to a midpoint), points
# next to the unit circle on both sides (ln|z| from x^2 + y^2 - 1), both
# sides of the routes' cut (x^2 + y^2 = 1/4) and of the range, the axes.
LN_HARD = ["0x1.a6ae5142326b5p+0", "0x1.a6ba95b1520f9p+0", "0x1.b072ab04ee9bfp+0", "0x1.1e852e6951306p+1",
           "0x1.ffcd1f1e0c16fp+1", "0x1.eb85cf7cd78a1p+3", "0x1.a455a70c31d8p+13", "0x1.1bab071a55efap+210",
           "0x1.a32dda9686508p-272", "0x1.7766734435518p-279"]
for s_ in LN_HARD:
    x = float.fromhex(s_)
    add("Ln", x, x * 2.0 ** -40)
    add("Ln", -x * 2.0 ** -45, x)
for k in range(10):
    t = mp.mpf(random.uniform(0, 2 * math.pi))
    x, y = float(mp.cos(t)), float(mp.sin(t))
    add("Ln", x, y)
    add("Ln", math.nextafter(x, 2 * x), y)
    add("Ln", x * (1 + 2.0 ** -30), y)
for x, y in ((0.3, 0.4), (0.3, math.nextafter(0.4, 1)), (0.3, math.nextafter(0.4, 0)), (1.0, 1e-100),
             (2.0 ** 300, 3.0), (2.0 ** 300 * (1 + 2 ** -52), 3.0), (2.0 ** -300, 2.0 ** -301),
             (2.0 ** -300 * (1 - 2 ** -53), 2.0 ** -301), (1.5, 2.0 ** -400), (1.5, 2.0 ** -400 * (1 - 2 ** -53)),
             (1e300, -1e300), (-7.5, 0.0), (0.0, -2.5), (-1.0, 1e-20), (1.0, 2.0 ** -27), (1e-310, 4e-310)):
    add("Ln", x, y)

# Sin, Cos, Sinh, Cosh: hard cases of the real sine, cosine, sinh and cosh
# with a tiny other part (cosh t = 1 + t^2/2, sinh t = t (1 + t^2/6): each
# part keeps the real function's closeness to a midpoint), both sides of the
# series cut of sinh (2^-5), of the kernel's range (708) and of 800, the
# trigonometric range (2^32), and the axes (signed zeros).
TRIG_HARD = ["0x1.005023d32fee5p+1", "0x1.00874a5f9fc33p-13", "0x1.0102947e7003bp-3", "0x1.0192deafac33fp+0",
             "0x1.9a25600f4c2a8p+9", "0x1.af81eef3efd28p-5", "0x1.b0fb30f11696ep-3", "0x1.818833e80cdeep+13"]
HYP_HARD = ["-0x1.c3bc2abce7b12p-7", "0x1.a4c266cf2c827p-6", "0x1.59d6718899ccdp-1", "-0x1.f61bbbaf265fdp+3",
            "0x1.1d30d1494e4bbp+9", "-0x1.efaf3b5769a3p-2", "0x1.5406cbb5498ecp-1", "0x1.7550c679f98a1p+3",
            "-0x1.54a126c23e8d2p+6"]
for h in TRIG_HARD:
    v = float.fromhex(h)
    add("Sin", v, 2.0 ** -40)
    add("Cos", v, -(2.0 ** -36))
    add("Sinh", 2.0 ** -41, v)
    add("Cosh", -(2.0 ** -37), v)
for h in HYP_HARD:
    v = float.fromhex(h)
    add("Sinh", v, 2.0 ** -40)
    add("Cosh", v, -(2.0 ** -38))
    add("Sin", 2.0 ** -39, v)
    add("Cos", -(2.0 ** -42), v)
for fn in ("Sin", "Cos", "Sinh", "Cosh"):
    for t in (2.0 ** -5, 2.0 ** -5 * (1 - 2 ** -53), -(2.0 ** -5), 1e-200, 708.0, 708.0 + 2 ** -43, -709.5, 800.0,
              -800.5, 0.0, -0.0):
        for u in (0.75, -2.0, 2.0 ** 32 * (1 - 2 ** -53), 2.0 ** 32, 1e300, 0.0, -0.0, 3e-310):
            add(fn, u, t) if fn in ("Sin", "Cos") else add(fn, t, u)

# Tan and Tanh. tan(x + iy) = -i tanh(-y + ix), so each Tanh point (x, y)
# is also a Tan point (y, -x) with the parts exchanged.
def add_tanh(x, y):
    add("Tanh", x, y)
    add("Tan", y, -x)


def midpoint_above(v):
    """The midpoint between doubles next above |v| (v > 0)."""
    e = int(mp.floor(mp.log(v, 2)))
    ulp = mp.ldexp(1, e - 52)
    m = (mp.floor(v / ulp) + mp.mpf(0.5)) * ulp
    return m if m > v else m + ulp


for _ in range(12):
    add_tanh(random.uniform(-4, 4) * 2.0 ** random.randint(-8, 2), random.uniform(-4, 4) * 2.0 ** random.randint(-8, 3))
# Parts next to a midpoint. Im tanh(x + iy) = sin 2y / (cosh 2x + cos 2y)
# falls from tan y as x grows: x solves it for the midpoint next below
# tan y, and rounding x (about 2^-26) moves the part by about 2^-51 ulp.
# Re = sinh 2x / (cosh 2x + cos 2y) rises from tanh x with y: y solves it
# for the midpoint next above tanh x.
for _ in range(12):
    y = random.uniform(0.05, 1.5) * random.choice((1, -1)) * 2.0 ** random.randint(-3, 0)
    t = abs(mp.tan(mp.mpf(y)))
    m = midpoint_above(t) - mp.ldexp(1, int(mp.floor(mp.log(t, 2))) - 52)
    if m >= t:
        continue
    x = float(mp.acosh(abs(mp.sin(2 * mp.mpf(y))) / m - mp.cos(2 * mp.mpf(y))) / 2)
    add_tanh(x * random.choice((1, -1)), y)
for _ in range(12):
    x = random.uniform(0.05, 1.0) * 2.0 ** random.randint(-6, 3)
    t = mp.tanh(mp.mpf(x))
    m = midpoint_above(t)
    if m >= 1:
        continue
    c = mp.sinh(2 * mp.mpf(x)) / m - mp.cosh(2 * mp.mpf(x))
    y = float(mp.acos(c) / 2)
    add_tanh(x, y * random.choice((1, -1)))
# Next to the poles (x = 0, y = pi/2 + k pi), both sides of the cuts: the
# series of sinh (2^-5), the real part's unit cut (20), the direct form's
# range (354), the zero cut (375), the small parts (2^-900), the
# trigonometric range (2^32); the axes.
for y in (1.5707963267948966, 1.5707963267948968, 4.71238898038469, float.fromhex("0x1.921fb54442d18p+3") * 0.75, float.fromhex("0x1.2d97c7f3321d2p+2"), 2.0 ** 31 + 0.5):
    for x in (1e-17, 2.0 ** -30, 1e-9, -3e-6, 0.25, 5e-324, 1e-300):
        add_tanh(x, y)
for x in (2.0 ** -5, 2.0 ** -5 * (1 - 2 ** -53), -(2.0 ** -5), 20.0, math.nextafter(20.0, 30), -20.0, 19.5, 354.0,
          math.nextafter(354.0, 400), -354.5, 360.0, 375.0, math.nextafter(375.0, 400), -376.0, 1000.0, 1e300,
          2.0 ** -900, 2.0 ** -900 * (1 - 2 ** -53), 1e-280, 0.0, -0.0):
    for y in (0.75, -2.0, 1.5707963267948966, 2.0 ** 32 * (1 - 2 ** -53), 2.0 ** 32, 1e300, 2.0 ** -900,
              2.0 ** -900 * (1 - 2 ** -53), 3e-310, 0.0, -0.0):
        add_tanh(x, y)

print("// Generated by tests/math/data/complex_rounding_cases.py (mpmath at 600 bits).")
for fn, x, y, re, im, note in ROWS:
    line = '    {"%s", %s, %s, %s, %s},' % (fn, hexf(x), hexf(y), hexf(re), hexf(im))
    print(line + (" // " + note if note else ""))
