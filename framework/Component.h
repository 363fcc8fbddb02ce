#pragma once
// A small stand-in for the framework's persistent objects and components:
// a component has a name, a tag and an owner, and an owner frees the
// components it owns when it is freed. Streaming of published properties is
// not part of this stand-in yet.
#include <cstdint>
#include <string>
#include <vector>

#include "framework/Object.h"

namespace Kelrune {

class TPersistent : public TObject {};

class TComponent : public TPersistent {
public:
    // AOwner (may be nil) takes the new component into its list and frees it
    // when it is freed itself.
    explicit TComponent(TComponent* AOwner);
    // Frees the owned components (last first), then leaves the owner's list.
    ~TComponent() override;

    TComponent* Owner() const noexcept { return FOwner; }
    int32_t ComponentCount() const noexcept { return static_cast<int32_t>(FComponents.size()); }
    // The owned component at Index; outside 0..ComponentCount-1 raises the
    // list's index error.
    TComponent* Components(int32_t Index) const;

    const std::string& Name() const noexcept { return FName; }
    void SetName(const std::string& Value) { FName = Value; }
    intptr_t Tag() const noexcept { return FTag; }
    void SetTag(intptr_t Value) noexcept { FTag = Value; }

private:
    TComponent* FOwner = nullptr;
    std::vector<TComponent*> FComponents;
    std::string FName;
    intptr_t FTag = 0;
};

} // namespace Kelrune
