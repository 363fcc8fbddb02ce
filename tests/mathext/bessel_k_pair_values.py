#!/usr/bin/python3
# K_nu at w and at -w (the negative real axis taken from its upper side) for
# test_BesselFast.cpp's KAsymptoticPair test (the expansion's terms past
# 2^-50 of the sum in doubles): 60 digits, confirmed at 80, as
# double-doubles. Run with the system Python (mpmath).
import mpmath


def dd(x):
    hi = float(x)
    return hi, float(x - mpmath.mpf(hi))


def k(nu, w, dps):
    with mpmath.workdps(dps):
        return mpmath.besselk(nu, w)


# The last four sum most of their terms in doubles: many terms at |w| near
# 25, terms that first rise (nu = 50 at |w| = 200).
CASES = [((20.5, 3.0), 1.3), ((0.5, -25.0), 0.0), ((22.0, 0.0), 2.0), ((300.0, -400.0), 10.0), ((0.0, 40.0), 7.5),
         ((24.0, 1.0), 3.5), ((0.0, 27.0), 0.0), ((30.0, -30.0), 2.0), ((200.0, 5.0), 50.0)]
for (x, y), nu in CASES:
    row = []
    for w in (mpmath.mpc(x, y), mpmath.mpc(-x, -y if y != 0 else 0.0)):
        value = k(nu, w, 60)
        check = k(nu, w, 80)
        with mpmath.workdps(80):
            assert abs(value - check) <= abs(check) * mpmath.mpf(10) ** -55
        with mpmath.workdps(60):
            re, im = dd(value.real), dd(value.imag)
        row.append("{{%r, %r}, {%r, %r}}" % (re[0], re[1], im[0], im[1]))
    print("        {{%r, %r}, %r, %s, %s}," % (x, y, nu, row[0], row[1]))
