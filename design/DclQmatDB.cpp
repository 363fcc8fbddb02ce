// The Qt Designer plugin of the package (design/KelruneDBReg.h).
#include "kelrune/design/KelruneDBReg.h"
#include "kelrune/design/detail/DesignCollection.h"

namespace Kelrune {
namespace Detail {

class DclQmatDB : public TDesignCollection {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QDesignerCustomWidgetCollectionInterface_iid FILE "DclQmatDB.json")
public:
    explicit DclQmatDB(QObject* Parent = nullptr) : TDesignCollection(Register(), PackageDescription, Parent) {}
};

} // namespace Detail
} // namespace Kelrune

#include "DclQmatDB.moc"
