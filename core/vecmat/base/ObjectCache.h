#pragma once
// The object cache: pools of ready-made vectors (and matrices) lent through
// CreateIt and taken back through FreeIt, so numerical routines get temporaries
// without allocating. One recursive lock guards both pools.
#include <atomic>
#include <cstdint>
#include <exception>
#include <utility>

namespace Kelrune {

class TVec;
class TQmat;

// ---- Exported pool state (written under the cache lock, readable anywhere) ----
// Elements per pooled vector; also the minimum capacity of every vector.
extern std::atomic<int32_t> VecCacheElements;
// The slot the next take hands out.
extern std::atomic<int32_t> VecCount;
// Number of pooled vectors currently lent.
extern std::atomic<int32_t> VecCacheUsed;
// Set once a take had to construct a vector outside the pool; never cleared.
extern std::atomic<bool> VecCacheFull;
// The ConditionCheck that new and reset vectors get.
extern std::atomic<bool> VecConditionCheckDefault;

// Take one vector per argument, in argument order. A pooled vector comes with
// length 0, real, ConditionCheck = VecConditionCheckDefault, empty caption.
void CreateIt(TVec*& V);
void CreateIt(TVec*& V1, TVec*& V2);
void CreateIt(TVec*& V1, TVec*& V2, TVec*& V3);
void CreateIt(TVec*& V1, TVec*& V2, TVec*& V3, TVec*& V4);
// Return one vector per argument, the last first; each variable is nil after.
// A nil variable is skipped; a vector not from the pool is destroyed.
void FreeIt(TVec*& V);
void FreeIt(TVec*& V1, TVec*& V2);
void FreeIt(TVec*& V1, TVec*& V2, TVec*& V3);
void FreeIt(TVec*& V1, TVec*& V2, TVec*& V3, TVec*& V4);

// Rebuilds the vector pool with ItemCount vectors keeping storage for Elements
// doubles. Raises "VecCache[i] = Used" (and changes nothing) while one is lent.
void SetVecCacheSize(int32_t ItemCount, int32_t Elements);
// Sets VecConditionCheckDefault and the ConditionCheck of every pooled vector.
void SetVecConditionCheck(bool Value);

// Inspection for diagnostics and tests: the pool's capacity, the vector in a
// slot and whether it is lent. Taken under the lock.
int32_t VecCacheCapacity();
TVec* VecCacheItem(int32_t Index);
bool VecCacheSlotUsed(int32_t Index);

// ---- The matrix pool: the twin of the vector pool ----------------------------
// Rows and columns per pooled matrix; every matrix keeps room for at least
// QmatCacheElements^2 doubles.
extern std::atomic<int32_t> QmatCacheElements;
extern std::atomic<int32_t> QmatCount;
extern std::atomic<int32_t> QmatCacheUsed;
extern std::atomic<bool> QmatCacheFull;
extern std::atomic<bool> QmatConditionCheckDefault;

// A pooled matrix comes 0 x 0, real, with ConditionCheck =
// QmatConditionCheckDefault and the default settings.
void CreateIt(TQmat*& M);
void CreateIt(TQmat*& M1, TQmat*& M2);
void CreateIt(TQmat*& M1, TQmat*& M2, TQmat*& M3);
void CreateIt(TQmat*& M1, TQmat*& M2, TQmat*& M3, TQmat*& M4);
void FreeIt(TQmat*& M);
void FreeIt(TQmat*& M1, TQmat*& M2);
void FreeIt(TQmat*& M1, TQmat*& M2, TQmat*& M3);
void FreeIt(TQmat*& M1, TQmat*& M2, TQmat*& M3, TQmat*& M4);

// Rebuilds the matrix pool with ItemCount matrices keeping storage for Dim x
// Dim doubles. Raises "QmatCache[i] = Used" (and changes nothing) while one is
// lent.
void SetQmatCacheSize(int32_t ItemCount, int32_t Dim);
// Sets QmatConditionCheckDefault and the ConditionCheck of every pooled matrix.
void SetQmatConditionCheck(bool Value);

int32_t QmatCacheCapacity();
TQmat* QmatCacheItem(int32_t Index);
bool QmatCacheSlotUsed(int32_t Index);

// Borrows pooled objects for the lifetime of a scope and returns them on every
// exit: the library's own way to take temporaries.
//
//   TVec *A, *B;
//   TCacheGuard Guard(A, B);   // CreateIt(A, B) ... FreeIt(A, B) at scope end
//   TQmat *M;
//   TCacheGuard QGuard(M);     // the same for matrices (one kind per guard)
//
// A return that raises (a vector left in a window or in block processing) is
// passed on when the scope ends normally and dropped while another exception
// is already unwinding the scope.
template <class T, int N>
class TCacheGuard {
public:
    template <class... P>
    explicit TCacheGuard(P&... Objs) : FVars{&Objs...}, FUncaught(std::uncaught_exceptions()) {
        static_assert(sizeof...(P) == N);
        CreateIt(Objs...);
    }
    TCacheGuard(const TCacheGuard&) = delete;
    TCacheGuard& operator=(const TCacheGuard&) = delete;
    ~TCacheGuard() noexcept(false) {
        try {
            FreeAll(std::make_integer_sequence<int, N>{});
        } catch (...) {
            if (std::uncaught_exceptions() == FUncaught)
                throw;
        }
    }

private:
    template <int... I>
    void FreeAll(std::integer_sequence<int, I...>) {
        FreeIt(*FVars[I]...);
    }

    T** FVars[N];
    int FUncaught;
};

template <class T, class... R>
TCacheGuard(T*&, R*&...) -> TCacheGuard<T, 1 + static_cast<int>(sizeof...(R))>;

// Src, or Src copied into Scratch when it is Dst: a routine that writes Dst
// while it still reads Src reads the copy instead.
template <class T>
const T& SourceApartFrom(const T& Src, const T& Dst, T& Scratch) {
    return &Src == &Dst ? Scratch.Copy(Src) : Src;
}

// Start-up and shutdown of the vector and matrix module (counted: the work
// runs once). Start-up seeds the random generator and fills the pools;
// shutdown destroys every pooled object, lent or not.
void InitKelrune();
void DoneKelrune();

} // namespace Kelrune
