#pragma once
// String lists in tests: one made from lines, and the lines of one.
#include <string>
#include <vector>

#include "kelrune/framework/Strings.h"

namespace KelruneTest {

inline Kelrune::TStringList ListOf(const std::vector<std::string>& Lines) {
    Kelrune::TStringList L;
    for (const auto& Line : Lines)
        L.Add(Line);
    return L;
}

inline std::vector<std::string> LinesOf(const Kelrune::TStrings& S) {
    std::vector<std::string> Lines;
    for (int32_t i = 0; i < S.Count(); ++i)
        Lines.push_back(S[i]);
    return Lines;
}

} // namespace KelruneTest
