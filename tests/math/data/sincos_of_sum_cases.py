#!/usr/bin/python3
# Rows of test_Rodu387TrigPieces.cpp: y, yl and sin(y + yl), cos(y + yl) as
# double-double sums (hi, lo) from mpmath at 600 bits. y up to 2^32 next to
# multiples k pi/2; yl either the low part that brings y + yl within about
# 2^-100 of k pi/2 (a tiny sine or cosine, where the reduction's error is
# absolute) or a random low part up to 2^-20 (past the reduction's step).
import random

import mpmath as mp

mp.mp.prec = 600
random.seed(41)


def dd(v):
    hi = float(v)
    return hi, float(v - mp.mpf(hi))


def hexf(v):
    return "0x0.0p+0" if v == 0 else float.hex(v)


rows = []
for i in range(16):
    k = random.randrange(1, 2**31) if i < 12 else random.randrange(1, 2**10)
    m = k * mp.pi / 2
    y = float(m) * (-1 if i % 3 == 0 else 1)
    m = m if y > 0 else -m
    if i % 2 == 0:
        yl = float(m - mp.mpf(y))  # y + yl next to k pi/2
    else:
        yl = random.uniform(-1, 1) * 2.0**random.randrange(-40, -19)
    s = mp.sin(mp.mpf(y) + mp.mpf(yl))
    c = mp.cos(mp.mpf(y) + mp.mpf(yl))
    rows.append((y, yl) + dd(s) + dd(c))

for r in rows:
    print("    {" + ", ".join(hexf(v) for v in r) + "},")
