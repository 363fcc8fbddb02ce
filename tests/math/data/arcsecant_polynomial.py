#!/usr/bin/python3
# The polynomial of ArcSec's and ArcCsc's odd series of 1/x from |x| = 8 on
# (core/math/Rodu387Reciprocal.cpp): asin t = t (1 + u F(u)), u = t^2,
# F(u) = (asin(sqrt u)/sqrt u - 1)/u ~ c1 + c2 u + ... + c7 u^6 over
# 0 <= u <= 2^-6, from mpmath's Chebyshev fit. Prints the coefficients
# rounded to doubles (c1 first) and the largest absolute error of the
# rounded polynomial against F on a fine grid (2^-56.47, most of it
# c1's own rounding: |1/6 - c1| = 2^-56.6).
import mpmath as mp

mp.mp.prec = 200
h = mp.mpf(2) ** -6


def f(u):
    if u == 0:
        return mp.mpf(1) / 6
    s = mp.sqrt(u)
    return (mp.asin(s) / s - 1) / u


coeffs = mp.chebyfit(f, [0, h], 7)
rounded = [mp.mpf(float(v)) for v in coeffs]  # u^6 first
worst = max(abs(mp.polyval(rounded, k * h / 20000) - f(k * h / 20000)) for k in range(0, 20001))
print(", ".join(float(v).hex() for v in rounded[::-1]))
print("max absolute error 2^%s" % mp.nstr(mp.log(worst, 2), 5))
