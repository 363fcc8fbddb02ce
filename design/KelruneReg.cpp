#include "design/KelruneReg.h"

#include "core/vecmat/matrix/Qmat.h"
#include "core/vecmat/vector/Vec.h"
#include "tools/components/KelruneTools.h"
#include "tools/components/QmatEdit.h"
#include "tools/components/QmatFloatEditWidget.h"
#include "tools/components/QmatProgressDialog.h"
#include "tools/parser/FunctionEvaluator.h"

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
    // The edit box is a control in front of its Qt widget; Designer creates
    // its QWidget wrapper, which carries the box's properties.
    return {
        ComponentEntry<TQmatOptimization>("tools/components/KelruneTools.h"),
        WidgetEntry<TQmatFloatEditWidget>("TQmatFloatEdit", "tools/components/QmatFloatEditWidget.h"),
        ComponentEntry<TQmatViewDialog>("tools/components/QmatEdit.h"),
        ComponentEntry<TQmatProgressDialog>("tools/components/QmatProgressDialog.h"),
        ComponentEntry<TQmatFunctionEvaluator>("tools/parser/FunctionEvaluator.h"),
    };
}

} // namespace KelruneReg
} // namespace Kelrune
