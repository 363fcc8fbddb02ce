#!/usr/bin/python3
# The table of the scalar ArcTan (core/math/Rodu387Atan.cpp): for c = i/256,
# i = 0..256, atan(c) and pi/2 - atan(c), each as Hi + Lo (mpmath at 300 bits).
import mpmath as mp

mp.mp.prec = 300


def split(t):
    hi = float(t)
    return hi.hex(), float(t - mp.mpf(hi)).hex()


for i in range(257):
    a = mp.atan(mp.mpf(i) / 256)
    print("    {%s, %s, %s, %s}," % (split(a) + split(mp.pi / 2 - a)))
