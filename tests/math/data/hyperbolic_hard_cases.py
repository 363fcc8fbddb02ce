#!/usr/bin/python3
# Rows of the scalar hyperbolic functions' hard cases for test_Rodu387Real.cpp:
# the argument and its correctly rounded sinh, cosh or tanh (mpmath at 400
# bits; beyond the largest double, the infinity of its sign). Arguments found
# by scanning random doubles in the binades 2^-26 .. 2^9 for those the
# double-double evaluation rounds wrongly when its error bound is taken as
# zero (results within about 2^-62 of a rounding boundary), and both sides of
# each cut of the evaluation: the tiny argument cut 2^-27, the series cut
# 2^-5, the end of the table of sinh and cosh at 4, the end of the exponential
# kernel's range 708, the overflow threshold and the saturation of tanh at
# 19.1. Below 4, the table's form wrong with a zero bound was found by
# comparing it with its proved bound on 3 million random arguments, and the
# ties of the table's points (c + 1/128).
import mpmath as mp

mp.mp.prec = 400

CASES = {
    "sinh": [
        # wrong with a zero bound
        "-0x1.c3bc2abce7b12p-7", "0x1.a4c266cf2c827p-6", "0x1.9248279855d1p-6", "-0x1.77d56689ac4b7p-5",
        "0x1.59d6718899ccdp-1", "0x1.035449f1ce132p-2", "-0x1.f61bbbaf265fdp+3", "0x1.d31db5a00b0d4p+4",
        "-0x1.c5d2be5f53accp+7", "0x1.1d30d1494e4bbp+9",
        # the table's form, wrong with a zero bound
        "0x1.fbb426098a41ep-1", "0x1.55d9e293fd408p+0", "0x1.8cc966bbae348p-2", "0x1.8965a75b54bp-2",
        "-0x1.058aedf96081cp+0", "0x1.31528bae9fcf4p+1", "-0x1.b316a73beea04p-5", "-0x1.ad6f36377f856p+1",
        # the end of the table and ties between its points
        "0x1.fffffffffffffp+1", "0x1p+2", "-0x1p+2", "0x1.fdp+1", "0x1.4p-5",
        # the cuts
        "0x1.fffffffffffffp-28", "0x1p-27", "0x1.fffffffffffffp-6", "0x1p-5", "-0x1p-5",
        "0x1.62p+9", "0x1.6200000000001p+9", "-0x1.6200000000001p+9",
        "0x1.633ce8fb9f87dp+9", "0x1.633ce8fb9f87ep+9", "-0x1.633ce8fb9f87ep+9",
        "0x0.0000000000001p-1022",
    ],
    "cosh": [
        "-0x1.efaf3b5769a3p-2", "0x1.5406cbb5498ecp-1", "-0x1.d4962890bddb6p-2", "-0x1.fbdb9a82d489fp+3",
        "0x1.7550c679f98a1p+3", "0x1.15e43bac30911p+3", "-0x1.2e952e68e97e7p+0", "-0x1.54a126c23e8d2p+6",
        "0x1.0b2dc68f6fef4p+8",
        # the table's form, wrong with a zero bound
        "-0x1.3aafe701b3a96p+1", "-0x1.cad1c9be760e4p+0", "0x1.39311f329b96cp+0", "0x1.63446eff554d8p-1",
        "-0x1.c3015b71cc65p-1", "0x1.a11bcd8afefbap+1",
        # the end of the table and ties between its points
        "0x1.fffffffffffffp+1", "0x1p+2", "-0x1p+2", "0x1.fdp+1", "0x1p-7",
        "0x1p-27", "0x1.62p+9", "0x1.6200000000001p+9", "-0x1.6200000000001p+9",
        "0x1.633ce8fb9f87dp+9", "0x1.633ce8fb9f87ep+9", "-0x1.633ce8fb9f87ep+9",
    ],
    "tanh": [
        "0x1.b692c15d3461p-6", "0x1.b5bb586081986p-6", "-0x1.827b11fbd79d2p-6", "-0x1.7f0f2d7fba304p-8",
        "-0x1.000e7f9c74b85p-4", "-0x1.1e5443bc78495p-2", "0x1.7ad461ec10ea9p-5", "-0x1.6c1211cce26d9p-3",
        # wrong with a zero bound in its absolute form
        "0x1.af05b4e8ff888p-5", "0x1.3366c7cb73852p-5", "0x1.183a34bc1e321p-3",
        "0x1.fffffffffffffp-28", "0x1p-27", "0x1.fffffffffffffp-6", "0x1p-5", "-0x1p-5",
        "0x1.3199999999999p+4", "0x1.319999999999ap+4", "-0x1.319999999999ap+4",
    ],
}

for name, args in CASES.items():
    print("// " + name)
    for s in args:
        x = mp.mpf(float.fromhex(s))
        v = getattr(mp, name)(x)
        try:
            want = float(v).hex()
        except OverflowError:
            want = "-Inf" if v < 0 else "Inf"
        if abs(v) > mp.mpf(2) ** 1024 * (1 - mp.mpf(2) ** -54):
            want = "-Inf" if v < 0 else "Inf"
        print("        {%s, %s}," % (s, want))
