#pragma once
// The pool behind CreateIt and FreeIt, written once for every kind of pooled
// object (vectors, matrices). The caller holds the cache lock around every
// member call; the pool itself locks nothing.
//
// A kind plugs in by specialising TCacheTraits<T>:
//   static constexpr const char* Name;          // "VecCache": used in messages
//   static constexpr const char* SizeRoutine;   // "SetVecCacheSize"
//   static void Presize(T& Obj, int32_t Elements); // keep storage, length 0
// T itself provides T(), CacheIndex(), SetCacheIndex(int32_t), Reset().
#include <atomic>
#include <cstdint>
#include <string>
#include <vector>

#include "kelrune/core/math/Rodu387Base.h"

namespace Kelrune {

template <class T>
struct TCacheTraits;

// The exported variables of one pool: the pre-size, the high-water index, the
// number lent and the exhausted flag.
struct TCacheCounters {
    std::atomic<int32_t>& CacheElements;
    std::atomic<int32_t>& Count;
    std::atomic<int32_t>& CacheUsed;
    std::atomic<bool>& CacheFull;
};

template <class T>
class TObjectPool {
public:
    explicit TObjectPool(TCacheCounters Counters) noexcept : FCounters(Counters) {}
    TObjectPool(const TObjectPool&) = delete;
    TObjectPool& operator=(const TObjectPool&) = delete;
    ~TObjectPool() { Clear(); }

    int32_t Capacity() const noexcept { return static_cast<int32_t>(FSlots.size()); }
    // The object in a slot and whether it is lent; an index outside the pool
    // raises.
    T* Item(int32_t Index) const { return Slot(Index).Item; }
    bool Used(int32_t Index) const { return Slot(Index).Used; }

    // Lends the object of the next slot, compacting first when the high-water
    // index reached the end; constructs a free-standing object when every slot
    // is lent.
    T* Take() {
        const int32_t Cap = Capacity();
        if (Count() >= Cap) {
            if (CacheUsed() >= Cap) {
                T* Obj = new T;
                FCounters.CacheFull.store(true, std::memory_order_relaxed);
                return Obj;
            }
            Compact();
        }
        const int32_t Index = Count();
        FSlots[Index].Used = true;
        SetCount(Index + 1);
        SetCacheUsed(CacheUsed() + 1);
        return FSlots[Index].Item;
    }

    // Takes an object back: destroys a free-standing one, resets a pooled one
    // and frees its slot. Obj becomes nil, except when the reset raises: then
    // the object stays lent and Obj unchanged.
    void Return(T*& Obj) {
        if (Obj == nullptr)
            return;
        const int32_t Index = Obj->CacheIndex();
        if (Index < 0) {
            delete Obj;
            Obj = nullptr;
            return;
        }
        CheckLent(Obj, Index);
        Obj->Reset();
        FSlots[Index].Used = false;
        if (Count() == Index + 1)
            SetCount(Index);
        SetCacheUsed(CacheUsed() - 1);
        Obj = nullptr;
    }

    // Replaces every pooled object by ItemCount new ones pre-sized to Elements.
    // Raises, changing nothing, when an object is lent or an argument is bad.
    void Rebuild(int32_t ItemCount, int32_t Elements) {
        using Traits = TCacheTraits<T>;
        for (int32_t I = 0; I < Capacity(); ++I)
            if (FSlots[I].Used)
                ERaise(SlotName(I) + " = Used");
        if (ItemCount < 0)
            ERaise(std::string(Traits::SizeRoutine) + ": ItemCount < 0");
        if (Elements < 0)
            ERaise(std::string(Traits::SizeRoutine) + ": Elements < 0");
        // The new objects are made before the old ones go, so that a failed
        // allocation leaves the pool as it was.
        const int32_t OldElements = FCounters.CacheElements.exchange(Elements, std::memory_order_relaxed);
        std::vector<TSlot> Fresh(static_cast<std::size_t>(ItemCount));
        try {
            for (int32_t J = 0; J < ItemCount; ++J) {
                Fresh[J].Item = new T;
                Traits::Presize(*Fresh[J].Item, Elements);
                Fresh[J].Item->SetCacheIndex(J);
            }
        } catch (...) {
            for (TSlot& S : Fresh)
                delete S.Item;
            FCounters.CacheElements.store(OldElements, std::memory_order_relaxed);
            throw;
        }
        DestroyAll();
        FSlots.swap(Fresh);
        FScratch.assign(FSlots.size(), TSlot{});
    }

    // Applies F to every pooled object, lent or not.
    template <class F>
    void ForEach(F&& Fn) {
        for (TSlot& S : FSlots)
            Fn(*S.Item);
    }

    // Destroys every pooled object, lent or not, and empties the pool.
    void Clear() noexcept {
        DestroyAll();
        FSlots.clear();
        FSlots.shrink_to_fit();
        FScratch.clear();
        FScratch.shrink_to_fit();
        SetCount(0);
        SetCacheUsed(0);
    }

private:
    struct TSlot {
        T* Item = nullptr;
        bool Used = false;
    };

    const TSlot& Slot(int32_t Index) const {
        if (Index < 0 || Index >= Capacity())
            ERaise(SlotName(Index) + ": index out of range");
        return FSlots[Index];
    }

    int32_t Count() const noexcept { return FCounters.Count.load(std::memory_order_relaxed); }
    int32_t CacheUsed() const noexcept { return FCounters.CacheUsed.load(std::memory_order_relaxed); }
    // Plain stores: the lock orders the writers, the atomics only make the
    // exported values safe to read from any thread.
    void SetCount(int32_t V) noexcept { FCounters.Count.store(V, std::memory_order_relaxed); }
    void SetCacheUsed(int32_t V) noexcept { FCounters.CacheUsed.store(V, std::memory_order_relaxed); }

    // A pooled object may come back only once per loan, and only the object
    // that sits in its slot: anything else would corrupt the counters or hand
    // one object to two borrowers.
    void CheckLent(const T* Obj, int32_t Index) const {
        if (Index >= Capacity() || FSlots[Index].Item != Obj)
            ERaise("FreeIt: object is not the one in " + SlotName(Index));
        if (!FSlots[Index].Used)
            ERaise("FreeIt: " + SlotName(Index) + " is not lent (returned twice?)");
    }

    static std::string SlotName(int32_t Index) {
        return std::string(TCacheTraits<T>::Name) + "[" + std::to_string(Index) + "]";
    }

    // Lent objects move to the front in their old order, free ones to the back
    // in reverse order, so the next take gets the free object that had the
    // highest index.
    void Compact() noexcept {
        FScratch = FSlots;
        int32_t Front = 0;
        int32_t Back = Capacity() - 1;
        for (const TSlot& S : FScratch) {
            const int32_t To = S.Used ? Front++ : Back--;
            FSlots[To] = S;
            S.Item->SetCacheIndex(To);
        }
        SetCount(Front);
        SetCacheUsed(Front);
    }

    void DestroyAll() noexcept {
        for (TSlot& S : FSlots) {
            delete S.Item;
            S.Item = nullptr;
        }
    }

    TCacheCounters FCounters;
    std::vector<TSlot> FSlots;
    std::vector<TSlot> FScratch;
};

} // namespace Kelrune
