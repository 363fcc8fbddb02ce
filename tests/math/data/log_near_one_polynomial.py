#!/usr/bin/python3
# The polynomial of the logarithms' table-free form next to 1 (core/math/
# Rodu387Log.cpp): Q(r) ~ C (ln(1 + r) - r + r^2/2)/r^3 = C (1/3 - r/4 +
# r^2/5 - ...) over |r| <= 2^-5, C = 1, 1/ln2 or 1/ln10, degree 8, and for
# log2 over |r| <= 2^-4 as well, degree 10, from mpmath's Chebyshev fit.
# Prints the coefficients rounded to doubles (r^0 first) and the largest
# relative error |Q~/Q - 1| of the rounded polynomial on a fine grid (below
# 2^-53.4 over 2^-5, 2^-53.77 for the wider one).
import mpmath as mp

mp.mp.prec = 200


def q(r):
    return mp.mpf(1) / 3 if r == 0 else (mp.log1p(r) - r + r * r / 2) / r**3


for name, c, h, terms in (("e", mp.mpf(1), mp.mpf(2) ** -5, 9), ("2", 1 / mp.log(2), mp.mpf(2) ** -5, 9),
                          ("2 wide", 1 / mp.log(2), mp.mpf(2) ** -4, 11), ("10", 1 / mp.log(10), mp.mpf(2) ** -5, 9)):
    coeffs = mp.chebyfit(lambda r: c * q(r), [-h, h], terms)
    rounded = [mp.mpf(float(v)) for v in coeffs]  # the highest power first
    worst = max(abs(mp.polyval(rounded, h * k / 4000) / (c * q(h * k / 4000)) - 1) for k in range(-4000, 4001))
    print("base %s:" % name, ", ".join(float(v).hex() for v in rounded[::-1]))
    print("  max relative error 2^%s" % mp.nstr(mp.log(worst, 2), 5))
