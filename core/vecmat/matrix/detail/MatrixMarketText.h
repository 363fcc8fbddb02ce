#pragma once
// The Matrix Market text the dense and the sparse writers share: the banner
// and comment lines, the number text and the text files themselves.
#include <array>
#include <string>

namespace Kelrune {

class TStrings;

namespace Detail {

// Lines are written with CR LF ends; readers take CR LF or LF.
inline constexpr const char* MatrixMarketLineEnd = "\r\n";

// The header line ("%%MatrixMarket matrix coordinate real general ", the
// array form without Coordinate, "complex" for Complex: each word followed
// by a blank), then "%Created with Kelrune version 150" and "%Date: " with
// today's local date as YYYY-MM-DD.
std::array<std::string, 3> MatrixMarketHeaderLines(bool Coordinate, bool Complex);
// The same three lines, each followed by MatrixMarketLineEnd.
std::string MatrixMarketBanner(bool Coordinate, bool Complex);

// Appends the shortest text that reads back as exactly X, with '.' whatever
// the locale ("1", "-1.5", "0.1", "1e+300", "nan", "inf").
void AppendMatrixMarketNumber(std::string& Text, double X);

// Creates (or empties) FileName and writes Text; file errors raise the file
// stream's exceptions naming the file.
void SaveTextFile(const std::string& FileName, const std::string& Text);
// Replaces Lines by the lines of FileName (CR LF, LF or CR ends). A missing
// or unreadable file raises the file stream's exception naming it.
void LoadTextLines(const std::string& FileName, TStrings& Lines);

} // namespace Detail
} // namespace Kelrune
