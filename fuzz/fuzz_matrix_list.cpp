// The matrix list reader: a raise leaves the list and the stream's position
// as they were.
#include <cstdlib>

#include "kelrune/core/vecmat/matrix/Qmat.h"
#include "kelrune/core/vecmat/matrix/QmatList.h"
#include "kelrune/fuzz/FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, std::size_t Size) {
    Kelrune::TMemoryStream Stream;
    KelruneFuzz::Fill(Stream, Data, Size);
    Kelrune::TQmatList List;
    List.SetCount(2);
    List[1].Size(3, 1, true);
    if (!KelruneFuzz::Accepted([&] { List.LoadFromStream(Stream); }) &&
        (List.Count() != 2 || List[1].Rows() != 3 || Stream.Position() != 0))
        std::abort();
    return 0;
}
