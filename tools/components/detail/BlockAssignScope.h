#pragma once
// Sets a component's BlockAssign for the scope of a template operation and
// clears it at the end, also when an exception passes. A nil component is
// left alone.
#include "kelrune/tools/components/QmatBaseComp.h"

namespace Kelrune::Detail {

class TBlockAssignScope {
public:
    explicit TBlockAssignScope(TQmatComponent* Component) : FComponent(Component) {
        if (FComponent)
            FComponent->SetBlockAssign(true);
    }
    ~TBlockAssignScope() {
        if (FComponent)
            FComponent->SetBlockAssign(false);
    }
    TBlockAssignScope(const TBlockAssignScope&) = delete;
    TBlockAssignScope& operator=(const TBlockAssignScope&) = delete;

private:
    TQmatComponent* FComponent;
};

} // namespace Kelrune::Detail
