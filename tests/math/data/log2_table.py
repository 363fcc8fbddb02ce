#!/usr/bin/python3
# The base-2 table of the scalar Log2's plain double form (core/math/
# Rodu387Log.cpp): the same Inv as logarithm_table.py, and -log2(Inv) as
# Hi + Lo (mpmath at 300 bits), Hi a multiple of 2^-42 so that e + Hi is
# exact, Lo (below 2^-43) the rest. The last entry (Inv = 1/2) is 1 exactly,
# so that e + Hi cancels for arguments just below 1. Checks that
# |e + Hi| >= |m Inv - 1|/ln 2 wherever it is not zero (e = 0 and -1), so
# that a fast two-sum adds the scaled r.
import mpmath as mp

mp.mp.prec = 300
fast_sum_ok = True
for i in range(256):
    if i == 0:
        inv = mp.mpf(1)
    elif i == 255:
        inv = mp.mpf(0.5)
    else:
        inv = mp.nint(512 / (1 + (i + mp.mpf(0.5)) / 256)) / 512
    largest_r = max(abs(m * inv - 1) for m in (1 + mp.mpf(i) / 256, 1 + mp.mpf(i + 1) / 256))
    t = -mp.log(inv, 2)
    hi = float(mp.nint(t * 2**42) / 2**42)
    lo = float(t - mp.mpf(hi))
    for e in (0, -1):
        t1 = e + mp.mpf(hi)
        if t1 != 0 and abs(t1) < largest_r / mp.log(2) * (1 + mp.mpf(2) ** -50):
            fast_sum_ok = False
    print("    {%s, %s, %s}," % (float(inv).hex(), hi.hex(), lo.hex()))
print("// fast two-sum condition holds:", fast_sum_ok)
