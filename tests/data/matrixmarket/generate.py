#!/usr/bin/python3
"""Matrix Market interoperability data for the sparse and dense exchange tests.

Run by hand (needs python3-scipy), never by the test suite:

    /usr/bin/python3 tests/data/matrixmarket/generate.py

1. Writes scipy_*.mtx with scipy.io.mmwrite; tests/sparse/test_SparseMatrixMarket.cpp
   reads them and compares with the same matrices written out there.
2. Reads kelrune_*.mtx (written by the library's own Matrix Market writers; the
   C++ tests check that the writers still produce exactly these files, date line
   aside) with scipy.io.mmread and checks them against the matrices they were
   written from. A mismatch fails the script.
"""
import os
import sys

import numpy as np
import scipy.io
import scipy.sparse as sp

HERE = os.path.dirname(os.path.abspath(__file__))


def path(name):
    return os.path.join(HERE, name)


def coo(rows, cols, entries, shape, dtype=float):
    data = np.array([v for (_, _, v) in entries], dtype=dtype)
    return sp.coo_matrix((data, ([r for (r, _, _) in entries], [c for (_, c, _) in entries])), shape=shape)


# ---- Files written by scipy ------------------------------------------------------------------

SCIPY_FILES = {
    # general real: the values need all 17 digits to come back
    "scipy_general_real.mtx": (coo(None, None, [(0, 0, 0.1), (3, 0, -1.0 / 3), (1, 2, 1e-300),
                                                 (2, 1, 2.5e300), (3, 2, np.pi)], (4, 3)), {}),
    "scipy_symmetric_real.mtx": (coo(None, None, [(0, 0, 2.0), (1, 0, -0.75), (0, 1, -0.75),
                                                   (2, 1, 1.0 / 7), (1, 2, 1.0 / 7), (2, 2, 5.0)], (3, 3)),
                                 {"symmetry": "symmetric"}),
    "scipy_skew_real.mtx": (coo(None, None, [(1, 0, 3.0), (0, 1, -3.0), (2, 0, -0.5), (0, 2, 0.5)], (3, 3)),
                            {"symmetry": "skew-symmetric"}),
    "scipy_hermitian_complex.mtx": (coo(None, None, [(0, 0, 1.0 + 0j), (1, 0, 2.0 - 1.5j), (0, 1, 2.0 + 1.5j),
                                                      (2, 1, -0.1 + 0.2j), (1, 2, -0.1 - 0.2j), (2, 2, 3.0 + 0j)],
                                        (3, 3), dtype=complex), {"symmetry": "hermitian"}),
    "scipy_general_complex.mtx": (coo(None, None, [(0, 1, 1.0 / 3 - 2j), (1, 0, -1e-310 + 0.5j)], (2, 2),
                                      dtype=complex), {}),
    "scipy_pattern.mtx": (coo(None, None, [(0, 1, 1.0), (2, 3, 1.0), (1, 0, 1.0)], (3, 4)), {"field": "pattern"}),
    "scipy_integer.mtx": (coo(None, None, [(0, 0, 7), (1, 2, -12), (0, 2, 123456789)], (2, 3), dtype=np.int64),
                          {"field": "integer"}),
    "scipy_empty.mtx": (sp.coo_matrix((3, 2)), {}),
    "scipy_array_real.mtx": (np.array([[1.5, 0.0, -2.0], [0.1, 1e-20, 3.0]]), {}),
    "scipy_array_symmetric.mtx": (np.array([[4.0, 1.0, 0.5], [1.0, 3.0, -1.0], [0.5, -1.0, 2.0]]),
                                  {"symmetry": "symmetric"}),
    "scipy_array_hermitian.mtx": (np.array([[2.0 + 0j, 1.0 - 1j], [1.0 + 1j, 3.0 + 0j]]), {"symmetry": "hermitian"}),
}


def write_scipy_files():
    for name, (matrix, options) in SCIPY_FILES.items():
        # 17 significant digits: what it takes for every double to read back the same
        scipy.io.mmwrite(path(name), matrix, precision=17, **options)
        # mmwrite may add a second extension; keep the name we asked for
        back = scipy.io.mmread(path(name))
        dense = back.toarray() if sp.issparse(back) else back
        want = matrix.toarray() if sp.issparse(matrix) else matrix
        if not np.array_equal(dense, want):
            sys.exit(f"{name}: scipy does not read its own file back")


# ---- Files written by the library --------------------------------------------------------------

KELRUNE_FILES = {
    "kelrune_coordinate_real.mtx": np.array([[4, 0, 0, 1e300], [0, 0.1, 0, 0], [-1.5, 0, 0, 1.0 / 3]]),
    "kelrune_coordinate_complex.mtx": np.array([[1 + 2j, 0, 0], [0, -3j, -0.5 + 1e-300j]]),
    "kelrune_array_real.mtx": np.array([[1, 0.1, -2], [3.5, 0, 1e-5]]),
    "kelrune_array_complex.mtx": np.array([[1 - 1j, 2.25], [0.3j, -4 + 5e-310j]]),
}


def check_kelrune_files():
    for name, want in KELRUNE_FILES.items():
        got = scipy.io.mmread(path(name))
        got = got.toarray() if sp.issparse(got) else got
        if got.shape != want.shape or not np.array_equal(got, want):
            sys.exit(f"{name}: scipy.io.mmread reads\n{got}\nnot\n{want}")
        print(f"{name}: read by scipy.io.mmread as written")


if __name__ == "__main__":
    write_scipy_files()
    check_kelrune_files()
