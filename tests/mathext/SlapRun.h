#pragma once
// Test helpers for the iterative drivers: the test matrices as 1-based
// triads, a dense product for residuals, and one call of any driver with the
// work-array lengths the sparse matrix hands them.
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "native/mathext/Slap.h"

namespace KelruneTest {

struct TTriads {
    int32_t n = 0;
    bool LowerOnly = false;
    std::vector<int32_t> ia, ja;
    std::vector<double> a;

    void Add(int32_t Row, int32_t Col, double Value) {
        if (LowerOnly && Col > Row)
            return;
        ia.push_back(Row + 1);
        ja.push_back(Col + 1);
        a.push_back(Value);
    }
    int32_t Nelt() const { return static_cast<int32_t>(a.size()); }

    // y = A x, the upper triangle mirrored when only the lower one is held.
    std::vector<double> Multiply(const std::vector<double>& x) const {
        std::vector<double> y(n, 0.0);
        for (std::size_t k = 0; k < a.size(); ++k) {
            y[ia[k] - 1] += a[k] * x[ja[k] - 1];
            if (LowerOnly && ia[k] != ja[k])
                y[ja[k] - 1] += a[k] * x[ia[k] - 1];
        }
        return y;
    }
};

// The five-point stencil on an m x m grid, unknown k = row * m + column:
// 4 on the diagonal, West/East/South/North to the neighbours.
inline TTriads FivePoint(int32_t m, double West, double East, double South, double North, bool LowerOnly = false) {
    TTriads T;
    T.n = m * m;
    T.LowerOnly = LowerOnly;
    for (int32_t r = 0; r < m; ++r)
        for (int32_t c = 0; c < m; ++c) {
            const int32_t k = r * m + c;
            if (r > 0)
                T.Add(k, k - m, South);
            if (c > 0)
                T.Add(k, k - 1, West);
            T.Add(k, k, 4);
            if (c + 1 < m)
                T.Add(k, k + 1, East);
            if (r + 1 < m)
                T.Add(k, k + m, North);
        }
    return T;
}

// Symmetric positive definite: the 2-D Laplacian.
inline TTriads Laplacian(int32_t m, bool LowerOnly = false) { return FivePoint(m, -1, -1, -1, -1, LowerOnly); }
// Unsymmetric: convection-diffusion with central differences (0.6 along the
// rows, 0.4 along the columns).
inline TTriads ConvectionDiffusion(int32_t m) { return FivePoint(m, -1.6, -0.4, -1.4, -0.6); }

inline double Norm(const std::vector<double>& v) {
    double s = 0;
    for (double x : v)
        s += x * x;
    return std::sqrt(s);
}

inline double RelativeResidual(const TTriads& T, const std::vector<double>& b, const std::vector<double>& x) {
    std::vector<double> r = T.Multiply(x);
    for (int32_t i = 0; i < T.n; ++i)
        r[i] = b[i] - r[i];
    return Norm(r) / Norm(b);
}

inline double MaxDifference(const std::vector<double>& x, const std::vector<double>& y) {
    double d = 0;
    for (std::size_t i = 0; i < x.size(); ++i)
        d = std::max(d, std::fabs(x[i] - y[i]));
    return d;
}

enum TDriverId { Jac, Gs, Iccg, Ilur, Lubc, Lucn, Lucs, Lugm, Luom };

inline const char* DriverName(TDriverId Id) {
    static const char* Names[] = {"dsjac", "dsgs", "dsiccg", "dsilur", "dslubc", "dslucn", "dslucs", "dslugm", "dsluom"};
    return Names[Id];
}

// LENW and LENIW as the sparse matrix sizes them (n unknowns, nz entries, v
// saved vectors).
inline void WorkLengths(TDriverId Id, int64_t n, int64_t nz, int64_t v, int64_t& Lenw, int64_t& Leniw) {
    switch (Id) {
    case Gs: Lenw = 3 * n + nz; Leniw = nz + n + 11; break;
    case Iccg: Lenw = 5 * n + nz; Leniw = nz + n + 11; break;
    case Ilur: Lenw = 5 * n + nz; Leniw = nz + 5 * n + 10; break;
    case Jac: Lenw = 4 * n + 1; Leniw = 11; break;
    case Lubc:
    case Lucn:
    case Lucs: Lenw = 9 * n + nz; Leniw = 5 * n + nz + 12; break;
    case Lugm: Lenw = 1 + nz + v * (v + 3) + n * (v + 8); Leniw = 5 * n + nz + 32; break;
    case Luom: Lenw = 8 * n + nz + (3 * n + 1) * v; Leniw = 5 * n + nz + 12; break;
    }
}

struct TSlapCall {
    TDriverId Id = Jac;
    int32_t Itol = 1;
    double Tol = 1e-10;
    int32_t Itmax = 500;
    int32_t Nsave = 10;
    // Negative: the sparse matrix's lengths.
    int64_t Lenw = -1, Leniw = -1;
};

struct TSlapResult {
    std::vector<double> x;
    double Tol = 0, Err = -1;
    int32_t Iter = -1, Ierr = -99;
};

// Runs one driver on T from the starting guess x0 (zeros when empty).
inline TSlapResult RunSlap(const TSlapCall& Call, const TTriads& T, const std::vector<double>& b,
                           std::vector<double> x0 = {}) {
    using namespace Kelrune::Native;
    TSlapResult R;
    R.x = x0.empty() ? std::vector<double>(T.n, 0.0) : x0;
    R.Tol = Call.Tol;
    int64_t Lenw, Leniw;
    WorkLengths(Call.Id, T.n, T.Nelt(), Call.Nsave, Lenw, Leniw);
    if (Call.Lenw >= 0)
        Lenw = Call.Lenw;
    if (Call.Leniw >= 0)
        Leniw = Call.Leniw;
    std::vector<double> Rwork(Lenw + 1);
    std::vector<int32_t> Iwork(Leniw + 1);
    const int32_t isym = T.LowerOnly ? 1 : 0;
    auto Plain = [&](auto Driver) {
        Driver(T.n, b.data(), R.x.data(), T.Nelt(), T.ia.data(), T.ja.data(), T.a.data(), isym, Call.Itol, R.Tol,
               Call.Itmax, R.Iter, R.Err, R.Ierr, 0, Rwork.data(), int32_t(Lenw), Iwork.data(), int32_t(Leniw));
    };
    auto WithNsave = [&](auto Driver) {
        Driver(T.n, b.data(), R.x.data(), T.Nelt(), T.ia.data(), T.ja.data(), T.a.data(), isym, Call.Nsave,
               Call.Itol, R.Tol, Call.Itmax, R.Iter, R.Err, R.Ierr, 0, Rwork.data(), int32_t(Lenw), Iwork.data(),
               int32_t(Leniw));
    };
    switch (Call.Id) {
    case Jac: Plain(dsjac); break;
    case Gs: Plain(dsgs); break;
    case Iccg: Plain(dsiccg); break;
    case Ilur: Plain(dsilur); break;
    case Lubc: Plain(dslubc); break;
    case Lucn: Plain(dslucn); break;
    case Lucs: Plain(dslucs); break;
    case Lugm: WithNsave(dslugm); break;
    case Luom: WithNsave(dsluom); break;
    }
    return R;
}

} // namespace KelruneTest
