#pragma once
// Helpers for stream tests: the bytes of a memory stream, refilling one,
// bytes from hex text, and vectors set from and read as plain doubles.
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "kelrune/core/vecmat/vector/Vec.h"
#include "kelrune/framework/Streams.h"

namespace KelruneTest {

using TBytes = std::vector<uint8_t>;

inline TBytes BytesOf(Kelrune::TMemoryStream& S) { return {S.Memory(), S.Memory() + S.Size()}; }

// Replaces the stream's contents with Bytes and rewinds it.
inline void Reload(Kelrune::TMemoryStream& S, const TBytes& Bytes) {
    S.Clear();
    if (!Bytes.empty())
        S.WriteBuffer(Bytes.data(), static_cast<int64_t>(Bytes.size()));
    S.SetPosition(0);
}

inline TBytes FromHex(const std::string& Hex) {
    TBytes Bytes;
    for (std::size_t i = 0; i + 1 < Hex.size(); i += 2)
        Bytes.push_back(static_cast<uint8_t>(std::stoi(Hex.substr(i, 2), nullptr, 16)));
    return Bytes;
}

// Shapes V and stores Values as its doubles (interleaved parts when complex).
inline void SetValues(Kelrune::TVec& V, bool Complex, const std::vector<double>& Values) {
    const auto N = static_cast<int32_t>(Values.size());
    V.Size(Complex ? N / 2 : N, Complex);
    std::copy(Values.begin(), Values.end(), V.Values().begin());
}

inline std::vector<double> ValuesOf(const Kelrune::TVec& V) { return {V.Values().begin(), V.Values().end()}; }

} // namespace KelruneTest
