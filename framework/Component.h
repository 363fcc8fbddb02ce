#pragma once
// A stand-in for the framework's persistent objects, components and
// collections.
//
// Every class of the tree describes its published properties in a TClassInfo
// (framework/TypeInfo.h; framework/Published.h builds one) returned by the
// virtual ClassInfo(); a class that publishes properties of its own declares
//     static const TClassInfo& StaticClassInfo();
//     const TClassInfo& ClassInfo() const override { return StaticClassInfo(); }
// and builds the description in its source file. ClassName() is the name held
// there. The component stream (framework/Filer.h) writes and reads what the
// descriptions list.
//
// A component has a name, a tag and an owner, and an owner frees the
// components it owns when it is freed. A collection owns its items.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "kelrune/framework/Object.h"
#include "kelrune/framework/TypeInfo.h"

namespace Kelrune {

class TPersistent : public TObject {
public:
    static const TClassInfo& StaticClassInfo();
    virtual const TClassInfo& ClassInfo() const { return StaticClassInfo(); }
    const std::string& ClassName() const { return ClassInfo().ClassName; }

    // Copies Source into this object. The base lets Source copy itself into
    // this object (AssignTo); when neither side knows how, the assignment
    // error "Cannot assign a <source class> to a <class>" is raised
    // (EConvertError; "nil" names a missing source).
    virtual void Assign(TPersistent* Source);
    // Defines the properties the object streams itself besides its published
    // ones (framework/Filer.h); the base defines none.
    virtual void DefineProperties(TFiler& Filer);

protected:
    virtual void AssignTo(TPersistent* Dest);
    [[noreturn]] void AssignError(const TPersistent* Source) const;
};

// The TPersistent a described object is, nil for objects outside the tree.
inline TPersistent* AsPersistent(TObjectRef Ref) noexcept {
    return Ref.Class && Ref.Class->IsPersistent ? static_cast<TPersistent*>(Ref.Object) : nullptr;
}

class TComponent : public TPersistent {
public:
    // Name (not stored: the component stream carries it in its own place),
    // Tag (default 0).
    static const TClassInfo& StaticClassInfo();
    const TClassInfo& ClassInfo() const override { return StaticClassInfo(); }

    // AOwner (may be nil) takes the new component into its list and frees it
    // when it is freed itself.
    explicit TComponent(TComponent* AOwner);
    // Frees the owned components (last first), then leaves the owner's list.
    ~TComponent() override;

    TComponent* Owner() const noexcept { return FOwner; }
    int32_t ComponentCount() const noexcept { return static_cast<int32_t>(FComponents.size()); }
    // The owned component at Index; outside 0..ComponentCount-1 raises the
    // list's index error.
    TComponent* Components(int32_t Index) const;

    const std::string& Name() const noexcept { return FName; }
    void SetName(const std::string& Value) { FName = Value; }
    int32_t Tag() const noexcept { return FTag; }
    void SetTag(int32_t Value) noexcept { FTag = Value; }

private:
    TComponent* FOwner = nullptr;
    std::vector<TComponent*> FComponents;
    std::string FName;
    int32_t FTag = 0;
};

// Keeps a component's Name for a scope (optionally setting a temporary one)
// and puts it back at its end, also when an exception passes.
class TNameKeeper {
public:
    explicit TNameKeeper(TComponent& Component) : FComponent(Component), FName(Component.Name()) {}
    TNameKeeper(TComponent& Component, const std::string& Temporary) : TNameKeeper(Component) {
        FComponent.SetName(Temporary);
    }
    ~TNameKeeper() { FComponent.SetName(FName); }
    TNameKeeper(const TNameKeeper&) = delete;
    TNameKeeper& operator=(const TNameKeeper&) = delete;

private:
    TComponent& FComponent;
    std::string FName;
};

class TCollection;

// An item of a collection: a persistent object that knows its collection.
class TCollectionItem : public TPersistent {
public:
    static const TClassInfo& StaticClassInfo();
    const TClassInfo& ClassInfo() const override { return StaticClassInfo(); }

    explicit TCollectionItem(TCollection* Collection) : FCollection(Collection) {}
    TCollection* Collection() const noexcept { return FCollection; }
    // The item's position in its collection.
    int32_t Index() const;

private:
    TCollection* FCollection;
};

// An owning list of items of one kind, made by the collection itself.
class TCollection : public TPersistent {
public:
    static const TClassInfo& StaticClassInfo();
    const TClassInfo& ClassInfo() const override { return StaticClassInfo(); }

    // ItemFactory makes one new item for the collection it is given.
    using TItemFactory = std::function<TCollectionItem*(TCollection& Collection)>;
    explicit TCollection(TItemFactory ItemFactory);
    ~TCollection() override;

    int32_t Count() const noexcept { return static_cast<int32_t>(FItems.size()); }
    // Outside 0..Count-1 raises the list's index error.
    TCollectionItem* Items(int32_t Index) const;
    // Appends a new item and returns it.
    TCollectionItem* Add();
    // Frees the item at Index.
    void Delete(int32_t Index);
    // Frees every item.
    void Clear();
    // The position of Item, -1 when it is not an item of this collection.
    int32_t IndexOf(const TCollectionItem* Item) const noexcept;

private:
    TItemFactory FItemFactory;
    std::vector<std::unique_ptr<TCollectionItem>> FItems;
};

} // namespace Kelrune
