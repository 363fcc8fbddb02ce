#!/usr/bin/python3
# Rows of the scalar ArcSinh, ArcCosh, ArcTanh, ArcCoth, ArcTan2 and ArcCot
# hard cases for test_Rodu387Real.cpp: the arguments and the correctly
# rounded result (mpmath
# at 400 bits, 4000 for atan2, whose results below normal differ from a/b by
# less than 2^-3000 of it; rounded to the doubles below normal as well). Arguments the
# double-double evaluations round wrongly when their error bounds are taken
# as zero (found by scanning random arguments whose long double values lie
# near a midpoint, against ball arithmetic), those the plain double form
# tried before them rounds wrongly with a zero bound (a scan of 400000
# random arguments each against the double-double form; all lie where the
# logarithm's argument is next to 1), and both sides of each cut: the
# tiny argument cut 2^-27, the large argument form from 2^26 on, 1 and 1/2
# for atanh, x = 2 for acosh and acoth, the largest doubles, and for atan2 the
# quadrants, the range of the quotient's reduction (operands scaled first,
# quotients below 2^-900) and results below normal.
import mpmath as mp

mp.mp.prec = 400


def rounded(v):
    if v != 0 and abs(v) < mp.mpf(2) ** -1022:
        return float(mp.nint(v * mp.mpf(2) ** 1074)) * 2.0 ** -1074
    return float(v)


def hexed(v):
    return "-0.0" if v == 0 and mp.sign(v) < 0 else rounded(v).hex()


UNARY = {
    "asinh": [
        # wrong with a zero bound of the plain double form tried first
        "0x1.898482418a38ep-14", "0x1.e2f966b43feb9p-10", "-0x1.98a0a2ff1b4f1p-9", "0x1.6ed88dc4c78cdp-9",
        "0x1.ca3e3c698d739p-9", "-0x1.8521d30352ffep-12", "-0x1.36c8bac263315p-9",
        # wrong with a zero bound
        "0x1.d2753062ee9ebp-10", "-0x1.038ef45b50023p-8", "-0x1.2f2fe8215e75dp-8", "-0x1.c539c28d126d8p-10",
        "-0x1.d19cf3bf7e295p-10", "0x1.67284899d9306p-7", "0x1.a51420aef1695p-9",
        # the cuts
        "0x1.fffffffffffffp-28", "0x1p-27", "-0x1p-27", "0x1p+26", "0x1.0000000000001p+26", "-0x1.0000000000001p+26",
        "0x1.fffffffffffffp+1023", "0x0.0000000000001p-1022",
    ],
    "acosh": [
        # wrong with a zero bound of the plain double form tried first
        "0x1.000004fadf946p+0", "0x1.000000d6486cbp+0", "0x1.000059393c2efp+0", "0x1.000013c786a72p+0",
        "0x1.0000752790954p+0", "0x1.000078f538b3bp+0", "0x1.0000017b02058p+0", "0x1.000000000372p+0",
        "0x1.0000772db4ef5p+0", "0x1.0007c3f43fd3dp+0", "0x1.000017e3c38c7p+0", "0x1.000043a995879p+0",
        "0x1.000045f1ddd98p+0", "0x1.00004e2e0550ap+0", "0x1.000059237676fp+0", "0x1.0000696bbf1ep+0",
        "0x1.0001b161f7b08p+0",
        "0x1.0000000000001p+0", "0x1.0000000000002p+0", "0x1.fffffffffffffp+0", "0x1p+1", "0x1.0000000000001p+1",
        "0x1p+26", "0x1.0000000000001p+26", "0x1.fffffffffffffp+1023",
    ],
    "atanh": [
        # wrong with a zero bound of the plain double form tried first
        "0x1.140ce5390b6c9p-11", "-0x1.a4ad7f7e8dd63p-18", "-0x1.14e68f98bbb6ap-10", "0x1.79a82e006a94ap-10",
        "0x1.90af38bee386p-10", "-0x1.f758b3768f605p-10", "-0x1.416c6944f772p-11",
        "-0x1.8249f40087b47p-10", "-0x1.bfc124b02d78ap-11", "-0x1.eea00cfcbe87bp-10", "0x1.1a8387a5fc9a7p-10",
        "0x1.54e65b7e8e4d2p-10", "0x1.f647c8ea278eep-10", "0x1.fcb33abb7dcefp-10",
        "0x1.fffffffffffffp-28", "0x1p-27", "-0x1p-27", "0x1.fffffffffffffp-2", "0x1p-1", "-0x1.fffffffffffffp-1",
        "0x1.fffffffffffffp-1", "0x0.0000000000001p-1022",
    ],
    "acoth": [
        # wrong with a zero bound of the plain double form tried first
        "-0x1.0b4fa055cc244p+13", "-0x1.0240c1f68a5ffp+9", "-0x1.6077867ba28a6p+14", "0x1.5a6451f8fd6cap+10",
        "0x1.58668139d7046p+11", "-0x1.2b0b82b8eb03ep+9", "0x1.9a5195dea7eaap+9",
        "0x1.872e3ee79348fp+9", "-0x1.bbcd3643173ep+11", "-0x1.0fcaaa03b55ccp+9", "0x1.5ad1f5fbe007ep+9",
        "0x1.79c52c55442b8p+9", "0x1.35688c7b88faep+10", "-0x1.e6e6afad3d194p+9", "-0x1.96b3f6f1d619bp+9",
        "-0x1.2abf4b191efe2p+9",
        # the cuts: next to 1, 2, the series from 2^26 on, ball arithmetic from
        # 2^900 on, a result below normal
        "0x1.0000000000001p+0", "-0x1.0000000000001p+0", "0x1.fffffffffffffp+0", "0x1p+1", "0x1p+26",
        "0x1.0000000000001p+26", "-0x1.0000000000001p+26", "0x1p+900", "0x1.0000000000001p+900",
        "0x1.fffffffffffffp+1023",
    ],
}

ATAN2 = [
    # wrong with a zero bound
    ("-0x1.56e11087defcep+3", "0x1.7b7f2b45f3ba7p+12"), ("0x1.34d1622ad9a62p+15", "0x1.9d15a3f04eb67p+24"),
    # the quadrants, steep and flat, and the diagonal
    ("0x1.8p+0", "0x1p+0"), ("0x1p+0", "0x1.8p+0"), ("0x1.8p+0", "-0x1p+0"), ("0x1p+0", "-0x1.8p+0"),
    ("-0x1.8p+0", "-0x1p+0"), ("-0x1p+0", "-0x1.8p+0"), ("0x1p+0", "0x1p+0"), ("-0x1p+0", "-0x1p+0"),
    ("0x1p+0", "-0x1p+0"),
    # operands scaled first, quotients at the edge of the reduction and below
    ("0x1.fffffffffffffp+1023", "0x1.fffffffffffffp+1023"), ("0x1p-1060", "0x1.8p-1060"),
    ("0x1.8p-1060", "-0x1p-1050"), ("0x1p-900", "0x1p+0"), ("0x1.fffffffffffffp-901", "0x1p+0"),
    ("0x1p+0", "0x1p+1000"), ("0x1p+1000", "0x1p-30"), ("-0x1p-1000", "-0x1p+0"), ("0x1p-1000", "-0x1p+0"),
    ("0x1p+1023", "0x1p-1000"), ("-0x1p-1074", "0x1p+0"),
    # results below normal: a/b exactly halfway between two of them, but
    # the arctangent lies below it
    ("0x0.0000000000003p-1022", "0x1p+1"), ("0x0.0000000000001p-1022", "0x1p+1"),
    ("0x1p-1000", "0x1.8p+100"),
]

# ArcCot = atan2(1, x): both signs of x, tiny and huge (a result below
# normal) arguments.
ARCCOT = ["0x1.8p+0", "-0x1.8p+0", "0x1p-60", "-0x1p-60", "0x1.fffffffffffffp+1023", "-0x1.fffffffffffffp+1023",
          "0x1p+1000", "0x1.5p-3", "-0x1.0000000000001p+0"]

for name, args in UNARY.items():
    print("// " + name)
    for s in args:
        print("        {%s, %s}," % (s, hexed(getattr(mp, name)(mp.mpf(float.fromhex(s))))))
print("// atan2")
mp.mp.prec = 4000
for y, x in ATAN2:
    print("        {%s, %s, %s}," % (y, x, hexed(mp.atan2(mp.mpf(float.fromhex(y)), mp.mpf(float.fromhex(x))))))
print("// acot")
for s in ARCCOT:
    print("        {%s, %s}," % (s, hexed(mp.atan2(1, mp.mpf(float.fromhex(s))))))
