#!/usr/bin/python3
# Prints the table of native/mathext/detail/BesselSeriesFactor.cpp's
# 1/Gamma(1 + f), 0 <= f <= 1: on each of 64 cells of width 1/64 the Taylor
# coefficients at the cell's centre c = (j + 1/2)/64 (mpmath, 60 digits),
# those of d^0, d^1 and d^2 as double-doubles, those of d^3 ... d^9 as
# doubles; and the sizes the table's error bound rests on: the largest
# |C_k| h^k (h = 2^-7 (1 + 2^-50)) over the cells for k = 3 ... 12. Run with
# the system Python.
import mpmath as mp

CELLS = 64
HEAD = 3
TERMS = 10


def dd(x):
    hi = float(x)
    return hi, float(x - hi)


def main():
    mp.mp.dps = 60
    h = mp.mpf(2) ** -7 * (1 + mp.mpf(2) ** -50)
    largest = [mp.mpf(0)] * 13
    rows = []
    for j in range(CELLS):
        c = mp.mpf(2 * j + 1) / (2 * CELLS)
        coefficients = mp.taylor(lambda x: mp.rgamma(1 + x), c, 12)
        for k in range(3, 13):
            largest[k] = max(largest[k], abs(coefficients[k]) * h ** k)
        head = ", ".join("{%r, %r}" % dd(coefficients[k]) for k in range(HEAD))
        tail = ", ".join(repr(float(coefficients[k])) for k in range(HEAD, TERMS))
        rows.append("    {{%s}, {%s}}," % (head, tail))
    print("\n".join(rows))
    for k in range(3, 13):
        print("// k = %d: max |C_k| h^k = 2^%.2f" % (k, float(mp.log(largest[k], 2))))
    tail_sum = max(sum(abs(mp.taylor(lambda x: mp.rgamma(1 + x), mp.mpf(2 * j + 1) / (2 * CELLS), 9)[k]) *
                       h ** (k - 3) for k in range(3, TERMS)) for j in range(CELLS))
    print("// max sum_(k=3..9) |C_k| h^(k-3) = 2^%.2f" % float(mp.log(tail_sum, 2)))
    low = min(mp.rgamma(1 + mp.mpf(i) / 1000) for i in range(1001))
    print("// min 1/Gamma(1 + f) on [0, 1] about %.4f" % float(low))


if __name__ == "__main__":
    main()
