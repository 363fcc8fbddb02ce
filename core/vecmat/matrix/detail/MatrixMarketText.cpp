#include "kelrune/core/vecmat/matrix/detail/MatrixMarketText.h"

#include <charconv>
#include <ctime>

#include "kelrune/framework/Streams.h"
#include "kelrune/framework/Strings.h"

namespace Kelrune::Detail {

namespace {

// Today in local time, as YYYY-MM-DD: one short form that every reader and
// every locale agrees on.
std::string TodayText() {
    const std::time_t Now = std::time(nullptr);
    std::tm Local{};
    localtime_r(&Now, &Local);
    char Buffer[32];
    const std::size_t N = std::strftime(Buffer, sizeof Buffer, "%Y-%m-%d", &Local);
    return std::string(Buffer, N);
}

} // namespace

std::array<std::string, 3> MatrixMarketHeaderLines(bool Coordinate, bool Complex) {
    return {std::string("%%MatrixMarket matrix ") + (Coordinate ? "coordinate " : "array ") +
                (Complex ? "complex " : "real ") + "general ",
            "%Created with Kelrune version 150", "%Date: " + TodayText()};
}

std::string MatrixMarketBanner(bool Coordinate, bool Complex) {
    std::string Text;
    for (const std::string& Line : MatrixMarketHeaderLines(Coordinate, Complex))
        Text += Line + MatrixMarketLineEnd;
    return Text;
}

void AppendMatrixMarketNumber(std::string& Text, double X) {
    // std::to_chars without a precision gives the shortest text that reads
    // back as the same double (at most 17 significant digits), and it never
    // consults the locale.
    char Buffer[32];
    const auto Result = std::to_chars(Buffer, Buffer + sizeof Buffer, X);
    Text.append(Buffer, Result.ptr);
}

void SaveTextFile(const std::string& FileName, const std::string& Text) {
    SaveFile(FileName, false,
             [&](TStream& File) { File.WriteBuffer(Text.data(), static_cast<int64_t>(Text.size())); });
}

void LoadTextLines(const std::string& FileName, TStrings& Lines) {
    TFileStream File(FileName, fmOpenRead | fmShareDenyWrite);
    std::string Text(static_cast<std::size_t>(File.Size()), '\0');
    File.ReadBuffer(Text.data(), static_cast<int64_t>(Text.size()));
    Lines.SetText(Text);
}

} // namespace Kelrune::Detail
