#!/usr/bin/python3
# Writes BesselQuickReflectedValues.h: values from mpmath (80 digits or more,
# confirmed at twice the digits) rounded to doubles, for the quick first
# attempts of K, Y, H(1) and H(2) at fractional orders (every factor from
# (z/2)^nu / Gamma(1 + nu), the series of order -nu in doubles after its
# first term at small arguments) and at integer orders (the limiting series
# with the table logarithm and argument), and the Airy series at small |z|:
#  - points where those attempts, with their bound set to zero, round wrong
#    (found over seeded sweeps);
#  - both sides of the small-argument sums' limits (|w| = 2^-8 (1 + nu) for
#    the order nu, 2^-8 min k |k - nu| for the order -nu), of the sine's
#    limit 2^-40 near an integer order, of |z| = 2^-200, of K's
#    cancellation limit |z| + Re z = 26 and of where the terms from the
#    series of order nu are left out as their bound;
#  - K, H(1), H(2) from the expansion for large arguments both sides of
#    2^-8 beside the positive real axis of their argument w;
#  - integer orders 0 to 2 beside the imaginary and negative real axes and
#    on both sides of 2^-8 beside the positive one (K and the Hankel
#    functions through K);
# and 0F1(; 1 - nu; w) itself at its small-argument limit (its bound).
# Run with the system Python from this folder.
import math
import multiprocessing

import mpmath as mp

import airy_fast_values
import bessel_quick_values

LIMIT = 2.0 ** -8


def least(nu):
    below = math.floor(nu)
    values = [(below + 1) * (below + 1 - nu)]
    if below >= 1:
        values += [nu - 1, below * (nu - below)]
    return min(values)


# K's expansion for large arguments with the quick exponential: both sides
# of 2^-8 beside the positive real axis of w (w = z for K, -iz for H(1), iz
# for H(2)), |w| = 25, orders 1.5 and 17 (nu^2 = 16|w| at 20).
LARGE_POINTS = [(name, nu, z, scaled) for nu in (1.5, 17.0) for f in (0.94, 1.06) for scaled in (False, True)
                for name, z in (("K", complex(25.0, 25.0 * LIMIT * f)), ("H1", complex(-25.0 * LIMIT * f, 25.0)),
                                ("H2", complex(25.0 * LIMIT * f, -25.0)))]


def edge_points():
    points = []
    for nu in (0.3, 7.6):  # the order nu's sum: |z^2/4| = 2^-8 (1 + nu)
        r = 2 * math.sqrt(LIMIT * (1 + nu))
        points += [(nu, complex(r * f * math.cos(1.0), r * f * math.sin(1.0))) for f in (0.97, 1.03)]
    for nu in (0.3, 2.1, 5.75):  # the order -nu's sum
        r = 2 * math.sqrt(LIMIT * least(nu))
        points += [(nu, complex(r * f * math.cos(2.0), r * f * math.sin(2.0))) for f in (0.97, 1.03)]
    points += [(3.0 + 2.0 ** -42, complex(0.5, 0.5)), (3.0 + 2.0 ** -36, complex(0.5, 0.5))]
    # The terms from the series of order nu left out as their bound: both
    # sides of the small-sum limit at the order 25.5, both sides of where
    # they fall to 2^-100 of the rest at the order 3.5, and just off an
    # integer order (no sine then).
    r = 2 * math.sqrt(LIMIT * 26.5)
    points += [(25.5, complex(r * f * math.cos(0.9), r * f * math.sin(0.9))) for f in (0.97, 1.03)]
    points += [(3.5, complex(r * math.cos(0.9), r * math.sin(0.9))) for r in (1e-4, 4e-4)]
    points += [(30.0 + 2.0 ** -30, complex(0.1 * math.cos(0.9), 0.1 * math.sin(0.9)))]
    points += [(0.3, complex(2.0 ** -199.5 * math.cos(0.7), 2.0 ** -199.5 * math.sin(0.7))),
               (0.3, complex(2.0 ** -200.5 * math.cos(0.7), 2.0 ** -200.5 * math.sin(0.7)))]
    points += [(0.3, complex(12.9, 0.0)), (0.3, complex(13.1, 0.0)), (0.3, complex(12.9, 0.5)),
               (0.3, complex(13.1, 0.5))]
    return points


# Where the quick attempts at fractional orders rounded wrong without their
# bound in seeded sweeps (kind, order, z, scaled).
ZERO_BOUND = [
    ("K", 0.84377978892624017, complex(8.8933109766333835, 11.452609702233042), False),
    ("K", 1.1154023512858078, complex(8.7160245900123794, 5.5221598734360535), False),
    ("K", 3.1612040911304797, complex(7.2120263778221902, 1.4842606510062475), True),
    ("H1", 8.1150658429832383, complex(-13.658808877446146, -2.1454865565692351), False),
    ("H1", 4.8209586233605908, complex(0.00035515638205265419, 0.0), False),
    ("H1", 0.56230966521303438, complex(6.8220419459256014, 9.9624801516814419), True),
    ("H2", 15.43495854904887, complex(2.04504142880198, 0.0), False),
    ("H2", 13.248116398461834, complex(0.043172964769614693, 0.0), False),
    ("Y", 1.6563950053840484, complex(-12.328206348934742, -0.00079356022445967178), False),
    ("Y", 0.82100430841150995, complex(13.069989563978007, 0.0), False),
]

# (On the axes themselves bessel_integer_values.py has them.)
INTEGER_POINTS = [(n, z) for n in (0.0, 1.0, 2.0)
                  for z in (complex(1e-7, 0.3), complex(-1e-7, -0.3), complex(-0.3, 1e-7), complex(-0.3, -1e-7),
                            complex(0.5, 0.5 * LIMIT * 0.94), complex(0.5, 0.5 * LIMIT * 1.06))]

AIRY_POINTS = [complex(1e-6, 1e-6), complex(1e-3 * math.cos(0.3), 1e-3 * math.sin(0.3)),
               complex(0.05 * math.cos(2.0), 0.05 * math.sin(2.0)), complex(0.3, 1e-9), complex(-0.7, 0.2)]


def bessel_case(point_case):
    name, nu, z, scaled = point_case
    re, im = bessel_quick_values.rounded(name, nu, z, scaled)
    if not (math.isfinite(re) and math.isfinite(im)):
        return None
    return (f"    {{TBesselKind::{name}, {nu!r}, {z.real!r}, {z.imag!r}, "
            f"{'true' if scaled else 'false'}, {re!r}, {im!r}}},")


def airy_case(point_case):
    b, derivative, z, scaled = point_case
    re, im = airy_fast_values.rounded(b, derivative, z, scaled)
    return (f"    {{{'true' if b else 'false'}, {'true' if derivative else 'false'}, {z.real!r}, {z.imag!r}, "
            f"{'true' if scaled else 'false'}, {re!r}, {im!r}}},")


# A double-double (the nearest double and the nearest double to the rest).
def parts(x):
    hi = float(x)
    return hi, float(x - hi)


def minus_series_case(point):
    nu, w = point
    mp.mp.dps = 60
    v = mp.hyp0f1(1 - mp.mpf(nu), mp.mpc(w.real, w.imag))
    re, im = parts(v.real), parts(v.imag)
    return f"    {{{nu!r}, {w.real!r}, {w.imag!r}, {re[0]!r}, {re[1]!r}, {im[0]!r}, {im[1]!r}}},"


def minus_series_points():
    points = []
    for nu in (0.3, 0.97, 2.1, 5.75, 12.5):
        for angle in (0.0, 1.9, math.pi):
            for f in (0.999, 0.01):
                # |Re w| + |Im w| (the limit's measure) at f of the limit.
                r = LIMIT * least(nu) * f / (abs(math.cos(angle)) + abs(math.sin(angle)))
                points.append((nu, complex(r * math.cos(angle), r * math.sin(angle))))
    return points


def main():
    names = ["K", "Y", "H1", "H2"]
    cases = [(name, nu, z, False) for nu, z in edge_points() for name in names]
    cases += ZERO_BOUND + LARGE_POINTS
    cases += [(name, nu, z, scaled) for nu, z in INTEGER_POINTS for name in ("K", "H1", "H2")
              for scaled in (False, True)]
    airy = [(b, d, z, s) for z in AIRY_POINTS for b in (False, True) for d in (False, True) for s in (False, True)]
    with multiprocessing.Pool(3) as pool:
        lines = [line for line in pool.map(bessel_case, cases, chunksize=4) if line]
        airy_lines = pool.map(airy_case, airy, chunksize=4)
    series_lines = [minus_series_case(p) for p in minus_series_points()]
    with open("BesselQuickReflectedValues.h", "w") as out:
        out.write("// Generated by bessel_quick_reflected_values.py: values from mpmath (80 digits\n"
                  "// or more, confirmed at twice the digits) rounded to doubles, for the quick\n"
                  "// first attempts of K, Y, H(1), H(2) and the Airy series at small |z|.\n#pragma once\n\n"
                  "#include \"kelrune/tests/mathext/BesselFastValues.h\"\n\nnamespace BesselQuickReflectedValues {\n\n"
                  "using BesselFastValues::TAiryCase;\nusing BesselFastValues::TBesselCase;\n"
                  "using Kelrune::Native::Detail::TBesselKind;\n\n"
                  "inline const TBesselCase Cases[] = {\n")
        out.write("\n".join(lines) + "\n};\n\n")
        out.write("inline const TAiryCase AiryCases[] = {\n" + "\n".join(airy_lines) + "\n};\n\n")
        out.write("// 0F1(; 1 - Nu; W) at W = (WRe, WIm), each part as a double-double (60 digits).\n"
                  "struct TMinusSeriesCase {\n    double Nu, WRe, WIm, ReHi, ReLo, ImHi, ImLo;\n};\n\n"
                  "inline const TMinusSeriesCase MinusSeriesCases[] = {\n" + "\n".join(series_lines) + "\n};\n\n")
        out.write("} // namespace BesselQuickReflectedValues\n")


if __name__ == "__main__":
    main()
