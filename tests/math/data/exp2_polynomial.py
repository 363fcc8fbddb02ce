#!/usr/bin/python3
# The polynomial of Exp2's first form (core/math/Rodu387Exp.cpp): 2^t - 1 ~
# t (c1 + c2 t + c3 t^2 + c4 t^3 + c5 t^4) over |t| <= 2^-8, the second
# factor from mpmath's Chebyshev fit of (2^t - 1)/t. Prints the coefficients
# rounded to doubles (c1 first) and the largest absolute error of the
# rounded polynomial against 2^t - 1 on a fine grid (below 2^-65.6).
import mpmath as mp

mp.mp.prec = 200
h = mp.mpf(2) ** -8


def g(t):
    return mp.log(2) if t == 0 else (mp.power(2, t) - 1) / t


coeffs = mp.chebyfit(g, [-h, h], 5)
rounded = [mp.mpf(float(v)) for v in coeffs]  # t^4 first
worst = max(abs(k * h / 20000 * mp.polyval(rounded, k * h / 20000) - (mp.power(2, k * h / 20000) - 1))
            for k in range(-20000, 20001))
print(", ".join(float(v).hex() for v in rounded[::-1]))
print("max absolute error 2^%s" % mp.nstr(mp.log(worst, 2), 5))
