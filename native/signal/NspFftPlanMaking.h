#pragma once
// Making one plan of the signal layer's plan cache. Shared by the cache and
// by the helper program that measures plans in a process of its own
// (libexec/FftwMeasure.cpp), which must make exactly the plan the cache asks
// for so that its wisdom serves the cache.
#include <fftw3.h>

#include <string>
#include <tuple>
#include <vector>

#include "kelrune/native/signal/NspFftPlans.h"

namespace Kelrune::Native::Signal {

// A plan may run on other arrays only when they have the alignment (as FFTW
// reports it) of the arrays it was made on; so the alignments are part of the
// key, and each plan is made on arrays with exactly those alignments, which
// keeps FFTW's SIMD codelets for the common, aligned case.
struct PlanKey {
    TransformKind kind;
    int n;
    bool inPlace;
    int alignIn;
    int alignOut;
    bool operator<(const PlanKey& o) const noexcept {
        return std::tie(kind, n, inPlace, alignIn, alignOut) < std::tie(o.kind, o.n, o.inPlace, o.alignIn, o.alignOut);
    }
};

// A plan for the key made with FFTW's planning flags, on scratch arrays.
fftw_plan MakePlan(const PlanKey& key, unsigned flags);

// The key as the helper program's arguments, and back (false: not a key).
std::vector<std::string> PlanKeyArguments(const PlanKey& key);
bool PlanKeyFromArguments(const std::vector<std::string>& arguments, PlanKey& key);

} // namespace Kelrune::Native::Signal
