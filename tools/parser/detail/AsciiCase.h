#pragma once
// Letter case of the parser's text, independent of the process locale: only
// the ASCII letters change.
#include <string>
#include <string_view>

namespace Kelrune::Detail {

constexpr int AsciiUpper(int C) noexcept { return C >= 'a' && C <= 'z' ? C - ('a' - 'A') : C; }

inline std::string AsciiLower(std::string_view S) {
    std::string Result(S);
    for (char& C : Result)
        if (C >= 'A' && C <= 'Z')
            C = static_cast<char>(C + ('a' - 'A'));
    return Result;
}

} // namespace Kelrune::Detail
