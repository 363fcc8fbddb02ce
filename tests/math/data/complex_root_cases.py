#!/usr/bin/python3
# Rows of test_Rodu387ComplexRoot.cpp: IntPower(z, N) = z^N and Root(z, K, N),
# the K-th N-th root e^((ln z + 2 pi i K)/N) (below the real axis, -0
# included, the conjugate of the (-K)-th root of conj(z)), each part
# correctly rounded to double (mpmath at 3000 bits; an exact zero is given
# as 0 and its sign is checked among the special values). Besides ordinary
# points: exact midpoints of squares, the axes and diagonals (exact zero
# parts), points next to them (tiny parts), huge and negative N, large K,
# results that overflow or vanish below the subnormals (the zero's sign),
# N = +-1 past the range of the logarithm's sum, and points searched next to a
# midpoint.
import math
import random
import sys

import mpmath as mp

sys.path.insert(0, __file__.rsplit("/", 1)[0])
from complex_parts import hexf, midpoint_distance, rounded  # noqa: E402

mp.mp.prec = 3000
H = float.fromhex
random.seed(23)


def value(fn, x, y, n, k):
    lower = math.copysign(1.0, y) < 0
    z = mp.mpc(x, abs(y))
    if fn == "IntPower":
        r = z ** n if n >= 0 else 1 / z ** (-n)
    else:
        r = mp.exp((mp.log(z) + 2j * mp.pi * ((-k if lower else k) % abs(n))) / n)
    return mp.conj(r) if lower else r


def part(v, whole):
    return 0.0 if v == 0 or abs(v) < abs(whole) * mp.mpf(2) ** -2900 else rounded(v)


ROWS = []


def add(fn, x, y, n, k=0):
    r = value(fn, x, y, n, k)
    ROWS.append((fn, n, k, x, y, part(r.real, r), part(r.imag, r)))


def nearest(fn, pts):
    """The point whose part lies nearest a midpoint (mpmath at 200 bits)."""
    best = None
    with mp.workprec(200):
        for x, y, n, k in pts:
            r = value(fn, x, y, n, k)
            d = min(midpoint_distance(r.real), midpoint_distance(r.imag))
            if best is None or d < best[0]:
                best = (d, x, y, n, k)
    return best[1:]


def ordinary(spread=4):
    return (random.uniform(-3, 3) * 2.0 ** random.randint(-spread, spread),
            random.uniform(-3, 3) * 2.0 ** random.randint(-spread, spread))


for n in (2, 3, 5, -1, -3, 12, -25, 100, 1001, -4097):
    for _ in range(2):
        add("IntPower", *ordinary(), n)
for n in (2 ** 31 - 1, -(2 ** 31), 1234567):
    t = random.uniform(-math.pi, math.pi)
    add("IntPower", math.cos(t), math.sin(t), n)
# Exact midpoints: Re (2^53 + i(2^53 - d))^2 = d (2^54 - d).
for d in (1, 3, 5):
    add("IntPower", 2.0 ** 53, 2.0 ** 53 - d, 2)
# Axes and diagonals (exact zero parts), next to them (tiny parts).
for x, y in ((-2.5, 0.0), (-2.5, -0.0), (0.0, 3.0), (-0.0, -3.0), (1.5, 1.5), (-1.5, 1.5), (1.5, -1.5),
             (1.5, 1.5 * (1 + 2.0 ** -52)), (-2.5, 2.0 ** -60), (3.0, -(2.0 ** -900))):
    for n in (2, 3, 4, 6, 7, -2, -4, -5):
        add("IntPower", x, y, n)
# Overflow, the subnormals and parts that vanish (their signs).
for x, y, n in ((1e200, 1e-200, 2), (3.0, 4.0, 500), (-3.0, 4.0, -500), (2.0 ** -600, 1.5 * 2.0 ** -600, 2),
                (1e-160, 1e-170, 2), (-1e-170, 3e-180, 3), (-1e-170, -3e-180, 3), (0.6, -0.8 * (1 + 2.0 ** -50), -3000),
                (1e300, 1e300, -3), (-H("0x1.b52f7b03c94bcp-100"), H("0x1.b52f7b03c94bdp-100"), 11)):
    add("IntPower", x, y, n)
searched = [ordinary(2) + (random.choice((2, 3, 5, -2, 9)), 0) for _ in range(3000)]
add("IntPower", *nearest("IntPower", searched))

for n, k in ((2, 0), (2, 1), (3, 2), (5, -1), (-2, 0), (-7, 3), (12, 11), (3, 1000003), (7, 2 ** 31 - 1),
             (-6, -(2 ** 31)), (1000, 999)):
    for _ in range(2):
        add("Root", *ordinary(8), n, k)
# Exact parts on the axes and diagonals, signed zeros, N = +-1.
for x, y, n, k in ((-8.0, 0.0, 3, 0), (-8.0, 0.0, 3, 1), (-8.0, -0.0, 3, 1), (-8.0, 0.0, 3, 2), (0.0, 4.0, 2, 0),
                   (0.0, 2.0, 2, 1), (-0.0, -2.0, 2, 0), (16.0, -0.0, 4, 1), (16.0, 0.0, -4, 3), (2.0, 2.0, 2, 0),
                   (-3.5, 0.0, 1, 5), (-3.5, -0.0, -1, 0), (0.0, 2.5, -2, 1), (-2.0, 2.0, 3, 1)):
    add("Root", x, y, n, k)
# Next to the axes (tiny parts), |z| past the range of the sums, vanishing parts.
for x, y, n, k in ((-H("0x1.d9d75911ac978p+1"), -H("0x1.d9d75911ac978p-201"), 2, -7), (-4.0, 1e-300, 2, 0), (2.0 ** 1000, 3.0, -1, 0),
                   (-H("0x1.657225dd441c2p+952"), H("0x1.a581823c48p-9"), -1, -10), (2.0 ** -1000, -(2.0 ** -1050), 1, 0),
                   (H("0x1.31c9c98b27eb8p-645"), -H("0x1.d3bc4518a02bfp+534"), -7, 2), (2.0 ** 300, 3.0, 3, 1),
                   (2.0 ** -300, 2.0 ** -301, -3, 0), (1.5, 2.0 ** -400, 5, 4), (1e-310, 1.0, 3, 2), (1e300, 1e300, -1, 0)):
    add("Root", x, y, n, k)
for n in (2, 3, -3, 7):
    pts = [ordinary(3) + (n, random.randint(-abs(n), abs(n))) for _ in range(3000)]
    add("Root", *nearest("Root", pts))

# K at the edges of the reduction of K mod |N| without a division (K = +-|N|
# and just past them, above and below the real axis, where -K counts).
for x, y, n, k in ((1.25, 2.5, 3, 3), (1.25, -2.5, 3, 3), (-0.75, 1.5, 3, -3), (-0.75, -1.5, 3, -3), (2.5, 0.5, -4, 4),
                   (2.5, -0.5, -4, -5), (-1.5, -0.25, 5, 6), (0.5, 3.5, 5, -6)):
    add("Root", x, y, n, k)

print("// Generated by tests/math/data/complex_root_cases.py (mpmath at 3000 bits).")
for fn, n, k, x, y, re, im in ROWS:
    print("    {\"%s\", %d, %d, %s, %s, %s, %s}," % (fn, n, k, hexf(x), hexf(y), hexf(re), hexf(im)))

# Parts that vanish below the subnormals off the axes, smaller than the
# ball's radius at its first precisions (the whole value near 2^-1000): the
# sign of each exact part (Exp2 of z, PowerZ: z^t, Root: the K-th N-th root,
# IntPower: z^N), for the test of the signs.
print("// Vanished parts: the signs of the exact parts.")
for fn, x, y, t, k in (("Exp2", -1000.0, -(2.0 ** -150), 0.0, 0), ("PowerZ", -(2.0 ** -667), 2.0 ** -800, 1.5, 0),
                       ("Root", -H("0x1.657225dd441c2p+952"), H("0x1.a581823c48p-9"), -1.0, -10),
                       ("IntPower", -(2.0 ** -600), 2.0 ** -700, 2.0, 0)):
    z = mp.mpc(x, y)
    if fn == "Exp2":
        r = mp.exp(z * mp.log(2))
    elif fn == "PowerZ":
        r = mp.exp(t * mp.log(z))
    else:
        r = value(fn, x, y, int(t), k)
    print("    {\"%s\", %s, %d, %s, %s, %s, %s}," % (fn, hexf(t), k, hexf(x), hexf(y), hexf(rounded(r.real)),
                                                  hexf(rounded(r.imag))))
