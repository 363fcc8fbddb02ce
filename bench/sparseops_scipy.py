#!/usr/bin/python3
"""Times scipy.sparse on the 2-D five-point Laplacian of an m x m grid: the
peer of the sparse operations benchmark (bench_sparseops). csc_matrix @ x,
A @ A and A + B (B = 2A), single thread, best of several runs.
Usage: sparseops_scipy.py [m] (default 1000)."""
import sys
import time

import numpy as np
import scipy.sparse as sp

m = int(sys.argv[1]) if len(sys.argv) > 1 else 1000
T = sp.diags([-1, 4, -1], [-1, 0, 1], shape=(m, m))
I = sp.identity(m)
E = sp.diags([-1, -1], [-1, 1], shape=(m, m))
A = (sp.kron(I, T) + sp.kron(E, I)).tocsc()
A.sort_indices()
B = (2 * A).tocsc()
x = np.ones(m * m)


def best(f, runs):
    times = []
    for _ in range(runs):
        start = time.perf_counter()
        f()
        times.append(time.perf_counter() - start)
    return min(times) * 1e3


print(f"m={m} n={m*m} nnz={A.nnz}")
print(f"csc @ x : {best(lambda: A @ x, 50):.2f} ms")
print(f"csc @ csc: {best(lambda: A @ A, 5):.1f} ms")
print(f"csc + csc: {best(lambda: A + B, 10):.1f} ms")
