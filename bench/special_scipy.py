#!/usr/bin/python3
# scipy.special (AMOS) per call on the grid of bench/special.cpp, for the
# comparison with bench_special. Run with the system Python (python3-scipy).
import timeit

import numpy as np
import scipy.special as sp

z = np.array([complex(-20 + 40 * i / 29, -20 + 40 * j / 29) for i in range(30) for j in range(30)])
calls = {
    "jv(1.3, z)": lambda: sp.jv(1.3, z),
    "kv(1.3, z)": lambda: sp.kv(1.3, z),
    "kv(1, z)": lambda: sp.kv(1.0, z),
    "yv(0, z)": lambda: sp.yv(0.0, z),
    "airy(z) (Ai, Ai', Bi, Bi')": lambda: sp.airy(z),
    "jv(50, z)": lambda: sp.jv(50.0, z),
}
for name, call in calls.items():
    seconds = min(timeit.repeat(call, number=20, repeat=5)) / 20 / len(z)
    print(f"{name:28s} {seconds * 1e9:8.0f} ns per call")
