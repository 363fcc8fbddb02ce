// The Qt Designer plugin of the package (design/KelruneReg.h).
#include "kelrune/design/KelruneReg.h"
#include "kelrune/design/detail/DesignCollection.h"

namespace Kelrune {
namespace Detail {

class DclQmatBasic : public TDesignCollection {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QDesignerCustomWidgetCollectionInterface_iid FILE "DclQmatBasic.json")
public:
    explicit DclQmatBasic(QObject* Parent = nullptr) : TDesignCollection(Register(), PackageDescription, Parent) {}
};

} // namespace Detail
} // namespace Kelrune

#include "DclQmatBasic.moc"
