#!/usr/bin/python3
# numpy's element-wise functions on the arguments of bench/vecmath.cpp (made
# the same way), into a preallocated out=, best of 7, in ns per element, for
# the comparison with bench_vecmath. Run with the system Python (numpy 1.24,
# whose AVX-512 kernels run on this machine); pin it to one core with taskset.
import timeit

import numpy as np


def arguments(n, low, high):
    i = np.arange(n, dtype=np.int64)
    return low + (high - low) * ((i * 7919) % n).astype(np.float64) / n


for n in (1000, 100000, 10000000):
    cases = {
        "np.exp [-700, 700]": (np.exp, arguments(n, -700.0, 700.0)),
        "np.log [1e-300, 1e300]": (np.log, arguments(n, 1e-300, 1e300)),
        "np.sin [-100, 100]": (np.sin, arguments(n, -100.0, 100.0)),
        "x**1.7 [0.01, 100]": (lambda x, out: np.power(x, 1.7, out=out), arguments(n, 0.01, 100.0)),
    }
    number = max(1, 10**7 // n)
    for name, (f, x) in cases.items():
        y = np.empty_like(x)
        seconds = min(timeit.repeat(lambda: f(x, out=y), number=number, repeat=7)) / number / n
        print(f"{name:24s} n={n:<9d} {seconds * 1e9:6.3f} ns/element")
