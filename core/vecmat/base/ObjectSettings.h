#pragma once
// The settings the library's objects carry beside their values, written once
// and inherited: the vector and the dense matrix take TPooledObjectSettings,
// the sparse matrix TObjectSettings. The members are kept under their
// historic field names (FCaption, FConditionCheck, ...) so each class's own
// code reads and resets them directly.
#include <cstdint>
#include <string>

#include "kelrune/core/math/Rodu387Base.h"

namespace Kelrune {

// What every object has: a caption for editors and charts, and a dirty flag
// that editors raise when they change the values.
class TObjectSettings {
public:
    const std::string& Caption() const noexcept { return FCaption; }
    void SetCaption(const std::string& Value) { FCaption = Value; }
    bool Dirty() const noexcept { return FDirty; }
    void SetDirty(bool Value) noexcept { FDirty = Value; }

protected:
    TObjectSettings() = default;
    ~TObjectSettings() = default;

    std::string FCaption;
    bool FDirty = false;
};

// What the vector and the dense matrix add: the argument checks switch, a
// user tag, the pool slot and the BLAS scale factors.
class TPooledObjectSettings : public TObjectSettings {
public:
    // Whether the operations make the checks they make "under ConditionCheck".
    bool ConditionCheck() const noexcept { return FConditionCheck; }
    void SetConditionCheck(bool Value) noexcept { FConditionCheck = Value; }
    int32_t Tag() const noexcept { return FTag; }
    void SetTag(int32_t Value) noexcept { FTag = Value; }
    // The pool slot, -1 when the object belongs to no pool. Only the pool
    // writes it.
    int32_t CacheIndex() const noexcept { return FCacheIndex; }
    void SetCacheIndex(int32_t Value) noexcept { FCacheIndex = Value; }
    // Scale and accumulation factors handed to BLAS by the products.
    TCplx Alpha() const noexcept { return FAlpha; }
    TCplx Beta() const noexcept { return FBeta; }
    void SetAlpha(TCplx Value) noexcept { FAlpha = Value; }
    void SetBeta(TCplx Value) noexcept { FBeta = Value; }

protected:
    // ConditionCheck starts from the class's default switch.
    explicit TPooledObjectSettings(bool ConditionCheck) noexcept : FConditionCheck(ConditionCheck) {}
    ~TPooledObjectSettings() = default;

    bool FConditionCheck;
    int32_t FTag = 0;
    int32_t FCacheIndex = -1;
    TCplx FAlpha{1.0, 0.0};
    TCplx FBeta{0.0, 0.0};
};

} // namespace Kelrune
