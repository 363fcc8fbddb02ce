#!/usr/bin/python3
# Rows of the scalar ArcSin and ArcCos hard cases for test_Rodu387Real.cpp: the
# argument and its correctly rounded arcsine or arccosine (mpmath at 400
# bits). Arguments where the double-double evaluation rounds wrongly when its
# error bound is taken as zero, or where the plain-double first form does when
# its bound is (found by scans of random arguments against ball arithmetic),
# and the edges of those forms (the same cuts): both sides of the tiny
# argument cut (ArcSin), of 1/2 (the half-angle form), of the table cuts
# x^2 = 1/256 (between the first two intervals) and 1 - 2^-7 (the same cut of
# the half-angle form's v = (1 - x)/2), of 1 and -1, the least argument, and
# of the fast form's second table (its end sqrt(3)/2 and a cut).
# The rows marked "earlier forms" were wrong with a zero bound in the
# arctangent-based evaluation that came before the table: close cases still
# (two of them are wrong with a zero bound in the table form too).
import mpmath as mp

mp.mp.prec = 400

EDGES = [
    "0x1.6a09e667f3bccp-1", "0x1.6a09e667f3bcdp-1", "-0x1.6a09e667f3bcdp-1", "0x1.fffffffffffffp-1",
    "-0x1.fffffffffffffp-1", "0x1.ffffffffffff8p-1", "0x1p-1", "-0x1.0000000000001p-1", "0x0.0000000000001p-1022",
    "-0x1p-1", "0x1.0000000000001p-1", "0x1p-4", "0x1.0000000000001p-4", "-0x1.fffffffffffffp-5",
    "0x1.fcp-1", "-0x1.fc00000000001p-1", "0x1.fbfffffffffffp-1",
    # the end of the second table (sqrt(3)/2) and one of its cuts (x^2 = 200.5/512)
    "0x1.bb67ae8584caap-1", "0x1.bb67ae8584cabp-1", "-0x1.bb67ae8584cabp-1", "0x1.4066560954a8ep-1",
    "0x1.4066560954a8fp-1",
]
ARCSIN = [
    # wrong with a zero bound
    "0x1.8bc426b8ac9ccp-1", "0x1.4c00525becdbcp-2", "-0x1.a3a070d83568ep-2", "-0x1.0354a0dabd39cp-1",
    "-0x1.510d1c2bf4b16p-3", "0x1.4c78ef42963a4p-1", "0x1.53378ac6f0d96p-1",
    # wrong with a zero bound of the plain-double first form (|x| <= 1/2; the
    # second table, or the half-angle form then, for 1/2 < |x| <= sqrt(3)/2; the
    # half-angle form)
    "0x1.a68eeb668d828p-3", "-0x1.74772bafd4d6p-4", "0x1.82143bf8bb9fcp-2", "-0x1.4d385fd9202f2p-1",
    "-0x1.120f7a2c04c7dp-1", "0x1.1a8e0ef7f963ap-1", "0x1.8b7b9cf8b734p-1", "-0x1.6de89608bd7adp-1",
    "0x1.e298870d3f05bp-1", "-0x1.d4ee82ce25ccap-1",
    # earlier forms
    "-0x1.df47c3146572p-2", "-0x1.5260153d4a7b6p-4", "0x1.a7e21172ec01fp-6", "-0x1.6dd31b1cf301fp-3",
    "0x1.03655e30cb05p-10", "-0x1.56e84db378d16p-12", "-0x1.e18d986515dbp-10", "0x1.b54ba032694fbp-10",
    # the tiny argument cut
    "0x1.fffffffffffffp-28", "0x1p-27", "-0x1p-27",
] + EDGES
ARCCOS = [
    # wrong with a zero bound
    "0x1.2d608dab18c0ap-1", "0x1.fffffffff49cp-1", "0x1.fffffffff91cp-1", "0x1.a9200e66806ccp-1",
    "0x1.3defb747a16dp-2",
    # wrong with a zero bound of the plain-double first form (|x| <= 1/2; x > 1/2
    # and x < -1/2, the second table or the half-angle form then; the second
    # table; the half-angle form)
    "-0x1.3ec1e4a221464p-2", "0x1.db857621b5e78p-2", "0x1.1d3fbd08c9bep-1", "0x1.171f6c8753544p-1",
    "-0x1.6b619ca19a036p-1", "-0x1.0418785f6efe8p-1", "0x1.b98147c546c01p-1", "-0x1.3c3f4365bbe6dp-1",
    "0x1.dc7fa8bc8064dp-1", "-0x1.dc712769ba933p-1",
    # earlier forms
    "0x1.9a2aa0a9359dfp-1", "0x1.e045495d70e52p-1", "0x1.feaf442bf30fbp-1",
    # small arguments
    "0x1p-60", "-0x1p-60", "-0x1.fffffffffffffp-28",
] + EDGES

for name, f, args in (("asin", mp.asin, ARCSIN), ("acos", mp.acos, ARCCOS)):
    print(name)
    for s in args:
        print("        {%s, %s}," % (s, float(f(mp.mpf(float.fromhex(s)))).hex()))
