#!/usr/bin/python3
# Prints the rows of LeanLogCases in test_BesselGamma.cpp: log S for
# double-double S = Hi + Lo from mpmath (300 bits, confirmed at 600) as
# double-doubles, at the edges of the quick logarithm's cells (the leading
# part's mantissa at and just below 1 + j/128 and just below 1 + (j + 1)/128,
# where the reduced argument is largest), next to 1 from either side, at the
# ends of its range 2^-1000 and 2^1000, and with low parts of either sign.
import mpmath as mp

ULP = 2.0 ** -52


def cases():
    yield 1.0, 0.0
    yield 1.0 - ULP / 2, 0.0
    yield 1.0 + ULP, -ULP * 2.0 ** -54
    for j in (1, 64, 127):
        edge = 1.0 + j / 128
        yield edge * 2.0 ** -300, 0.0
        yield (edge - ULP) * 2.0 ** 37, 0.0
        yield (edge + 1 / 128 - ULP) * 2.0 ** -21, 0.0
    yield (2.0 - ULP) * 2.0 ** -999, -(2.0 ** -1053)
    yield 1.5 * 2.0 ** -1000, 0.0
    yield (2.0 - ULP) * 2.0 ** 999, ULP * 2.0 ** 944
    yield 1.0078125 * 2.0 ** -10, -(2.0 ** -66)
    yield 0.25e-6, 1.3e-24


def dd(v):
    hi = float(v)
    return hi, float(v - hi)


def main():
    for hi, lo in cases():
        with mp.workprec(300):
            value = dd(mp.log(mp.mpf(hi) + mp.mpf(lo)))
        with mp.workprec(600):
            assert dd(mp.log(mp.mpf(hi) + mp.mpf(lo))) == value
        print("    {%r, %r, %r, %r}," % (hi, lo, value[0], value[1]))


if __name__ == "__main__":
    main()
