# Reference values of test_VecComplexPower.cpp: z^w = exp(w log z) on the
# principal branch at 50 digits (mpmath), rounded to doubles. Run with a
# Python that has mpmath and paste the printed rows into the tables.
import random
import mpmath as mp

mp.mp.dps = 50
random.seed(40)


def rep(v):
    return repr(float(v))


def cplx(z):
    return f"{{{rep(z.real)}, {rep(z.imag)}}}"


def power(z, w):
    return mp.exp(mp.mpc(w) * mp.log(mp.mpc(z)))


def random_base(spread):
    r = 10 ** random.uniform(-spread, spread)
    phi = random.uniform(-3.14159, 3.14159)
    return complex(r * mp.cos(phi), r * mp.sin(phi))


hard_bases = [
    complex(1 + 1e-9, 1e-9),          # |z| near 1: ln |z| from the exact squares
    complex(0.6, 0.8000000000000002),
    complex(-1.0, 1e-300),            # next to the branch cut
    complex(-1.0, -1e-300),
    complex(1e-300, 1.0),             # on the imaginary axis, nearly
    complex(1e100, 1e100),
    complex(3e-150, -1e-150),
    complex(-7.5, 0.015625),          # atan of |y/x| at a table point
    complex(0.25, 0.96875),
]
hard_pairs = [
    (complex(1e100, 1e100), complex(3.04, 0.5)),    # |X| near 701
    (complex(1e150, 1.0), complex(0.0, 60.0)),      # Y near 20723: its low part matters
    (complex(2.0, 1.0), complex(40.0, -57.0)),      # a L and b theta cancel in X
    (complex(-0.5, 1e-8), complex(-63.5, 2.0)),
    (complex(1 + 2**-30, 0.0), complex(64.0, 64.0)),
]

print("// Power(z, w), one w per vector")
for w in [complex(2.5, -1.5), complex(-0.75, 3.25)]:
    rows = [random_base(3) for _ in range(8)] + [random_base(100) for _ in range(3)] + hard_bases
    print(f"    {{{cplx(w)}, {{")
    for z in rows:
        print(f"        {{{cplx(z)}, {cplx(power(z, w))}}},")
    print("    }},")

print("// Power(z, x), real x")
for x in [0.5, -2.75, 1.0 / 3.0, 17.25]:
    rows = [random_base(3) for _ in range(6)] + [random_base(15) for _ in range(2)] + hard_bases[:5]
    print(f"    {{{rep(x)}, {{")
    for z in rows:
        print(f"        {{{cplx(z)}, {cplx(power(z, x))}}},")
    print("    }},")

print("// PowerVec, per-element complex exponents")
pairs = [(random_base(3), complex(random.uniform(-8, 8), random.uniform(-8, 8))) for _ in range(12)] + hard_pairs
for z, w in pairs:
    print(f"    {{{cplx(z)}, {cplx(w)}, {cplx(power(z, w))}}},")

print("// Cbrt")
rows = [random_base(3) for _ in range(6)] + [random_base(300) for _ in range(3)] + hard_bases + [
    complex(-8.0, 1e-20), complex(1e-310, 1e-300), complex(-1e300, -1e300)]
for z in rows:
    print(f"    {{{cplx(z)}, {cplx(power(z, mp.mpf(1) / 3))}}},")
