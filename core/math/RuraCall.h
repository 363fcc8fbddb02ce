#pragma once
// How the core calls the Fortran routines of the LAPACK/BLAS library and the
// routines of its own native layer that sit beside them.
//
// Each routine variable is an object named after the routine, of type
// TFortranRoutine<Signature> (the library's routines) or
// TNativeRoutine<Signature> (our own native layer). Signature is the caller's
// view: scalars that the routine only reads are passed by value, scalars it
// writes (INFO, RCOND, RANK, ...) by reference, character options as char,
// arrays as TArr<T> (TArr<const T> for arrays a native routine only reads).
// A Fortran routine's call turns this into gfortran's convention: every
// argument by address and one hidden length (size_t 1) per character option
// appended after the last argument. A native routine takes the arguments as
// they are, arrays as pointers, so the call is one indirect call and nothing
// more. Both share the entry: a routine that is not bound raises through
// ERaise with a message naming it, so no call ever jumps to address 0.
//
// An argument the library refuses never passes silently: a LAPACK routine
// that returns a negative INFO (its last argument), or any routine that
// complains through the library's error handler XERBLA during the call,
// raises through ERaise naming the routine and the argument. Such a refusal
// is a fault of the caller's arguments, never a property of the data. The
// library's XERBLA is replaced by ours (Rura.cpp), which only records the
// complaint: the library's own would print, and the reference LAPACK's would
// stop the process.
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <tuple>
#include <type_traits>
#include <utility>

namespace Kelrune {
inline namespace Rura {

// An array argument: the address of its first element. Accepts a pointer, a
// pointer to const (LAPACK writes only the arrays its documentation names as
// outputs or workspaces, so read-only data may be passed where it only reads),
// or an lvalue container with data() (std::vector, std::span, std::array).
// T may be const, for the arrays a routine only reads.
template <class T>
class TArr {
public:
    TArr(std::remove_const_t<T>* P) noexcept : FPtr(P) {}
    TArr(const T* P) noexcept : FPtr(const_cast<T*>(P)) {}
    TArr(std::nullptr_t) noexcept : FPtr(nullptr) {}
    template <class C>
    requires requires(C& c) {
        { c.data() } -> std::convertible_to<const T*>;
    }
    TArr(C& Container) noexcept : FPtr(const_cast<T*>(static_cast<const T*>(Container.data()))) {}

    T* Ptr() const noexcept { return FPtr; }

private:
    T* FPtr;
};

// What every routine variable has in common: its name, the symbol it is
// resolved from (null for entries the library does not provide yet), and the
// entry point, null until bound.
class TRoutineEntry {
public:
    constexpr TRoutineEntry(const char* Name, const char* Symbol) noexcept : FName(Name), FSymbol(Symbol) {}
    TRoutineEntry(const TRoutineEntry&) = delete;
    TRoutineEntry& operator=(const TRoutineEntry&) = delete;

    const char* Name() const noexcept { return FName; }
    const char* Symbol() const noexcept { return FSymbol; }
    bool Assigned() const noexcept { return FAddress != nullptr; }

    // Used by the module's start-up and FreeRURA only.
    void BindAddress(void* Address) noexcept { FAddress = Address; }

protected:
    // Raises the error for a call through an unbound routine variable.
    [[noreturn]] void RaiseUnavailable() const;
    // Forgets an earlier complaint of XERBLA on this thread.
    static void ClearArgumentComplaint() noexcept;
    // Raises when XERBLA complained since ClearArgumentComplaint or Info is
    // negative (LAPACK's illegal argument -Info).
    void CheckArguments(int32_t Info) const;

    void* FAddress = nullptr;

private:
    const char* FName;
    const char* FSymbol;
};

} // namespace Rura

// How a caller-side signature maps onto gfortran's entry-point type.
namespace Detail {

// The address-passing form of one caller-side parameter type.
template <class A>
struct TRawArg {
    using Type = const A*;
};
template <class A>
struct TRawArg<A&> {
    using Type = A*;
};
template <class T>
struct TRawArg<TArr<T>> {
    using Type = T*;
};

template <class A>
inline constexpr size_t CharCount = std::is_same_v<A, char> ? 1 : 0;

template <size_t>
struct THiddenLength {
    using Type = size_t;
};

template <class R, class Indices, class... A>
struct TRawFunction;
template <class R, size_t... I, class... A>
struct TRawFunction<R, std::index_sequence<I...>, A...> {
    using Type = R (*)(typename TRawArg<A>::Type..., typename THiddenLength<I>::Type...);
};

template <class A>
auto ToRaw(A& Arg) noexcept {
    return &Arg;
}
template <class T>
T* ToRaw(TArr<T>& Arg) noexcept {
    return Arg.Ptr();
}

// The by-value form of one caller-side parameter type: arrays as pointers,
// everything else as it is.
template <class A>
struct TValueArg {
    using Type = A;
};
template <class T>
struct TValueArg<TArr<T>> {
    using Type = T*;
};

template <class A>
A& ToValue(A& Arg) noexcept {
    return Arg;
}
template <class T>
T* ToValue(TArr<T>& Arg) noexcept {
    return Arg.Ptr();
}

} // namespace Detail

inline namespace Rura {

template <class Signature>
class TFortranRoutine;

template <class R, class... A>
class TFortranRoutine<R(A...)> : public TRoutineEntry {
public:
    static constexpr size_t HiddenLengths = (Detail::CharCount<A> + ... + 0);
    // The entry point's type: gfortran's convention.
    using TRaw = typename Detail::TRawFunction<R, std::make_index_sequence<HiddenLengths>, A...>::Type;

    using TRoutineEntry::TRoutineEntry;

    R operator()(A... Args) const {
        if (FAddress == nullptr)
            RaiseUnavailable();
        ClearArgumentComplaint();
        if constexpr (std::is_void_v<R>) {
            Call(std::make_index_sequence<HiddenLengths>{}, Args...);
            CheckArguments(Info(Args...));
        } else {
            R Result = Call(std::make_index_sequence<HiddenLengths>{}, Args...);
            CheckArguments(Info(Args...));
            return Result;
        }
    }

    // Binds one of the library's own functions (checked against TRaw).
    void Bind(TRaw Function) noexcept { BindAddress(reinterpret_cast<void*>(Function)); }

private:
    // INFO: the last argument of every LAPACK routine, an int32_t written by
    // the routine; 0 for the routines without one (BLAS).
    static int32_t Info(A&... Args) noexcept {
        if constexpr (sizeof...(A) == 0) {
            return 0;
        } else {
            using TLast = std::tuple_element_t<sizeof...(A) - 1, std::tuple<A...>>;
            if constexpr (std::is_same_v<TLast, int32_t&>)
                return std::get<sizeof...(A) - 1>(std::forward_as_tuple(Args...));
            else
                return 0;
        }
    }

    template <size_t... I>
    R Call(std::index_sequence<I...>, A&... Args) const {
        return reinterpret_cast<TRaw>(FAddress)(Detail::ToRaw(Args)..., (static_cast<void>(I), size_t{1})...);
    }
};

template <class Signature>
class TNativeRoutine;

template <class R, class... A>
class TNativeRoutine<R(A...)> : public TRoutineEntry {
public:
    // The entry point's type: the native function's own.
    using TRaw = R (*)(typename Detail::TValueArg<A>::Type...);

    using TRoutineEntry::TRoutineEntry;

    R operator()(A... Args) const {
        if (FAddress == nullptr)
            RaiseUnavailable();
        return reinterpret_cast<TRaw>(FAddress)(Detail::ToValue(Args)...);
    }

    // Binds the native function (checked against TRaw).
    void Bind(TRaw Function) noexcept { BindAddress(reinterpret_cast<void*>(Function)); }
};

} // namespace Rura
} // namespace Kelrune
