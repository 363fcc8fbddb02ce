// The Matrix Market reader: a loaded matrix keeps the storage invariant; a
// raise leaves the matrix as it was.
#include <cstdlib>

#include "kelrune/core/sparse/Sparse.h"
#include "kelrune/fuzz/FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, std::size_t Size) {
    Kelrune::TStringList Lines;
    KelruneFuzz::Fill(Lines, Data, Size);
    Kelrune::TSparseQmat S;
    S.TripletsToSparse(2, 2, {1}, {0}, Kelrune::TSampleArray{3.0}, 0);
    Kelrune::TSparseQmat Before;
    Before.Assign(S);
    if (KelruneFuzz::Accepted([&] { S.StringsToValues(Lines, Kelrune::spfMatrixMarket); })) {
        if (static_cast<int64_t>(S.Ap().size()) != int64_t{S.Cols()} + 1 || S.Ap().back() != S.NonZeros())
            std::abort();
    } else if (!S.Equal(Before)) {
        std::abort();
    }
    return 0;
}
