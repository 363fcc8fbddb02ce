#pragma once
// The owning list behind TVecList and TQmatList: it creates its items (not
// from the object cache), destroys them when they leave the list, copies
// another list item by item and keeps the whole list in one stream: a 32-bit
// signed count n, then n item streams written in doubles.
//
// Items are handed out by pointer (or reference through operator[]); a
// pointer stays valid until its item is deleted, whatever else the list does
// (Assign, SetCount and LoadFromStream reuse the items they keep).
//
// The members are defined in detail/OwnedListImpl.h and instantiated once per item
// class by the list's own source file.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Kelrune {

class TStream;

namespace Detail {

template <class T>
class TOwnedList {
public:
    // Clears the list: every item is destroyed, the last one first.
    virtual ~TOwnedList();
    TOwnedList(const TOwnedList&) = delete;
    TOwnedList& operator=(const TOwnedList&) = delete;

    // Destroys every item, from the last to the first, then empties the list.
    virtual void Clear();
    // Creates a new empty real item, appends it and returns its index.
    virtual int32_t Add();
    // Makes the list as long as List and Assigns each item from the item of
    // List with the same index (settings, and shape and values when
    // KelruneAssignCopyData is set). Existing items are reused, missing ones
    // added, surplus ones deleted from the end.
    virtual void Assign(const TOwnedList& List);
    // Destroys the item at Index and removes it from the list. Raises
    // "List index out of bounds (Index)" outside 0..Count-1.
    virtual void Delete(int32_t Index);
    // Writes the count, then every item's stream in doubles.
    virtual void SaveToStream(TStream& Stream) const;
    // Reads a list written by SaveToStream: item i is reused (or added when
    // missing) and loaded from the i-th item stream; items beyond the count
    // read are deleted from the last one down.
    //
    // The whole list is checked before any item changes: a short count raises
    // "Stream read error", a negative count or one the stream cannot hold and
    // every error of the item stream reader raise, and in all these cases the
    // list (items, shapes, values, settings) and the stream's position stay
    // as they were.
    virtual void LoadFromStream(TStream& Stream);

    int32_t GetCount() const noexcept { return static_cast<int32_t>(FItems.size()); }
    int32_t Count() const noexcept { return GetCount(); }
    // Adds new empty items at the end, or deletes items from the last one
    // down, until the count is Value. A negative Value raises "List count out
    // of bounds (Value)" and changes nothing.
    void SetCount(int32_t Value);

    // The item at Index; raises "List index out of bounds (Index)" outside
    // 0..Count-1.
    T* GetItems(int32_t Index) const;
    T* Items(int32_t Index) const { return GetItems(Index); }
    T& operator[](int32_t Index) const { return *GetItems(Index); }
    // Items[Index].Assign(Item): the stored object stays the same.
    void SetItems(int32_t Index, const T& Item);

protected:
    // MinItemBytes: the smallest item stream (its header alone); ItemName
    // names the items in the messages ("vector", "matrix").
    TOwnedList(int64_t MinItemBytes, const char* ItemName);

    // Reads the Count item streams from the stream's position as
    // LoadFromStream would read them into this list, raising for anything it
    // could not take, without changing an item. The default reads every one
    // into a scratch item.
    virtual void CheckListStream(TStream& Stream, int32_t Count) const;

private:
    void LoadItems(TStream& Stream, int32_t Count);
    void DeleteFromEnd(int32_t NewCount);

    int64_t FMinItemBytes;
    std::string FItemName;
    std::vector<std::unique_ptr<T>> FItems;
};

} // namespace Detail
} // namespace Kelrune
