#pragma once
// Collections on the framework's pointer list: an owning collection, a
// non-owning one, a sorted collection found by binary search, and a sorted
// collection of null-terminated strings. The parser keeps its literals, its
// token lists and its word table in them.
#include <cstdint>
#include <string_view>

#include "kelrune/framework/List.h"

namespace Kelrune {
inline namespace QmatParseObjects {

// Owns its items, which must be TObject descendants: FreeItem frees them.
// A descendant that overrides FreeItem calls FreeAll in its own destructor:
// by the time this destructor runs, the override is no longer reachable.
class TOCollection : public TList {
public:
    explicit TOCollection(int32_t ACapacity);
    // FreeAll.
    ~TOCollection() override;

    // Removes item Index from the list, then frees it.
    void AtFree(int32_t Index);
    // AtFree at the first position that holds this very item.
    void DoFree(void* Item);
    // Frees every item, last first, and empties the list (also when freeing
    // one of them raises).
    void FreeAll();
    virtual void FreeItem(void* Item);
};

// Holds items without owning them: FreeItem does nothing.
class TNoOwnerCollection : public TOCollection {
public:
    using TOCollection::TOCollection;
    ~TNoOwnerCollection() override { FreeAll(); }
    void FreeItem(void* Item) override;
};

// Items kept in ascending order of their keys (KeyOf, compared by Compare).
class TSortedCollection : public TOCollection {
public:
    using TOCollection::TOCollection;

    // Below zero, zero or above zero as Key1 sorts before, with or after Key2.
    // The base has no order: calling it raises the abstract-method error.
    virtual int Compare(const void* Key1, const void* Key2) const;
    // -1 when Item's key is absent; with Duplicates the first position at or
    // after the key's that holds this very item; else the key's position.
    virtual int32_t IndexOf(void* Item) const;
    // Inserts Item at its key's place and returns True; when the key is
    // present and Duplicates is False, returns False and leaves Item to the
    // caller.
    virtual bool Add(void* Item);
    // Removes (without freeing) the item holding Item's key, then Add.
    virtual void AddReplace(void* Item);
    virtual const void* KeyOf(void* Item) const;
    // True when Key is present. Index is its position (the first of equal
    // keys with Duplicates), else the position where it would be inserted.
    virtual bool Search(const void* Key, int32_t& Index) const;

    bool Duplicates() const noexcept { return FDuplicates; }
    void SetDuplicates(bool Value) noexcept { FDuplicates = Value; }

private:
    bool FDuplicates = false;
};

// Null-terminated strings made by StrNew, compared byte by byte
// (case-sensitive); FreeItem disposes them with StrDispose.
class TStrCollection : public TSortedCollection {
public:
    using TSortedCollection::TSortedCollection;
    ~TStrCollection() override { FreeAll(); }
    int Compare(const void* Key1, const void* Key2) const override;
    void FreeItem(void* Item) override;
};

// A new null-terminated copy of S, and its disposal.
char* StrNew(std::string_view S);
void StrDispose(char* S) noexcept;

} // namespace QmatParseObjects
} // namespace Kelrune
