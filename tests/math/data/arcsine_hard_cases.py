#!/usr/bin/python3
# Rows of the scalar ArcSin and ArcCos hard cases for test_Rodu387Real.cpp: the
# argument and its correctly rounded arcsine or arccosine (mpmath at 400
# bits). Arguments where the double-double evaluation rounds wrongly when its
# error bound is taken as zero (found by a scan of 2^26 random arguments
# against ball arithmetic), and the edges of that form: both sides of the tiny
# argument cut (ArcSin), of 1/sqrt 2 (where the quotient turns over), of 1
# and -1, and the least argument. The ArcCos rows and the first five ArcSin rows
# were wrong with a zero bound in an earlier form of the evaluation (the
# quotient taken as a double-double before the reduction): close cases still.
import mpmath as mp

mp.mp.prec = 400

EDGES = [
    "0x1.6a09e667f3bccp-1", "0x1.6a09e667f3bcdp-1", "-0x1.6a09e667f3bcdp-1", "0x1.fffffffffffffp-1",
    "-0x1.fffffffffffffp-1", "0x1.ffffffffffff8p-1", "0x1p-1", "-0x1.0000000000001p-1", "0x0.0000000000001p-1022",
]
ARCSIN = [
    # wrong with a zero bound
    "-0x1.df47c3146572p-2", "-0x1.5260153d4a7b6p-4", "0x1.a7e21172ec01fp-6", "-0x1.6dd31b1cf301fp-3",
    "0x1.03655e30cb05p-10", "-0x1.56e84db378d16p-12", "-0x1.e18d986515dbp-10", "0x1.b54ba032694fbp-10",
    # the tiny argument cut
    "0x1.fffffffffffffp-28", "0x1p-27", "-0x1p-27",
] + EDGES
ARCCOS = [
    # wrong with a zero bound
    "0x1.9a2aa0a9359dfp-1", "0x1.e045495d70e52p-1", "0x1.feaf442bf30fbp-1",
    # small arguments
    "0x1p-60", "-0x1p-60", "-0x1.fffffffffffffp-28",
] + EDGES

for name, f, args in (("asin", mp.asin, ARCSIN), ("acos", mp.acos, ARCCOS)):
    print(name)
    for s in args:
        print("        {%s, %s}," % (s, float(f(mp.mpf(float.fromhex(s)))).hex()))
