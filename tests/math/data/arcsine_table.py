#!/usr/bin/python3
# The table of the scalar ArcSin and ArcCos (core/math/Rodu387Asin.cpp): for
# c = i/256, i = 0..128, the coefficients of p_i(h) ~ asin(c + h) on
# |h| <= H = 2^-9: c0 and c1 as Hi + Lo, c2 .. c7 as doubles (mpmath at 300
# bits). p_0 is the odd Taylor polynomial h + h^3/6 + 3 h^5/40 + 5 h^7/112;
# the others interpolate asin(c + h) at the 8 Chebyshev nodes of [-H, H].
#
# On stderr, the largest over i of the error bound of the evaluation in
# Rodu387Asin.cpp relative to asin on the interval (|h| <= H, 0 <= c + h):
# - approximation: the interpolation remainder max|f^(8)| / 8! * 2 (H/2)^8,
#   f^(8) = asin^(8) increasing on [0, 1) (all Taylor coefficients of asin at
#   0 are >= 0), so its maximum is at c + H; for p_0 the first term left
#   out, 35/1152 h^9, with the next ones below 2^-16 of it;
# - rounding the coefficients: |c0 - c0h - c0l| + |c1 - c1h - c1l| H +
#   sum_j |cj - double(cj)| H^j;
# - evaluation: u = 2^-53; q by Horner (one rounding per step):
#   u (1 + 2^-50) sum_j (j - 1) |cj| H^(j - 2), times H^2; w = c1l + h q and
#   lo = h w + m: u |w| H + u |lo|; m = c0l + t.Lo + s.Lo + zl d1, its
#   roundings below 6 u^2 (c0 + c1 H); the left out zl (p'(zh) - d1) with
#   |zl| <= u zh <= u asin(zh): u sum_(j >= 3) j |cj| H^(j - 1) of the result.
# Then the same bound times 2 asin z / (pi/2 - 2 asin z) where that exceeds 1,
# the relative error of the half-angle form.
import sys

import mpmath as mp

mp.mp.prec = 300
H = mp.mpf(2) ** -9
DEGREE = 7
N = DEGREE + 1
u = mp.mpf(2) ** -53


def split(t):
    hi = float(t)
    return hi, float(t - mp.mpf(hi))


def interpolate(c):
    nodes = [H * mp.cos((2 * k + 1) * mp.pi / (2 * N)) for k in range(N)]
    a = mp.matrix([[x ** j for j in range(N)] for x in nodes])
    y = mp.matrix([mp.asin(c + x) for x in nodes])
    return list(mp.lu_solve(a, y))


def coefficients(i):
    if i == 0:
        return [mp.mpf(0), mp.mpf(1), mp.mpf(0), mp.mpf(1) / 6, mp.mpf(0), mp.mpf(3) / 40, mp.mpf(0), mp.mpf(5) / 112]
    return interpolate(mp.mpf(i) / 256)


def bound(i, cs):
    c = mp.mpf(i) / 256
    if i == 0:
        approx_rel = mp.mpf(35) / 1152 * H ** 8 * (1 + mp.mpf(2) ** -16)
        low = None
    else:
        approx = mp.diff(mp.asin, c + H, N) / mp.factorial(N) * 2 * (H / 2) ** N
        low = mp.asin(c - H)
    c0h, c0l = split(cs[0])
    c1h, c1l = split(cs[1])
    rep = abs(cs[0] - c0h - c0l) + abs(cs[1] - c1h - c1l) * H
    rep += sum(abs(cs[j] - float(cs[j])) * H ** j for j in range(2, N))
    q = sum(abs(cs[j]) * H ** (j - 2) for j in range(2, N))
    eq = u * (1 + mp.mpf(2) ** -50) * sum((j - 1) * abs(cs[j]) * H ** (j - 2) for j in range(2, N))
    w = abs(c1l) + H * (q + eq)
    lo = H * w + 4 * u * (abs(cs[0]) + abs(cs[1]) * H)
    ev = H * H * eq + u * w * H + u * lo + 6 * u * u * (abs(cs[0]) + abs(cs[1]) * H)
    # |zl| <= u zh <= u asin(zh): relative to the result directly
    zl = u * sum(j * abs(cs[j]) * H ** (j - 1) for j in range(3, N))
    if i == 0:
        # relative to asin h >= h; every term above scales with h (c0 = 0),
        # so take it at h = H and divide by H
        return approx_rel + (rep + ev) / H + zl
    return (approx + rep + ev) / low + zl


worst = 0
worst_result = 0
for i in range(129):
    cs = coefficients(i)
    b = bound(i, cs)
    worst = max(worst, b)
    # asin x = pi/2 - 2 asin z magnifies the relative error most
    a = mp.asin(min(mp.mpf(i) / 256 + H, mp.mpf(0.5)))
    worst_result = max(worst_result, b * max(1, 2 * a / (mp.pi / 2 - 2 * a)))
    row = list(split(cs[0])) + list(split(cs[1])) + [float(x) for x in cs[2:]]
    print("    {" + ", ".join(x.hex() for x in row) + "},")
print("largest relative error bound: 2^%.2f" % float(mp.log(worst, 2)), file=sys.stderr)
print("of pi/2 - 2 asin z: 2^%.2f" % float(mp.log(worst_result, 2)), file=sys.stderr)
