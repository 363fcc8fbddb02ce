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
