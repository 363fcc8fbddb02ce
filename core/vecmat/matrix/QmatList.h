#pragma once
// TQmatList: a list that owns its matrices. It creates them (not from the
// object cache), destroys them when they leave the list, copies another list
// item by item and keeps the whole list in one stream: a 32-bit signed count
// n, then n matrix streams written in doubles.
//
// Items are handed out by pointer (or reference through operator[]); a
// pointer stays valid until its item is deleted, whatever else the list does
// (Assign, SetCount and LoadFromStream reuse the items they keep).
#include <cstdint>
#include <memory>
#include <vector>

namespace Kelrune {

class TQmat;
class TStream;

class TQmatList {
public:
    TQmatList();
    // Clears the list: every item is destroyed, the last one first.
    virtual ~TQmatList();
    TQmatList(const TQmatList&) = delete;
    TQmatList& operator=(const TQmatList&) = delete;

    // Destroys every item, from the last to the first, then empties the list.
    virtual void Clear();
    // Creates a new empty real matrix, appends it and returns its index.
    virtual int32_t Add();
    // Makes the list as long as List and Assigns each item from the item of
    // List with the same index (settings, and shape and values when
    // KelruneAssignCopyData is set). Existing items are reused, missing ones
    // added, surplus ones deleted from the end.
    virtual void Assign(const TQmatList& List);
    // Destroys the item at Index and removes it from the list. Raises
    // "List index out of bounds (Index)" outside 0..Count-1.
    virtual void Delete(int32_t Index);
    // Writes the count, then every item's stream in doubles.
    virtual void SaveToStream(TStream& Stream) const;
    // Reads a list written by SaveToStream: item i is reused (or added when
    // missing) and loaded from the i-th matrix stream; items beyond the count
    // read are deleted from the last one down.
    //
    // The whole list is checked before any item changes: a short count raises
    // "Stream read error", a negative count or one the stream cannot hold and
    // every error of the matrix stream reader raise, and in all these cases
    // the list (items, shapes, values, settings) and the stream's position
    // stay as they were.
    virtual void LoadFromStream(TStream& Stream);

    int32_t GetCount() const noexcept { return static_cast<int32_t>(FItems.size()); }
    int32_t Count() const noexcept { return GetCount(); }
    // Adds new empty matrices at the end, or deletes items from the last one
    // down, until the count is Value. A negative Value raises "List count out
    // of bounds (Value)" and changes nothing.
    void SetCount(int32_t Value);

    // The item at Index; raises "List index out of bounds (Index)" outside
    // 0..Count-1.
    TQmat* GetItems(int32_t Index) const;
    TQmat* Items(int32_t Index) const { return GetItems(Index); }
    TQmat& operator[](int32_t Index) const { return *GetItems(Index); }
    // Items[Index].Assign(Qmat): the stored object stays the same.
    void SetItems(int32_t Index, const TQmat& Qmat);

private:
    void LoadItems(TStream& Stream, int32_t Count);
    void DeleteFromEnd(int32_t NewCount);

    std::vector<std::unique_ptr<TQmat>> FItems;
};

} // namespace Kelrune
