#!/usr/bin/python3
# The table of the scalar Sin, Cos and Tan (core/math/Rodu387Trig.cpp):
# sin(i pi/512) as Hi + Lo for i = 0..256 (mpmath at 300 bits), and the
# constants of the argument reduction: 512/pi, and pi/512 split into three
# doubles P1 + P2 + P3, each the rounded rest of the one before.
import mpmath as mp

mp.mp.prec = 300
for i in range(257):
    t = mp.sin(i * mp.pi / 512)
    hi = float(t)
    lo = float(t - mp.mpf(hi))
    print("    {%s, %s}," % (hi.hex(), lo.hex()))
print("InvStep = %s" % float(512 / mp.pi).hex())
rest = mp.pi / 512
for name in ("P1", "P2", "P3"):
    part = float(rest)
    print("%s = %s" % (name, part.hex()))
    rest -= mp.mpf(part)
print("// |pi/512 - P1 - P2 - P3| = 2^%s" % mp.nstr(mp.log(abs(rest), 2), 6))
