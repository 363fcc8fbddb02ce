#!/usr/bin/python3
"""Times scipy.sparse on the 2-D five-point Laplacian of an m x m grid: the
peer of the sparse operations benchmark (bench_sparseops). csc_matrix @ x,
A @ A and A + B (B = 2A), the product of two random n x n matrices with
about 10 entries per row, and scipy.io.mmread of the Laplacian of a 500 x 500
grid (1.25M entries, written as the library writes it); single thread, best
of several runs.
Usage: sparseops_scipy.py [m] [n] (default 1000 and 100000).
       sparseops_scipy.py --product laplacian|random REPS: builds the
       operands, runs their product once and then REPS times (best and
       median), and nothing else; counters of a run with REPS = 0 subtracted from one with REPS > 0
       (perf stat -e page-faults,task-clock, valgrind --tool=cachegrind) give
       the product's own cost."""
import os
import sys
import tempfile
import time

import numpy as np
import scipy.io
import scipy.sparse as sp


def laplacian(m):
    T = sp.diags([-1, 4, -1], [-1, 0, 1], shape=(m, m))
    I = sp.identity(m)
    E = sp.diags([-1, -1], [-1, 1], shape=(m, m))
    A = (sp.kron(I, T) + sp.kron(E, I)).tocsc()
    A.sort_indices()
    return A


def random_matrix(n, per_row, seed):
    rng = np.random.default_rng(seed)
    count = n * per_row
    rows = rng.integers(0, n, count)
    cols = rng.integers(0, n, count)
    return sp.csc_matrix((rng.random(count), (rows, cols)), shape=(n, n))


def timings(f, runs):
    times = []
    for _ in range(runs):
        start = time.perf_counter()
        f()
        times.append(time.perf_counter() - start)
    return sorted(t * 1e3 for t in times)


def best(f, runs):
    return timings(f, runs)[0]


def write_like_kelrune(name, A):
    """The coordinate text of the library's writer: two blanks between the
    numbers, shortest round-trip values."""
    C = A.tocoo()
    with open(name, "w") as f:
        f.write("%%MatrixMarket matrix coordinate real general \n%Created\n%Date\n")
        f.write(f"{A.shape[0]} {A.shape[1]} {A.nnz}\n")
        np.savetxt(f, np.column_stack([C.row + 1, C.col + 1, C.data]), fmt="%d  %d  %.17g")


if len(sys.argv) > 1 and sys.argv[1] == "--product":
    if sys.argv[2] == "laplacian":
        P = Q = laplacian(1000)
    else:
        P, Q = random_matrix(100000, 10, 1), random_matrix(100000, 10, 2)
    runs = int(sys.argv[3])
    P @ Q  # warm-up: the first product also pays for loading the code
    if runs > 0:
        times = timings(lambda: P @ Q, runs)
        print(f"{sys.argv[2]} product: best {times[0]:.1f} ms, median {times[len(times) // 2]:.1f} ms")
    sys.exit()

m = int(sys.argv[1]) if len(sys.argv) > 1 else 1000
n = int(sys.argv[2]) if len(sys.argv) > 2 else 100000
A = laplacian(m)
B = (2 * A).tocsc()
x = np.ones(m * m)
print(f"m={m} n={m*m} nnz={A.nnz} nnz(A A)={(A @ A).nnz}")
print(f"csc @ x : {best(lambda: A @ x, 50):.2f} ms")
print(f"csc @ csc: {best(lambda: A @ A, 5):.1f} ms")
print(f"csc @ csc, then sort_indices: {best(lambda: (A @ A).sort_indices(), 5):.1f} ms")
print(f"csc + csc: {best(lambda: A + B, 10):.1f} ms")

R1 = random_matrix(n, 10, 1)
R2 = random_matrix(n, 10, 2)
print(f"random n={n} nnz={R1.nnz} nnz(R1 R2)={(R1 @ R2).nnz}")
print(f"random csc @ csc: {best(lambda: R1 @ R2, 5):.1f} ms")

L = laplacian(500)
with tempfile.TemporaryDirectory() as folder:
    name = os.path.join(folder, "laplacian.mtx")
    write_like_kelrune(name, L)
    print(f"mmread of {L.nnz} entries: {best(lambda: scipy.io.mmread(name), 3):.0f} ms")
