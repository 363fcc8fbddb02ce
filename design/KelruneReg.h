#pragma once
// The design-time package DclQmatBasic: the tools' components on the palette
// page "Kelrune" and the editors of vector and matrix properties.
#include <vector>

#include "kelrune/design/detail/DesignRegistry.h"

namespace Kelrune {
inline namespace KelruneReg {

inline constexpr const char* PackageDescription = "Kelrune v1 Tools";

// Registers the property editors (the matrix's, then the vector's) and returns
// the palette items in palette order. Runs once, when the package loads.
std::vector<Detail::TDesignEntry> Register();

} // namespace KelruneReg
} // namespace Kelrune
