#!/usr/bin/python3
"""Times scipy.linalg.expm, sqrtm and logm on general n x n matrices with
entries uniform in [-1, 1]: the peer of bench_matfunctions. Best of several
runs, milliseconds. Run with the same OPENBLAS_NUM_THREADS as the benchmark.
Usage: matfunctions_scipy.py"""
import time

import numpy as np
import scipy.linalg as sl


def best(f, runs):
    times = []
    for _ in range(runs):
        start = time.perf_counter()
        f()
        times.append(time.perf_counter() - start)
    return min(times) * 1e3


rng = np.random.default_rng(5)
CASES = (
    ("expm", sl.expm, (500,)),
    ("sqrtm", sl.sqrtm, (200, 500)),
    ("logm", lambda a: sl.logm(a, disp=False), (200,)),
)
for name, f, sizes in CASES:
    for n in sizes:
        a = rng.uniform(-1, 1, (n, n))
        print(f"{name} {n}: {best(lambda: f(a), 5):.1f} ms")
