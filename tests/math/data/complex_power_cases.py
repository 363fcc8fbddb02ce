#!/usr/bin/python3
# Rows of test_Rodu387ComplexPower.cpp: the function, its real operands A
# and B (the base of LogN and of Power(A, z), the exponent A + iB of
# Power(z, w)), the argument x + iy and each part of the result
# correctly rounded to double (mpmath at 2000 bits). Besides ordinary points:
# parts next to a midpoint between two doubles (found by search, and from
# the real logarithms' worst cases with a tiny imaginary part), points next
# to the unit circle (where ln|z| is tiny and its absolute error counts),
# both sides of every cut of the fast paths, and the axes with signed zeros.
import math
import random

import mpmath as mp

mp.mp.prec = 600
random.seed(11)


def rounded(v):
    """v correctly rounded to double, subnormals included."""
    v = mp.mpf(v)
    if v != 0 and abs(v) < mp.ldexp(1, -1022):
        return math.copysign(float(mp.ldexp(mp.nint(mp.ldexp(v, 1074)), -1074)), v)
    if abs(v) >= mp.ldexp(2 - mp.ldexp(1, -53), 1023):
        return math.copysign(math.inf, v)
    return float(v)


def midpoint_distance(v):
    """Distance of v from the nearest midpoint between doubles, in ulps."""
    v = abs(mp.mpf(v))
    if v == 0:
        return 1.0
    e = int(mp.floor(mp.log(v, 2)))
    ulp = mp.ldexp(1, e - 52)
    frac = v / ulp - mp.floor(v / ulp)
    return float(abs(frac - mp.mpf(0.5)))


def signed_log(x, y):
    r = mp.log(mp.mpc(x, abs(y)))
    return mp.conj(r) if math.copysign(1.0, y) < 0 else r


def value(fn, a, x, y, b=0.0):
    if fn in ("PowerZ", "PowerZW"):  # z^w = conj(conj(z)^conj(w)) below the axis
        lower = math.copysign(1.0, y) < 0
        r = mp.exp(mp.mpc(a, -b if lower else b) * mp.log(mp.mpc(x, abs(y))))
        return r.real, (-r.imag if lower else r.imag)
    if fn in ("Exp2", "Exp10", "Power"):
        base = {"Exp2": 2, "Exp10": 10, "Power": a}[fn]
        r = mp.exp(mp.mpc(x, y) * mp.log(mp.mpf(base)))
        return r.real, r.imag
    if fn in ("LogZB", "LogXZ"):  # ln z / ln(a + ib), ln a / ln z; the sign bits pick the side of the cuts
        lz = signed_log(x, y)
        r = lz / signed_log(a, b) if fn == "LogZB" else mp.log(mp.mpf(a)) / lz
        return r.real, r.imag
    z = mp.mpc(x, abs(y))
    base = {"Log2": 2, "Log10": 10, "LogN": a}[fn]
    r = mp.log(z) / mp.log(mp.mpf(base))
    im = r.imag
    if math.copysign(1.0, y) < 0:  # the part is odd in y, -0 included
        im = -im
    re = r.real
    return re, im


POINTS = []
ROWS = []


def add(fn, a, x, y, b=0.0, exact_zero_im=False):
    re, im = value(fn, a, x, y, b)
    imv = rounded(im)
    if exact_zero_im and fn == "LogZB":  # z^q = b^p, checked exactly above
        assert abs(im) < mp.ldexp(1, -1900)
        ROWS.append((fn, a, b, x, y, rounded(re), 0.0))
        return
    if fn in ("PowerZ", "PowerZW"):
        if im == 0 and x > 0:  # the positive real axis: the zero of t y
            imv = a * y
        elif abs(re) < mp.ldexp(1, -1075) or abs(im) < mp.ldexp(1, -1075):
            return  # exactly zero or vanished: no sign to check against
    elif fn in ("LogZB", "LogXZ"):
        if re == 0 or im == 0:
            return  # an exact zero keeps the form of today: no sign to check against
    elif fn in ("Exp2", "Exp10", "Power"):
        if im == 0:  # the zero of ln(base) y
            imv = math.copysign(0.0, y) if (fn != "Power" or a > 1) else -math.copysign(0.0, y)
    elif im == 0:  # the sign of a zero part: that of y times that of 1/ln(base)
        imv = math.copysign(0.0, y) if (fn != "LogN" or a > 1) else -math.copysign(0.0, y)
    ROWS.append((fn, a, b, x, y, rounded(re), imv))


def nearest_of(fn, a, points, b=0.0):
    """The point of points whose part lies nearest a midpoint."""
    best = None
    for x, y in points:
        re, im = value(fn, a, x, y, b)
        d = min(midpoint_distance(re), midpoint_distance(im))
        if best is None or d < best[0]:
            best = (d, x, y)
    return best[1], best[2]


def add_ordinary(fn, a, b, count, spread):
    """count random points, all quadrants, parts up to 30 2^+-spread."""
    for _ in range(count):
        x = random.uniform(-30, 30) * 2.0 ** random.randint(-spread, spread)
        y = random.uniform(-30, 30) * 2.0 ** random.randint(-spread, spread)
        POINTS.append((fn, a, x, y, b))


def add_searched(fn, a, b, extent, count, closest):
    """Twice the nearest of count random points to a midpoint: in the square
    [-extent, extent]^2 and next to the unit circle (|z| - 1 down to
    2^-closest ... 2^-50)."""
    for _ in range(2):
        pts = [(random.uniform(-extent, extent), random.uniform(-extent, extent)) for _ in range(count)]
        POINTS.append((fn, a) + nearest_of(fn, a, pts, b) + (b,))
        pts = []
        for _ in range(count):
            t = random.uniform(-math.pi, math.pi)
            r = 1 + random.uniform(-1, 1) * 2.0 ** -random.randint(closest, 50)
            pts.append((r * math.cos(t), r * math.sin(t)))
        POINTS.append((fn, a) + nearest_of(fn, a, pts, b) + (b,))


FUNCTIONS = [("Log2", 0.0), ("Log10", 0.0), ("LogN", 3.0), ("LogN", 0.5), ("LogN", 7.25), ("LogN", 1 + 2.0 ** -30),
             ("LogN", 1e-300)]
mp.mp.prec = 160
for fn, a in FUNCTIONS:
    # Ordinary points, all quadrants, small to large.
    for _ in range(4):
        x = random.uniform(-30, 30) * 2.0 ** random.randint(-20, 20)
        y = random.uniform(-30, 30) * 2.0 ** random.randint(-20, 20)
        POINTS.append((fn, a, x, y))
    # Searched: the nearest of 1000 random points to a midpoint, in the
    # plane and next to the unit circle.
    for _ in range(2):
        pts = [(random.uniform(-4, 4), random.uniform(-4, 4)) for _ in range(1000)]
        POINTS.append((fn, a) + nearest_of(fn, a, pts))
        pts = []
        for _ in range(1000):
            t = random.uniform(-math.pi, math.pi)
            r = 1 + random.uniform(-1, 1) * 2.0 ** -random.randint(20, 50)
            pts.append((r * math.cos(t), r * math.sin(t)))
        POINTS.append((fn, a) + nearest_of(fn, a, pts))
    # On the unit circle: |z| within an ulp or so of 1, ln|z| near 2^-53.
    for _ in range(4):
        t = random.uniform(-math.pi, math.pi)
        POINTS.append((fn, a, math.cos(t), math.sin(t)))
    # The real logarithms' worst cases with a tiny y (log|z| = log x +
    # y^2/(2 x^2 ln b) keeps their closeness), and rotated onto the y axis.
    hard = {"Log2": ["0x1.90564eb47015dp+0", "0x1.9068e631d1d55p+0", "0x1.b88f00b6e3ad1p+0", "0x1.ffbd7d92d917ap+0"],
            "Log10": ["0x1.f4p+9", "0x1.0f0cf064dd592p+73", "0x1.fffffffff80b5p-1", "0x1.0000000000001p+0"]}
    for s in hard.get(fn, ["0x1.a6ae5142326b5p+0", "0x1.1e852e6951306p+1"]):
        v = float.fromhex(s)
        POINTS.append((fn, a, v, v * 2.0 ** -40))
        POINTS.append((fn, a, -v * 2.0 ** -45, v))
    # Cuts: the range of the sum (2^300, 2^-300, the smaller part 2^-400 or
    # zero), the route of ln S (S = 1/4), the axes and signed zeros.
    for x, y in ((2.0 ** 300, 3.0), (2.0 ** 300 * (1 + 2 ** -52), -3.0), (2.0 ** -300, 2.0 ** -301),
                 (-2.0 ** -300 * (1 - 2 ** -53), 2.0 ** -301), (1.5, 2.0 ** -400), (-1.5, -2.0 ** -400 * (1 - 2 ** -53)),
                 (0.3, 0.4), (0.3, math.nextafter(0.4, 1)), (-0.3, math.nextafter(0.4, 0)), (1e300, -1e300),
                 (-7.5, 0.0), (-7.5, -0.0), (7.5, 0.0), (7.5, -0.0), (0.0, 2.5), (-0.0, -2.5), (6.0, 8.0), (1.0, 1.0),
                 (-1.0, 1e-20), (1e-310, 4e-310), (-3e-320, 1.0), (1e308, 1e307), (2.0 ** -1074, -2.0 ** -1074)):
        POINTS.append((fn, a, x, y))

# The powers of a real base.
POWERS = [("Exp2", 0.0), ("Exp10", 0.0), ("Power", 3.0), ("Power", 0.5), ("Power", 7.25), ("Power", 1e-300)]
for fn, a in POWERS:
    lb = math.log({"Exp2": 2, "Exp10": 10}.get(fn, a))
    for _ in range(4):
        x = random.uniform(-30, 30) * 2.0 ** random.randint(-20, 4) / abs(lb)
        y = random.uniform(-30, 30) * 2.0 ** random.randint(-20, 20) / abs(lb)
        POINTS.append((fn, a, x, y))
    # Searched: the nearest of 1000 random points to a midpoint, ordinary
    # and with L y next to a multiple of pi/2 (a factor that cancels).
    for _ in range(2):
        pts = [(random.uniform(-20, 20) / abs(lb), random.uniform(-20, 20) / abs(lb)) for _ in range(1000)]
        POINTS.append((fn, a) + nearest_of(fn, a, pts))
        pts = []
        for _ in range(1000):
            k = random.randint(-20, 20)
            pts.append((random.uniform(-5, 5), (k * math.pi / 2 + random.uniform(-1, 1) * 2.0 ** -30) / lb))
        POINTS.append((fn, a) + nearest_of(fn, a, pts))
    # Cuts: |L x| = 708 and 800, the real and imaginary axes with signed
    # zeros, |L y| next to 2^32, results below the normal range.
    for ax in (708.0, 708.0 * (1 + 2.0 ** -40), 800.0, 700.0):
        for sx in (1, -1):
            POINTS.append((fn, a, sx * ax / lb, 0.75))
    for x, y in ((1.5, 0.0), (-1.5, -0.0), (0.0, 2.5), (-0.0, -2.5), (0.25, 2.0 ** 32 * 0.999 / abs(lb)),
                 (0.25, 2.0 ** 32 * 1.001 / abs(lb)), (-1030.0 / abs(lb), 0.5), (1e-300, 1e-300), (3.0, 5e-324)):
        POINTS.append((fn, a, x, y))

# The powers of a complex base: z^t and z^w. mpmath at 2000 bits for the
# points next to the negative axis (arg z = pi - y/|x|).
mp.mp.prec = 2000
CPOWERS = [("PowerZ", 1.7, 0.0), ("PowerZ", -0.5, 0.0), ("PowerZ", 40.25, 0.0), ("PowerZ", -300.5, 0.0),
           ("PowerZ", 3.0, 0.0), ("PowerZW", 0.75, -1.25), ("PowerZW", -2.5, 0.375), ("PowerZW", 0.0, 3.0)]
for fn, a, b in CPOWERS:
    add_ordinary(fn, a, b, 4, 8)
    # Searched: the nearest of 300 random points to a midpoint, in the
    # plane and with |z| next to 1 (a = t ln|z| small).
    add_searched(fn, a, b, 3, 300, 10)
    # Large |w ln z| (e^a at 2^+-1000), the range of the sums and of a
    # (708, 800), the axes with signed zeros and the points next to the
    # negative axis, where half-integer and integer exponents leave tiny
    # parts.
    scale = 700.0 / max(abs(a), abs(b), 1e-300)
    for x, y in ((math.exp(scale / 2) * 0.6, math.exp(scale / 2) * 0.8), (math.exp(-scale / 2) * 0.6, -math.exp(-scale / 2) * 0.8),
                 (-math.exp(scale * 1.1) if scale * 1.1 < 700 else -1e300, 0.5), (2.0 ** 300, 3.0), (2.0 ** -300, -(2.0 ** -301)),
                 (1.5, 2.0 ** -400), (-1.5, -(2.0 ** -400) * (1 - 2 ** -53)), (1e300, -1e300), (-7.5, 0.0),
                 (-7.5, -0.0), (2.5, 0.0), (2.5, -0.0), (0.0, 2.5), (-0.0, -2.5), (-4.0, 1e-300), (-4.0, -1e-20),
                 (-1e10, 1e-10), (0.6, 0.8), (1.0, 2.0 ** -30), (3e-310, 1.0)):
        POINTS.append((fn, a, x, y, b))

# ln z / ln b (LogZB, b = a + ib) and ln a / ln z (LogXZ). A numerator
# cancels for logarithms near orthogonal (|z| or |b| next to 1) or z next
# to a real power of b.
mp.mp.prec = 160
QUOTIENTS = [("LogZB", 3.0, 4.0), ("LogZB", -2.0, -0.0), ("LogZB", 0.6, 0.8), ("LogZB", 1 + 2.0 ** -40, 2.0 ** -60),
             ("LogZB", -0.5, 1e-3), ("LogXZ", 3.0, 0.0), ("LogXZ", 0.1, 0.0), ("LogXZ", 1 + 2.0 ** -45, 0.0)]
for fn, a, b in QUOTIENTS:
    add_ordinary(fn, a, b, 3, 20)
    add_searched(fn, a, b, 4, 1000, 20)
    # Both sides of the range of the sums, the axes with signed zeros, z
    # next to b and to a power of b, |z| next to 1 on and off the axes.
    for x, y in ((2.0 ** 300, 3.0), (2.0 ** 300 * (1 + 2 ** -52), -3.0), (2.0 ** -300, 2.0 ** -301),
                 (-2.0 ** -300 * (1 - 2 ** -53), 2.0 ** -301), (1.5, 2.0 ** -400), (-1.5, -2.0 ** -400 * (1 - 2 ** -53)),
                 (-7.5, 0.0), (-7.5, -0.0), (7.5, -0.0), (0.0, 2.5), (-0.0, -2.5), (1.0, 2.0 ** -30),
                 (1 + 2.0 ** -52, 0.0), (1 - 2.0 ** -53, -0.0), (-1.0, 1e-20), (math.cos(1.0), math.sin(1.0)),
                 (math.nextafter(a, 9), b), (a * a - b * b, 2 * a * b * (1 + 2.0 ** -50)), (0.6, -0.8)):
        POINTS.append((fn, a, x, y, b))
# Bases past the range of the sums and next to its edges.
for a, b in ((2.0 ** 300 * (1 + 2 ** -52), 1.0), (2.0 ** 300, 1.0), (3.0, 2.0 ** -400 * (1 - 2 ** -53)), (3.0, 2.0 ** -400)):
    POINTS.append(("LogZB", a, 0.75, -2.5, b))
# Two points of the speed benchmark's (b = 2.5 + 1.5i, |x|, |y| <= 5) with a
# part next to a midpoint, 2^-67.1 and 2^-64.5 of itself: the real part of
# the first and the imaginary part of the second leave the quotient's test.
for xh, yh in (("-0x1.a47f7692160aep+1", "-0x1.21ea1e4893538p+2"), ("-0x1.d2d28d0225d8dp+1", "0x1.0e7af21d60486p+1")):
    POINTS.append(("LogZB", 2.5, float.fromhex(xh), float.fromhex(yh), 1.5))

# Exact relations z^q = b^p with q Arg z = p Arg b: ln z / ln b = p/q, its
# imaginary part exactly zero (+0 off the axes), checked here in exact
# Gaussian arithmetic: z = b^2, b^3, b^-1, b^(1/2), b^(1/4), b^(3/2),
# b^(-4/3), past the range of the sums, and one whose extended-precision
# quotient left a residue of its rounding.
def gaussian_power(x, y, n):
    from fractions import Fraction
    base = (Fraction(x), Fraction(y))
    if n < 0:
        d = base[0] ** 2 + base[1] ** 2
        base, n = (base[0] / d, -base[1] / d), -n
    r = (Fraction(1), Fraction(0))
    for _ in range(n):
        r = (r[0] * base[0] - r[1] * base[1], r[0] * base[1] + r[1] * base[0])
    return r


RELATIONS = [((3.0, 4.0), (-7.0, 24.0), 2, 1), ((1.0, 1.0), (-2.0, 2.0), 3, 1), ((1.0, 1.0), (0.5, -0.5), -1, 1),
             ((-3.0, 4.0), (1.0, 2.0), 1, 2), ((-4.0, 0.0), (1.0, 1.0), 1, 4), ((3.0, 4.0), (2.0, 11.0), 3, 2),
             ((-2.0, 2.0), (-0.25, -0.0), -4, 3), ((2.0 ** 200, 2.0 ** 200), (0.0, 2.0 ** 401), 2, 1),
             ((0.75, -1.0), (-0.4375, -1.5), 2, 1), ((-3.0, -4.0), (1.0, -2.0), 1, 2)]
RELATION_ROWS = []
for (a, b), (x, y), p, q in RELATIONS:
    assert gaussian_power(x, y, q) == gaussian_power(a, b, p)
    assert abs(q * math.atan2(y, x) - p * math.atan2(b, a)) < 1e-9
    RELATION_ROWS.append(("LogZB", a, x, y, b))
# ln|z| = 0: the real part of the logarithms to a real base is +0.
for fn, a in (("Log2", 0.0), ("Log10", 0.0), ("LogN", 3.0), ("LogN", 0.5)):
    for x, y in ((0.0, 1.0), (-1.0, 0.0), (-0.0, -1.0), (-1.0, -0.0)):
        RELATION_ROWS.append((fn, a, x, y))

mp.mp.prec = 2000
print("// Generated by tests/math/data/complex_power_cases.py (mpmath at 2000 bits).")
for point in POINTS:
    add(*point)
for point in RELATION_ROWS:
    add(*point, exact_zero_im=True)


def hexf(v):
    return ("-Inf" if v < 0 else "Inf") if math.isinf(v) else float.hex(v)


for fn, a, b, x, y, re, im in ROWS:
    print("    {\"%s\", %s, %s, %s, %s, %s, %s}," % (fn, hexf(a), hexf(b), hexf(x), hexf(y), hexf(re), hexf(im)))
