#pragma once
// The design-time package DclQmatDB: the database bridge's dataset component on
// the palette page "Kelrune", and the values of its columns' FieldName.
//
// Designer itself shows no FieldName drop-down: its property editor offers
// lists only for enumerations compiled into a class, the columns live in a
// collection it can neither show nor store in a .ui file, and the field names
// come from a dataset that only the running application opens.
#include <QStringList>
#include <vector>

#include "kelrune/design/detail/DesignRegistry.h"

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
