#!/usr/bin/python3
# The table of the scalar Ln (core/math/Rodu387Log.cpp): for the mantissa
# bucket [1 + i/256, 1 + (i+1)/256), Inv near 1/(1 + (i + 1/2)/256) as a
# multiple of 2^-9 (so that m Inv - 1 is exact), and -ln(Inv) as Hi + Lo
# (mpmath at 300 bits). The first bucket takes Inv = 1 and the last 1/2, so
# that arguments next to 1 reduce without cancellation; the last entry's
# logarithm is ln 2 split as the code splits it. Prints the largest |m Inv - 1|.
import mpmath as mp

mp.mp.prec = 300
LN2_HI = float.fromhex("0x1.62e42fefa3800p-1")
LN2_LO = float(mp.log(2) - mp.mpf(LN2_HI))
worst = mp.mpf(0)
for i in range(256):
    if i == 0:
        inv = mp.mpf(1)
    elif i == 255:
        inv = mp.mpf(0.5)
    else:
        inv = mp.nint(512 / (1 + (i + mp.mpf(0.5)) / 256)) / 512
    for m in (1 + mp.mpf(i) / 256, 1 + mp.mpf(i + 1) / 256):
        worst = max(worst, abs(m * inv - 1))
    if i == 255:
        hi, lo = LN2_HI, LN2_LO
    else:
        t = -mp.log(inv)
        hi = float(t)
        lo = float(t - mp.mpf(hi))
    print("    {%s, %s, %s}," % (float(inv).hex(), hi.hex(), lo.hex()))
print("// max |r| = 2^%s" % mp.nstr(mp.log(worst, 2), 6))
