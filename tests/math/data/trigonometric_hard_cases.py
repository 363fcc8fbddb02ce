#!/usr/bin/python3
# Rows of the scalar Sin, Cos and Tan hard cases for test_Rodu387Real.cpp: the
# argument and its correctly rounded sine, cosine or tangent (mpmath at 400
# bits; mpmath reduces large arguments at the precision they need).
# Published worst cases (Lefevre's tables as CORE-MATH lists them for sin and
# tan), arguments where the double-double evaluation rounds wrongly when its
# error bound is taken as zero (found by a scan against ball arithmetic), and
# for all three functions the edges of the fast form: both sides of the tiny
# argument cut and of the reduction's range, the doubles closest to multiples
# of pi/2 (relative to their size, the closest below 2^32 are next to 29 pi/2
# and 9206271 pi/2), 355 (next to 113 pi), 1e22, 1e300, the least double.
import mpmath as mp

mp.mp.prec = 400

EDGES = [
    "0x1.fffffffffffffp-28", "0x1p-27", "-0x1p-27",
    "0x1.fffffffffffffp+31", "0x1p+32", "-0x1.0000000000001p+32",
    "0x1.921fb54442d18p+0", "0x1.921fb54442d18p+1", "-0x1.921fb54442d18p-1", "0x1.921fb54442d18p-10",
    "0x1.63p+8", "0x1.6c6cbc45dc8dep+5", "0x1.b951f1572eba5p+23", "-0x1.b951f1572eba5p+31",
    "0x1.0f0cf064dd592p+73", "0x1.7e43c8800759cp+996", "0x0.0000000000001p-1022",
]

CASES = {
    "sin": [
        # published worst cases
        "0x1.005023d32fee5p+1", "0x1.00874a5f9fc33p-13", "0x1.009ee184a02e7p-8", "0x1.0102947e7003bp-3",
        "0x1.013b76f655be4p-4", "0x1.0192deafac33fp+0", "0x1.04394261cffa6p-1", "0x1.043e268ba402ap+1",
        "0x1.0518fffe634f2p-2", "0x1.057e5c72ad274p+0", "0x1.184a0aa58191dp-24", "0x1.30c7efbee12acp-24",
        "0x1.5d9b876341713p+1", "0x1.6ebdedd37ba17p+1", "0x1.00f620e3203b4p-7",
        # wrong with a zero bound
        "0x1.4035693923ab9p+13", "0x1.48d28d92a3ef8p+17", "0x1.f26a68c8c8eefp+1", "0x1.555565cdf6e8dp-9",
    ],
    "cos": [
        # wrong with a zero bound
        "0x1.9a25600f4c2a8p+9", "0x1.1d7a592b7b40ep+10", "0x1.633606000a7f2p+8", "0x1.af81eef3efd28p-5",
        "0x1.b0fb30f11696ep-3", "0x1.b3270f10e67efp-5", "0x1.818833e80cdeep+13", "0x1.7ca6f192a1b53p+7",
        "0x1.fb1eb78955957p+16", "0x1.5a945f984e348p-6", "0x1.a93235f0b6eb2p-9", "0x1.468c29a88b657p+7",
    ],
    "tan": [
        # published worst cases
        "0x1.0004b89dcb553p-11", "0x1.005c4ae44e6cp+0", "0x1.0070ebbf6ca19p-3", "0x1.00ddeead167aap-4",
        "0x1.00ebb6cf8a60fp+0", "0x1.0104f7d0ed63fp-8", "0x1.02a3ad2ef6f44p-24", "0x1.0807c9374cc91p-1",
        "0x1.064e5f79f5c89p-2", "0x1.0a402fcc79291p-25", "0x1.0dffffffd7f47p-16", "0x1.67fffffffe845p-19",
        "0x1.0fe1c4da1a252p+0", "0x1.0236b1f944f23p+0",
        # wrong with a zero bound
        "0x1.90ad605d084f1p+5", "0x1.be52b454b5364p+5", "0x1.3d7f18a889453p+15", "0x1.d5291a5f3bbf2p+9",
    ],
}

for name, args in CASES.items():
    f = getattr(mp, name)
    print("// %s" % name)
    for s in args + EDGES:
        v = f(mp.mpf(float.fromhex(s)))
        print("        {%s, %s}," % (s, float(v).hex()))
