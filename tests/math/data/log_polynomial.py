#!/usr/bin/python3
# The polynomial of the logarithms' plain double form (core/math/detail/
# LogKernel.h): p(r) ~ (ln(1 + r) - r + r^2/2)/r^3 = 1/3 - r/4 + r^2/5 - ...
# kept to r^4, the term -r^5/8 economized over |r| <= h = 2^-8 (r^5 replaced
# by r^5 - h^5 T5(r/h)/16, which moves 5/4 h^2 of it to r^3 and -5/16 h^4 to
# r; its error is at most h^5/128 = 2^-47). Prints the coefficients for ln
# and scaled by 1/ln2 for log2, and the largest |p - (ln(1 + r) - r +
# r^2/2)/r^3| on a fine grid (2^-46.9, with the terms from r^6 on) and that
# times |r| (the error relative to r^2).
import mpmath as mp

mp.mp.prec = 400
h = mp.mpf(2) ** -8
a = [mp.mpf(1) / 3, -mp.mpf(1) / 4, mp.mpf(1) / 5, -mp.mpf(1) / 6, mp.mpf(1) / 7]
a[3] += -mp.mpf(1) / 8 * mp.mpf(5) / 4 * h**2
a[1] -= -mp.mpf(1) / 8 * mp.mpf(5) / 16 * h**4
print("ln:  ", ", ".join(float(c).hex() for c in a))
print("log2:", ", ".join(float(c / mp.log(2)).hex() for c in a), " r^2:", float(-1 / (2 * mp.log(2))).hex())
worst = worst_r = mp.mpf(0)
for k in range(-4000, 4001):
    r = h * k / 4000
    if r == 0:
        continue
    e = abs(mp.polyval(a[::-1], r) - (mp.log(1 + r) - r + r * r / 2) / r**3)
    worst, worst_r = max(worst, e), max(worst_r, e * abs(r))
print("max error 2^%s, times |r| 2^%s" % (mp.nstr(mp.log(worst, 2), 5), mp.nstr(mp.log(worst_r, 2), 5)))
