// The grid reader of the dense matrix: the input's lines fill a 4 x 3 grid
// (cells separated by tabs); whole and block reads either succeed or raise,
// and a raise leaves the matrix as it was.
#include <cstdlib>
#include <string>

#include "kelrune/core/vecmat/matrix/Qmat.h"
#include "kelrune/framework/StringGrid.h"
#include "kelrune/fuzz/FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, std::size_t Size) {
    if (Size < 2)
        return 0;
    Kelrune::TStringList Lines;
    KelruneFuzz::Fill(Lines, Data + 2, Size - 2);
    Kelrune::TStringGrid Grid(4, 3);
    for (int32_t Row = 0; Row < 3 && Row < Lines.Count(); ++Row) {
        const std::string& Line = Lines[Row];
        std::size_t Start = 0;
        for (int32_t Col = 0; Col < 4 && Start <= Line.size(); ++Col) {
            const std::size_t End = std::min(Line.find('\t', Start), Line.size());
            Grid.SetCells(Col, Row, Line.substr(Start, End - Start));
            Start = End + 1;
        }
    }
    const bool IsComplex = Data[0] & 1, Headers = Data[0] & 2;
    Kelrune::TQmat M;
    M.Size(2, 2, false);
    M.SetVal(5);
    if (!KelruneFuzz::Accepted([&] { M.GridToValues(Grid, IsComplex, Headers); }) &&
        (M.Rows() != 2 || M.Complex() || M.ValuesPtr()[3] != 5))
        std::abort();
    const int32_t Offset = Data[1] % 4;
    M.Size(3, 3, false);
    M.SetVal(5);
    if (!KelruneFuzz::Accepted([&] { M.GridToValues(Grid, Offset % 2, Offset / 2, 1, 1, 2, 2, IsComplex); }) &&
        (M.Complex() || M.ValuesPtr()[8] != 5))
        std::abort();
    return 0;
}
