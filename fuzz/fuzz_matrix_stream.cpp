// The matrix stream reader: any bytes either load or raise; a raise leaves the
// matrix as it was.
#include <cstdlib>

#include "kelrune/core/vecmat/matrix/Qmat.h"
#include "kelrune/fuzz/FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, std::size_t Size) {
    Kelrune::TMemoryStream Stream;
    KelruneFuzz::Fill(Stream, Data, Size);
    Kelrune::TQmat M;
    M.Size(1, 2, false);
    M.ValuesPtr()[0] = 7;
    M.ValuesPtr()[1] = 8;
    M.SetTag(5);
    if (KelruneFuzz::Accepted([&] { M.LoadFromStream(Stream); })) {
        // A loaded matrix is whole: every element can be read.
        volatile double Sum = 0;
        for (const double X : M.Values1D())
            Sum = Sum + X;
    } else if (M.Rows() != 1 || M.Cols() != 2 || M.ValuesPtr()[1] != 8 || M.Tag() != 5) {
        std::abort();
    }
    return 0;
}
