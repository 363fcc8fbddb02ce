#!/usr/bin/python3
# Writes AiryFastValues.h: Ai, Ai', Bi and Bi' from mpmath (60 digits,
# confirmed at twice the digits) rounded to doubles, plain and scaled (Ai, Ai'
# times e^zeta, Bi, Bi' times e^(-|Re zeta|), zeta = 2/3 z^(3/2)), on both
# sides of the fast path's limits: |z| = 2^-200 and 20 (the Maclaurin
# series), 2 |zeta| = 26 (where the cancellation is worked out from the
# argument), |z| = 11 and 1e4 and arg z = +-pi/3, +-2pi/3 (Ai's expansion for
# large |z|, its bound doubling beyond pi/3 and its sector ending at the
# Stokes lines 2pi/3), on and beside the real axes, and at the doubles
# nearest the first zeros of each function and the 40th (|z| about 33, where
# Bi and Ai on the negative axis come from Ai at z e^(+-2pi i/3)). Run with the system Python from this folder.
import math

import mpmath as mp

SIDES = {"cancellation": (7.2, 7.3), "series": (19.9, 20.1), "expansion": (10.9, 11.1), "large": (9999.0, 10001.0)}
THIRD = math.pi / 3
ANGLES = [0.0, 0.3, THIRD, 1.5, 2 * THIRD, -2 * THIRD, 3.0, math.pi, THIRD - 1e-9, THIRD + 1e-9, 2 * THIRD - 1e-9,
          2 * THIRD + 1e-9, -2 * THIRD + 1e-9, -2 * THIRD - 1e-9]


def value(b, derivative, z, scaled):
    w = mp.mpc(z.real, z.imag)
    v = (mp.airybi if b else mp.airyai)(w, derivative=derivative)
    if scaled:
        zeta = 2 * w * mp.sqrt(w) / 3
        v *= mp.exp(-abs(zeta.real)) if b else mp.exp(zeta)
    return v


def rounded(b, derivative, z, scaled):
    dps, previous = 60, None
    while True:
        mp.mp.dps = dps
        v = value(b, derivative, z, scaled)
        result = (float(v.real), float(v.imag))
        if result == previous:
            return result
        assert dps < 2000, (b, derivative, z, scaled)
        dps, previous = 2 * dps, result


def normal(x):
    return x == 0.0 or (math.isfinite(x) and abs(x) >= 2.0 ** -1022)


def points():
    out = [complex(2.0 ** -199, 2.0 ** -201), complex(-(2.0 ** -201), 0.0), complex(1e-8, 1e-9),
           complex(0.5, 0.2), complex(-1.5, 2.5), complex(0.5, 0.5e-10), complex(-3.0, -3e-10),
           complex(0.0, 4.0), complex(3.0, 0.0), complex(-6.0, 0.0)]
    for inside, outside in SIDES.values():
        for r in (inside, outside):
            out += [complex(r * math.cos(t), r * math.sin(t)) for t in ANGLES]
    # |zeta| from 31 to 35, where the terms reach their least near the term 70.
    for r in (5.0, 13.4, 15.0, 30.0, 300.0):
        out += [complex(r * math.cos(t), r * math.sin(t)) for t in (2 * THIRD, -2 * THIRD, 1.0, -0.5)]
    return out


def zeros():
    mp.mp.dps = 60
    out = []
    for b in (False, True):
        for derivative in (0, 1):
            for k in (1, 2, 5, 40):
                x = float((mp.airybizero if b else mp.airyaizero)(k, derivative=derivative))
                out.append((b, derivative, complex(x, 0.0)))
    return out


# The scaling factor alone, as double-double parts (nearest double, nearest
# double to the rest), where zeta is small, moderate and large (|zeta| near
# 60 at |z| = 20), on the cut's upper side and off the axes.
FACTOR_POINTS = [complex(1e-3, 2e-3), complex(0.7, -0.4), complex(-5.0, 0.0), complex(-3.5, -1e-9),
                 complex(4.0, 9.0), complex(19.9, 1.0), complex(-12.0, -15.0), complex(0.0, -20.0)]


def factor_parts(b, z):
    mp.mp.dps = 60
    w = mp.mpc(z.real, z.imag)
    zeta = 2 * w * mp.sqrt(w) / 3
    f = mp.exp(-abs(zeta.real)) if b else mp.exp(zeta)
    parts = []
    for x in (f.real, f.imag):
        hi = float(x)
        parts += [hi, float(x - hi)]
    return parts


# The expansion's sum alone (Ai's, and Ai''s with the derivative), as
# double-double parts, where its least term is largest: |z| from 11 on, up to
# the sector's edge arg z = 2pi/3.
EXPANSION_POINTS = [complex(11.0, 0.0), complex(11.0 * math.cos(1.0), 11.0 * math.sin(1.0)),
                    complex(11.5 * math.cos(1.1), -11.5 * math.sin(1.1)),
                    complex(12.0 * math.cos(2.0), 12.0 * math.sin(2.0)),
                    complex(11.0 * math.cos(2.09), 11.0 * math.sin(2.09)), complex(100.0, -60.0)]


def expansion_parts(derivative, z):
    mp.mp.dps = 60
    w = mp.mpc(z.real, z.imag)
    zeta = 2 * w * mp.sqrt(w) / 3
    front = 2 * mp.sqrt(mp.pi) * mp.exp(zeta)
    quarter = mp.sqrt(mp.sqrt(w))
    s = -mp.airyai(w, derivative=1) * front / quarter if derivative else mp.airyai(w) * front * quarter
    parts = []
    for x in (s.real, s.imag):
        hi = float(x)
        parts += [hi, float(x - hi)]
    return parts


def main():
    cases = []
    for z in points():
        for b in (False, True):
            for derivative in (0, 1):
                cases += [(b, derivative, z, scaled) for scaled in (False, True)]
    cases += [(b, derivative, z, scaled) for b, derivative, z in zeros() for scaled in (False, True)]
    lines = []
    for b, derivative, z, scaled in cases:
        re, im = rounded(b, derivative, z, scaled)
        if not (normal(re) and normal(im)):
            continue
        lines.append("    {%s, %s, %r, %r, %s, %r, %r}," % (
            "true" if b else "false", "true" if derivative else "false", z.real, z.imag,
            "true" if scaled else "false", re, im))
    factors = []
    for z in FACTOR_POINTS:
        for b in (False, True):
            factors.append("    {%s, %r, %r, {%r, %r}, {%r, %r}}," % (("true" if b else "false", z.real, z.imag) +
                                                                  tuple(factor_parts(b, z))))
    sums = []
    for z in EXPANSION_POINTS:
        for derivative in (False, True):
            sums.append("    {%s, %r, %r, {%r, %r}, {%r, %r}}," % (("true" if derivative else "false", z.real, z.imag) +
                                                                tuple(expansion_parts(derivative, z))))
    with open("AiryFastValues.h", "w") as f:
        f.write("// Generated by airy_fast_values.py: Ai, Ai', Bi, Bi' (B, Derivative) at z\n"
                "// (Re, Im), Scaled or not, from mpmath rounded to doubles.\n"
                "#pragma once\n\nnamespace AiryFastValues {\n\n"
                "struct TCase {\n    bool B, Derivative;\n    double Re, Im;\n    bool Scaled;\n"
                "    double ExpectedRe, ExpectedIm;\n};\n\n"
                "inline const TCase Cases[] = {\n" + "\n".join(lines) + "\n};\n\n"
                "// The scaling factor of Ai (Bi with B) at z (Re, Im), each part as a\n"
                "// double-double.\n"
                "struct TScalingCase {\n    bool B;\n    double Re, Im;\n    double FactorRe[2], FactorIm[2];\n};\n\n"
                "inline const TScalingCase ScalingCases[] = {\n" + "\n".join(factors) + "\n};\n\n"
                "// The sum of Ai's expansion (Ai''s with Derivative) at z (Re, Im), each\n"
                "// part as a double-double.\n"
                "struct TExpansionCase {\n    bool Derivative;\n    double Re, Im;\n    double SumRe[2], SumIm[2];\n};\n\n"
                "inline const TExpansionCase ExpansionCases[] = {\n" + "\n".join(sums) +
                "\n};\n\n} // namespace AiryFastValues\n")


if __name__ == "__main__":
    main()
