#!/usr/bin/python3
# The values of QuickSumStaysWithinItsBound in test_BesselFast.cpp:
# 0F1(; b; w) from mpmath (60 digits, confirmed at 120) as double-double
# parts, for the parameters 1 +- nu of J, I, Y and K and arguments w = -+z^2/4
# from tiny (every term after the first summed in doubles) to |w| = 6 (many
# terms in double-double first). Run with the system Python.
import mpmath as mp

CASES = [(nu, sign, w) for nu in (0.3, 7.6) for sign in (1, -1)
         for w in (complex(1e-6, -3e-7), complex(0.3, 0.2), complex(-2.5, 0.0), complex(-4.0, 4.5))]


def parts(x):
    hi = float(x)
    return hi, float(x - hi)


for nu, sign, w in CASES:
    mp.mp.dps = 120
    b = mp.mpf(1) + sign * mp.mpf(nu)  # 1 +- nu exactly, as TwoSum forms it
    check = mp.hyp0f1(b, mp.mpc(w.real, w.imag))
    mp.mp.dps = 60
    value = mp.hyp0f1(b, mp.mpc(w.real, w.imag))
    assert abs(check - value) <= abs(value) * mp.mpf(10) ** -55
    print('        {%r, %r, {%r, %r}, {{%r, %r}, {%r, %r}}},' % (nu, sign, w.real, w.imag, *parts(value.real),
                                                           *parts(value.imag)))
