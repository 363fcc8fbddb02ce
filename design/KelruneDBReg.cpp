#include "kelrune/design/KelruneDBReg.h"

#include "kelrune/db/KelruneDBTools.h"
#include "kelrune/design/KelruneDBWidgets.h"

namespace Kelrune {
inline namespace KelruneDBReg {

std::vector<Detail::TDesignEntry> Register() {
    return {
        Detail::ComponentEntry<::TQmatDataset>("design/KelruneDBWidgets.h"),
    };
}

QStringList FieldNameValues(TVecColumn& Column) {
    QStringList Names;
    if (Column.GetDataset())
        TVecColumn::FillFieldItems(Column,
                                   [&Names](const std::string& Name) { Names << QString::fromStdString(Name); });
    return Names;
}

} // namespace KelruneDBReg
} // namespace Kelrune
