/*
 * Holds the vector and matrix pools behind CreateIt and FreeIt. Two TObjectPool instances each
 * report their state through the exported atomics, and every public entry point takes the one
 * recursive CacheLock before it touches a pool. TCacheTraits gives each pool its name, its size
 * routine and a way to presize an object: grow it to the requested size, then set it back to
 * empty. InitKelrune fills both pools with default sizes on the counted start-up, and DoneKelrune
 * clears them when the counted shutdown runs.
 */
#include "kelrune/core/vecmat/base/ObjectCache.h"

#include <mutex>

#include "kelrune/core/vecmat/base/ObjectPool.h"
#include "kelrune/core/vecmat/matrix/Qmat.h"
#include "kelrune/core/vecmat/vector/Vec.h"
#include "kelrune/framework/ModuleCounter.h"
#include "kelrune/framework/Random.h"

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
    // Sizing up first makes the vector allocate storage for Elements doubles. Sizing back to 0
    // then lends it out empty, as CreateIt promises.
    static void Presize(TVec& V, int32_t Elements) {
        V.Size(Elements, false);
        V.Size(0, false);
    }
};

std::atomic<int32_t> QmatCacheElements{0};
std::atomic<int32_t> QmatCount{0};
std::atomic<int32_t> QmatCacheUsed{0};
std::atomic<bool> QmatCacheFull{false};
std::atomic<bool> QmatConditionCheckDefault{true};

template <>
struct TCacheTraits<TQmat> {
    static constexpr const char* Name = "QmatCache";
    static constexpr const char* SizeRoutine = "SetQmatCacheSize";
    // The matrix twin of the vector's Presize: it allocates for Dim x Dim, then leaves the matrix
    // 0 x 0.
    static void Presize(TQmat& M, int32_t Dim) {
        M.Size(Dim, Dim, false);
        M.Size(0, 0, false);
    }
};

namespace {

// Counts nested InitKelrune and DoneKelrune calls, so start-up and shutdown do their work only
// when Enter or Leave reports true.
TModuleCounter Counter;

// The one lock of the core: held for every take, return and rebuild of either
// pool. Recursive, because a returned vector's reset may run application code
// (its OnSetLength) that takes from the pool again. It lives as long as the
// library, so a call outside the module's start-up and shutdown still finds it.
std::recursive_mutex CacheLock;

// Each pool is built on its own exported atomics, so VecCount, VecCacheUsed and the rest follow
// this pool.
TObjectPool<TVec> VecPool({VecCacheElements, VecCount, VecCacheUsed, VecCacheFull});
TObjectPool<TQmat> QmatPool({QmatCacheElements, QmatCount, QmatCacheUsed, QmatCacheFull});

// Takes one object per variable under one hold of the lock. If a take fails
// (out of memory), the objects already taken go back, so a failed call lends
// nothing.
template <class T, class... P>
void TakeAll(TObjectPool<T>& Pool, P&... Vars) {
    std::lock_guard<std::recursive_mutex> Hold(CacheLock);
    // Slots holds the address of each caller variable, so Take writes the lent object straight
    // into it.
    T** Slots[] = {&Vars...};
    int Taken = 0;
    try {
        for (T** Var : Slots) {
            *Var = Pool.Take();
            ++Taken;
        }
    } catch (...) {
        // Taken counts only the successful takes. After a throw on the third of four, the second
        // and then the first go back before the exception is rethrown.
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
    // Returns run in the reverse of argument order: FreeIt(A, B) returns B, then A.
    for (int I = static_cast<int>(sizeof...(P)) - 1; I >= 0; --I)
        Pool.Return(*Slots[I]);
}

template <class T>
int32_t PoolCapacity(TObjectPool<T>& Pool) {
    std::lock_guard<std::recursive_mutex> Hold(CacheLock);
    return Pool.Capacity();
}

template <class T>
T* PoolItem(TObjectPool<T>& Pool, int32_t Index) {
    std::lock_guard<std::recursive_mutex> Hold(CacheLock);
    return Pool.Item(Index);
}

template <class T>
bool PoolSlotUsed(TObjectPool<T>& Pool, int32_t Index) {
    std::lock_guard<std::recursive_mutex> Hold(CacheLock);
    return Pool.Used(Index);
}

template <class T>
void Rebuild(TObjectPool<T>& Pool, int32_t ItemCount, int32_t Elements) {
    std::lock_guard<std::recursive_mutex> Hold(CacheLock);
    Pool.Rebuild(ItemCount, Elements);
}

template <class T>
void SetConditionCheckDefault(TObjectPool<T>& Pool, std::atomic<bool>& Default, bool Value) {
    std::lock_guard<std::recursive_mutex> Hold(CacheLock);
    // The default and each pooled object's setting change under one hold of the lock, so a take,
    // which also locks, never sees them disagree.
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

int32_t VecCacheCapacity() { return PoolCapacity(VecPool); }
TVec* VecCacheItem(int32_t Index) { return PoolItem(VecPool, Index); }
bool VecCacheSlotUsed(int32_t Index) { return PoolSlotUsed(VecPool, Index); }

void CreateIt(TQmat*& M) { TakeAll(QmatPool, M); }
void CreateIt(TQmat*& M1, TQmat*& M2) { TakeAll(QmatPool, M1, M2); }
void CreateIt(TQmat*& M1, TQmat*& M2, TQmat*& M3) { TakeAll(QmatPool, M1, M2, M3); }
void CreateIt(TQmat*& M1, TQmat*& M2, TQmat*& M3, TQmat*& M4) { TakeAll(QmatPool, M1, M2, M3, M4); }

void FreeIt(TQmat*& M) { ReturnAll(QmatPool, M); }
void FreeIt(TQmat*& M1, TQmat*& M2) { ReturnAll(QmatPool, M1, M2); }
void FreeIt(TQmat*& M1, TQmat*& M2, TQmat*& M3) { ReturnAll(QmatPool, M1, M2, M3); }
void FreeIt(TQmat*& M1, TQmat*& M2, TQmat*& M3, TQmat*& M4) { ReturnAll(QmatPool, M1, M2, M3, M4); }

void SetQmatCacheSize(int32_t ItemCount, int32_t Dim) { Rebuild(QmatPool, ItemCount, Dim); }

void SetQmatConditionCheck(bool Value) { SetConditionCheckDefault(QmatPool, QmatConditionCheckDefault, Value); }

int32_t QmatCacheCapacity() { return PoolCapacity(QmatPool); }
TQmat* QmatCacheItem(int32_t Index) { return PoolItem(QmatPool, Index); }
bool QmatCacheSlotUsed(int32_t Index) { return PoolSlotUsed(QmatPool, Index); }

void InitKelrune() {
    if (!Counter.Enter())
        return;
    Randomize();
    // The start-up sizes: 32 vectors keeping 1024 doubles each, and 16 matrices of 32 x 32.
    SetVecCacheSize(32, 1024);
    SetQmatCacheSize(16, 32);
}

void DoneKelrune() {
    if (!Counter.Leave())
        return;
    // The lock keeps any take or return from running while the pools are torn down; matrices are
    // cleared before vectors.
    std::lock_guard<std::recursive_mutex> Hold(CacheLock);
    QmatPool.Clear();
    VecPool.Clear();
}

} // namespace Kelrune
