#!/usr/bin/python3
# Rows of the scalar reciprocal functions' hard cases for
# test_Rodu387Reciprocal.cpp: the arguments and the correctly rounded result
# (mpmath at 400 bits; rounded to the doubles below normal as well).
# Arguments the double-double evaluations (and, the first rows of asec and
# acsc, the arcsine's fast form of 1/x, its first interval from 16 on, and
# the odd series of 1/x that took over from 8 on) round
# wrongly when their error bounds are taken as zero (found by scanning random arguments whose long
# double values disagree with the fast form, against ball arithmetic; the
# rows of sech from 4 on, where cosh comes alone from e^a, with its bound
# and the test's own sum both zero, against quad precision), next
# to the poles and zeros (the doubles nearest multiples of pi/2, 1 for the
# inverses), and both sides of each cut: 2^-27 (sec), 2^-200 (csc, cot, csch,
# coth), 2^32 (the trigonometric reduction's range), 4 and 708 (the
# hyperbolic sums), 256 (sech inline), 600 (sech and csch scaled), 19.1 (coth), 746 (zero),
# sqrt 2 (asec and acsc turn to 1/s), 2^26 and 2^600 (their series, 1/x),
# 2^-1000 (asech and acsch through ln(2/x)).
import mpmath as mp

mp.mp.prec = 400


def rounded(v):
    if v != 0 and abs(v) < mp.mpf(2) ** -1022:
        return float(mp.nint(v * mp.mpf(2) ** 1074)) * 2.0 ** -1074
    return float(v)


def hexed(v):
    return "-0.0" if v == 0 and mp.sign(v) < 0 else rounded(v).hex()


PI_HALF = "0x1.921fb54442d18p+0"  # the doubles nearest pi/2, pi, 3pi/2
PI = "0x1.921fb54442d18p+1"
THREE_PI_HALF = "0x1.2d97c7f3321d2p+2"
ROOT2 = ["0x1.6a09e667f3bccp+0", "0x1.6a09e667f3bcdp+0"]
# The first pass of asec and acsc (the arcsine of 1/x): its half-angle form
# below 2/sqrt 3 (1/x beyond sqrt(3)/2), its second table below 2, its first
# table up to 8, the odd series of 1/x from 8 to 2^26 (16 was the cut of
# the first table's first interval before).
FIRST_PASS_CUTS = [
    "0x1.279a74590331cp+0", "0x1.279a74590331dp+0", "-0x1.279a74590331cp+0", "0x1.fffffffffffffp+0", "0x1p+1",
    "0x1.0000000000001p+1", "-0x1p+1", "0x1.fffffffffffffp+3", "0x1p+4", "0x1.0000000000001p+4", "-0x1p+4",
    "0x1.fffffffffffffp+25", "-0x1.fffffffffffffp+25",
    "0x1.fffffffffffffp+2", "0x1p+3", "0x1.0000000000001p+3", "-0x1p+3",
]

UNARY = {
    "sec": [
        "0x1.209c7fc258b6fp+5", "-0x1.a59d06f2311ap-9", "-0x1.77b9c72ecf6c2p+6", "0x1.915832b0dfdb1p+7",
        "-0x1.7df3712d95133p-11", "0x1.3a5828b871d18p-5",
        PI_HALF, "-" + PI_HALF, THREE_PI_HALF, PI, "0x1.921fb54442d19p+0", "0x1.921fb54442d17p+0",
        "0x1.fffffffffffffp-28", "0x1p-27", "0x1.fffffffffffffp+31", "0x1p+32", "0x1.5b5p+75", "0x1p-1074",
    ],
    "csc": [
        "0x1.03a125f54188ep-8", "0x1.0231620489422p+2", "-0x1.43e4ca8ddd38ep+5", "-0x1.79f2e33b60416p+12",
        "-0x1.e38368226c9c9p-7", "-0x1.03c9496300e64p+0",
        PI, "-" + PI, PI_HALF, "0x1.921fb54442d18p+2",
        "0x1.fffffffffffffp-201", "0x1p-200", "-0x1.0000000000001p-200", "0x1.5555555555555p-1010",
        "0x1p-1023", "0x1.fffffffffffffp+31", "0x1p+32", "0x1.5b5p+75",
    ],
    "cot": [
        "-0x1.588664f7afc83p-9", "0x1.d16fab01d9692p-10", "0x1.bfb5712a9c1bp+10", "-0x1.e6337a82942d2p+0",
        "-0x1.cd349780f18b2p+11", "0x1.0c5824e5372c1p-2",
        PI_HALF, THREE_PI_HALF, PI, "-" + PI,
        "0x1.fffffffffffffp-201", "0x1p-200", "-0x1.0000000000001p-200", "0x1.5555555555555p-1010",
        "0x1.fffffffffffffp+31", "0x1p+32",
    ],
    "sech": [
        "0x1.921b10f8c009ep-3", "-0x1.05c1ba8f986a1p-7", "0x1.2c256406c000cp-3", "0x1.6d1449429edbp-6",
        "0x1.7013992368009p-8", "0x1.0330b4dc82c13p-7",
        "0x1.2c676ee0c880cp+3", "0x1.d7ea6f11caafp+5", "0x1.1e05041d0039cp+6", "0x1.08791c4372367p+7",
        "0x1.c3db7ad73890bp+8", "0x1.206d06b08d04cp+9",
        "0x1p-1074", "0x1.fffffffffffffp-28", "0x1p-26", "0x1.fffffffffffffp+1", "0x1p+2", "-0x1.0000000000001p+2",
        "0x1p+8", "-0x1.0000000000001p+8",
        "0x1.2bfffffffffffp+9", "0x1.2cp+9", "0x1.2c00000000001p+9", "0x1.60f335b656a83p+9", "0x1.61415dc990492p+9",
        "0x1.62p+9", "0x1.6200000000001p+9", "0x1.66p+9", "0x1.74p+9", "0x1.75p+9", "0x1.76p+9",
    ],
    "csch": [
        "0x1.333bb4319dd37p-3", "0x1.2404623d123ecp+3", "0x1.3f3f0c332e9edp-7", "-0x1.62e64b56157c1p+0",
        "-0x1.df77c07355dc4p+5", "-0x1.78e71684cd3bdp-10",
        "0x1.fffffffffffffp-201", "0x1p-200", "-0x1.0000000000001p-200", "0x1.5555555555555p-1010",
        "0x1.fffffffffffffp+1", "0x1p+2", "0x1.2c00000000001p+9", "-0x1.5f8f76d30fdfcp+9", "0x1.61c2d0195a7bap+9",
        "0x1.62p+9", "0x1.6200000000001p+9", "-0x1.66p+9", "0x1.75p+9", "0x1.76p+9",
    ],
    "coth": [
        "-0x1.97830e9fd5eadp+1", "-0x1.a94a749f7c0c9p-6", "-0x1.337f675043bd5p-5", "0x1.2dec140f119c3p-3",
        "-0x1.a94dd4ac1b499p+1", "0x1.02556681667edp-1",
        "0x1.fffffffffffffp-201", "0x1p-200", "-0x1.0000000000001p-200", "0x1.5555555555555p-1010",
        "0x1.fffffffffffffp+1", "0x1p+2", "0x1.2b6p+4", "0x1.3199999999999p+4", "0x1.319999999999ap+4",
        "-0x1.319999999999ap+4",
    ],
    "asec": [
        "0x1.069f19fa5f451p+0", "-0x1.077d26b2df02fp+0", "0x1.9f564064abc2p+0", "-0x1.7042e42f1aa15p+0",
        "0x1.01ede92536ba4p+0", "0x1.0003318f6e089p+0", "0x1.01f82ee648cd7p+0", "0x1.026f2307930a7p+0",
        "0x1.0038418aa15cfp+0", "0x1.0274d7adc3e0fp+0", "0x1.f2afeb1fca40fp+4",
        "-0x1.99e6eafb82dddp+3", "0x1.f93bd8c001f3p+3", "-0x1.12ed2f77c45bep+3", "0x1.011e7998a82b7p+3",
        "0x1.0000000000001p+0", "-0x1.0000000000001p+0", "0x1.0000000000002p+0", ROOT2[0], ROOT2[1],
        "-" + ROOT2[1], "0x1.8p+0", "-0x1.8p+0", "0x1p+26", "0x1.0000000000001p+26", "-0x1.0000000000001p+26",
        "0x1.fffffffffffffp+599", "0x1p+600", "-0x1p+600", "0x1.fffffffffffffp+1023", "-0x1.fffffffffffffp+1023",
    ] + FIRST_PASS_CUTS,
    "acsc": [
        "0x1.3bc12d52d94fep+2", "-0x1.d519ab9017e24p+1", "0x1.5c9d4fe148d34p+0", "-0x1.30fd70f9dbc9dp+0",
        "-0x1.18d74525932cap+0", "-0x1.082db9a492165p+4", "0x1.e79b44e521d3cp+4", "0x1.0c54b8b74ad45p+6",
        "-0x1.267680718bf94p+9", "-0x1.b6d723e56b5b1p+9",
        "0x1.5f1490f38f4f9p+3", "-0x1.32d6802d1d60bp+4", "-0x1.7fbed4b37e455p+3", "-0x1.8bbc94f933b85p+4",
        "0x1.0000000000001p+0", "-0x1.0000000000001p+0", ROOT2[0], ROOT2[1], "0x1.8p+0", "0x1p+26",
        "0x1.0000000000001p+26", "-0x1.0000000000001p+26", "0x1.fffffffffffffp+599", "0x1p+600", "-0x1p+600",
        "0x1.fffffffffffffp+1023",
    ] + FIRST_PASS_CUTS,
    "asech": [
        "0x1.ffff7c020563ap-1", "0x1.fecfadf2376f2p-1", "0x1.fcd85bb44f3f7p-1",
        "0x1.fffffffffffffp-1", "0x1.ffffffffffffep-1", "0x1p-1", "0x1.6a09e667f3bccp-1", "0x1p-26",
        "0x1.fffffffffffffp-1001", "0x1p-1000", "0x1.0000000000001p-1000", "0x1p-1074", "0x1.8p-1060",
    ],
    "acsch": [
        "-0x1.132f5362097ecp+8", "-0x1.119ceb1ec19bdp+8", "0x1.096f646dd4116p+9", "0x1.23a431d1e875dp+8",
        "-0x1.0590d50706298p+8", "-0x1.8ad61e6cc2ed9p+8",
        "0x1p-1", "-0x1.8p+0", "0x1.fffffffffffffp-1001", "0x1p-1000", "-0x1.0000000000001p-1000", "0x1p-1074",
        "0x1p+26", "0x1.0000000000001p+26", "-0x1.0000000000001p+26", "0x1.fffffffffffffp+599", "0x1p+600",
        "0x1.fffffffffffffp+1023",
    ],
}

# log_b x: the pair (b, x).
LOGN = [
    ("0x1.ffebceaaf6096p-1", "0x1.ffcd915945b84p-1"), ("0x1.b119aa797ab82p+11", "0x1.0011d9b3f0964p+0"),
    ("0x1.0007a97d3ea85p+0", "0x1.0017ce57d3422p+0"), ("0x1.00178c41d1cc3p+0", "0x1.0015e602d1949p+0"),
    ("0x1.00004c75d8a71p+0", "0x1.ffc7a7d2f64c8p-1"), ("0x1.dd498d9457a6cp-15", "0x1.001acae95b5bfp+0"),
    # next to midpoints the plain double form of both logarithms rounds
    # wrongly when its bound is zero (x or b next to 1: its error is largest)
    ("0x1.005f8f12dc054p+0", "0x1.91425cec4ec8ep+5"), ("0x1.fee34a89ccb56p-1", "0x1.feaf1df9f99e3p-1"),
    ("0x1.0048538b85fe1p+0", "0x1.fea0cf41226d8p-1"), ("0x1.9fe37d2876ca9p+3", "0x1.0063c0870606bp+0"),
    ("0x1.00cd65cb31454p+0", "0x1.00b6a6f9ae544p+0"), ("0x1.ff0f429c08ea2p-1", "0x1.fe30e988c326ap-1"),
    ("0x1.ffb552d13a046p-1", "0x1.00d084e0e61d5p+0"), ("0x1.c67cf5ed0a866p+4", "0x1.00ebf1301e566p+0"),
    ("0x1.ff838f38a023ap-1", "0x1.00f3ef08f6cd2p+0"),
    # exact results, x = b, bases next to 1 (huge quotients) and the other way
    ("0x1.8p+1", "0x1.44p+6"), ("0x1p+1", "0x1p+3"), ("0x1p+2", "0x1p+1"), ("0x1p-1", "0x1p+3"),
    ("0x1p+3", "0x1p+1"), ("0x1.4p+3", "0x1.f4p+9"), ("0x1.6a09e667f3bcdp+0", "0x1p+1"),
    ("0x1.8p+0", "0x1.8p+0"), ("0x1.0000000000001p+0", "0x1p+1"), ("0x1p+1", "0x1.0000000000001p+0"),
    ("0x1.fffffffffffffp-1", "0x1.fffffffffffffp+1023"), ("0x1p-1074", "0x1.8p+0"), ("0x1.fffffffffffffp+1023", "0x1p-1074"),
]

for name, args in UNARY.items():
    print("// " + name)
    for s in args:
        print("        {%s, %s}," % (s, hexed(getattr(mp, name)(mp.mpf(float.fromhex(s))))))
print("// logN")
for b, x in LOGN:
    print("        {%s, %s, %s}," % (b, x, hexed(mp.log(mp.mpf(float.fromhex(x))) / mp.log(mp.mpf(float.fromhex(b))))))
print("// Log2X")
for s in ["0x1.0000000000001p+0", "0x1.0cccccccccccdp+0", "0x1p+1"]:
    print("        {%s, %s}," % (s, hexed(mp.log(mp.mpf(float.fromhex(s)), 2))))
