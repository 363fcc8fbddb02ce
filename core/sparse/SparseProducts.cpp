// Sparse products and sums, and products with dense matrices and vectors.
//
// The product is Gustavson's column method in two passes over C's columns. A
// symbolic pass counts the distinct rows of each result column, which gives
// the column starts and the room check before anything changes; the result
// is then sized once and a numeric pass writes each column straight into it:
// B's columns scaled by the entries of C's column, summed per row in a dense
// accumulator, the rows met read back ascending, so every result column
// ascends without duplicates. Every entry's terms are added in the same order
// (C's entries, then B's, in stored order) whatever the split of the columns
// among threads, so the result does not depend on their number. An operand
// that is also the result is read from a copy.
//
// Sums are built apart (detail/SparseBuild.h) and installed at the end, so
// the result may be an operand and a capacity failure leaves it as it was.
// The sum merges the two operands' ordered columns (an operand with
// unordered columns is merged from an ordered copy).
//
// Room: the product starts with B.NonZeros + C.NonZeros entries and the sum
// with the larger count; each doubles its room as needed and fails when the
// doubled room would pass the caller's MaxNonZeroCount (the product knows its
// count from the symbolic pass and fails before the result changes).
#include <algorithm>
#include <atomic>
#include <bit>
#include <climits>
#include <cmath>
#include <cstdint>
#include <exception>
#include <memory>
#include <thread>
#include <utility>

#include <sched.h>

#include "kelrune/core/sparse/Sparse.h"
#include "kelrune/core/vecmat/base/HugePages.h"
#include "kelrune/core/sparse/detail/SparseBuild.h"
#include "kelrune/core/sparse/detail/SparseProduct.h"
#include "kelrune/core/vecmat/base/ObjectCache.h"
#include "kelrune/core/vecmat/base/Operands.h"
#include "kelrune/core/vecmat/matrix/Qmat.h"
#include "kelrune/core/vecmat/vector/Vec.h"

namespace Kelrune {
inline namespace Sparse {

namespace {

using Detail::AddTo;
using Detail::StoredValues;
using Detail::TColumnBuild;
using Detail::Times;
using Detail::TWider;
using Detail::WithKind;

template <class T>
T* Typed(double* P) {
    return reinterpret_cast<T*>(P);
}
template <class T>
const T* Typed(const double* P) {
    return reinterpret_cast<const T*>(P);
}

// Doubles Room until it holds Count entries; raises Msg when a doubled room
// would pass MaxNonZeroCount. Spare is the number of slots that must stay free.
void GrowRoom(int64_t& Room, int64_t Count, int64_t Spare, int32_t MaxNonZeroCount, const char* Msg) {
    while (Count > 0 && Count > Room - Spare) {
        Require(MaxNonZeroCount >= 2 * Room, Msg);
        Room *= 2;
    }
}

// ---- Sparse times sparse -----------------------------------------------------------

std::atomic<int32_t> FixedProductThreads{0};

// Below about this many multiply-adds a thread costs more than it saves.
constexpr double WorkPerThread = 1 << 18;

// The processors this process may run on (fewer than the machine has when
// it is pinned to some).
int32_t ProcessorsAtHand() {
    cpu_set_t Set;
    if (sched_getaffinity(0, sizeof(Set), &Set) == 0)
        return std::max(1, CPU_COUNT(&Set));
    return static_cast<int32_t>(std::max(1u, std::thread::hardware_concurrency()));
}

// Threads for B C: the fixed count, else one per WorkPerThread multiply-adds
// (estimated from B's mean column length) up to the processors at hand, and
// no more threads than the operands hold entries per row (each thread keeps
// an accumulator of one value per row); never more than C has columns.
int32_t ProductThreads(const TSparseQmat& B, const TSparseQmat& C) {
    int32_t Count = FixedProductThreads.load(std::memory_order_relaxed);
    if (Count <= 0) {
        const double Work = double(C.NonZeros()) * B.NonZeros() / std::max(1, B.Cols());
        const double Processors = ProcessorsAtHand();
        const double Room = (double(B.NonZeros()) + C.NonZeros()) / std::max(1, B.Rows());
        Count = static_cast<int32_t>(std::clamp(std::min(Work / WorkPerThread, Room), 1.0, Processors));
    }
    return std::max(1, std::min(Count, C.Cols()));
}

// Column bounds of Parts ranges that hold about equal shares of C's entries.
std::vector<int32_t> SplitColumns(const TSparseQmat& C, int32_t Parts) {
    std::vector<int32_t> Bounds(static_cast<std::size_t>(Parts) + 1, C.Cols());
    Bounds[0] = 0;
    for (int32_t t = 1; t < Parts; ++t) {
        const int64_t Share = int64_t(C.NonZeros()) * t / Parts;
        const auto Found = std::lower_bound(C.Ap().begin(), C.Ap().begin() + C.Cols(), Share);
        Bounds[t] = std::max(Bounds[t - 1], static_cast<int32_t>(Found - C.Ap().begin()));
    }
    return Bounds;
}

// Runs Part(t) for t = 0 .. Parts - 1: part 0 in this thread, every other in
// a thread of its own (or here when no thread can be started). The first
// exception of a part is raised once all have finished.
template <class F>
void RunParts(int32_t Parts, F Part) {
    std::vector<std::exception_ptr> Errors(static_cast<std::size_t>(Parts));
    auto Run = [&](int32_t t) {
        try {
            Part(t);
        } catch (...) {
            Errors[t] = std::current_exception();
        }
    };
    std::vector<std::thread> Threads;
    int32_t Started = 1;
    try {
        Threads.reserve(static_cast<std::size_t>(Parts));
        for (; Started < Parts; ++Started)
            Threads.emplace_back(Run, Started);
    } catch (...) { // no thread to be had: the rest run here
    }
    for (int32_t t = Started; t < Parts; ++t)
        Run(t);
    Run(0);
    for (std::thread& T : Threads)
        T.join();
    for (const std::exception_ptr& E : Errors)
        if (E)
            std::rethrow_exception(E);
}

// The rows met in the current column: a bitmap with a summary of its
// non-empty words. Rows are marked in any order and read back ascending in
// time proportional to their number plus the span they cover / 4096, so
// every column comes out ordered without sorting.
class TRowSet {
public:
    explicit TRowSet(int32_t Rows)
        : FBits(std::make_unique<uint64_t[]>(WordsFor(Rows))),
          FSummary(std::make_unique<uint64_t[]>(WordsFor(static_cast<int64_t>(WordsFor(Rows))))) {}

    // Marks Row; true when it was not marked before.
    bool Insert(int32_t Row) {
        const auto Word = static_cast<std::size_t>(Row) >> 6;
        const uint64_t Bit = uint64_t{1} << (Row & 63);
        if (FBits[Word] & Bit)
            return false;
        if (FBits[Word] == 0) {
            const std::size_t Group = Word >> 6;
            FSummary[Group] |= uint64_t{1} << (Word & 63);
            FLow = std::min(FLow, Group);
            FHigh = std::max(FHigh, Group + 1);
        }
        FBits[Word] |= Bit;
        return true;
    }

    // Calls Fn(Row) for every marked row in ascending order and unmarks all.
    template <class F>
    void Drain(F Fn) {
        for (std::size_t Group = FLow; Group < FHigh; ++Group) {
            for (uint64_t Words = std::exchange(FSummary[Group], 0); Words != 0; Words &= Words - 1) {
                const std::size_t Word = Group * 64 + static_cast<std::size_t>(std::countr_zero(Words));
                for (uint64_t Bits = std::exchange(FBits[Word], 0); Bits != 0; Bits &= Bits - 1)
                    Fn(static_cast<int32_t>(Word * 64 + static_cast<std::size_t>(std::countr_zero(Bits))));
            }
        }
        FLow = SIZE_MAX;
        FHigh = 0;
    }

private:
    static std::size_t WordsFor(int64_t Bits) { return static_cast<std::size_t>((Bits + 63) / 64); }

    std::unique_ptr<uint64_t[]> FBits;
    std::unique_ptr<uint64_t[]> FSummary;
    std::size_t FLow = SIZE_MAX; // the summary words in use: [FLow, FHigh)
    std::size_t FHigh = 0;
};

// Puts Row into the ascending Rows[0 .. n) (which has room for it), keeping
// the order: a short column's rows are sorted as they are met. They come
// in the order of C's entries, mostly ascending runs, so most stay last.
// Rows[-1] must hold a row below every row (INT32_MIN), which ends the
// search without a test of the position.
inline void InsertSorted(int32_t* Rows, int32_t n, int32_t Row) {
    for (; Rows[n - 1] > Row; --n)
        Rows[n] = Rows[n - 1];
    Rows[n] = Row;
}

// A part's work area: the mark of each row (the column that met it last),
// the rows met in a long column and the accumulator (Sum[r]: the value of
// row r in the current column). The symbolic pass marks with the column
// number s, the numeric pass with -1 - s, so neither mistakes the other's
// marks for its own.
template <class T>
struct TProductWork {
    std::unique_ptr<int32_t[]> Mark;
    TRowSet Met;
    std::unique_ptr<T[]> Sum;

    explicit TProductWork(int32_t Rows)
        : Mark(std::make_unique_for_overwrite<int32_t[]>(static_cast<std::size_t>(Rows))), Met(Rows),
          Sum(std::make_unique_for_overwrite<T[]>(static_cast<std::size_t>(Rows))) {
        Detail::AdviseHugePages(Mark.get(), sizeof(int32_t) * static_cast<std::size_t>(Rows));
        Detail::AdviseHugePages(Sum.get(), sizeof(T) * static_cast<std::size_t>(Rows));
        std::fill_n(Mark.get(), Rows, INT32_MIN);
    }
};

// The terms of B C: B's entry p (row r) times C's entry q, for every entry
// q of C's column s and every entry p of B's column k = C's row of q. The
// walks keep the pointers and every bound in locals: the passes write
// int32_t and T arrays, which the compiler must otherwise assume to overlap
// the operands' and read the bounds again after each write. With Fetch,
// the B column a few entries ahead is fetched while this one is worked on:
// C's rows, and so the B columns read, are often far apart.
template <class TB, class TC, bool Fetch>
struct TProductTerms {
    using T = TWider<TB, TC>;
    const int32_t* BAp;
    const int32_t* BAi;
    const TB* BX;
    const int32_t* CAp;
    const int32_t* CAi;
    const TC* CX;
    int32_t CEnd; // C's entry count
    bool ConjC;

    static constexpr int32_t Ahead = 4;

    // Calls Fn(r, Term) for every term of column s (C conjugated when ConjC;
    // a pass that reads only the rows leaves the products uncomputed).
    template <class F>
    void ForEachTerm(int32_t s, F Fn) const {
        const int32_t* const Ap = BAp;
        const int32_t* const Ai = BAi;
        const TB* const X = BX;
        const int32_t* const Ci = CAi;
        // (GCC drops the fetches when their addresses are read from members.)
        const int32_t FetchEnd = CEnd - Ahead;
        for (int32_t q = CAp[s], qEnd = CAp[s + 1]; q < qEnd; ++q) {
            if (Fetch && q < FetchEnd) {
                const int32_t Next = Ap[Ci[q + Ahead]];
                __builtin_prefetch(Ai + Next);
                __builtin_prefetch(X + Next);
            }
            const int32_t k = Ci[q];
            const TC c = ConjC ? Detail::Conjugate(CX[q]) : CX[q];
            // B's columns are often short (5 entries for a 2-D Laplacian):
            // unrolled, the walk spends fewer instructions on its end.
#pragma GCC unroll 4
            for (int32_t p = Ap[k], pEnd = Ap[k + 1]; p < pEnd; ++p)
                Fn(Ai[p], Times(X[p], c));
        }
    }
};

// Symbolic pass over C's columns [First, Last): Counts[s] := the number of
// distinct rows of column s.
template <class TTerms>
void CountColumns(const TTerms& Terms, int32_t First, int32_t Last, int32_t* Mark, int32_t* Counts) {
    for (int32_t s = First; s < Last; ++s) {
        int32_t n = 0;
        Terms.ForEachTerm(s, [&](int32_t r, const auto&) {
            n += Mark[r] != s;
            Mark[r] = s;
        });
        Counts[s] = n;
    }
}

// Numeric pass over C's columns [First, Last), each written at its start
// in Ap. A short column's rows are kept sorted as they are met; a long
// one's are read back ascending from the bitmap.
template <class TTerms, class T = typename TTerms::T>
void WriteColumns(const TTerms& Terms, int32_t First, int32_t Last, TProductWork<T>& Work, const int32_t* Ap,
                  int32_t* Ai, T* X) {
    int32_t* const Mark = Work.Mark.get();
    T* const Sum = Work.Sum.get();
    for (int32_t s = First; s < Last; ++s) {
        const int32_t Start = Ap[s];
        if (Ap[s + 1] - Start <= Detail::ShortProductColumn) {
            int32_t Below[Detail::ShortProductColumn + 1];
            Below[0] = INT32_MIN;
            int32_t* const Met = Below + 1;
            int32_t n = 0;
            const int32_t Stamp = -1 - s;
            Terms.ForEachTerm(s, [&](int32_t r, const T& Term) {
                if (Mark[r] != Stamp) {
                    Mark[r] = Stamp;
                    Sum[r] = Term;
                    InsertSorted(Met, n++, r);
                } else {
                    AddTo(Sum[r], Term);
                }
            });
            for (int32_t i = 0; i < n; ++i) {
                Ai[Start + i] = Met[i];
                X[Start + i] = Sum[Met[i]];
            }
        } else {
            TRowSet& Rows = Work.Met;
            Terms.ForEachTerm(s, [&](int32_t r, const T& Term) {
                if (Rows.Insert(r))
                    Sum[r] = Term;
                else
                    AddTo(Sum[r], Term);
            });
            int32_t Out = Start;
            Rows.Drain([&](int32_t r) {
                Ai[Out] = r;
                X[Out++] = Sum[r];
            });
        }
    }
}

// B C into Self, which is neither operand, reading the terms through Terms.
template <class TTerms>
void ProductOf(TSparseQmat& Self, const TSparseQmat& B, const TSparseQmat& C, const TTerms& Terms,
               int32_t MaxNonZeroCount, const char* Msg) {
    using T = typename TTerms::T;
    const int32_t Cols = C.Cols();
    const int32_t Parts = ProductThreads(B, C);
    const std::vector<int32_t> Bounds = SplitColumns(C, Parts);
    std::vector<std::unique_ptr<TProductWork<T>>> Work(static_cast<std::size_t>(Parts));

    // Symbolic pass: the number of distinct rows of each column, at Ap[s + 1].
    TIntArray Ap(static_cast<std::size_t>(Cols) + 1, 0);
    RunParts(Parts, [&](int32_t t) {
        Work[t] = std::make_unique<TProductWork<T>>(B.Rows());
        CountColumns(Terms, Bounds[t], Bounds[t + 1], Work[t]->Mark.get(), Ap.data() + 1);
    });
    int64_t Count = 0;
    for (int32_t s = 0; s < Cols; ++s) {
        Count += Ap[s + 1];
        Require(Count <= INT32_MAX, "NonZeros exceeds the 32-bit range");
        Ap[s + 1] = static_cast<int32_t>(Count);
    }
    int64_t Room = int64_t(B.NonZeros()) + C.NonZeros();
    GrowRoom(Room, Count, 0, MaxNonZeroCount, Msg);

    // Numeric pass, straight into the result's storage.
    Detail::InstallPattern(Self, B.Rows(), Cols, std::move(Ap),
                           Detail::SpareIndicesToOverwrite(static_cast<std::size_t>(Count)), std::is_same_v<T, TCplx>);
    const int32_t* RAp = Self.Ap().data();
    int32_t* RAi = Self.Ai().data();
    T* RX = Typed<T>(Self.Values().ValuesPtr());
    // The row indices may be left over from an earlier result until this
    // pass writes them: should it fail, they are made valid (row 0) first.
    try {
        RunParts(Parts, [&](int32_t t) { WriteColumns(Terms, Bounds[t], Bounds[t + 1], *Work[t], RAp, RAi, RX); });
    } catch (...) {
        std::fill_n(RAi, Count, 0);
        throw;
    }
}

// Whether B's columns are read far apart: C's rows lie, on average, so far
// from the diagonal that the B columns a run of C's columns reads pass the
// cache. A banded C (the square of a 2-D Laplacian) reads a window of B's
// columns that stays cached, where fetching ahead only costs instructions
// (10% of its time); a random C misses the cache without (1.7x its time).
// The distance is sampled on at most 1024 columns.
template <class TB>
bool ReadsFarApart(const TSparseQmat& B, const TSparseQmat& C) {
    constexpr double CacheBytes = 256 << 10;
    const int32_t Step = std::max(1, C.Cols() / 1024);
    const double Slope = double(C.Rows()) / std::max(1, C.Cols());
    double Distance = 0;
    int64_t Count = 0;
    for (int32_t s = 0; s < C.Cols(); s += Step)
        for (int32_t q = C.Ap()[s]; q < C.Ap()[s + 1]; ++q, ++Count)
            Distance += std::abs(C.Ai()[q] - s * Slope);
    const double ColumnBytes = double(B.NonZeros()) / std::max(1, B.Cols()) * (sizeof(int32_t) + sizeof(TB));
    return Count > 0 && 2 * Distance / double(Count) * ColumnBytes > CacheBytes;
}

// B C (C conjugated when ConjC) into Self, which is neither operand.
template <class TB, class TC>
void Product(TSparseQmat& Self, const TSparseQmat& B, const TSparseQmat& C, bool ConjC, int32_t MaxNonZeroCount,
             const char* Msg) {
    auto Terms = [&](auto Fetch) {
        return TProductTerms<TB, TC, decltype(Fetch)::value>{B.Ap().data(), B.Ai().data(), StoredValues<TB>(B),
                                                             C.Ap().data(), C.Ai().data(), StoredValues<TC>(C),
                                                             C.NonZeros(), ConjC};
    };
    if (ReadsFarApart<TB>(B, C))
        ProductOf(Self, B, C, Terms(std::true_type{}), MaxNonZeroCount, Msg);
    else
        ProductOf(Self, B, C, Terms(std::false_type{}), MaxNonZeroCount, Msg);
}
void Multiply(TSparseQmat& Self, const TSparseQmat& B, const TSparseQmat& C, bool ConjC, int32_t MaxNonZeroCount) {
    Require(B.Cols() == C.Rows(), "B.Rows <> C.Cols");
    Detail::CheckStorage(B);
    Detail::CheckStorage(C);
    const char* Msg = !B.Complex() && C.Complex() ? "Sparse matrix multiply: MaxNonZeroCount limit reached!"
                                                  : "Sparse matrix multiply: MaxNonZeroCount reached!";
    // The result is written in place while the operands are read: an
    // operand that is the result is read from a copy.
    TSparseQmat Copy;
    const TSparseQmat& BSource = SourceApartFrom(B, Self, Copy);
    const TSparseQmat& CSource = &C == &B ? BSource : SourceApartFrom(C, Self, Copy);
    WithKind(B.Complex(), [&](auto BZero) {
        WithKind(C.Complex(), [&](auto CZero) {
            Product<decltype(BZero), decltype(CZero)>(Self, BSource, CSource, ConjC, MaxNonZeroCount, Msg);
        });
    });
}

// ---- Sparse plus sparse ----------------------------------------------------------------

// The columns of S as merge reads them: S's own arrays when they are
// ordered, else an ordered copy kept in Store.
template <class T>
struct TOrderedColumns {
    const int32_t* Ap;
    const int32_t* Ai;
    const T* X;
};

template <class T>
TOrderedColumns<T> Ordered(const TSparseQmat& S, TColumnBuild<T>& Store) {
    if (S.NonZeros() == 0 || Detail::ColumnsSorted(S.Ap(), S.Ai()))
        return {S.Ap().empty() ? nullptr : S.Ap().data(), S.Ai().data(), StoredValues<T>(S)};
    Store = Detail::SortedCopy<T>(S);
    return {Store.Ap.data(), Store.Ai.data(), Store.Ax.data()};
}

template <class TB, class TC>
TColumnBuild<TWider<TB, TC>> Merge(const TSparseQmat& BMat, const TSparseQmat& CMat, double CSign,
                                   int32_t MaxNonZeroCount) {
    using T = TWider<TB, TC>;
    TColumnBuild<TB> BStore;
    TColumnBuild<TC> CStore;
    const TOrderedColumns<TB> B = Ordered(BMat, BStore);
    const TOrderedColumns<TC> C = Ordered(CMat, CStore);
    int64_t Room = std::max(BMat.NonZeros(), CMat.NonZeros());
    TColumnBuild<T> R(BMat.Rows(), BMat.Cols(), static_cast<std::size_t>(BMat.NonZeros()) + CMat.NonZeros());
    auto Widen = [](const auto& V) {
        T W{};
        AddTo(W, V);
        return W;
    };
    for (int32_t j = 0; j < BMat.Cols(); ++j) {
        int32_t p = B.Ap ? B.Ap[j] : 0, pEnd = B.Ap ? B.Ap[j + 1] : 0;
        int32_t q = C.Ap ? C.Ap[j] : 0, qEnd = C.Ap ? C.Ap[j + 1] : 0;
        while (p < pEnd || q < qEnd) {
            const int32_t rB = p < pEnd ? B.Ai[p] : INT32_MAX;
            const int32_t rC = q < qEnd ? C.Ai[q] : INT32_MAX;
            if (rB == rC) {
                T Value = Widen(B.X[p++]);
                AddTo(Value, Times(CSign, C.X[q++]));
                R.Push(rB, Value);
            } else if (rB < rC) {
                R.Push(rB, Widen(B.X[p++]));
            } else {
                R.Push(rC, Widen(Times(CSign, C.X[q++])));
            }
        }
        R.EndColumn();
        GrowRoom(Room, R.Count(), 2, MaxNonZeroCount, "Sparse matrix add: MaxNonZeroCount reached!");
    }
    R.EndColumns();
    return R;
}

void AddScaled(TSparseQmat& Self, const TSparseQmat& B, const TSparseQmat& C, double CSign, int32_t MaxNonZeroCount) {
    Require(B.Rows() == C.Rows() && B.Cols() == C.Cols(), "(A.Rows <> B.Rows) or (A.Cols <> B.Cols)");
    Detail::CheckStorage(B);
    Detail::CheckStorage(C);
    WithKind(B.Complex(), [&](auto BZero) {
        WithKind(C.Complex(), [&](auto CZero) {
            Detail::Install(Self, Merge<decltype(BZero), decltype(CZero)>(B, C, CSign, MaxNonZeroCount));
        });
    });
}

// ---- Sparse with dense ------------------------------------------------------------------

// Y (sized and zeroed by the caller) += A X, row-major X and Y.
template <class TA, class TX>
void DenseMulRight(const TSparseQmat& A, const TQmat& X, TQmat& Y) {
    using T = TWider<TA, TX>;
    const TA* V = StoredValues<TA>(A);
    const int32_t n = X.Cols();
    for (int32_t c = 0; c < A.Cols(); ++c) {
        const TX* XRow = Typed<TX>(X.ValuesPtr()) + int64_t(c) * n;
        for (int32_t p = A.Ap()[c]; p < A.Ap()[c + 1]; ++p) {
            T* YRow = Typed<T>(Y.ValuesPtr()) + int64_t(A.Ai()[p]) * n;
            const TA a = V[p];
            for (int32_t j = 0; j < n; ++j)
                AddTo(YRow[j], Times(a, XRow[j]));
        }
    }
}

// Y (sized and zeroed) := X A.
template <class TA, class TX>
void DenseMulLeft(const TSparseQmat& A, const TQmat& X, TQmat& Y) {
    using T = TWider<TA, TX>;
    const TA* V = StoredValues<TA>(A);
    for (int32_t i = 0; i < X.Rows(); ++i) {
        const TX* XRow = Typed<TX>(X.ValuesPtr()) + int64_t(i) * X.Cols();
        T* YRow = Typed<T>(Y.ValuesPtr()) + int64_t(i) * Y.Cols();
        for (int32_t c = 0; c < A.Cols(); ++c)
            for (int32_t p = A.Ap()[c]; p < A.Ap()[c + 1]; ++p)
                AddTo(YRow[c], Times(V[p], XRow[A.Ai()[p]]));
    }
}

// Runs Kernel(AZero, XZero, X) on Y sized Rows x Cols (complex when A or X
// is) and zeroed; X read from a copy when it is Y.
template <class F>
void DenseProduct(const TSparseQmat& A, const TQmat& X, TQmat& Y, int32_t Rows, int32_t Cols, F Kernel) {
    TQmat* Copy;
    TCacheGuard<TQmat, 1> Guard(Copy);
    const TQmat* Source = &SourceApartFrom(X, Y, *Copy);
    Y.Size(Rows, Cols, A.Complex() || X.Complex());
    Y.SetZero();
    WithKind(A.Complex(),
             [&](auto AZero) { WithKind(Source->Complex(), [&](auto XZero) { Kernel(AZero, XZero, *Source); }); });
}

// ---- Sparse with vectors -----------------------------------------------------------------

// y (sized and zeroed) += A x.
template <class TA, class TX>
void VecMulRight(const TSparseQmat& A, const TX* x, TWider<TA, TX>* y) {
    const TA* V = StoredValues<TA>(A);
    const int32_t* Ap = A.Ap().data();
    const int32_t* Ai = A.Ai().data();
    for (int32_t c = 0; c < A.Cols(); ++c) {
        const TX xc = x[c];
        for (int32_t p = Ap[c]; p < Ap[c + 1]; ++p)
            AddTo(y[Ai[p]], Times(V[p], xc));
    }
}

// y[c] := the sum over column c of A's values (conjugated when ConjA) times x[row].
template <class TA, class TX>
void VecMulLeft(const TSparseQmat& A, bool ConjA, const TX* x, TWider<TA, TX>* y) {
    const TA* V = StoredValues<TA>(A);
    const int32_t* Ap = A.Ap().data();
    const int32_t* Ai = A.Ai().data();
    for (int32_t c = 0; c < A.Cols(); ++c) {
        TWider<TA, TX> Sum{};
        for (int32_t p = Ap[c]; p < Ap[c + 1]; ++p)
            AddTo(Sum, Times(ConjA ? Detail::Conjugate(V[p]) : V[p], x[Ai[p]]));
        y[c] = Sum;
    }
}

// y := Length elements (complex when A or x is), computed by Kernel(AZero,
// XZero, xValues, yValues) after zeroing; x read from a copy when it is y.
template <class F>
void VecProduct(const TSparseQmat& A, const TVec& x, TVec& y, int32_t Length, F Kernel) {
    TVec* Copy;
    TCacheGuard<TVec, 1> Guard(Copy);
    const TVec* Source = &SourceApartFrom(x, y, *Copy);
    y.Size(Length, A.Complex() || x.Complex());
    std::fill_n(y.ValuesPtr(), y.DoubleLength(), 0.0);
    WithKind(A.Complex(), [&](auto AZero) {
        WithKind(Source->Complex(), [&](auto XZero) {
            using TX = decltype(XZero);
            using T = TWider<decltype(AZero), TX>;
            Kernel(AZero, XZero, Typed<TX>(Source->ValuesPtr()), Typed<T>(y.ValuesPtr()));
        });
    });
}

} // namespace

// ---- Sparse with sparse ----------------------------------------------------------------------

TSparseQmat& TSparseQmat::Mul(const TSparseQmat& B, const TSparseQmat& C, int32_t MaxNonZeroCount) {
    Multiply(*this, B, C, false, MaxNonZeroCount);
    return *this;
}

TSparseQmat& TSparseQmat::ConjMul(const TSparseQmat& B, const TSparseQmat& C, int32_t MaxNonZeroCount) {
    // C is read conjugated, never changed: it may be B or this matrix.
    Multiply(*this, B, C, true, MaxNonZeroCount);
    return *this;
}

TSparseQmat& TSparseQmat::Add(const TSparseQmat& B, const TSparseQmat& C, int32_t MaxNonZeroCount) {
    AddScaled(*this, B, C, 1.0, MaxNonZeroCount);
    return *this;
}

TSparseQmat& TSparseQmat::Sub(const TSparseQmat& B, const TSparseQmat& C) {
    // C is read negated, never changed: Sub(B, B) gives zeros.
    AddScaled(*this, B, C, -1.0, 10000000);
    return *this;
}

// ---- Sparse with dense -------------------------------------------------------------------------

void TSparseQmat::MulRight(const TQmat& X, TQmat& Y) const {
    Require(FCols == X.Rows(), "Cols <> X.Rows");
    Detail::CheckStorage(*this);
    DenseProduct(*this, X, Y, FRows, X.Cols(), [&](auto AZero, auto XZero, const TQmat& Source) {
        DenseMulRight<decltype(AZero), decltype(XZero)>(*this, Source, Y);
    });
}

void TSparseQmat::MulLeft(const TQmat& X, TQmat& Y) const {
    Require(FRows == X.Cols(), "Cols <> X.Rows");
    Detail::CheckStorage(*this);
    DenseProduct(*this, X, Y, X.Rows(), FCols, [&](auto AZero, auto XZero, const TQmat& Source) {
        DenseMulLeft<decltype(AZero), decltype(XZero)>(*this, Source, Y);
    });
}

void TSparseQmat::Add(TQmat& Y) const {
    Require(FRows == Y.Rows(), "fRows <> Y.Rows");
    Require(FCols == Y.Cols(), "fCols <> Y.Cols");
    Detail::CheckStorage(*this);
    if (FComplex && !Y.Complex())
        Y.ExtendToComplex(true);
    WithKind(FComplex, [&](auto AZero) {
        WithKind(Y.Complex(), [&](auto YZero) {
            // Y is complex whenever A is (never instantiated otherwise at run time).
            using TY = TWider<decltype(AZero), decltype(YZero)>;
            const auto* V = StoredValues<decltype(AZero)>(*this);
            Detail::ForEachEntry(*this, [&](int32_t r, int32_t c, int32_t p) {
                AddTo(Typed<TY>(Y.ValuesPtr())[int64_t(r) * FCols + c], V[p]);
            });
        });
    });
}

// ---- Sparse with vectors --------------------------------------------------------------------------

void TSparseQmat::MulRight(const TVec& x, TVec& y) const {
    Require(x.Length() == FCols, "x.Length <> FCols");
    Detail::CheckStorage(*this);
    VecProduct(*this, x, y, FRows, [&](auto AZero, auto XZero, const auto* xv, auto* yv) {
        VecMulRight<decltype(AZero), decltype(XZero)>(*this, xv, yv);
    });
}

void TSparseQmat::MulLeft(const TVec& x, TVec& y) const {
    Require(x.Length() == FRows, "X.Length <> FRows");
    Detail::CheckStorage(*this);
    VecProduct(*this, x, y, FCols, [&](auto AZero, auto XZero, const auto* xv, auto* yv) {
        VecMulLeft<decltype(AZero), decltype(XZero)>(*this, false, xv, yv);
    });
}

double TSparseQmat::ResidualNorm(const TVec& B, const TVec& X, bool Transposed) const {
    TVec* R;
    TCacheGuard<TVec, 1> Guard(R);
    if (Transposed) {
        Require(X.Length() == FRows, "X.Length <> FRows");
        Require(B.Length() == FCols, "B.Length <> FCols");
        Detail::CheckStorage(*this);
        VecProduct(*this, X, *R, FCols, [&](auto AZero, auto XZero, const auto* xv, auto* yv) {
            VecMulLeft<decltype(AZero), decltype(XZero)>(*this, true, xv, yv);
        });
    } else {
        Require(B.Length() == FRows, "B.Length <> FRows");
        MulRight(X, *R);
    }
    double Largest = 0;
    for (int32_t i = 0; i < R->Length(); ++i) {
        const TCplx r = R->Complex() ? R->CValuesPtr()[i] : TCplx{R->ValuesPtr()[i], 0};
        const TCplx b = B.Complex() ? B.CValuesPtr()[i] : TCplx{B.ValuesPtr()[i], 0};
        const double Magnitude = Detail::Magnitude(TCplx{r.Re - b.Re, r.Im - b.Im});
        if (std::isnan(Magnitude))
            return Magnitude;
        Largest = std::max(Largest, Magnitude);
    }
    return Largest;
}

} // namespace Sparse

void Detail::SetSparseProductThreads(int32_t Count) { FixedProductThreads.store(Count, std::memory_order_relaxed); }

} // namespace Kelrune
