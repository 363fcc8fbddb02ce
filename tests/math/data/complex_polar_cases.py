#!/usr/bin/python3
# Rows of test_Rodu387ComplexPolar.cpp: Norm x^2 + y^2, Expj (cos t, sin t),
# PolarToCart (r cos t, r sin t) and Pythag, the principal root of
# z1^2 + z2^2, each part correctly rounded to double (mpmath at 3000 bits; an
# exact zero is given as 0, its sign pinned among the special values).
# Besides ordinary points: sums and products searched next to a midpoint,
# overflow and subnormal results, huge angles, and for Pythag the
# cancellation of z2 next to +-i z1, exact midpoints (z1 = 3s, z2 = 4s with
# 5s of 54 bits) and real sums of squares.
import math
import random
import sys

import mpmath as mp

sys.path.insert(0, __file__.rsplit("/", 1)[0])
from complex_parts import closest_to_midpoint, hexf, rounded  # noqa: E402

mp.mp.prec = 3000
random.seed(41)
H = float.fromhex


def rnd_double(lo, hi):
    return random.uniform(lo, hi) * random.choice([-1.0, 1.0])


def norm(x, y):
    return rounded(mp.mpf(x) ** 2 + mp.mpf(y) ** 2)


def polar(r, t):
    return rounded(mp.mpf(r) * mp.cos(mp.mpf(t))), rounded(mp.mpf(r) * mp.sin(mp.mpf(t)))


def pythag(a, b, c, d):
    a, b, c, d = map(mp.mpf, (a, b, c, d))
    u = a * a - b * b + c * c - d * d
    v = 2 * (a * b + c * d)
    m = mp.sqrt(u * u + v * v)
    re = mp.sqrt((m + u) / 2)
    im = mp.sqrt((m - u) / 2)
    return rounded(re), rounded(-im if v < 0 else im)


rows = []
# Norm: ordinary, huge (overflow edge), tiny (subnormal results), near midpoints.
norm_args = [(rnd_double(0, 5), rnd_double(0, 5)) for _ in range(4)]
norm_args += [(H('0x1.6a09e667f3bccp+511'), H('0x1p+460')), (H('0x1p512'), 0.0), (H('0x1.6a09e667f3bcdp+511'), 1.0),
              (H('0x1.8p-537'), H('0x1.4p-538')), (3e-170, 4e-170), (H('0x1p-1074'), H('0x1p-1074')), (1e300, -1e300)]
for _ in range(4):
    x = random.uniform(1, 2)
    y0 = random.uniform(1, 2) * 2.0 ** -random.randint(10, 30)
    for y in closest_to_midpoint(lambda h: mp.mpf(x) ** 2 + (y0 + h) ** 2, y0):
        norm_args.append((x, y))
for x, y in norm_args:
    rows.append(("Norm", x, y, norm(x, y), 0.0))
# Expj and PolarToCart: ordinary, near the zeros of cos and sin, tiny and
# huge angles, scaled and subnormal products, near midpoints.
angles = [rnd_double(0, 7) for _ in range(4)] + [1.5707963267948966, 3.141592653589793, H('0x1p-26'), H('0x1.8p-27'),
                                                 1e-300, H('0x1p32'), 1e22, -H('0x1.fffffffffffffp+1023')]
for t in angles:
    c, s = polar(1.0, t)
    rows.append(("Expj", t, 0.0, c, s))
polar_args = [(rnd_double(0, 10), rnd_double(0, 7)) for _ in range(4)]
polar_args += [(1.7976931348623157e308, 0.5), (-1.7976931348623157e308, 1e-300), (H('0x1p-1000'), 1.0), (3e-310, -2.0),
               (H('0x1p-1074'), 1.0), (2.5, 1e22), (1e-5, H('0x1.921fb54442d18p+0')), (7.0, H('0x1p-1060'))]
for _ in range(4):
    r0, t = random.uniform(1, 2), rnd_double(0.1, 3)
    for r in closest_to_midpoint(lambda h: (r0 + h) * mp.cos(mp.mpf(t)), r0):
        polar_args.append((r, t))
    for r in closest_to_midpoint(lambda h: (r0 + h) * mp.sin(mp.mpf(t)), r0):
        polar_args.append((r, t))
for r, t in polar_args:
    re, im = polar(r, t)
    rows.append(("PolarToCart", r, t, re, im))

# Pythag.
prows = []
pargs = [tuple(rnd_double(0, 5) for _ in range(4)) for _ in range(5)]
pargs += [(1e200, 3e199, -2e200, 1e-100), (3e-200, 1e-210, H('0x1p-1070'), 2e-200), (1e300, 1e300, 1e300, -1e300),
          (H('0x1p-600'), H('0x1p-601'), H('0x1p-602'), H('0x1p-603'))]
# z2 next to +-i z1 (u and v cancel), down to a last-bit difference.
for k in (10, 30, 52):
    a, b = random.uniform(1, 2), random.uniform(0.5, 1)
    d = math.ulp(b) * 2 ** (52 - k) * random.randint(1, 7)
    pargs.append((a, b, -(b - d), a))
    pargs.append((a, -b, -(-b), -a * (1 + 2.0 ** -k)))
pargs.append((1.3, 0.7, -(0.7 - math.ulp(0.7)), 1.3))
pargs.append((H('0x1.9e3779b97f4a8p+0'), H('0x1.3c6ef372fe94fp-1'), -H('0x1.3c6ef372fe94ep-1'), H('0x1.9e3779b97f4a8p+0')))
pargs.append((H('0x1.6a09e667f3bcdp-1'), H('0x1.6a09e667f3bccp-1'), -H('0x1.6a09e667f3bcdp-1'), H('0x1.6a09e667f3bcdp-1')))
# exact midpoints: z1 = 3s, z2 = 4s, 5s needs 54 bits.
s1, s2 = float(2 ** 51 + 1), float(2 ** 51 + 7)
pargs += [(3 * s1, 3 * s2, 4 * s1, 4 * s2), (3 * s1, -3 * H('0x1p-5'), 4 * s1, -4 * H('0x1p-5')), (-3 * s1, 0.0, -4 * s1, 0.0)]
# real sums of squares (v = 0): the real hypot, an imaginary root, ab = -cd.
pargs += [(3.0, 0.0, 4.0, 0.0), (0.0, 3.0, 0.0, 4.0), (5.0, 0.0, 0.0, 3.0), (3.0, 0.0, 0.0, 5.0), (1.0, 2.0, 4.0, -0.5),
          (1.0, 2.0, 3.0, -H('0x1.5555555555555p-1'))]
# z2 = +-i z1 (1 + 2^-17): |w| near 2^-16 N, the sums' low parts far above
# an ulp of their heads; the roots' first-order steps miss by more than the
# absolute term allows (found by a search against the library).
pargs += [(H('0x1.694cead587782p-1'), H('0x1.401f41e3efac2p-1'), H('0x1.401f92a19e4cap-1'), -H('0x1.694d45f60542cp-1')),
          (H('0x1.eff4efe336d94p+1'), -H('0x1.73fc4c8d409dp+1'), H('0x1.73fc4c8d409dp+1'), H('0x1.eff60916f521ep+1'))]
for a, b, c, d in pargs:
    re, im = pythag(a, b, c, d)
    prows.append((a, b, c, d, re, im))

print("// Generated by tests/math/data/complex_polar_cases.py (mpmath at 3000 bits).")
print("const PartCase Cases[] = {")
for fn, x, y, re, im in rows:
    print(f'    {{"{fn}", {hexf(x)}, {hexf(y)}, {hexf(re)}, {hexf(im)}}},')
print("};")
print("const PythagCase PythagCases[] = {")
for a, b, c, d, re, im in prows:
    print(f"    {{{hexf(a)}, {hexf(b)}, {hexf(c)}, {hexf(d)}, {hexf(re)}, {hexf(im)}}},")
print("};")
