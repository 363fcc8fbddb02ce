// The text line reader of the dense matrix, whole and into a block: a raise
// leaves the matrix as it was.
#include <cstdlib>

#include "kelrune/core/vecmat/matrix/Qmat.h"
#include "kelrune/fuzz/FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, std::size_t Size) {
    Kelrune::TStringList Lines;
    KelruneFuzz::Fill(Lines, Data, Size);
    Kelrune::TQmat Whole;
    Whole.Size(1, 1, false);
    Whole.ValuesPtr()[0] = 5;
    if (!KelruneFuzz::Accepted([&] { Whole.StringsToValues(Lines, " "); }) &&
        (Whole.Rows() != 1 || Whole.ValuesPtr()[0] != 5))
        std::abort();
    Kelrune::TQmat Block;
    Block.Size(4, 4, false);
    Block.SetVal(5);
    Block.SetConditionCheck(false);
    const int32_t Len = Lines.Count() < 3 ? Lines.Count() : 3;
    if (!KelruneFuzz::Accepted([&] { Block.StringsToValues(Lines, 0, Len, 1, 1, ";"); }) &&
        (Block.Complex() || Block.RowPtr(3)[3] != 5))
        std::abort();
    return 0;
}
