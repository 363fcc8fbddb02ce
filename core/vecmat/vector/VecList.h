#pragma once
// TVecList: a list that owns its vectors. It creates them (not from the
// object cache), destroys them when they leave the list, copies another list
// item by item and keeps the whole list in one stream: a 32-bit signed count
// n, then n vector streams written in doubles.
//
// Items are handed out by pointer (or reference through operator[]); a
// pointer stays valid until its item is deleted, whatever else the list does
// (Assign, SetCount and LoadFromStream reuse the items they keep).
#include <cstdint>
#include <memory>
#include <vector>

namespace Kelrune {

class TVec;
class TStream;

class TVecList {
public:
    TVecList();
    // Clears the list: every item is destroyed, the last one first.
    virtual ~TVecList();
    TVecList(const TVecList&) = delete;
    TVecList& operator=(const TVecList&) = delete;

    // Destroys every item, from the last to the first, then empties the list.
    virtual void Clear();
    // Creates a new empty real vector, appends it and returns its index.
    virtual int32_t Add();
    // Makes the list as long as List and Assigns each item from the item of
    // List with the same index (attributes, and shape and values when
    // KelruneAssignCopyData is set). Existing items are reused, missing ones
    // added, surplus ones deleted from the end.
    virtual void Assign(const TVecList& List);
    // Destroys the item at Index and removes it from the list. Raises
    // "List index out of bounds (Index)" outside 0..Count-1.
    virtual void Delete(int32_t Index);
    // Writes the count, then every item's stream in doubles.
    virtual void SaveToStream(TStream& Stream) const;
    // Reads a list written by SaveToStream: item i is reused (or added when
    // missing) and loaded from the i-th vector stream; items beyond the count
    // read are deleted from the last one down.
    //
    // The whole list is checked before any item changes: a short count raises
    // "Stream read error", a negative count or one the stream cannot hold and
    // every error of the vector stream reader raise, and in all these cases
    // the list (items, shapes, values) and the stream's position stay as they
    // were.
    virtual void LoadFromStream(TStream& Stream);

    int32_t GetCount() const noexcept { return static_cast<int32_t>(FItems.size()); }
    int32_t Count() const noexcept { return GetCount(); }
    // Adds new empty vectors at the end, or deletes items from the last one
    // down, until the count is Value. A negative Value raises "List count out
    // of bounds (Value)" and changes nothing.
    void SetCount(int32_t Value);

    // The item at Index; raises "List index out of bounds (Index)" outside
    // 0..Count-1.
    TVec* GetItems(int32_t Index) const;
    TVec* Items(int32_t Index) const { return GetItems(Index); }
    TVec& operator[](int32_t Index) const { return *GetItems(Index); }
    // Items[Index].Assign(Vec): the stored object stays the same.
    void SetItems(int32_t Index, const TVec& Vec);

private:
    // Checks every vector stream of a list of Count items from the stream's
    // position, as LoadFromStream would read it into this list; moves the
    // position past them.
    void CheckListStream(TStream& Stream, int32_t Count) const;
    void LoadItems(TStream& Stream, int32_t Count);
    void DeleteFromEnd(int32_t NewCount);

    std::vector<std::unique_ptr<TVec>> FItems;
};

} // namespace Kelrune
