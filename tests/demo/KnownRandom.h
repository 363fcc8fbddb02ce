#pragma once
// A known sequence of random integers for the pages' random data, so tests
// can compare with reference numbers computed from the same sequence: the
// linear congruential generator s := (1103515245 s + 12345) mod 2^31 from
// s = 1, each call returning the new s.
#include <cstdint>
#include <memory>

#include "kelrune/demo/pages/PageData.h"

namespace KelruneTest {

inline Kelrune::Demo::TRandomInts KnownRandom() {
    auto State = std::make_shared<uint64_t>(1);
    return [State] {
        *State = (*State * 1103515245u + 12345u) % 2147483648u;
        return static_cast<int32_t>(*State);
    };
}

} // namespace KelruneTest
