// The sparse stream reader: a loaded matrix keeps the storage invariant; a
// raise leaves the matrix as it was.
#include <cstdlib>

#include "kelrune/core/sparse/Sparse.h"
#include "kelrune/core/vecmat/vector/Vec.h"
#include "kelrune/fuzz/FuzzInput.h"

namespace {

// Checks the compressed-column layout: Ap has Cols+1 entries from 0 up to NonZeros and never
// decreases, Ai and Values hold NonZeros entries, and every row index lies in the matrix.
bool Consistent(const Kelrune::TSparseQmat& S) {
    if (static_cast<int64_t>(S.Ap().size()) != int64_t{S.Cols()} + 1 || S.Ap().front() != 0 ||
        S.Ap().back() != S.NonZeros() || static_cast<int32_t>(S.Ai().size()) != S.NonZeros() ||
        S.Values().Length() != S.NonZeros())
        return false;
    for (int32_t j = 0; j < S.Cols(); ++j)
        if (S.Ap()[j] > S.Ap()[j + 1])
            return false;
    for (const int32_t Row : S.Ai())
        if (Row < 0 || Row >= S.Rows())
            return false;
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, std::size_t Size) {
    Kelrune::TMemoryStream Stream;
    KelruneFuzz::Fill(Stream, Data, Size);
    Kelrune::TSparseQmat S;
    // A 2 × 2 matrix with one entry of 3 gives a failed load something other than empty to keep.
    S.TripletsToSparse(2, 2, {1}, {0}, Kelrune::TSampleArray{3.0}, 0);
    Kelrune::TSparseQmat Before;
    Before.Assign(S);
    if (KelruneFuzz::Accepted([&] { S.LoadFromStream(Stream); })) {
        // An accepted load must be consistent, and a refused one must leave S equal to Before.
        if (!Consistent(S))
            std::abort();
    } else if (!S.Equal(Before)) {
        std::abort();
    }
    return 0;
}
