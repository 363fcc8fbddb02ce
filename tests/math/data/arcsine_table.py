#!/usr/bin/python3
# The table of the scalar ArcSin and ArcCos (core/math/Rodu387Asin.cpp):
# asin z = z G(z^2) with G(v) = asin(sqrt v)/sqrt v = 2F1(1/2, 1/2; 3/2; v),
# which has only nonnegative Taylor coefficients at 0 and its singularity at 1.
# For c = i/128, i = 0..32, the coefficients of p_i(u) ~ G(c + u) on |u| <= U =
# 2^-8: g0 and g1 as Hi + Lo, g2 .. g7 as doubles (mpmath at 300 bits), the
# interpolant at the 8 Chebyshev nodes of [-U, U].
#
# On stderr, the largest over i of the error bound of the evaluation in
# Rodu387Asin.cpp relative to G (G >= 1, so absolute errors are relative):
# - approximation: the interpolation remainder max|G^(8)| / 8! * 2 (U/2)^8;
#   G^(8) is increasing on [0, 1) and |G^(8)(-v)| <= G^(8)(v), so the maximum
#   is at c + U;
# - rounding the coefficients: |g0 - g0h - g0l| + |g1 - g1h - g1l| U +
#   sum_j |gj - double(gj)| U^j;
# - evaluation, u = 2^-53 (first order, times 1 + 2^-50): x1 = g0l + g1l u,
#   a = u2 p0 + x1, b = u4 r + a, lo = b + m with m = t.Lo + s.Lo + vl slope
#   (|vl| <= u vh, slope = g1 + 2 g2 u), p0 = g2 + g3 u, p1 = g4 + g5 u,
#   p2 = g6 + g7 u, r = p1 + u2 p2, u2 = u^2, u4 = u2^2, each rounded: with
#   A0 = |g2| + |g3| U, A1, A2 alike and R1 = A1 + U^2 A2,
#   u [2 U^2 A0 (p0, u2) + 5 U^4 R1 (p1, p2, r, u4 and u2 in it) + |x1| + |a|
#   + |b| + |lo| + 3 |m|], |m| <= u (g0 + 2 g1 U + (c + U)(g1 + 2 g2 U)); the
#   left out vl (p'(vh) - slope): u (c + U) sum_(j >= 3) j |gj| U^(j - 1).
# Then the same bound times 2 asin z / (pi/2 - 2 asin z) where that exceeds 1,
# the relative error of the half-angle form asin x = pi/2 - 2 asin z.
import sys

import mpmath as mp

mp.mp.prec = 300
U = mp.mpf(2) ** -8
DEGREE = 7
N = DEGREE + 1
u = mp.mpf(2) ** -53


def G(v):
    return mp.hyp2f1(0.5, 0.5, 1.5, v)


def split(t):
    hi = float(t)
    return hi, float(t - mp.mpf(hi))


def coefficients(c):
    nodes = [U * mp.cos((2 * k + 1) * mp.pi / (2 * N)) for k in range(N)]
    a = mp.matrix([[x ** j for j in range(N)] for x in nodes])
    y = mp.matrix([G(c + x) for x in nodes])
    return list(mp.lu_solve(a, y))


def bound(c, g):
    approx = mp.diff(G, c + U, N) / mp.factorial(N) * 2 * (U / 2) ** N
    g0h, g0l = split(g[0])
    g1h, g1l = split(g[1])
    rep = abs(g[0] - g0h - g0l) + abs(g[1] - g1h - g1l) * U
    rep += sum(abs(g[j] - float(g[j])) * U ** j for j in range(2, N))
    a0 = abs(g[2]) + abs(g[3]) * U
    a1 = abs(g[4]) + abs(g[5]) * U
    a2 = abs(g[6]) + abs(g[7]) * U
    r1 = a1 + U ** 2 * a2
    m = u * (abs(g[0]) + 2 * abs(g[1]) * U + (c + U) * (abs(g[1]) + 2 * abs(g[2]) * U))
    x1 = (abs(g0l) + U * abs(g1l)) * (1 + 4 * u)
    a = (U * U * a0 + x1) * (1 + 4 * u)
    b = (U ** 4 * r1 + a) * (1 + 8 * u)
    lo = (b + m) * (1 + 8 * u)
    ev = u * (1 + mp.mpf(2) ** -50) * (2 * U * U * a0 + 5 * U ** 4 * r1 + x1 + a + b + lo + 3 * m)
    ev += u * (c + U) * sum(j * abs(g[j]) * U ** (j - 1) for j in range(3, N))
    return approx + rep + ev


worst = 0
worst_result = 0
for i in range(33):
    c = mp.mpf(i) / 128
    g = coefficients(c)
    b = bound(c, g)
    worst = max(worst, b)
    a = mp.asin(mp.sqrt(min(c + U, mp.mpf(0.25))))
    worst_result = max(worst_result, b * max(1, 2 * a / (mp.pi / 2 - 2 * a)))
    row = list(split(g[0])) + list(split(g[1])) + [float(x) for x in g[2:]]
    print("    {" + ", ".join(x.hex() for x in row) + "},")
print("largest relative error bound of G: 2^%.2f" % float(mp.log(worst, 2)), file=sys.stderr)
print("of pi/2 - 2 asin z: 2^%.2f" % float(mp.log(worst_result, 2)), file=sys.stderr)



# The plain-double first form of Rodu387Asin.cpp: t ~ G(c + u) - g0h as
#   t = u g1h + (u2 q + g0l), q = p0 + u2 (p1 + u2 p2),
# each step one rounding, g1l left out; then asin as A g0h (an exact product)
# + A t, or the half-angle forms with the big term zh t added last. Next to 0
# u = x^2 - c is rounded once (u U away from the exact one at most, which
# moves p by u U max|p'|). Its error relative to G (absolute, G >= 1), eG: the
# approximation and the rounded coefficients as above with |g1 - g1h| U in
# place of the g1l part; the roundings of p0, p1, p2, r, q, u2 (each below u
# times the term's size), of b and t (u times their sizes), and of u. T
# bounds |t|. With s the asin part (A G or 2 z G) and R the result, the error
# is below
#   s eG + u s T + 2^-100 R
# (u s T: the last rounding, of lo's big term; 2^-100 R covers the other
# roundings of lo, each below 2^-104 R: its sums of low parts, below 2^-51 R,
# z's error 2^-105, zl (G - (g0h + t)), the rounding of pi), and the rounding
# test adds u (|lo| + bound), |lo| <= s T + 2^-51 R.
# asin on |x| <= 1/2 takes a bound relative to |x| (the result at most
# G(c + U) |x|), acos there an absolute one (s at most the interval's largest,
# R at most 2 pi/3), and beyond 1/2 both a bound relative to zh. Printed: the
# least bound covering it all (the code takes one above it).
def fast_parts(c, g):
    approx = mp.diff(G, c + U, N) / mp.factorial(N) * 2 * (U / 2) ** N
    g0h, g0l = split(g[0])
    g1h = float(g[1])
    rep = abs(g[0] - g0h - g0l) + abs(g[1] - g1h) * U
    rep += sum(abs(g[j] - float(g[j])) * U ** j for j in range(2, N))
    a0 = abs(g[2]) + abs(g[3]) * U
    a1 = abs(g[4]) + abs(g[5]) * U
    a2 = abs(g[6]) + abs(g[7]) * U
    r1 = a1 + U ** 2 * a2
    q = a0 + U ** 2 * r1
    e = u * (1 + mp.mpf(2) ** -50)
    a = abs(g0l)
    b = U ** 2 * q + a
    t = U * abs(g1h) + b
    ev = e * (U ** 2 * (a0 + 2 * q) + U ** 4 * (a1 + 2 * r1 + 2 * a2 * U ** 2))
    ev += e * (a + b + t)
    left = e * U * sum(j * abs(g[j]) * U ** (j - 1) for j in range(1, N))
    return approx + rep + ev + left, t * (1 + 4 * u)


def least_bound(eg, t, s, res, relative):
    e = u * (1 + mp.mpf(2) ** -50)
    err = s * eg + e * s * t + mp.mpf(2) ** -100 * res
    test = e * (s * t + mp.mpf(2) ** -51 * res)
    # B |x| >= (err + test) + u B |x|, R <= relative |x| (s = R = 1 above)
    return (err + test) * relative / (1 - e)


forms = {}
for i in range(33):
    c = mp.mpf(i) / 128
    g = coefficients(c)
    eg, t = fast_parts(c, g)
    s = mp.asin(mp.sqrt(min(c + U, mp.mpf(0.25))))
    gmax = G(min(c + U, mp.mpf(0.25)))
    # the half-angle forms relative to zh (s <= 2 G z, z within 2^-52 of zh,
    # R <= pi and z >= 2^-27): the terms in R as below 2^-100 pi 2^27 z
    half = least_bound(eg, t, 1, 0, 2 * gmax) * (1 + mp.mpf(2) ** -52)
    half += (mp.mpf(2) ** -100 + u * mp.mpf(2) ** -50) * mp.pi * 2 ** 27 / (1 - u)
    for k, b in {"asin, |x| <= 1/2, relative to |x|": least_bound(eg, t, 1, 1, gmax),
                 "acos, |x| <= 1/2, absolute": least_bound(eg, t, s, 2 * mp.pi / 3, 1),
                 "|x| > 1/2, relative to zh": half}.items():
        forms[k] = max(forms.get(k, 0), b)
for k, b in forms.items():
    print("fast form, %s: 2^%.2f" % (k, float(mp.log(b, 2))), file=sys.stderr)


# The second table, for 1/2 < |x| <= sqrt(3)/2 (1/4 < x^2 <= 3/4), where the
# fast form evaluates asin x = x G(x^2) as next to 0 (no square root): c =
# i/512, i = 128..384, |u| <= 2^-10 (G's singularity at 1 is nearer, so the
# intervals are a quarter as wide), the same interpolant and coefficients
# (printed after the first table). Its bounds: asin relative to |x|, acos =
# pi/2 - asin x absolute (s at most pi/3, R at most 5 pi/6). Only the fast
# form reads it: the double-double form takes the half-angle form there.
print("second table", file=sys.stderr)
U = mp.mpf(2) ** -10
mid = {}
for i in range(128, 385):
    c = mp.mpf(i) / 512
    g = coefficients(c)
    eg, t = fast_parts(c, g)
    gmax = G(min(c + U, mp.mpf(0.75)))
    s = mp.asin(mp.sqrt(min(c + U, mp.mpf(0.75))))
    for k, b in {"asin, relative to |x|": least_bound(eg, t, 1, 1, gmax),
                 "acos, absolute": least_bound(eg, t, s, 5 * mp.pi / 6, 1)}.items():
        mid[k] = max(mid.get(k, 0), b)
    row = list(split(g[0])) + list(split(g[1])) + [float(x) for x in g[2:]]
    print("    {" + ", ".join(x.hex() for x in row) + "},")
for k, b in mid.items():
    print("fast form, 1/2 < |x| <= sqrt(3)/2, %s: 2^%.2f" % (k, float(mp.log(b, 2))), file=sys.stderr)
