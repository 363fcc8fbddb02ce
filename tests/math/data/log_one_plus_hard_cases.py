#!/usr/bin/python3
# Rows of the scalar Ln1 (ln(1 + x)) hard cases for test_Rodu387Real.cpp: the
# argument and its correctly rounded ln(1 + x) (mpmath at 400 bits). The
# published worst cases of ln in [1, 2) moved by -1 (exact), where the
# double-double evaluation rounds wrongly when its error bound is taken as
# zero; arguments m 2^-j whose x - x^2/2 is a midpoint (the result lies
# x^3/3 from it); both sides of the cuts (2^-53, -2^-9 and 2^-8 where the
# series on x itself gives way to 1 + x as a double-double), the ends of
# the range, and arguments on both sides of 0 and of the cuts where the fast
# double form rounds wrongly when its r^2 bound is taken as zero (and two
# the double-double form then rounds wrongly without its bound), and both
# sides of 1 and of 2^53, where the pair 1 + x = u + v changes its form.
import mpmath as mp

mp.mp.prec = 400

LN_WORST = ["0x1.a6ae5142326b5p+0", "0x1.a6ba95b1520f9p+0", "0x1.a702b2ce91b3p+0", "0x1.a775c6c1d8d3ep+0",
            "0x1.b072ab04ee9bfp+0", "0x1.c877cba59d0acp+0", "0x1.fffffffff80b5p-1"]
ARGS = [float.fromhex(u) - 1.0 for u in LN_WORST]
ARGS += [65 * 2.0**-46, -65 * 2.0**-46, 3 * 2.0**-51, -3 * 2.0**-51, 2049 * 2.0**-41]
ARGS += [float.fromhex(s) for s in [
    "0x1.fffffffffffffp-54", "0x1p-53", "-0x1.fffffffffffffp-54", "-0x1p-53",
    "-0x1p-9", "-0x1.0000000000001p-9", "-0x1.fffffffffffffp-10",
    "0x1.fffffffffffffp-9", "0x1p-8", "-0x1.fffffffffffffp-1", "0x1.fffffffffffffp+1023", "0x1p-1074", "0x1p+52",
    "-0x1.ad603f057d542p-10", "0x1.aa19ed67b8a64p-9", "0x1.0ab44de4a44ecp-8", "-0x1.eee75e0b1724ep-9",
    # the double-double form's bound taken as zero
    "0x1.85b5b06e3f71cp-9", "0x1.3bb375f6cbbd2p-11",
    # both sides of 1, where the error-free sum of 1 and x swaps its operands,
    # and an x whose 1 + x rounds
    "0x1.fffffffffffffp-1", "0x1p+0", "0x1.0000000000001p+0", "0x1.0000000000001p+53",
    # the fast double form with 1 + x as u + v (v = x - (u - 1)) and v/u in
    # its sum rounds these wrongly when its bound is taken as zero
    "0x1.d1d48c324121ep-6", "-0x1.419ab160a416ep-7", "0x1.293b1dfe9b325p-8", "0x1.e5010e64e4fcfp-8",
    "-0x1.7a76a151c86ddp-5", "-0x1.9cfdb29de3effp-6", "0x1.0187758d428ebp-8",
    # the extended-precision form, rounded twice, missed these
    "0x1.51e4765193efap+7", "0x1.127d3d2209031p+35", "0x1.d6ba2057eda32p+52", "0x1.b0cd4e6859ff9p+58",
    "0x1.1849396c15abcp+3", "0x1.01863a9e5965ap-3", "0x1.6424ea6d9f52dp-6", "-0x1.3719e61597693p-3",
    "-0x1.a8bd28a68ee87p-1",
    # both sides of 2^53, where the pair (x, 1) takes over, next to -1, the
    # smallest and the largest
    "0x1.fffffffffffffp+52", "0x1p+53", "0x1p+54", "0x1.0000000000001p+54", "-0x1.ffffffffffffep-1", "-0x1.8p-1",
    "-0x1p-1074", "0x1p-1022", "-0x1p-1022", "0x1p+1023",
]]

for x in ARGS:
    print("        {%s, %s}," % (x.hex(), float(mp.log1p(mp.mpf(x))).hex()))
