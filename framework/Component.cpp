/*
 * Implements class-description lookups, assignment between persistent objects, component ownership
 * and owning collections. Property lookups walk the Parent chain of TClassInfo. Assign hands the
 * copy to the source's AssignTo, and the base AssignTo reports the failure from the destination's
 * side. A component joins its owner's list when it is constructed and leaves it in its destructor,
 * which lets the owner's destructor free its children in a loop.
 */
#include "kelrune/framework/Component.h"

#include <algorithm>

#include "kelrune/framework/FloatFormat.h"
#include "kelrune/framework/ListErrors.h"
#include "kelrune/framework/Published.h"

namespace Kelrune {

// ---- Descriptions --------------------------------------------------------------

int32_t TEnumInfo::ValueOf(std::string_view Ident) const {
    // The comparison ignores ASCII case and the first match wins: with BooleanInfo, "true" gives 1
    // and "yes" gives -1.
    for (std::size_t i = 0; i < Names.size(); ++i)
        if (SameText(Names[i], Ident))
            return static_cast<int32_t>(i);
    return -1;
}

const TEnumInfo& BooleanInfo() {
    static const TEnumInfo Info{"Boolean", {"False", "True"}};
    return Info;
}

bool SameText(std::string_view A, std::string_view B) noexcept {
    // Only A-Z are folded; any other byte must match exactly, and strings of different lengths
    // never match.
    auto Lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    return A.size() == B.size() &&
           std::equal(A.begin(), A.end(), B.begin(), [&](char x, char y) { return Lower(x) == Lower(y); });
}

std::vector<const TPropInfo*> TClassInfo::AllProperties() const {
    // The chain is gathered from this class upwards, then read in reverse, so a base class's
    // properties come before a derived class's: for TComponent, TPersistent's (none), then Name
    // and Tag.
    std::vector<const TClassInfo*> Chain;
    for (const TClassInfo* C = this; C; C = C->Parent)
        Chain.push_back(C);
    std::vector<const TPropInfo*> All;
    for (auto C = Chain.rbegin(); C != Chain.rend(); ++C)
        for (const TPropInfo& P : (*C)->Properties)
            All.push_back(&P);
    return All;
}

const TPropInfo* TClassInfo::FindProperty(std::string_view Name) const {
    // The search starts at this class, so a derived class's property hides a parent's property of
    // the same name.
    for (const TClassInfo* C = this; C; C = C->Parent)
        for (const TPropInfo& P : C->Properties)
            if (SameText(P.Name, Name))
                return &P;
    return nullptr;
}

// ---- TPersistent -------------------------------------------------------------

const TClassInfo& TPersistent::StaticClassInfo() {
    // The function-local static is built on the first call only.
    static const TClassInfo Info = TPublished<TPersistent>("TPersistent", nullptr).Build();
    return Info;
}

void TPersistent::Assign(TPersistent* Source) {
    // A null source raises the error with "nil" as the source name.
    if (Source)
        Source->AssignTo(this);
    else
        AssignError(nullptr);
}

// Passing this as the source makes the message read "Cannot assign a <source class> to a <dest
// class>".
void TPersistent::AssignTo(TPersistent* Dest) { Dest->AssignError(this); }

void TPersistent::AssignError(const TPersistent* Source) const {
    const std::string SourceName = Source ? Source->ClassName() : "nil";
    throw EConvertError("Cannot assign a " + SourceName + " to a " + ClassName());
}

void TPersistent::DefineProperties(TFiler&) {}

// ---- TComponent --------------------------------------------------------------

const TClassInfo& TComponent::StaticClassInfo() {
    static const TClassInfo Info = TPublished<TComponent>("TComponent", &TPersistent::StaticClassInfo())
                                       .Property("Name", &TComponent::Name, &TComponent::SetName)
                                       .NotStored()
                                       .Property("Tag", &TComponent::Tag, &TComponent::SetTag)
                                       .Default(0)
                                       .Build();
    return Info;
}

TComponent::TComponent(TComponent* AOwner) : FOwner(AOwner) {
    if (FOwner)
        FOwner->FComponents.push_back(this);
}

TComponent::~TComponent() {
    // Each owned component removes itself from FComponents as it goes.
    while (!FComponents.empty())
        delete FComponents.back();
    if (FOwner) {
        auto& Siblings = FOwner->FComponents;
        // The component is always in the list, because the constructor added it to the same owner.
        Siblings.erase(std::find(Siblings.begin(), Siblings.end(), this));
    }
}

TComponent* TComponent::Components(int32_t Index) const {
    CheckListIndex(Index, ComponentCount());
    return FComponents[static_cast<std::size_t>(Index)];
}

// ---- Collections ---------------------------------------------------------------

const TClassInfo& TCollectionItem::StaticClassInfo() {
    static const TClassInfo Info =
        TPublished<TCollectionItem>("TCollectionItem", &TPersistent::StaticClassInfo()).Build();
    return Info;
}

// A linear search through the collection; an item with no collection gives -1.
int32_t TCollectionItem::Index() const { return FCollection ? FCollection->IndexOf(this) : -1; }

const TClassInfo& TCollection::StaticClassInfo() {
    static const TClassInfo Info = TPublished<TCollection>("TCollection", &TPersistent::StaticClassInfo()).Build();
    return Info;
}

TCollection::TCollection(TItemFactory ItemFactory) : FItemFactory(std::move(ItemFactory)) {}

TCollection::~TCollection() = default;

TCollectionItem* TCollection::Items(int32_t Index) const {
    CheckListIndex(Index, Count());
    return FItems[static_cast<std::size_t>(Index)].get();
}

TCollectionItem* TCollection::Add() {
    // The factory gets this collection, and the unique_ptr takes ownership of the item it returns.
    FItems.emplace_back(FItemFactory(*this));
    return FItems.back().get();
}

void TCollection::Delete(int32_t Index) {
    CheckListIndex(Index, Count());
    // Erasing the unique_ptr frees the item and moves later items down one index.
    FItems.erase(FItems.begin() + Index);
}

void TCollection::Clear() { FItems.clear(); }

int32_t TCollection::IndexOf(const TCollectionItem* Item) const noexcept {
    for (std::size_t i = 0; i < FItems.size(); ++i)
        if (FItems[i].get() == Item)
            return static_cast<int32_t>(i);
    return -1;
}

} // namespace Kelrune
