# The values of bessel_range_limit_values in test_BesselFast.cpp (run with
# /usr/bin/python3): points where J and I fall below the least subnormal or Y and K pass the
# largest double, and their neighbours just inside the range.
import mpmath as mp
mp.mp.dps = 60
def find(f, target, lo, hi):
    # log|f(x)| is monotone in x here: bisect for |f| = target
    for _ in range(200):
        mid = (lo + hi) / 2
        if (mp.log(abs(f(mid))) > mp.log(target)) == (abs(f(hi)) > abs(f(lo))):
            hi = mid
        else:
            lo = mid
    return float(lo)
nu = mp.mpf('60.5')
for name, f, targets in [('J', lambda x: mp.besselj(nu, x), ['1e-321', '1e-326']),
                         ('I', lambda x: mp.besseli(nu, x), ['1e-321', '1e-326']),
                         ('Y', lambda x: mp.bessely(nu, x), ['1e307', '1e309']),
                         ('K', lambda x: mp.besselk(nu, x), ['1e307', '1e309'])]:
    for t in targets:
        x = find(f, mp.mpf(t), mp.mpf('1e-10'), mp.mpf(1))
        for z in [mp.mpc(x, 0), mp.mpc(x, x / 8)]:
            v = f(z)
            mp.mp.dps = 120
            assert abs(f(z) - v) <= abs(v) * mp.mpf(10)**-55
            mp.mp.dps = 60
            # Python rounds the decimal strings correctly, subnormals and
            # overflow included.
            parts = [repr(float(mp.nstr(p, 40))).replace('inf', 'Inf') for p in (v.real, v.imag)]
            print('        {TBesselKind::%s, {%r, %r}, {%s, %s}},' % (name, float(z.real), float(z.imag), *parts))
