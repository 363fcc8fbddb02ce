#pragma once
// The framework's pointer list: an ordered, growable list of untyped pointers.
// It owns nothing; descendants decide what their items are and who frees them.
#include <cstdint>
#include <vector>

namespace Kelrune {

class TList {
public:
    TList() = default;
    TList(const TList&) = delete;
    TList& operator=(const TList&) = delete;
    virtual ~TList() = default;

    int32_t Count() const noexcept { return static_cast<int32_t>(FItems.size()); }
    // Shrinking drops the items past the new end; growing appends nils.
    // A negative count raises the list's count error.
    void SetCount(int32_t NewCount);
    int32_t Capacity() const noexcept { return static_cast<int32_t>(FItems.capacity()); }
    void SetCapacity(int32_t NewCapacity);

    // The item at Index; outside 0..Count-1 raises the list's index error.
    void* Items(int32_t Index) const;
    void SetItems(int32_t Index, void* Item);
    void* operator[](int32_t Index) const { return Items(Index); }

    int32_t Add(void* Item);
    // Index = Count appends.
    void Insert(int32_t Index, void* Item);
    // Removes the item at Index from the list (the item itself is untouched).
    void Delete(int32_t Index);
    // The first position holding Item, -1 when there is none.
    int32_t IndexOf(const void* Item) const noexcept;
    // Deletes the first occurrence of Item and returns where it was (-1: none).
    int32_t Remove(const void* Item);
    void Clear() noexcept { FItems.clear(); }

private:
    std::vector<void*> FItems;
};

} // namespace Kelrune
