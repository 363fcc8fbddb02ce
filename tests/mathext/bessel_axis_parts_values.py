#!/usr/bin/python3
# Writes BesselAxisPartsValues.h: Bessel, Hankel and Airy values with one part
# far smaller than the other, or exactly zero, on and just beside the real and
# imaginary axes. The first points (from seeded sweeps) are ones where a part
# of about 2^-70 of the value or less used to come back as 0: J beside Y in
# the Hankel functions on the real axis, K beside I on the imaginary axis and
# in K on the negative real axis, 2J beside Y there. The others have a part
# that is exactly zero by symmetry (real functions on the real axis, integer
# orders on the imaginary axis, half-integer ones on the negative real axis,
# the scaled Hankel functions of order 1/2): it must come back as +0.
# From mpmath at 400 digits, confirmed at 800 (a part that is exactly zero
# checked to be below 10^-380 of the value there). A zero imaginary part of
# either sign is the upper side of the cut. Run with the system Python.
import math

import mpmath as mp

# (function, scaled, order, Re z, Im z) as hex doubles.
SMALL_PARTS = [
    ("Y", 0, "0x1.ap+3", "0x0p+0", "0x1.3035b9007b606p-7"),
    ("Y", 0, "0x1.cp+2", "0x0p+0", "-0x1.2c14830d4cbe2p-25"),
    ("Y", 0, "0x1.6p+3", "-0x1.d0fdf0568c982p-20", "-0x0p+0"),
    ("Y", 1, "0x1.ap+3", "0x0p+0", "0x1.3035b9007b606p-7"),
    ("Y", 1, "0x1.6p+3", "-0x1.d0fdf0568c982p-20", "-0x0p+0"),
    ("K", 0, "0x1.ap+3", "0x0p+0", "0x1.3035b9007b606p-7"),
    ("K", 0, "0x1.cp+2", "0x0p+0", "-0x1.2c14830d4cbe2p-25"),
    ("K", 0, "0x1.4p+3", "-0x1.331734319efcbp-1", "0x0p+0"),
    ("K", 0, "0x1.a7fa1ec8e303fp+0", "-0x1.f8f7582e5e063p+6", "-0x0p+0"),
    ("K", 1, "0x1.4p+3", "-0x1.331734319efcbp-1", "0x0p+0"),
    ("K", 1, "0x1.a7fa1ec8e303fp+0", "-0x1.f8f7582e5e063p+6", "-0x0p+0"),
    ("H1", 0, "0x1.5303229a8629dp+7", "0x1.b6a467895a801p+2", "0x0p+0"),
    ("H1", 0, "0x1.ap+3", "0x1.ceba8c7267cd9p-15", "0x0p+0"),
    ("H1", 0, "0x1.7cp+5", "0x1.7cd334cc3ad8dp+0", "-0x0p+0"),
    ("H1", 0, "0x1.cp+2", "0x0p+0", "-0x1.2c14830d4cbe2p-25"),
    ("H1", 1, "0x1.cp+2", "0x0p+0", "-0x1.2c14830d4cbe2p-25"),
    ("H1", 0, "0x1.6p+3", "-0x1.d0fdf0568c982p-20", "-0x0p+0"),
    ("H1", 0, "0x1.dap+6", "-0x1.06f1391d136dap+1", "-0x0p+0"),
    ("H2", 0, "0x1.5303229a8629dp+7", "0x1.b6a467895a801p+2", "0x0p+0"),
    ("H2", 0, "0x1.ap+3", "0x1.ceba8c7267cd9p-15", "0x0p+0"),
    ("H2", 0, "0x1.7cp+5", "0x1.7cd334cc3ad8dp+0", "-0x0p+0"),
    ("H2", 0, "0x1.ap+3", "0x0p+0", "0x1.3035b9007b606p-7"),
    ("H2", 1, "0x1.ap+3", "0x0p+0", "0x1.3035b9007b606p-7"),
    ("H2", 0, "0x1.6p+3", "-0x1.d0fdf0568c982p-20", "-0x0p+0"),
    ("H2", 0, "0x1.dap+6", "-0x1.06f1391d136dap+1", "-0x0p+0"),
]

# (function, scaled, order, Re z, Im z, the part that is exactly zero).
EXACT_ZEROS = [
    ("J", 0, 3.0, 0.0, 2.0, "re"),
    ("J", 0, 0.0, -5.0, -0.0, "im"),
    ("J", 1, 50.0, -30.0, 0.0, "im"),
    ("I", 0, 2.0, 0.0, 3.0, "im"),
    ("Y", 0, 4.0, 30.0, 0.0, "im"),
    ("Y", 0, 2.5, -4.0, 0.0, "re"),
    ("K", 0, 2.5, -4.0, -0.0, "re"),
    ("K", 1, 3.0, 5.0, 0.0, "im"),
    ("H1", 0, 1.0, 0.0, 3.0, "im"),
    ("H2", 0, 2.0, 0.0, -3.0, "re"),
    ("H1", 1, 0.5, 7.0, 0.0, "re"),
    ("H1", 1, 0.5, -7.0, 0.0, "im"),
    ("H2", 1, 0.5, -7.0, -0.0, "im"),
    ("Ai", 0, 0.0, -3.5, 0.0, "im"),
    ("Aip", 1, 0.0, 2.5, 0.0, "im"),
    ("Bi", 1, 0.0, -20.0, 0.0, "im"),
]

BESSEL = {"J": mp.besselj, "Y": mp.bessely, "I": mp.besseli, "K": mp.besselk, "H1": mp.hankel1, "H2": mp.hankel2}


def value(name, scaled, nu, z):
    if name in BESSEL:
        v = BESSEL[name](nu, z)
    else:
        v = (mp.airyai if name[:2] == "Ai" else mp.airybi)(z, derivative=1 if name.endswith("p") else 0)
    if not scaled:
        return v
    if name in ("J", "Y"):
        return v * mp.exp(-abs(z.imag))
    if name == "I":
        return v * mp.exp(-abs(z.real))
    if name == "K":
        return v * mp.exp(z)
    if name in ("H1", "H2"):
        return v * mp.exp((-1j if name == "H1" else 1j) * z)
    zeta = mp.mpf(2) / 3 * z * mp.sqrt(z)
    return v * (mp.exp(zeta) if name[:2] == "Ai" else mp.exp(-abs(zeta.real)))


def nearest(x):
    if x == 0:
        return 0.0
    if abs(x) < mp.mpf(2)**-1022:
        return math.ldexp(int(mp.nint(mp.ldexp(x, 1074))), -1074)
    return mp.libmp.to_float(x._mpf_, strict=True, rnd="n")


def rounded(name, scaled, nu, re, im, zero=None):
    results = []
    for dps in (400, 800):
        mp.mp.dps = dps
        v = value(name, scaled, mp.mpf(nu), mp.mpc(re, 0.0 if im == 0 else im))
        parts = [v.real, v.imag]
        if zero is not None:
            k = 0 if zero == "re" else 1
            assert abs(parts[k]) <= abs(v) * mp.mpf(10)**-380, (name, nu, re, im)
            parts[k] = 0
        results.append((nearest(parts[0]), nearest(parts[1])))
    assert results[0] == results[1], (name, nu, re, im, results)
    return results[0]


def line(name, scaled, nu, re, im, value):
    return (f"    {{\"{name}\", {'true' if scaled else 'false'}, {nu.hex()}, {re.hex()}, {im.hex()}, "
            f"{value[0].hex()}, {value[1].hex()}}},")


def main():
    small = []
    for name, scaled, nu, re, im in SMALL_PARTS:
        nu, re, im = float.fromhex(nu), float.fromhex(re), float.fromhex(im)
        small.append(line(name, scaled, nu, re, im, rounded(name, scaled, nu, re, im)))
    zeros = []
    for name, scaled, nu, re, im, zero in EXACT_ZEROS:
        zeros.append(line(name, scaled, nu, re, im, rounded(name, scaled, nu, re, im, zero)))
    with open("BesselAxisPartsValues.h", "w") as out:
        out.write("// Generated by bessel_axis_parts_values.py: values with a part far smaller\n"
                  "// than the other or exactly zero, on and beside the axes, from mpmath (400\n"
                  "// digits, confirmed at 800) rounded to doubles.\n#pragma once\n\n"
                  "namespace BesselAxisPartsValues {\n\n"
                  "struct TCase {\n    const char* Function;\n    bool Scaled;\n    double Nu, Re, Im, ValueRe, ValueIm;\n};\n\n"
                  "// Points where such a part used to come back as 0.\n"
                  "inline const TCase SmallParts[] = {\n" + "\n".join(small) + "\n};\n\n"
                  "// A part exactly zero by symmetry (+0 expected).\n"
                  "inline const TCase ExactZeros[] = {\n" + "\n".join(zeros) + "\n};\n\n"
                  "} // namespace BesselAxisPartsValues\n")


if __name__ == "__main__":
    main()
