# Shared by the generators of the complex functions' rows: a value correctly
# rounded to double, its distance from the midpoints between doubles, and
# the C++ spelling of a double.
import math

import mpmath as mp


def rounded(v):
    """v correctly rounded to double, subnormals included."""
    v = mp.mpf(v)
    if v == 0:
        return 0.0
    if abs(v) < mp.ldexp(1, -1022):
        return math.copysign(float(mp.ldexp(mp.nint(mp.ldexp(v, 1074)), -1074)), v)
    if abs(v) >= mp.ldexp(2 - mp.ldexp(1, -53), 1023):
        return float("inf") if v > 0 else float("-inf")
    return float(v)


def midpoint_distance(v):
    """Distance of v from the nearest midpoint between doubles, in ulps."""
    v = abs(mp.mpf(v))
    if v == 0:
        return 1.0
    e = int(mp.floor(mp.log(v, 2)))
    ulp = mp.ldexp(1, max(e - 52, -1074))
    frac = v / ulp - mp.floor(v / ulp)
    return float(abs(frac - mp.mpf(0.5)))


def hexf(v):
    if v == float("inf"):
        return "Inf"
    if v == float("-inf"):
        return "-Inf"
    return float.hex(v)


def closest_to_midpoint(f, x0, span=1 << 17):
    """Among x0 + k ulp(x0), 0 <= k < span, the two x whose f(x) lies closest
    to a midpoint between doubles: f to second order in k, in fixed point
    (2^100 per ulp of the result). f takes an mpf offset from x0."""
    h = math.ulp(x0)
    with mp.workprec(400):
        f0 = f(mp.mpf(0))
        d1 = mp.diff(f, 0, 1)
        d2 = mp.diff(f, 0, 2)
        ulp = mp.ldexp(1, int(mp.floor(mp.log(abs(f0), 2))) - 52)
        scale = mp.ldexp(1, 100)
        a = int(mp.nint(f0 / ulp * scale))
        b = int(mp.nint(d1 * h / ulp * scale))
        c = int(mp.nint(d2 * h * h / 2 / ulp * scale))
    one, half = 1 << 100, 1 << 99
    best = sorted((abs((a + k * (b + k * c)) % one - half), k) for k in range(span))
    return [x0 + k * h for _, k in best[:2]]
