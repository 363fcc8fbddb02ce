#!/usr/bin/python3
# The values of test_BesselTinySeries.cpp. Run with the system Python.
#  - SERIES: 0F1(; 1 + nu; -+z^2/4) - 1 from mpmath (60 digits, within 10^-40 relative at
#    120) as double-double parts, for J (sign -1) and I (sign +1), orders
#    fractional and from 31, z from tiny to just inside |z^2/4| <= 2^-12
#    (1 + nu) (the sum of the parts' moduli), in every quadrant and on the
#    axes.
#  - PRODUCTS: F (1 + s) exactly (300 bits hold it) for double-double F and
#    double s: the rounding of the product and sums alone.
import mpmath as mp

SERIES = [(0.3, -1, complex(1e-6, -3e-7)), (0.3, 1, complex(1e-6, -3e-7)),
          (0.7, -1, complex(0.0171, 0.0123)), (0.7, 1, complex(-0.0171, 0.0123)),
          (5.5, -1, complex(-0.05, -0.03)), (5.5, 1, complex(0.0, 0.0761)),
          (19.25, -1, complex(0.139, 0.0)), (19.25, 1, complex(-0.1, -0.08)),
          (40.5, -1, complex(0.15, 0.05)), (150.75, 1, complex(0.38, -0.0))]

PRODUCTS = [((0.7390851332151607, 1.1e-17), (-0.3, 1.6e-17), 3.1e-4, -2.7e-4),
            ((-1.2345678901234567, -5.0e-17), (0.9876543210987654, 3.3e-17), -2.4e-4, 1.9e-5),
            ((0.5, 0.0), (0.0, 0.0), -2.0e-4, 0.0)]


def parts(x):
    hi = float(x)
    return hi, float(x - hi)


print('// SERIES')
for nu, sign, z in SERIES:
    zz = mp.mpc(z.real, z.imag)
    mp.mp.dps = 120
    b = 1 + mp.mpf(nu)
    check = mp.hyp0f1(b, sign * zz ** 2 / 4) - 1
    mp.mp.dps = 60
    value = mp.hyp0f1(b, sign * zz ** 2 / 4) - 1
    assert abs(check - value) <= abs(value) * mp.mpf(10) ** -40
    print('    {%r, %s, {%r, %r}, {{%r, %r}, {%r, %r}}},' % (nu, 'true' if sign > 0 else 'false', z.real, z.imag,
                                                          *parts(value.real), *parts(value.imag)))
print('// PRODUCTS')
mp.mp.prec = 300
for re, im, sre, sim in PRODUCTS:
    f = mp.mpc(mp.mpf(re[0]) + mp.mpf(re[1]), mp.mpf(im[0]) + mp.mpf(im[1]))
    value = f * (1 + mp.mpc(sre, sim))
    print('    {{{%r, %r}, {%r, %r}}, {%r, %r}, {{%r, %r}, {%r, %r}}},' % (*re, *im, sre, sim, *parts(value.real),
                                                                       *parts(value.imag)))
