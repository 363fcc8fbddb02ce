import mpmath as mp
mp.mp.dps = 50
def rep(v):
    return repr(float(v))
cases = []
def npdf(x, m, s): x=mp.mpf(x); return mp.exp(-((x-m)/s)**2/2)/(s*mp.sqrt(2*mp.pi))
def ncdf(x, m, s): x=mp.mpf(x); return mp.erfc(-(x-m)/s/mp.sqrt(2))/2
def epdf(x, mu): x=mp.mpf(x); return mp.exp(-x/mu)/mu
def lnpdf(x, m, s): x=mp.mpf(x); return mp.exp(-((mp.log(x)-m)/s)**2/2)/(s*x*mp.sqrt(2*mp.pi))
def gpdf(x, a, b): x=mp.mpf(x); return x**(a-1)*mp.exp(-x/b)/(mp.gamma(a)*mp.mpf(b)**a)
print("NormalPDF")
for (m,s) in [(0,1),(1,2),(-3,0.37)]:
    for z in [-37.047096299361201, -30.5, -20.25, -8.1, -1.5, 0.3, 12.7, 37.9]:
        x = m + z*s
        print(f"    {{{rep(x)}, {m}, {s}, {rep(npdf(x,m,s))}}},")
print("NormalCDF")
for (m,s) in [(0,1),(1,2),(-3,0.37)]:
    for z in [-37.047096299361201, -30.5, -20.25, -8.1, -1.87332, -1.5, 0.3, 6.5]:
        x = m + z*s
        print(f"    {{{rep(x)}, {m}, {s}, {rep(ncdf(x,m,s))}}},")
print("ExpPDF")
for mu in [1, 0.003, 250.5]:
    for q in [0.5, 123.456, 700.3, 744.1]:
        x = q*mu
        print(f"    {{{rep(x)}, {mu}, {rep(epdf(x,mu))}}},")
print("LogNormalPDF")
for (m,s) in [(0,1),(2,0.5)]:
    for x in [1e-16, 3e-7, 0.5, 7.0, 1e9, 1e15]:
        print(f"    {{{rep(x)}, {m}, {s}, {rep(lnpdf(x,m,s))}}},")
print("GammaPDF")
for (a,b) in [(2.5,1.5),(0.5,3),(7.25,0.01)]:
    for x in [1e-300, 1e-5, 0.7, 12.0, 600.0, 1000.0]:
        print(f"    {{{rep(x)}, {a}, {b}, {rep(gpdf(x,a,b))}}},")
print("NormalCDF across the range (vector against scalar)")
grid = [-37.5 + k + 0.0123 for k in range(29)] + [-8.5 + 0.1 * k + 0.0017 for k in range(76)] + [-0.9 + 0.5 * k + 0.0031 for k in range(19)]
for x in grid:
    print(f"    {{{rep(x)}, {rep(ncdf(x, 0, 1))}}},")
