#pragma once
// Filling vectors from plain arrays and reading them back, for tests that
// compare against reference results computed on std::vector.
#include <cstdint>
#include <vector>

#include "kelrune/core/vecmat/vector/Vec.h"

namespace KelruneTest {

inline void SetReal(Kelrune::TVec& V, const std::vector<double>& X) {
    V.Size(static_cast<int32_t>(X.size()), false);
    for (size_t i = 0; i < X.size(); ++i)
        V.Values()[i] = X[i];
}

inline void SetCplx(Kelrune::TVec& V, const std::vector<Kelrune::TCplx>& X) {
    V.Size(static_cast<int32_t>(X.size()), true);
    for (size_t i = 0; i < X.size(); ++i)
        V.CValues()[i] = X[i];
}

inline std::vector<double> Reals(const Kelrune::TVec& V) {
    const auto S = V.Values();
    return {S.begin(), S.end()};
}

inline std::vector<Kelrune::TCplx> Cplxs(const Kelrune::TVec& V) {
    const auto S = V.CValues();
    return {S.begin(), S.end()};
}

} // namespace KelruneTest
