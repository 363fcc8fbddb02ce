#include "core/math/Rura.h"

#include "framework/ModuleCounter.h"

namespace Kelrune {
inline namespace Rura {

namespace {
TModuleCounter Counter;
} // namespace

void InitRura() {
    if (!Counter.Enter())
        return;
}

void DoneRura() {
    if (!Counter.Leave())
        return;
}

} // namespace Rura
} // namespace Kelrune
