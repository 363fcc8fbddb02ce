#pragma once
// Text files in tests: the lines of a file written with CR LF line ends, and
// the path of a file committed under tests/data.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace KelruneTest {

// The lines of Name; every line must end in CR LF.
inline std::vector<std::string> CrLfLines(const std::string& Name) {
    std::ifstream In(Name, std::ios::binary);
    EXPECT_TRUE(In.good()) << Name;
    std::stringstream Text;
    Text << In.rdbuf();
    const std::string All = Text.str();
    std::vector<std::string> Lines;
    for (std::size_t Start = 0; Start < All.size();) {
        const std::size_t End = All.find("\r\n", Start);
        EXPECT_NE(End, std::string::npos) << Name << ": every line ends in CR LF";
        if (End == std::string::npos)
            break;
        Lines.push_back(All.substr(Start, End - Start));
        Start = End + 2;
    }
    return Lines;
}

// The Matrix Market file Got has the lines of Want but for the date line
// (the third), which holds the day it was written.
inline void ExpectSameButTheDate(const std::string& Got, const std::string& Want) {
    auto GotLines = CrLfLines(Got);
    auto WantLines = CrLfLines(Want);
    ASSERT_EQ(GotLines.size(), WantLines.size()) << Want;
    ASSERT_GE(GotLines.size(), 3u) << Want;
    GotLines.erase(GotLines.begin() + 2);
    WantLines.erase(WantLines.begin() + 2);
    EXPECT_EQ(GotLines, WantLines) << Want;
}

#ifdef KELRUNE_TEST_DATA_DIR
inline std::string TestDataPath(const std::string& Name) { return std::string(KELRUNE_TEST_DATA_DIR) + "/" + Name; }
#endif

} // namespace KelruneTest
