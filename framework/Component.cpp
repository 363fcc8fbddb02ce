#include "framework/Component.h"

#include <algorithm>

#include "framework/ListErrors.h"

namespace Kelrune {

TComponent::TComponent(TComponent* AOwner) : FOwner(AOwner) {
    if (FOwner)
        FOwner->FComponents.push_back(this);
}

TComponent::~TComponent() {
    // Each owned component removes itself from FComponents as it goes.
    while (!FComponents.empty())
        delete FComponents.back();
    if (FOwner) {
        auto& Siblings = FOwner->FComponents;
        Siblings.erase(std::find(Siblings.begin(), Siblings.end(), this));
    }
}

TComponent* TComponent::Components(int32_t Index) const {
    CheckListIndex(Index, ComponentCount());
    return FComponents[static_cast<std::size_t>(Index)];
}

} // namespace Kelrune
