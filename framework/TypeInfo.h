#pragma once
// Run-time descriptions of published properties: what the component stream
// writes and reads, and what ResetProperties puts back.
//
// A class that publishes properties has one TClassInfo: its name, its parent's
// description and the properties it declares itself, in declaration order.
// The properties of a class are its ancestors' first (from the root down),
// then its own. Each property knows its kind, its declared default (ordinal
// kinds; NoDefault when it has none), an optional stored condition and typed
// accessors over the object.
//
// Objects are handled through TObjectRef, an untyped pointer with the
// description of its class, so that classes outside the TPersistent tree (the
// vector and the matrix) stream as published sub-objects too. The pointer of a
// TPersistent descendant is always its TPersistent base; any other class's is
// the object itself. framework/Published.h builds descriptions from member
// functions and keeps to that rule.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Kelrune {

class TComponent;
class TFiler;

enum TTypeKind : uint8_t { tkInteger, tkEnumeration, tkFloat, tkString, tkSet, tkClass, tkInt64 };
// The storage of an integer property.
enum TOrdType : uint8_t { otSByte, otUByte, otSWord, otUWord, otSLong, otULong };
enum TFloatType : uint8_t { ftSingle, ftDouble };

// The declared default of an ordinal property that has none: such a property
// is always written and ResetProperties leaves it alone.
inline constexpr int32_t NoDefault = INT32_MIN;

// An enumeration's identifiers in ordinal order. Identifiers compare without
// regard to letter case.
struct TEnumInfo {
    std::string Name;
    std::vector<std::string> Names;

    // The ordinal of Ident, -1 when it is none of the identifiers.
    int32_t ValueOf(std::string_view Ident) const;
};

// False, True.
const TEnumInfo& BooleanInfo();

// A set over an enumeration of at most 32 identifiers: bit i stands for the
// identifier of ordinal i.
template <class E>
struct TSet {
    uint32_t Bits = 0;

    bool Contains(E Element) const noexcept { return (Bits >> static_cast<unsigned>(Element)) & 1u; }
    TSet& Include(E Element) noexcept {
        Bits |= 1u << static_cast<unsigned>(Element);
        return *this;
    }
    friend bool operator==(TSet, TSet) = default;
};

class TClassInfo;

// An object and the description of its class; Object is nil for no object.
struct TObjectRef {
    void* Object = nullptr;
    const TClassInfo* Class = nullptr;
    explicit operator bool() const noexcept { return Object != nullptr; }
};

struct TPropInfo {
    std::string Name;
    TTypeKind Kind = tkInteger;
    TOrdType OrdType = otSLong;
    TFloatType FloatType = ftDouble;
    // The enumeration of an enumeration property, or the elements of a set.
    const TEnumInfo* Enum = nullptr;
    int32_t Default = NoDefault;
    // Empty: always stored.
    std::function<bool(void* Object)> Stored;
    // For ordinals that count data still to come in the stream (a vector's
    // length): whether Value can be right when BytesLeft bytes remain. A
    // reader refuses a value that fails it before it sizes anything.
    std::function<bool(void* Object, int64_t Value, int64_t BytesLeft)> Limit;

    // Integers, enumerations (ordinals), sets (bits) and 64-bit integers.
    std::function<int64_t(void* Object)> GetOrd;
    std::function<void(void* Object, int64_t Value)> SetOrd;
    std::function<double(void* Object)> GetFloat;
    std::function<void(void* Object, double Value)> SetFloat;
    std::function<std::string(void* Object)> GetString;
    std::function<void(void* Object, const std::string& Value)> SetString;
    // Class properties: the object the property holds. HasSetter tells
    // whether the class declared a write accessor for it.
    std::function<TObjectRef(void* Object)> GetObject;
    bool HasSetter = false;

    bool IsStored(void* Object) const { return !Stored || Stored(Object); }
};

class TClassInfo {
public:
    std::string ClassName;
    const TClassInfo* Parent = nullptr;
    // The properties this class declares, in declaration order.
    std::vector<TPropInfo> Properties;
    // Whether object pointers of this class are TPersistent pointers.
    bool IsPersistent = false;
    // The class's DefineProperties (the binary and custom properties it
    // streams itself); empty when it defines none.
    std::function<void(void* Object, TFiler& Filer)> DefineProperties;
    // Makes a new object of this class without owner; empty for classes that
    // cannot be made so (abstract ones, non-components).
    std::function<TComponent*(TComponent* Owner)> Create;

    // Every property, the root class's first, each class's in declaration order.
    std::vector<const TPropInfo*> AllProperties() const;
    // The property called Name (any letter case), nil when there is none.
    const TPropInfo* FindProperty(std::string_view Name) const;
};

// Compares two identifiers without regard to ASCII letter case.
bool SameText(std::string_view A, std::string_view B) noexcept;

} // namespace Kelrune
