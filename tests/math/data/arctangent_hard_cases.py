#!/usr/bin/python3
# Rows of the scalar ArcTan hard cases for test_Rodu387Real.cpp: the argument
# and its correctly rounded arctangent (mpmath at 400 bits). Arguments where
# the double-double evaluation rounds wrongly when its error bound is taken as
# zero (found by a scan against ball arithmetic), and the edges of that form:
# both sides of the tiny argument cut, of 1 and of 2^53, a table step, huge
# and the least arguments.
import mpmath as mp

mp.mp.prec = 400

ARGS = [
    # wrong with a zero bound
    "0x1.8a08f0ceacfe8p+0", "0x1.db4a45b8a8d04p-6", "-0x1.58ab31583b578p-7", "0x1.26680be9ea57fp+0",
    "0x1.dd0f4a195f115p+1",
    # edges
    "0x1.fffffffffffffp-28", "0x1p-27", "-0x1p-27", "0x1.fffffffffffffp-1", "0x1p+0", "-0x1.0000000000001p+0",
    "0x1p-9", "0x1.8p-9", "0x1.fffffffffffffp+52", "0x1p+53", "-0x1.7e43c8800759cp+996", "0x0.0000000000001p-1022",
]

for s in ARGS:
    print("        {%s, %s}," % (s, float(mp.atan(mp.mpf(float.fromhex(s)))).hex()))
