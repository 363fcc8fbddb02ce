#!/usr/bin/python3
# Rows of test_Rodu387ComplexPower.cpp's AngleNextToQuarterTurns: b^z for
# b = 2, 10, 3 with y ln b next to a multiple k pi/2 (large k: the angle's
# low part moves it by far more than its distance to the multiple, so the
# sine or cosine is tiny), the small part next to a midpoint between two
# doubles; each part correctly rounded to double (mpmath at 600 bits).
import math
import random

import mpmath as mp

mp.mp.prec = 600
random.seed(40)


def rounded(v):
    return float(mp.mpf(v))


def midpoint_distance(v):
    v = abs(mp.mpf(v))
    e = int(mp.floor(mp.log(v, 2)))
    ulp = mp.ldexp(1, e - 52)
    frac = v / ulp - mp.floor(v / ulp)
    return float(abs(frac - mp.mpf(0.5)))


def hexf(v):
    return "0x0.0p+0" if v == 0 else float.hex(v)


rows = []
for name, base in (("Exp2", 2), ("Exp10", 10), ("Power", 3)):
    lb = mp.log(base)
    found = 0
    while found < 4:
        k = random.randrange(2**8, 2**31)
        y = float(k * mp.pi / 2 / lb)
        y = math.nextafter(y, math.inf) if random.random() < 0.5 else y
        x = random.uniform(-3, 3)
        r = mp.exp(mp.mpc(x, y) * lb)
        small = r.real if abs(r.real) < abs(r.imag) else r.imag
        if midpoint_distance(small) < 2**-7:
            rows.append((name, base if name == "Power" else 0, x, y, rounded(r.real), rounded(r.imag)))
            found += 1

for name, a, x, y, re, im in rows:
    print(f'    {{"{name}", {hexf(float(a))}, 0x0.0p+0, {hexf(x)}, {hexf(y)}, {hexf(re)}, {hexf(im)}}},')
