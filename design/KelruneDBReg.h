#pragma once
// The design-time package DclQmatDB: the database bridge's dataset component on
// the palette page "Kelrune", and the drop-down of its columns' FieldName.
#include <QStringList>
#include <vector>

#include "design/detail/DesignRegistry.h"

namespace Kelrune {

inline namespace KelruneDBTools {
class TVecColumn;
}

inline namespace KelruneDBReg {

inline constexpr const char* PackageDescription = "Kelrune v1 Database Tools";

// The palette items, in palette order. Runs once, when the package loads.
std::vector<Detail::TDesignEntry> Register();

// The values the FieldName of Column offers: the field names of the dataset
// assigned to the column's dataset component; empty when there is none.
QStringList FieldNameValues(TVecColumn& Column);

} // namespace KelruneDBReg
} // namespace Kelrune
