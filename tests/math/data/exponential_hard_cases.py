#!/usr/bin/python3
# Rows of the scalar exponentials' hard cases for test_Rodu387Real.cpp: the
# argument and its correctly rounded e^x, 2^x or 10^x (mpmath at 400 bits).
# Published worst cases (Lefevre's tables: at least 45 identical bits after
# the rounding bit), the ends of the fast range, and arguments where the double-double evaluation rounds
# wrongly when its error bound is taken as zero.
import mpmath as mp

mp.mp.prec = 400

CASES = {
    "e": [
        # published worst cases
        "0x1.0122ef37212ebp-1", "0x1.00d48a707b93ep-1", "0x1.305cf6d213b3fp-1", "0x1.a32622823f2dep-1",
        "0x1.fedc746ddf8fap-1", "0x1.3d93041e48c28p+0", "-0x1.5fa22a4d45884p+7", "-0x1.5fb807989195bp-3",
        "-0x1.6000000000002p-51", "-0x1.602cf7805de7fp-8", "-0x1.607e9f656be89p+4", "-0x1.60f025efd0ff3p-16",
        "-0x1.610000000003dp-46", "-0x1.80000018p-26", "-0x1.8d414fba7abdp+8", "-0x1.9f62c3955eb04p+8",
        "-0x1.e9be48e86768bp+8", "-0x1.ff43ee151a114p+4", "-0x1.b593d166bde4ep+8", "-0x1.ec8b363292214p-1",
        "-0x1.d3f3799439415p-3",
        # wrong with a zero bound
        "0x1.06df533cb8388p+9", "0x1.a32df3f95c8a4p+8", "0x1.e2647d2243958p-3", "0x1.69caef97ba948p-3",
        "0x1.f4263d5b918d6p-1",
        # the ends of the fast range
        "0x1.62p+9", "-0x1.62p+9",
    ],
    "2": [
        "0x1.0002ff1388649p+9", "0x1.003b81681e9bap+9", "0x1.4f3b81681e9bap+9", "0x1.8f02ff1388649p+9",
        "-0x1.f476faeba9535p+8", "0x1.5793ffd7ff68p+6", "0x1.a7a9ef6017f3p+7", "0x1.12df5e8c49914p+9",
        "0x1.fep+9", "-0x1.fep+9", "0x1p-1",
        # wrong with a zero bound in the first, plain double form
        "-0x1.1271ba5db39acp+7", "-0x1.ee02ed561d2e4p-1", "0x1.db2e092f1547cp-6", "0x1.e9cc3021c300ep-1",
        # its reduction's edges: t = +-2^-8 (ties to even), t = x, a result below 1 from j = 0
        "0x1p-8", "0x1.8p-7", "-0x1p-8", "0x1p-60", "-0x1p-9",
        # wrong with a zero bound (the first four) or half of it in the first
        # form with its fitted polynomial
        "-0x1.f1571c460c856p+0", "-0x1.6037ffe022babp+5", "-0x1.ce318908584f4p+9", "0x1.72cb61979e9dbp+9",
        "-0x1.087806c13c712p+5", "-0x1.f82667a42da4p+5", "0x1.3d3fec49200bcp+2",
        # both sides of its range, |round(128 x)| <= 130559
        "0x1.fdff7ffffffffp+9", "0x1.fdff8p+9", "-0x1.fdff7ffffffffp+9", "-0x1.fdff8p+9",
    ],
    "10": [
        "0x1.00292f9da115p-15", "0x1.003bd6aafe8bp-46", "0x1.007316b43215bp-1", "0x1.00e15215c5d84p+2",
        "0x1.01b5157a97043p+8", "0x1.0a7e91e09c898p+0", "0x1.26ae67386c38fp+7", "0x1.5e3a632d99b8dp+7",
        "0x1.8e8fd75d690a6p+7", "0x1.9126702a550e4p+7", "0x1.044fad7a5c129p+8", "0x1.2dd300c59e46ap+8",
        "0x1.de0e7f0aeaa24p+7", "0x1.09d7641e54ep+0", "0x1.a427befaaa9dcp+7", "-0x1.bdf1beaf9068p+3",
        "-0x1.a857409d3da15p+7", "-0x1.fd7fe696165aap+6", "0x1.535bda5c5ac6p+6", "0x1.2d31faacd53p+0",
        "0x1.33p+8", "-0x1.33p+8", "0x1.6p+4", "-0x1p+0",
        "0x1.7p+4",  # 10^23, the one midpoint: ties to even
    ],
}

for base, args in CASES.items():
    print("// base", base)
    for s in args:
        x = mp.mpf(float.fromhex(s))
        v = mp.exp(x) if base == "e" else mp.power(int(base), x)
        print("        {%s, %s}," % (s, float(v).hex()))
