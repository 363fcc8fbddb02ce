/*
 * Add, Text and SetText are built on the virtual Count, Strings, Insert and Clear, so they work
 * for any TStrings. TStringList keeps its lines in a vector and checks each index first.
 */
#include "kelrune/framework/Strings.h"

#include "kelrune/framework/Exception.h"
#include "kelrune/framework/ListErrors.h"

namespace Kelrune {

void TStrings::CheckListIndex(int32_t Index, int32_t Limit) { Kelrune::CheckListIndex(Index, Limit); }

int32_t TStrings::Add(const std::string& S) {
    const int32_t Index = Count();
    // Insert's limit of Count+1 accepts Index == Count, so this appends.
    Insert(Index, S);
    return Index;
}

std::string TStrings::Text() const {
    std::string Result;
    for (int32_t i = 0; i < Count(); ++i) {
        Result += Strings(i);
        // A line feed follows every line: ["a","b"] gives "a\nb\n", and an empty list gives an
        // empty string.
        Result += '\n';
    }
    return Result;
}

void TStrings::SetText(const std::string& Value) {
    Clear();
    std::size_t Start = 0;
    while (Start < Value.size()) {
        const std::size_t End = Value.find_first_of("\r\n", Start);
        if (End == std::string::npos) {
            Add(Value.substr(Start));
            return;
        }
        Add(Value.substr(Start, End - Start));
        Start = End + 1;
        // CR LF counts as one break, so "a\r\rb" gives a, an empty line, b. A trailing break adds
        // no empty line because the loop stops at the end.
        if (Value[End] == '\r' && Start < Value.size() && Value[Start] == '\n')
            ++Start;
    }
}

const std::string& TStringList::Strings(int32_t Index) const {
    CheckListIndex(Index, Count());
    return FLines[static_cast<std::size_t>(Index)];
}

void TStringList::SetStrings(int32_t Index, const std::string& S) {
    CheckListIndex(Index, Count());
    FLines[static_cast<std::size_t>(Index)] = S;
}

void TStringList::Insert(int32_t Index, const std::string& S) {
    CheckListIndex(Index, Count() + 1);
    FLines.insert(FLines.begin() + Index, S);
}

void TStringList::Delete(int32_t Index) {
    CheckListIndex(Index, Count());
    FLines.erase(FLines.begin() + Index);
}

} // namespace Kelrune
