/*
 * Runs one sparse-matrix driver end to end. RunSlap takes its work lengths from WorkLengths unless
 * the call gives non-negative ones, then allocates Rwork and Iwork one element past those lengths.
 * It passes T's triads and the right-hand side to the driver chosen by Id, through one of two call
 * shapes: Plain for seven drivers, WithNsave for dslugm and dsluom. The result holds the iterate
 * and what the driver leaves in the tolerance, error, iteration count and flag.
 */
#pragma once
// One call of any iterative driver with the work-array lengths the sparse
// matrix hands them.
#include <cstdint>
#include <vector>

#include "kelrune/native/mathext/Slap.h"
#include "kelrune/tests/common/SparseGrids.h"

namespace KelruneTest {

enum TDriverId { Jac, Gs, Iccg, Ilur, Lubc, Lucn, Lucs, Lugm, Luom };

// Indexed directly by Id, so the strings must stay in the enum's order.
inline const char* DriverName(TDriverId Id) {
    static const char* Names[] = {"dsjac",  "dsgs",   "dsiccg", "dsilur", "dslubc",
                                  "dslucn", "dslucs", "dslugm", "dsluom"};
    return Names[Id];
}

// LENW and LENIW as the sparse matrix sizes them (n unknowns, nz entries, v
// saved vectors).
inline void WorkLengths(TDriverId Id, int64_t n, int64_t nz, int64_t v, int64_t& Lenw, int64_t& Leniw) {
    switch (Id) {
        case Gs:
            Lenw = 3 * n + nz;
            Leniw = nz + n + 11;
            break;
        case Iccg:
            Lenw = 5 * n + nz;
            Leniw = nz + n + 11;
            break;
        case Ilur:
            Lenw = 5 * n + nz;
            Leniw = nz + 5 * n + 10;
            break;
        case Jac:
            Lenw = 4 * n + 1;
            Leniw = 11;
            break;
        case Lubc:
        case Lucn:
        case Lucs:
            Lenw = 9 * n + nz;
            Leniw = 5 * n + nz + 12;
            break;
        case Lugm:
            // Example: n = 100, nz = 500, v = 10 gives Lenw = 1 + 500 + 130 + 1800 = 2431 and
            // Leniw = 500 + 500 + 32 = 1032.
            Lenw = 1 + nz + v * (v + 3) + n * (v + 8);
            Leniw = 5 * n + nz + 32;
            break;
        case Luom:
            Lenw = 8 * n + nz + (3 * n + 1) * v;
            Leniw = 5 * n + nz + 12;
            break;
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
    // Err, Iter and Ierr keep these initial values unless the driver writes them.
    std::vector<double> x;
    double Tol = 0, Err = -1;
    int32_t Iter = -1, Ierr = -99;
};

// Runs one driver on T from the starting guess x0 (zeros when empty).
inline TSlapResult RunSlap(const TSlapCall& Call, const TTriads& T, const std::vector<double>& b,
                           std::vector<double> x0 = {}) {
    using namespace Kelrune::Native;
    TSlapResult R;
    // x0 is taken by value, so the caller's guess is copied and the driver works on R.x in place.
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
    // 1 tells the driver T holds only the lower triangle of a symmetric matrix.
    const int32_t isym = T.LowerOnly ? 1 : 0;
    auto Plain = [&](auto Driver) {
        Driver(T.n, b.data(), R.x.data(), T.Nelt(), T.ia.data(), T.ja.data(), T.a.data(), isym, Call.Itol, R.Tol,
               Call.Itmax, R.Iter, R.Err, R.Ierr, 0, Rwork.data(), int32_t(Lenw), Iwork.data(), int32_t(Leniw));
    };
    // Same arguments as Plain, with Nsave inserted before Itol for the two drivers that keep saved
    // vectors.
    auto WithNsave = [&](auto Driver) {
        Driver(T.n, b.data(), R.x.data(), T.Nelt(), T.ia.data(), T.ja.data(), T.a.data(), isym, Call.Nsave, Call.Itol,
               R.Tol, Call.Itmax, R.Iter, R.Err, R.Ierr, 0, Rwork.data(), int32_t(Lenw), Iwork.data(), int32_t(Leniw));
    };
    switch (Call.Id) {
        case Jac:
            Plain(dsjac);
            break;
        case Gs:
            Plain(dsgs);
            break;
        case Iccg:
            Plain(dsiccg);
            break;
        case Ilur:
            Plain(dsilur);
            break;
        case Lubc:
            Plain(dslubc);
            break;
        case Lucn:
            Plain(dslucn);
            break;
        case Lucs:
            Plain(dslucs);
            break;
        case Lugm:
            WithNsave(dslugm);
            break;
        case Luom:
            WithNsave(dsluom);
            break;
    }
    return R;
}

} // namespace KelruneTest
