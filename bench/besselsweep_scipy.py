#!/usr/bin/python3
# scipy.special (AMOS) on the points of bench/besselsweep.cpp (the same
# generator and seeds), for the comparison with bench_besselsweep: per
# function the median microseconds per call (each point timed as an array of
# Repeats copies of itself, the best of three), per region the mean per call
# over every function's points in the cell. Airy's four values come from one
# call (airy, airye) and are counted as one call for each of Ai, Ai', Bi, Bi'.
# Run with the system Python (python3-scipy).
import math
import timeit

import numpy as np
import scipy.special as sp

POINTS = 1500
REPEATS = 100
MASK = (1 << 64) - 1


class Generator:
    def __init__(self, seed):
        self.state = seed

    def next(self):
        self.state = (self.state + 0x9E3779B97F4A7C15) & MASK
        z = self.state
        z = ((z ^ (z >> 30)) * 0xBF58476D1CE4E5B9) & MASK
        z = ((z ^ (z >> 27)) * 0x94D049BB133111EB) & MASK
        z ^= z >> 31
        return (z >> 11) * 2.0**-53


ORDER_NAMES = ["nu<2", "2<=nu<20", "nu>=20"]
MODULUS_NAMES = ["|z|<1", "1<=|z|<30", "|z|>=30"]
SECTOR_NAMES = ["real+", "open", "imag", "real-"]


def region_of(nu, modulus, sector):
    order = 0 if nu < 2 else 1 if nu < 20 else 2
    mod = 0 if modulus < 1 else 1 if modulus < 30 else 2
    return (order * 3 + mod) * 4 + sector


def region_name(r):
    rest = r // 4
    return f"{ORDER_NAMES[rest // 3]}/{MODULUS_NAMES[rest % 3]}/{SECTOR_NAMES[r % 4]}"


def points(seed):
    g = Generator(seed)
    start, end = [0.0, 2.0, 20.0], [2.0, 20.0, 200.0]
    nus, zs, regions = [], [], []
    for _ in range(POINTS):
        r = min(2, int(3.0 * g.next()))
        nu = start[r] + (end[r] - start[r]) * g.next()
        if g.next() < 0.5:
            nu = math.floor(nu)
        modulus = 10.0 ** (-8.0 + 12.0 * g.next())
        sector = min(3, int(4.0 * g.next()))
        kind = g.next()
        offset = 10.0 ** (-10.0 + 7.0 * g.next()) * (-1.0 if g.next() < 0.5 else 1.0)
        if sector == 0:
            z = complex(modulus, 0.0 if kind < 0.5 else modulus * offset)
        elif sector == 1:
            angle = -math.pi + 2.0 * math.pi * kind
            z = complex(modulus * math.cos(angle), modulus * math.sin(angle))
        elif sector == 2:
            z = complex(0.0 if kind < 0.5 else modulus * offset, -modulus if offset < 0 else modulus)
        else:
            z = complex(-modulus, (-0.0 if offset < 0 else 0.0) if kind < 0.5 else modulus * offset)
        nus.append(nu)
        zs.append(z)
        regions.append(region_of(nu, modulus, sector))
    return np.array(nus), np.array(zs), np.array(regions)


def airy(scaled):
    f = sp.airye if scaled else sp.airy
    return lambda nu, z: f(z)


FUNCTIONS = [
    ("J", sp.jv, sp.jve), ("Y", sp.yv, sp.yve), ("I", sp.iv, sp.ive), ("K", sp.kv, sp.kve),
    ("H1", sp.hankel1, sp.hankel1e), ("H2", sp.hankel2, sp.hankel2e),
    ("Ai", airy(False), airy(True)), ("Ai'", airy(False), airy(True)),
    ("Bi", airy(False), airy(True)), ("Bi'", airy(False), airy(True)),
]


def seconds(call, count):
    return min(timeit.repeat(call, number=1, repeat=3)) / count


def main():
    region_time, region_calls = [0.0] * 36, [0] * 36
    for f, (name, plain, scaled) in enumerate(FUNCTIONS):
        for s, function in enumerate([plain, scaled]):
            nus, zs, regions = points(1000 + 2 * f + s)
            per_point = []
            for nu, z in zip(nus, zs):
                nu_copies, z_copies = np.full(REPEATS, nu), np.full(REPEATS, z)
                per_point.append(seconds(lambda: function(nu_copies, z_copies), REPEATS))
            print(f"{name + (' scaled' if s else ''):12s} median {np.median(per_point) * 1e6:8.2f} us per call")
            for r in range(36):
                mask = regions == r
                if mask.any():
                    n, z = nus[mask], zs[mask]
                    region_time[r] += seconds(lambda: function(n, z), 1)
                    region_calls[r] += int(mask.sum())
    for r in range(36):
        if region_calls[r]:
            print(f"region {region_name(r):28s} {region_time[r] / region_calls[r] * 1e6:8.2f} us per call")


if __name__ == "__main__":
    main()
