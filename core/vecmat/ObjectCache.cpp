#include "core/vecmat/ObjectCache.h"

#include <mutex>

#include "core/vecmat/ObjectPool.h"
#include "core/vecmat/Vec.h"
#include "framework/ModuleCounter.h"
#include "framework/Random.h"

namespace Kelrune {

std::atomic<int32_t> VecCacheElements{0};
std::atomic<int32_t> VecCount{0};
std::atomic<int32_t> VecCacheUsed{0};
std::atomic<bool> VecCacheFull{false};
std::atomic<bool> VecConditionCheckDefault{true};

template <>
struct TCacheTraits<TVec> {
    static constexpr const char* Name = "VecCache";
    static constexpr const char* SizeRoutine = "SetVecCacheSize";
    static void Presize(TVec& V, int32_t Elements) {
        V.Size(Elements, false);
        V.Size(0, false);
    }
};

// The matrix pool plugs in here once the matrix class exists: a
// TCacheTraits<TQmat> (Name "QmatCache", SizeRoutine "SetQmatCacheSize",
// Presize = Size(Dim, Dim, false) then Size(0, 0, false)), the exported
// QmatCacheElements/QmatCount/QmatCacheUsed/QmatCacheFull/
// QmatConditionCheckDefault, a TObjectPool<TQmat> beside VecPool, and the
// CreateIt/FreeIt/SetQmatCacheSize/SetQmatConditionCheck forwarders written
// like the vector ones below. Start-up then adds SetQmatCacheSize(16, 32)
// after the vector pool, and shutdown clears the matrix pool before it.

namespace {

TModuleCounter Counter;

// The one lock of the core: held for every take, return and rebuild of either
// pool. Recursive, because a returned vector's reset may run application code
// (its OnSetLength) that takes from the pool again. It lives as long as the
// library, so a call outside the module's start-up and shutdown still finds it.
std::recursive_mutex CacheLock;

TObjectPool<TVec> VecPool({VecCacheElements, VecCount, VecCacheUsed, VecCacheFull});

// Takes one object per variable under one hold of the lock. If a take fails
// (out of memory), the objects already taken go back, so a failed call lends
// nothing.
template <class T, class... P>
void TakeAll(TObjectPool<T>& Pool, P&... Vars) {
    std::lock_guard<std::recursive_mutex> Hold(CacheLock);
    T** Slots[] = {&Vars...};
    int Taken = 0;
    try {
        for (T** Var : Slots) {
            *Var = Pool.Take();
            ++Taken;
        }
    } catch (...) {
        while (Taken > 0)
            Pool.Return(*Slots[--Taken]);
        throw;
    }
}

// Returns one object per variable, the last first, under one hold of the lock.
template <class T, class... P>
void ReturnAll(TObjectPool<T>& Pool, P&... Vars) {
    std::lock_guard<std::recursive_mutex> Hold(CacheLock);
    T** Slots[] = {&Vars...};
    for (int I = static_cast<int>(sizeof...(P)) - 1; I >= 0; --I)
        Pool.Return(*Slots[I]);
}

template <class T>
void Rebuild(TObjectPool<T>& Pool, int32_t ItemCount, int32_t Elements) {
    std::lock_guard<std::recursive_mutex> Hold(CacheLock);
    Pool.Rebuild(ItemCount, Elements);
}

template <class T>
void SetConditionCheckDefault(TObjectPool<T>& Pool, std::atomic<bool>& Default, bool Value) {
    std::lock_guard<std::recursive_mutex> Hold(CacheLock);
    Default.store(Value, std::memory_order_relaxed);
    Pool.ForEach([Value](T& Obj) { Obj.SetConditionCheck(Value); });
}

} // namespace

void CreateIt(TVec*& V) { TakeAll(VecPool, V); }
void CreateIt(TVec*& V1, TVec*& V2) { TakeAll(VecPool, V1, V2); }
void CreateIt(TVec*& V1, TVec*& V2, TVec*& V3) { TakeAll(VecPool, V1, V2, V3); }
void CreateIt(TVec*& V1, TVec*& V2, TVec*& V3, TVec*& V4) { TakeAll(VecPool, V1, V2, V3, V4); }

void FreeIt(TVec*& V) { ReturnAll(VecPool, V); }
void FreeIt(TVec*& V1, TVec*& V2) { ReturnAll(VecPool, V1, V2); }
void FreeIt(TVec*& V1, TVec*& V2, TVec*& V3) { ReturnAll(VecPool, V1, V2, V3); }
void FreeIt(TVec*& V1, TVec*& V2, TVec*& V3, TVec*& V4) { ReturnAll(VecPool, V1, V2, V3, V4); }

void SetVecCacheSize(int32_t ItemCount, int32_t Elements) { Rebuild(VecPool, ItemCount, Elements); }

void SetVecConditionCheck(bool Value) { SetConditionCheckDefault(VecPool, VecConditionCheckDefault, Value); }

int32_t VecCacheCapacity() {
    std::lock_guard<std::recursive_mutex> Hold(CacheLock);
    return VecPool.Capacity();
}

TVec* VecCacheItem(int32_t Index) {
    std::lock_guard<std::recursive_mutex> Hold(CacheLock);
    return VecPool.Item(Index);
}

bool VecCacheSlotUsed(int32_t Index) {
    std::lock_guard<std::recursive_mutex> Hold(CacheLock);
    return VecPool.Used(Index);
}

void InitKelrune() {
    if (!Counter.Enter())
        return;
    Randomize();
    SetVecCacheSize(32, 1024);
}

void DoneKelrune() {
    if (!Counter.Leave())
        return;
    std::lock_guard<std::recursive_mutex> Hold(CacheLock);
    VecPool.Clear();
}

} // namespace Kelrune
