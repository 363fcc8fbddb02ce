#include "kelrune/design/KelruneReg.h"

#include "kelrune/core/vecmat/matrix/Qmat.h"
#include "kelrune/core/vecmat/vector/Vec.h"
#include "kelrune/design/KelruneWidgets.h"
#include "kelrune/tools/components/QmatEdit.h"

namespace Kelrune {
inline namespace KelruneReg {

std::vector<Detail::TDesignEntry> Register() {
    using namespace Detail;
    // The grid editor, modal: an edit made with "Editable" on is written into
    // the component's own matrix or vector when the window closes.
    RegisterPropertyEditor(TQmat::StreamClassInfo(), [](TObjectRef Value, QWidget*) {
        ViewValues(*static_cast<TQmat*>(Value.Object), "TQmat", /*ShowModal*/ true, /*StayOnTop*/ false);
    });
    RegisterPropertyEditor(TVec::StreamClassInfo(), [](TObjectRef Value, QWidget*) {
        ViewValues(*static_cast<TVec*>(Value.Object), "TVec", /*ShowModal*/ true, /*StayOnTop*/ false);
    });
    // The items' widgets, named after the components (outside namespace
    // Kelrune); the edit box is a control in front of its Qt widget, so
    // Designer creates its QWidget wrapper, which carries its properties.
    constexpr const char* Header = "design/KelruneWidgets.h";
    return {
        ComponentEntry<::TQmatOptimization>(Header),
        WidgetEntry<::TQmatFloatEdit>(Header),
        ComponentEntry<::TQmatViewDialog>(Header),
        ComponentEntry<::TQmatProgressDialog>(Header),
        ComponentEntry<::TQmatFunctionEvaluator>(Header),
    };
}

} // namespace KelruneReg
} // namespace Kelrune
