#include "design/KelruneReg.h"

#include "core/vecmat/matrix/Qmat.h"
#include "core/vecmat/vector/Vec.h"
#include "design/ValuesEditor.h"
#include "tools/components/KelruneTools.h"
#include "tools/components/QmatEdit.h"
#include "tools/components/QmatProgressDialog.h"
#include "tools/parser/FunctionEvaluator.h"

namespace Kelrune {
inline namespace KelruneReg {

std::vector<Detail::TDesignEntry> Register() {
    using namespace Detail;
    RegisterPropertyEditor(TQmat::StreamClassInfo(), [](TObjectRef Value, QWidget* Parent) {
        EditValues(*static_cast<TQmat*>(Value.Object), "TQmat", Parent);
    });
    RegisterPropertyEditor(TVec::StreamClassInfo(), [](TObjectRef Value, QWidget* Parent) {
        EditValues(*static_cast<TVec*>(Value.Object), "TVec", Parent);
    });
    // Palette order: TQmatOptimization, TQmatFloatEdit, TQmatViewDialog,
    // TQmatProgressDialog, TQmatFunctionEvaluator. The edit box is a control
    // in front of its Qt widget, not a QWidget itself: it is not registered.
    return {
        ComponentEntry<TQmatOptimization>("tools/components/KelruneTools.h"),
        ComponentEntry<TQmatViewDialog>("tools/components/QmatEdit.h"),
        ComponentEntry<TQmatProgressDialog>("tools/components/QmatProgressDialog.h"),
        ComponentEntry<TQmatFunctionEvaluator>("tools/parser/FunctionEvaluator.h"),
    };
}

} // namespace KelruneReg
} // namespace Kelrune
