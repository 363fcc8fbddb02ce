#!/usr/bin/python3
"""Times scipy.sparse.linalg.spsolve (SuperLU) on the 2-D five-point Laplacian
of an m x m grid with a right-hand side of ones: the peer of the sparse solve
benchmark (bench_sparsesolve). Usage: sparsesolve_scipy.py [m] (default 1000)."""
import sys
import time

import numpy as np
import scipy.sparse as sp
import scipy.sparse.linalg as spl

m = int(sys.argv[1]) if len(sys.argv) > 1 else 1000
T = sp.diags([-1, 4, -1], [-1, 0, 1], shape=(m, m))
I = sp.identity(m)
E = sp.diags([-1, -1], [-1, 1], shape=(m, m))
A = (sp.kron(I, T) + sp.kron(E, I)).tocsc()
b = np.ones(m * m)
start = time.perf_counter()
x = spl.spsolve(A, b)
elapsed = time.perf_counter() - start
print(f"spsolve m={m} n={m*m}: {elapsed:.3f} s, residual {np.abs(A @ x - b).max():.2e}")
