#include "design/KelruneDBReg.h"

#include "db/KelruneDBTools.h"
#include "design/detail/DesignCollection.h"

namespace Kelrune {
inline namespace KelruneDBReg {

std::vector<Detail::TDesignEntry> Register() {
    return {
        Detail::ComponentEntry<TQmatDataset>("db/KelruneDBTools.h"),
    };
}

QStringList FieldNameValues(TVecColumn& Column) {
    QStringList Names;
    if (Column.GetDataset())
        TVecColumn::FillFieldItems(Column, [&Names](const std::string& Name) { Names << QString::fromStdString(Name); });
    return Names;
}

} // namespace KelruneDBReg

namespace Detail {

class DclQmatDB : public TDesignCollection {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QDesignerCustomWidgetCollectionInterface_iid FILE "DclQmatDB.json")
public:
    explicit DclQmatDB(QObject* Parent = nullptr) : TDesignCollection(Register(), PackageDescription, Parent) {}
};

} // namespace Detail
} // namespace Kelrune

#include "KelruneDBReg.moc"
