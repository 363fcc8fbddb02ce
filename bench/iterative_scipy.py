#!/usr/bin/python3
"""Peers of the iterative sparse solvers, with scipy.sparse.linalg.

  iterative_scipy.py counts   iteration counts on the 30 x 30 grids of the
                              drivers' tests (900 unknowns, b = 1, relative
                              residual 1e-8) with the same ILU(0)/IC(0)
                              preconditioner as the drivers
  iterative_scipy.py [m]      time cg with the Jacobi preconditioner on the
                              2-D Laplacian of an m x m grid (default 1000:
                              10^6 unknowns) to 1e-8, the peer of
                              bench_iterative
"""
import sys
import time

import numpy as np
import scipy.sparse as sp
import scipy.sparse.linalg as spl


def five_point(m, west, east, south, north):
    T = sp.diags([west, 4, east], [-1, 0, 1], shape=(m, m))
    I = sp.identity(m)
    return (sp.kron(I, T) + sp.kron(sp.diags([south], [-1], shape=(m, m)), I)
            + sp.kron(sp.diags([north], [1], shape=(m, m)), I)).tocsr()


def ilu0(A):
    """ILU(0) on the pattern of A (IKJ form); returns the solve M^-1 r."""
    A = A.tocsr().sorted_indices()
    n = A.shape[0]
    ptr, col, val = A.indptr, A.indices, A.data.astype(float).copy()
    diag = np.array([ptr[i] + np.searchsorted(col[ptr[i]:ptr[i + 1]], i) for i in range(n)])
    for i in range(n):
        pos = {col[p]: p for p in range(ptr[i], ptr[i + 1])}
        for p in range(ptr[i], diag[i]):
            k = col[p]
            val[p] /= val[diag[k]]
            for q in range(diag[k] + 1, ptr[k + 1]):
                if col[q] in pos:
                    val[pos[col[q]]] -= val[p] * val[q]
    LU = sp.csr_matrix((val, col, ptr), shape=(n, n))
    L = sp.tril(LU, -1, format='csr') + sp.identity(n, format='csr')
    U = sp.triu(LU, 0, format='csr')

    def solve(r):
        y = spl.spsolve_triangular(L, r, lower=True)
        return spl.spsolve_triangular(U, y, lower=False)
    return spl.LinearOperator((n, n), matvec=solve)


def counting(method, A, b, M, **kw):
    count = [0]

    def callback(_):
        count[0] += 1
    x, info = method(A, b, M=M, callback=callback, **kw)
    res = np.linalg.norm(b - A @ x) / np.linalg.norm(b)
    return count[0], info, res


def counts():
    m = 30
    b = np.ones(m * m)
    spd = five_point(m, -1, -1, -1, -1)
    uns = five_point(m, -1.6, -0.4, -1.4, -0.6)
    Ms, Mu = ilu0(spd), ilu0(uns)
    print("cg + IC(0) on the Laplacian:", counting(spl.cg, spd, b, Ms, tol=1e-8))
    print("gmres(10) + ILU(0) on convection-diffusion:",
          counting(spl.gmres, uns, b, Mu, tol=1e-8, restart=10, callback_type='pr_norm'))
    print("bicgstab + ILU(0) on convection-diffusion:", counting(spl.bicgstab, uns, b, Mu, tol=1e-8))


def timing(m):
    A = five_point(m, -1, -1, -1, -1)
    b = np.ones(m * m)
    M = sp.diags(1 / A.diagonal())
    count = [0]

    def callback(_):
        count[0] += 1
    start = time.perf_counter()
    x, info = spl.cg(A, b, tol=1e-8, M=M, callback=callback, maxiter=100000)
    elapsed = time.perf_counter() - start
    res = np.linalg.norm(b - A @ x) / np.linalg.norm(b)
    print(f"cg + Jacobi m={m} n={m*m}: {count[0]} iterations, {elapsed:.3f} s, "
          f"{1e3 * elapsed / max(count[0], 1):.3f} ms/iteration, info {info}, residual {res:.2e}")
    y = np.empty_like(b)
    reps = 50
    start = time.perf_counter()
    for _ in range(reps):
        y = A @ b
    print(f"A @ x: {1e3 * (time.perf_counter() - start) / reps:.3f} ms")


if __name__ == "__main__":
    if len(sys.argv) > 1 and sys.argv[1] == "counts":
        counts()
    else:
        timing(int(sys.argv[1]) if len(sys.argv) > 1 else 1000)
