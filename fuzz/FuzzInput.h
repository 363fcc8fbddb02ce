#pragma once
// Helpers of the fuzz targets: the input as a memory stream or as text lines,
// and the one rule every target checks: a reader either succeeds or raises
// the library's exception; anything else (a crash, a sanitizer report, an
// exception of another kind) is a finding.
#include <cstddef>
#include <cstdint>
#include <string>

#include "kelrune/framework/Exception.h"
#include "kelrune/framework/Streams.h"
#include "kelrune/framework/Strings.h"

namespace KelruneFuzz {

inline void Fill(Kelrune::TMemoryStream& Stream, const uint8_t* Data, std::size_t Size) {
    if (Size > 0)
        Stream.WriteBuffer(Data, static_cast<int64_t>(Size));
    Stream.SetPosition(0);
}

inline void Fill(Kelrune::TStringList& Lines, const uint8_t* Data, std::size_t Size) {
    Lines.SetText(std::string(reinterpret_cast<const char*>(Data), Size));
}

// Runs Read; the library's exception is an accepted answer to bad input.
template <class F>
bool Accepted(F&& Read) {
    try {
        Read();
        return true;
    } catch (const Kelrune::Exception&) {
        return false;
    }
}

} // namespace KelruneFuzz
