#!/usr/bin/python3
# Rows of the scalar power's cases for test_Rodu387Real.cpp: base, exponent
# and the correctly rounded base^exponent (mpmath at 400 bits, ties to even).
# Random arguments, bases next to 1 with large exponents, results next to the
# largest and smallest normal doubles, exact results (one of them halfway
# between two doubles), results that lie close to a midpoint, and arguments
# the double-double form rounds wrongly with its error bound taken as zero
# (found by comparing a build so changed with the real one on random
# arguments), and normal results next to the ends of the range.
import mpmath as mp
from mpmath.libmp import to_float

mp.mp.prec = 400


def rounded(b, y):
    v = mp.power(mp.mpf(b), mp.mpf(y))
    return to_float(v._mpf_, rnd="n")


CASES = [
    # random
    ("0x1.4f3b81681e9bap+3", "0x1.b333333333333p+0"), ("0x1.0c8e5a1e3e4d2p-7", "-0x1.3a0f8c4e2b1d5p+2"),
    ("0x1.92a7d1c3b5e6fp+9", "0x1.2f4e6a8c0d1b3p-3"), ("0x1.e3c2b1a0f9d8ep-1", "0x1.7d5c3b1a9f8e7p+6"),
    ("0x1.3b5d7f9e1c2a4p+0", "-0x1.0a1b2c3d4e5f6p+8"), ("0x1.8p+1", "0x1.b333333333333p+0"),
    # bases next to 1, large exponents
    ("0x1.0000000000001p+0", "0x1.0p+60"), ("0x1.fffffffffffffp-1", "-0x1.8p+61"), ("0x1.000001ad7f29bp+0", "0x1.dcd65p+29"),
    ("0x1.0000000100000p+0", "0x1.62e42fefa39efp+39"),
    # next to the largest and smallest normal results
    ("0x1p+1", "0x1.ff7ffffffffffp+9"), ("0x1.5bf0a8b145769p+1", "0x1.62e42fefa39efp+9"),
    ("0x1.5bf0a8b145769p+1", "-0x1.6232bdd7abcd2p+9"), ("0x1p-1", "0x1.ff3ffffffffffp+9"), ("0x1.fffffffffffffp+1023", 0.5),
    # exact: doubles, and (2^27 - 1)^2 halfway between two (to even)
    (4.0, 0.5), (2.0, 10.0), ("0x1.8p+3", 3.0), (-3.0, 5.0), ("0x1p-600", 0.5), ("0x1.ffffffcp+26", 2.0), (94906267.0, 2.0),
    # negative bases, integral exponents
    ("-0x1.4f3b81681e9bap+3", 7.0), ("-0x1.4f3b81681e9bap+3", -6.0),
]

# close to a midpoint
SEARCHED = [
    ("0x1.30a360288c934p+8", "0x1.5555555555555p-2"), ("0x1.d9dcf630e24a9p+7", "0x1.78099d8d6b460p+3"),
    ("0x1.acf956f96fc9cp+6", "-0x1.79c164f96ab7ep+3"), ("0x1.7bcf36e69260ap+8", "0x1.17fb385696ac0p-1"),
    ("0x1.090421c1464c9p+8", "0x1.a125b59e67c00p+4"), ("0x1.6dfbb92b58159p+4", "-0x1.2100ab284aea0p+2"),
    ("0x1.7350f0a6e0321p+6", "0x1.3345219f18c8ep+4"), ("0x1.76069b02c08c5p+8", "0x1.8000000000000p+1"),
    ("0x1.11211bf962255p+7", "-0x1.2d142f7a550b8p+4"), ("0x1.2be0e933bef52p+8", "0x1.b333333333333p+0"),
    ("0x1.9b0ac22106505p+6", "-0x1.33bb39fdfcdddp+4"), ("0x1.22021b4215abap+8", "-0x1.24a8f1d92f380p+3"),
]

# wrong with a zero bound
ZERO_BOUND = [
    ("0x1.c70a9189627dap+7", "0x1.0618e0be3543p+1"), ("0x1.00000fcc7e3f7p+0", "0x1.1b8a6d0db2881p+26"),
    ("0x1.45c2d9ee970f1p+8", "0x1.bdbdd3311387p+3"), ("0x1.4baa47e2d5499p+7", "0x1.b333333333333p+0"),
    ("0x1.21b2c5a6484c2p+8", "-0x1.49c2b0d1a8476p+3"), ("0x1.000003da3602ap+0", "0x1.c197f23b6818cp+24"),
    # with the logarithm's kernel inline (its table split on 2^-42)
    ("0x1.00ec51d7f4c69p+0", "-0x1.a8959345eb736p+16"),
]

# results still normal with |y ln b| in (707, 709.7]: the ball settles them
# when the double-double test fails (before, the extended-precision form
# rounded them wrongly)
NORMAL_EDGE = [
    ("0x1.f4b4634ebd527p+2", "-0x1.57d4e93f370dep+8"), ("0x1.95e6d1463db2cp+3", "-0x1.168e7b3f787e6p+8"),
    ("0x1.4565bf4804741p+1", "0x1.7b18d4c484533p+9"), ("0x1.25b849b702f8p+3", "0x1.3f1781e24177bp+8"),
    ("0x1.cb68d5d5b4018p+3", "0x1.098a07e168f85p+8"), ("0x1.a37b90cae2a1ap+3", "-0x1.12f938eedc2c3p+8"),
]

if __name__ == "__main__":
    rows = [tuple(float.fromhex(v) if isinstance(v, str) else v for v in pair) for pair in CASES + SEARCHED + ZERO_BOUND + NORMAL_EDGE]
    for b, y in rows:
        print(f"        {{{float(b).hex()}, {float(y).hex()}, {rounded(b, y).hex()}}},")
