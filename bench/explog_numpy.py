#!/usr/bin/python3
# numpy's complex powers on the data of bench/explog.cpp (made the same way),
# into a preallocated out=, best of 7, in ns per element, for the comparison
# with bench_explog. Run with the system Python (numpy 1.24); pin it to one
# core with taskset.
import timeit

import numpy as np


def bases(n):
    i = np.arange(n)
    return (0.5 + 0.001 * i) + 1j * (-1.0 + 0.002 * (i % 1000))


def exponents(n):
    i = np.arange(n) % 1000
    return (-4.0 + 0.008 * i) + 1j * (3.0 - 0.006 * i)


for n in (1000, 100000):
    z = bases(n)
    cases = {
        "z**(2.5-1.5j)": (lambda out: np.power(z, 2.5 - 1.5j, out=out)),
        "z**1.7": (lambda out: np.power(z, 1.7, out=out)),
        "z**w, w per element": (lambda out, w=exponents(n): np.power(z, w, out=out)),
        "np.cbrt has no complex form; z**(1/3)": (lambda out: np.power(z, 1.0 / 3.0, out=out)),
    }
    number = max(1, 10**6 // n)
    for name, f in cases.items():
        y = np.empty_like(z)
        seconds = min(timeit.repeat(lambda: f(y), number=number, repeat=7)) / number / n
        print(f"{name:40s} n={n:<7d} {seconds * 1e9:7.2f} ns/element")
