#include "core/vecmat/ObjectCache.h"

#include "framework/ModuleCounter.h"

namespace Kelrune {

namespace {
TModuleCounter Counter;
} // namespace

void InitKelrune() {
    if (!Counter.Enter())
        return;
}

void DoneKelrune() {
    if (!Counter.Leave())
        return;
}

} // namespace Kelrune
