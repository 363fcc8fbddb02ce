#!/usr/bin/python3
# Rows of test_Rodu387Exp.cpp (mpmath at 400 bits): the exponentials on both
# sides of each cut of their fast forms and of overflow and underflow, the
# power where y ln x crosses the exponential's range, and tanh on arguments
# whose results lie nearest a midpoint between doubles over its ranges
# (a search over random arguments, seeded).
import random

import mpmath as mp

mp.mp.prec = 400


def row(x, v):
    return "{%s, %s}," % (x.hex(), float(v).hex())


def neighbours(x):
    below = float.fromhex(x) if isinstance(x, str) else x
    import math
    return [math.nextafter(below, -math.inf), below, math.nextafter(below, math.inf)]


print("// exp")
for c in [708.0, -708.0, float.fromhex("0x1.62e42fefa39efp+9"), -745.1332191019411, -720.0]:
    for x in neighbours(c):
        print(row(x, mp.exp(mp.mpf(x))))
print("// exp2")
for c in [1020.0, -1020.0, 1024.0, -1022.0, -1074.0, -1075.0]:
    for x in neighbours(c):
        print(row(x, mp.power(2, mp.mpf(x))))
print("// exp10")
for c in [307.0, -307.0, float.fromhex("0x1.34413509f79fep+8"), -323.3062153431158]:
    for x in neighbours(c):
        print(row(x, mp.power(10, mp.mpf(x))))

print("// power: base, exponent, result")
for base, y in [(3.0, 644.4), (3.0, 644.5), (3.0, -644.4), (3.0, -644.5), (0.5, 1021.9), (0.5, 1022.1)]:
    v = mp.power(mp.mpf(base), mp.mpf(y))
    print("{%s, %s, %s}," % (base.hex(), y.hex(), float(v).hex()))


def distance_to_midpoint(v):
    # |v - midpoint| in units of the spacing of the doubles at v.
    f = float(v)
    import math
    ulp = math.ulp(f)
    lo = f if mp.mpf(f) <= v else math.nextafter(f, -math.inf)
    mid = mp.mpf(lo) + mp.mpf(ulp) / 2
    return abs(v - mid) / ulp


print("// tanh nearest midpoints")
random.seed(40)
mp.mp.prec = 160
for lo, hi in [(2.0**-5, 0.5), (0.5, 2.0), (2.0, 6.0), (6.0, 19.0)]:
    best = []
    for _ in range(30000):
        x = random.uniform(lo, hi)
        best.append((distance_to_midpoint(mp.tanh(mp.mpf(x))), x))
    best.sort()
    mp.mp.prec = 400
    for d, x in best[:2]:
        print(row(x, mp.tanh(mp.mpf(x))), "// %.3g ulp from a midpoint" % d)
    mp.mp.prec = 160
mp.mp.prec = 400
print("// tanh cuts")
for c in [2.0**-27, 2.0**-5, 19.1, 4.0]:
    for x in neighbours(c):
        print(row(x, mp.tanh(mp.mpf(x))))
