/*
 * Counted module start-up and shutdown: InitZezaz sets the signal layer's parent error mode only
 * when Counter.Enter succeeds, and DoneZezaz does nothing past Leave.
 */
#include "kelrune/core/math/Zezaz.h"

#include "kelrune/framework/ModuleCounter.h"

namespace Kelrune {
inline namespace Zezaz {

namespace {
TModuleCounter Counter;
} // namespace

void InitZezaz() {
    if (!Counter.Enter())
        return;
    nspSetErrMode(NSP_ErrModeParent);
}

void DoneZezaz() {
    if (!Counter.Leave())
        return;
}

} // namespace Zezaz
} // namespace Kelrune
