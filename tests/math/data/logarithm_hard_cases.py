#!/usr/bin/python3
# Rows of the scalar logarithms' hard cases for test_Rodu387Real.cpp: the argument
# and its correctly rounded ln, log2 or log10 (mpmath at 400 bits). Published
# worst cases (Lefevre's tables as CORE-MATH lists them: results within about
# 2^-100 relative of a rounding boundary), arguments next to 1 (1 +- a few
# ulp: a result within r^3/3 of a midpoint), the ends of the range, and
# arguments where the double-double evaluation rounds wrongly when its error
# bound is taken as zero, and arguments next to 1 where the fast double form
# (for log2 its base-2 form, Base2FastBoundR2) rounds wrongly when its r^2
# bound is taken as zero. Within 2^-5 of 1 (the table-free form): both sides
# of its cut (1 - 2^-5 is inside, 1 + 2^-5 outside), arguments where it
# rounds wrongly with its bound taken as zero, and the arguments nearest a
# midpoint of a random search of 3 10^7 (2^-22 to 2^-29 ulp from one).
import mpmath as mp

mp.mp.prec = 400

CASES = {
    "e": [
        # published worst cases
        "0x1.a6ae5142326b5p+0", "0x1.a6ba95b1520f9p+0", "0x1.a702b2ce91b3p+0", "0x1.a775c6c1d8d3ep+0",
        "0x1.b072ab04ee9bfp+0", "0x1.c877cba59d0acp+0", "0x1.1e852e6951306p+1", "0x1.5b2ac0ee30555p+1",
        "0x1.ffcd1f1e0c16fp+1", "0x1.eb85cf7cd78a1p+3", "0x1.a455a70c31d8p+13", "0x1.467cb238723a1p+15",
        "0x1.a6004162f2b8cp+45", "0x1.131425b692c14p+46", "0x1.1bab071a55efap+210", "0x1.4fa3a11c45606p+210",
        "0x1.0634ed6474ee8p+211", "0x1.b79d04f74126dp+213", "0x1.a32dda9686508p-272", "0x1.f401b6bff5d1bp-272",
        "0x1.033e55ab9fc7ap-273", "0x1.bdac7fcadfa24p-273", "0x1.00e19889005cap-275", "0x1.fdb2b46c833edp-276",
        "0x1.7766734435518p-279", "0x1.fa64a78891ad6p-280",
        # next to 1
        "0x1.ffffffffffff8p-1", "0x1.ffffffffffffcp-1", "0x1.ffffffffffffep-1", "0x1.0000000000001p+0",
        "0x1.0000000000006p+0", "0x1.fffffffffff5p-1", "0x1.000000000076p+0", "0x1.fffffffff80b5p-1",
        # the fast form's r^2 bound
        "0x1.009a5b4a7fbf8p+0", "0x1.00fc1b1c30573p+0",
        # the ends of the range, below normal
        "0x1p-1074", "0x0.fffffffffffffp-1022", "0x1p-1022", "0x1.fffffffffffffp+1023", "0x1.23456789abcdep-1060",
        # within 2^-5 of 1: the cut, the bound, near midpoints
        "0x1.effffffffffffp-1", "0x1.fp-1", "0x1.07fffffffffffp+0", "0x1.08p+0",
        "0x1.04d2c1fd6f39dp+0", "0x1.f38d336581dfbp-1",
        "0x1.fd106ede2f971p-1", "0x1.01e082c6ade66p+0", "0x1.ffefbea748fe1p-1",
    ],
    "2": [
        "0x1.e342239a2ap-1035", "0x1.2ff40373cbbp-1030", "0x1.90564eb47015dp+0", "0x1.9068e631d1d55p+0",
        "0x1.909dbc27f3d7dp+0", "0x1.922ec78b3b527p+0", "0x1.9308bbd4ce7fp+0", "0x1.94e2e20dff37ep+0",
        "0x1.a04b5bbfeff7fp+0", "0x1.b88f00b6e3ad1p+0", "0x1.e342239a2ap-1028", "0x1.0ba6fe5122e9p-1026",
        "0x1.0003e817eff84p-1024", "0x1.ffbd7d92d917ap+0",
        "0x1.ffffffffffffep-1", "0x1.0000000000001p+0", "0x1.fffffffff80b5p-1",
        "0x1p-1074", "0x1p+1023", "0x1.fffffffffffffp+1023", "0x1p-1",
        "0x1.00eab738ff772p+0", "0x1.00751d1965a15p+0",  # the fast form's r^2 bound
        # the base-2 plain form's bound, and both sides of the buckets where
        # its table cancels e (x next to 1 + 2^-8 and to 1 - 2^-9)
        "0x1.0050c30e6182bp+0", "0x1.009ebdbd641cep+0", "0x1.00be9ba34f5afp+0", "0x1.ffd4dcd0fb923p-1",
        "0x1.fd3c40ad0e8acp-1", "0x1.fb07711a8ba09p-1",
        "0x1.01p+0", "0x1.00fffffffffffp+0", "0x1.ffp-1", "0x1.fefffffffffffp-1",
        # within 2^-5 of 1: the cut, the bound, near midpoints
        "0x1.effffffffffffp-1", "0x1.fp-1", "0x1.07fffffffffffp+0", "0x1.08p+0",
        "0x1.039547b527365p+0", "0x1.f549f154b7793p-1",
        "0x1.f9da0a5a6c964p-1", "0x1.0168aa7c4144ep+0", "0x1.0006671f7ea3ep+0",
        # within 2^-4 of 1 (log2's wider table-free form): its cuts, its bound
        # beyond 2^-5, and a result 6e-5 ulp from a midpoint that the
        # double-double form settles with its log2 bound
        "0x1.dffffffffffffp-1", "0x1.ep-1", "0x1.0ffffffffffffp+0", "0x1.1p+0",
        "0x1.e5091987c487dp-1", "0x1.efa89cce5a748p-1", "0x1.0e7e88de7be60p+0", "0x1.0acf6aa9e33f4p+0",
        "0x1.e880b9cec3471p-1",
    ],
    "10": [
        "0x1.127ed722a5b8p-1028", "0x1.553c114cff2bp-1026", "0x1.31b3c2688e0b4p-1024", "0x1.fa551fc546894p-1024",
        "0x1.2afbde5ec86b2p-1023", "0x1.0341fa5659dbp-987", "0x1.191f3ee5171f9p-987", "0x1.e82af1397e151p-987",
        "0x1.0b13759a35f06p-986", "0x1.175dd4a907af4p-985", "0x1.01adfe6f1869p-984", "0x1.01d1ab9a3aff7p-983",
        "0x1.011a4fedfe3e6p-959", "0x1.f19466221fd1cp-956", "0x1.062818e468dbbp-950",
        "0x1.ffffffffffffep-1", "0x1.0000000000001p+0", "0x1.fffffffff80b5p-1",
        "0x1p-1074", "0x1.fffffffffffffp+1023",
        "0x1.f4p+9", "0x1.0f0cf064dd592p+73",  # 1000 and 10^22: exact
        # within 2^-5 of 1: the cut, the bound, near midpoints
        "0x1.effffffffffffp-1", "0x1.fp-1", "0x1.07fffffffffffp+0", "0x1.08p+0",
        "0x1.07a9cb7ea2058p+0", "0x1.f3591762e2cefp-1",
        "0x1.fb2512d1e96dp-1", "0x1.022a5c62848d8p+0", "0x1.fffcc8fb32374p-1",
    ],
}

for base, args in CASES.items():
    print("// base", base)
    for s in args:
        x = mp.mpf(float.fromhex(s))
        v = mp.log(x) if base == "e" else mp.log(x, int(base))
        print("        {%s, %s}," % (s, float(v).hex()))
