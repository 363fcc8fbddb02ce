#!/usr/bin/python3
# The table of the scalar Ln (core/math/Rodu387Log.cpp): for the mantissa
# bucket [1 + i/256, 1 + (i+1)/256), Inv near 1/(1 + (i + 1/2)/256) as a
# multiple of 2^-9 (so that m Inv - 1 is exact), and -ln(Inv) as Hi + Lo
# (mpmath at 300 bits), Hi a multiple of 2^-42 like Ln2Hi, so that
# e Ln2Hi + Hi is exact, and Lo (below 2^-43) the rest. The first bucket takes Inv = 1 and the last 1/2, so
# that arguments next to 1 reduce without cancellation; the last entry's
# logarithm is ln 2 split as the code splits it. Prints the largest |m Inv - 1|
# and checks that |e Ln2Hi + Hi| >= |m Inv - 1| wherever it is not zero (for
# e = 0 and -1; other e are far larger), so that a fast two-sum adds them.
import mpmath as mp

mp.mp.prec = 300
LN2_HI = float.fromhex("0x1.62e42fefa3800p-1")
LN2_LO = float(mp.log(2) - mp.mpf(LN2_HI))
worst = mp.mpf(0)
fast_sum_ok = True
for i in range(256):
    if i == 0:
        inv = mp.mpf(1)
    elif i == 255:
        inv = mp.mpf(0.5)
    else:
        inv = mp.nint(512 / (1 + (i + mp.mpf(0.5)) / 256)) / 512
    largest_r = max(abs(m * inv - 1) for m in (1 + mp.mpf(i) / 256, 1 + mp.mpf(i + 1) / 256))
    worst = max(worst, largest_r)
    if i == 255:
        hi, lo = LN2_HI, LN2_LO
    else:
        t = -mp.log(inv)
        hi = float(mp.nint(t * 2**42) / 2**42)
        lo = float(t - mp.mpf(hi))
    for e in (0, -1):
        t1 = e * mp.mpf(LN2_HI) + mp.mpf(hi)
        if t1 != 0 and abs(t1) < largest_r:
            fast_sum_ok = False
    print("    {%s, %s, %s}," % (float(inv).hex(), hi.hex(), lo.hex()))
print("// max |r| = 2^%s" % mp.nstr(mp.log(worst, 2), 6))
print("// fast two-sum condition holds:", fast_sum_ok)
