#pragma once
// Builds a class's description of its published properties from its member
// functions, in the order the properties are declared:
//
//     const TClassInfo& TMyComponent::StaticClassInfo() {
//         static const TClassInfo Info = TPublished<TMyComponent>("TMyComponent", &TComponent::StaticClassInfo())
//             .Property("Count", &TMyComponent::Count, &TMyComponent::SetCount).Default(1)
//             .Property("Caption", &TMyComponent::Caption, &TMyComponent::SetCaption)
//             .Property("Values", &TMyComponent::Values, &TMyComponent::SetValues)
//             .Build();
//         return Info;
//     }
//
// The kind follows from the getter's result: bool (an enumeration of False and
// True), an enumeration (its TEnumInfo comes from a function EnumInfo(E) found
// beside the enumeration), TSet<E>, integers of 8, 16 and 32 bits, int64_t,
// float, double, std::string, and pointers to objects (class properties: a
// TPersistent descendant, or a class with a static StreamClassInfo()). The
// setter may be nullptr for a property without write accessor. Default,
// Stored, NotStored and Limit qualify the property declared last.
#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <type_traits>
#include <utility>

#include "kelrune/framework/Component.h"
#include "kelrune/framework/TypeInfo.h"

namespace Kelrune {

// The described object a pointer refers to (an empty reference for nil).
template <class X>
TObjectRef ObjectRefOf(X* Object) {
    if (!Object)
        return {};
    if constexpr (std::is_base_of_v<TPersistent, X>)
        return {static_cast<TPersistent*>(Object), &Object->ClassInfo()};
    else
        return {Object, &X::StreamClassInfo()};
}

namespace Detail {
template <class V>
struct IsSet : std::false_type {};
template <class E>
struct IsSet<TSet<E>> : std::true_type {
    using Element = E;
};

template <class V>
constexpr TOrdType OrdTypeOf() {
    if constexpr (sizeof(V) == 1)
        return std::is_signed_v<V> ? otSByte : otUByte;
    else if constexpr (sizeof(V) == 2)
        return std::is_signed_v<V> ? otSWord : otUWord;
    else
        return std::is_signed_v<V> ? otSLong : otULong;
}
} // namespace Detail

template <class T>
class TPublished {
public:
    TPublished(std::string ClassName, const TClassInfo* Parent) {
        FInfo.ClassName = std::move(ClassName);
        FInfo.Parent = Parent;
        FInfo.IsPersistent = std::is_base_of_v<TPersistent, T>;
        FInfo.DefineProperties = [](void* Object, TFiler& Filer) { Self(Object).DefineProperties(Filer); };
        if constexpr (std::is_base_of_v<TComponent, T> && !std::is_abstract_v<T> &&
                      std::is_constructible_v<T, TComponent*>)
            FInfo.Create = [](TComponent* Owner) -> TComponent* { return new T(Owner); };
    }

    template <class Getter, class Setter>
    TPublished& Property(std::string Name, Getter Get, Setter Set) {
        using V = std::remove_cvref_t<std::invoke_result_t<Getter, T&>>;
        constexpr bool ReadOnly = std::is_null_pointer_v<Setter>;
        TPropInfo P;
        P.Name = std::move(Name);
        P.HasSetter = !ReadOnly;
        if constexpr (std::is_pointer_v<V>) {
            P.Kind = tkClass;
            P.GetObject = [Get](void* Object) { return ObjectRefOf(std::invoke(Get, Self(Object))); };
        } else if constexpr (std::is_same_v<V, std::string>) {
            P.Kind = tkString;
            P.GetString = [Get](void* Object) { return std::string(std::invoke(Get, Self(Object))); };
            if constexpr (!ReadOnly)
                P.SetString = [Set](void* Object, const std::string& Value) { std::invoke(Set, Self(Object), Value); };
        } else if constexpr (std::is_floating_point_v<V>) {
            static_assert(std::is_same_v<V, float> || std::is_same_v<V, double>, "float or double properties");
            P.Kind = tkFloat;
            P.FloatType = std::is_same_v<V, float> ? ftSingle : ftDouble;
            P.GetFloat = [Get](void* Object) { return static_cast<double>(std::invoke(Get, Self(Object))); };
            if constexpr (!ReadOnly)
                P.SetFloat = [Set](void* Object, double Value) {
                    std::invoke(Set, Self(Object), static_cast<V>(Value));
                };
        } else {
            DescribeOrdinal<V>(P);
            P.GetOrd = [Get](void* Object) { return OrdinalOf(std::invoke(Get, Self(Object))); };
            if constexpr (!ReadOnly)
                P.SetOrd = [Set](void* Object, int64_t Value) {
                    std::invoke(Set, Self(Object), FromOrdinal<V>(Value));
                };
        }
        FInfo.Properties.push_back(std::move(P));
        return *this;
    }

    // The declared default of the last ordinal property (a set's: its bits).
    TPublished& Default(int32_t Value) {
        FInfo.Properties.back().Default = Value;
        return *this;
    }
    // The last property is stored when Condition holds for the object.
    TPublished& Stored(bool (T::*Condition)() const) {
        FInfo.Properties.back().Stored = [Condition](void* Object) { return (Self(Object).*Condition)(); };
        return *this;
    }
    TPublished& NotStored() {
        FInfo.Properties.back().Stored = [](void*) { return false; };
        return *this;
    }
    // The last property counts data still to come: Check(Object, Value,
    // BytesLeft) tells whether the stream can hold it.
    TPublished& Limit(std::function<bool(T& Object, int64_t Value, int64_t BytesLeft)> Check) {
        FInfo.Properties.back().Limit = [Check](void* Object, int64_t Value, int64_t BytesLeft) {
            return Check(Self(Object), Value, BytesLeft);
        };
        return *this;
    }

    TClassInfo Build() { return std::move(FInfo); }

private:
    using Base = std::conditional_t<std::is_base_of_v<TPersistent, T>, TPersistent, T>;
    static T& Self(void* Object) { return static_cast<T&>(*static_cast<Base*>(Object)); }

    template <class V>
    static void DescribeOrdinal(TPropInfo& P) {
        if constexpr (std::is_same_v<V, bool>) {
            P.Kind = tkEnumeration;
            P.Enum = &BooleanInfo();
        } else if constexpr (std::is_enum_v<V>) {
            P.Kind = tkEnumeration;
            P.Enum = &EnumInfo(V{});
        } else if constexpr (Detail::IsSet<V>::value) {
            P.Kind = tkSet;
            P.Enum = &EnumInfo(typename Detail::IsSet<V>::Element{});
        } else if constexpr (std::is_same_v<V, int64_t>) {
            P.Kind = tkInt64;
        } else {
            static_assert(std::is_integral_v<V> && sizeof(V) <= 4, "unsupported property type");
            P.Kind = tkInteger;
            P.OrdType = Detail::OrdTypeOf<V>();
        }
    }
    template <class V>
    static int64_t OrdinalOf(V Value) {
        if constexpr (Detail::IsSet<V>::value)
            return Value.Bits;
        else
            return static_cast<int64_t>(Value);
    }
    // The reader has checked the value against the property's range.
    template <class V>
    static V FromOrdinal(int64_t Value) {
        if constexpr (std::is_same_v<V, bool>)
            return Value != 0;
        else if constexpr (Detail::IsSet<V>::value)
            return V{static_cast<uint32_t>(Value)};
        else
            return static_cast<V>(Value);
    }

    TClassInfo FInfo;
};

} // namespace Kelrune
