#!/usr/bin/python3
# Prints the rows of LeanArgCases in test_BesselGamma.cpp: arg(X + iY) from
# mpmath (300 bits, confirmed at 600) as double-doubles, where the quick
# argument's reduced tangent is largest (|Y/X| just off (k + 1/2)/64), on
# both sides of the octant's edge |Y| = |X|, in every quadrant, on the axes
# (a zero Y of either sign), at the ends of the moduli it serves (2^-200,
# 2^20) and with a subnormal Y. Run with the system Python from this folder.
import math

import mpmath as mp


def cases():
    for k in (0, 31, 63):
        r = (k + 0.5) / 64
        yield 1.0, r * (1 - 2.0 ** -40)
        yield -3.0 * 2.0 ** -200, 3.0 * r * (1 + 2.0 ** -40) * 2.0 ** -200
        yield 5.0 * r * 2.0 ** 18, -5.0 * 2.0 ** 18
        yield -0.7 * r, -0.7
    yield 1.0, 1.0
    yield 1.0, 1.0 + 2.0 ** -52
    yield -(1.0 + 2.0 ** -52), 1.0
    yield 0.3, 0.3 * (1 - 2.0 ** -30)
    yield -2.0, 0.0
    yield -2.0, -0.0
    yield 2.0, -0.0
    yield -0.0, 0.5
    yield 0.0, -0.5
    yield 1.0, 5e-320
    yield 0.6, -0.8


# mpmath has no signed zeros: a Y of -0 is the lower side, as atan2 takes it.
def atan2(y, x):
    value = mp.atan2(mp.mpf(y), mp.mpf(x))
    return -value if y == 0 and math.copysign(1.0, y) < 0 else value


def dd(v):
    hi = float(v)
    return hi, float(v - hi)


def main():
    for x, y in cases():
        with mp.workprec(300):
            value = dd(atan2(y, x))
        with mp.workprec(600):
            assert dd(atan2(y, x)) == value
        if value[0] == 0.0 and math.copysign(1.0, y) < 0:
            value = (-0.0, -0.0)
        print("    {%r, %r, %r, %r}," % (x, y, value[0], value[1]))


if __name__ == "__main__":
    main()
