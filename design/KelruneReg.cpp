#include "design/KelruneReg.h"

#include "core/vecmat/matrix/Qmat.h"
#include "core/vecmat/vector/Vec.h"
#include "design/ValuesEditor.h"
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
    // TQmatProgressDialog, TQmatFunctionEvaluator.
    return {
        ComponentEntry<TQmatFunctionEvaluator>("tools/parser/FunctionEvaluator.h"),
    };
}

} // namespace KelruneReg
} // namespace Kelrune
