#pragma once
// The sort routines behind the vector and matrix sorts. Each sorts the
// positions Lo .. Hi (inclusive) of its arrays in place; nothing outside them
// is read or written, and a range with Lo >= Hi is left alone. Lo and Hi must
// lie within every array handed over.
//
// Order. Real values by value; complex values by Keys (|z|^2, computed by the
// caller at the same positions, e.g. with nspzbPowerSpectr), ties by angle
// (Smaller2 ascending, Bigger2 descending). NaN values (complex: a NaN key)
// take part in no order: they are gathered after all other values, in both
// directions, so the numbers before them are fully sorted.
//
// Companion (the Indexed forms): an array permuted exactly as the values.
// Elements equal in the order are put in ascending order of their companion
// values, so a companion that holds the positions 0, 1, 2, ... yields a
// stable sort and records where each element came from; the NaN values at
// the end are ordered by companion too.
//
// The work is O(n log n) in every case (introsort: quicksort, heapsort when
// the partitioning degenerates), the recursion depth O(log n). Only the
// indexed real sorts take memory: a pooled vector of (value, companion) pairs.
#include <cstdint>
#include <span>

#include "kelrune/core/math/Rodu387Base.h"

namespace Kelrune {

void QuickSortAscend(std::span<double> Values, int32_t Lo, int32_t Hi);
void QuickSortDescend(std::span<double> Values, int32_t Lo, int32_t Hi);
void QuickSortAscendIndexed(std::span<double> Values, std::span<double> Companion, int32_t Lo, int32_t Hi);
void QuickSortDescendIndexed(std::span<double> Values, std::span<double> Companion, int32_t Lo, int32_t Hi);

void QuickSortCplxAscend(std::span<TCplx> Values, std::span<double> Keys, int32_t Lo, int32_t Hi);
void QuickSortCplxDescend(std::span<TCplx> Values, std::span<double> Keys, int32_t Lo, int32_t Hi);
void QuickSortCplxAscendIndexed(std::span<TCplx> Values, std::span<double> Companion, std::span<double> Keys,
                                int32_t Lo, int32_t Hi);
void QuickSortCplxDescendIndexed(std::span<TCplx> Values, std::span<double> Companion, std::span<double> Keys,
                                 int32_t Lo, int32_t Hi);

} // namespace Kelrune
