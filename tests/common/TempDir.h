#pragma once
// A test fixture with a fresh temporary folder per test, removed afterwards.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace KelruneTest {

class TTempDirTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string Pattern = (std::filesystem::temp_directory_path() / "kelrune-test-XXXXXX").string();
        ASSERT_NE(mkdtemp(Pattern.data()), nullptr);
        Dir = Pattern;
    }
    void TearDown() override { std::filesystem::remove_all(Dir); }
    std::string PathOf(const std::string& Name) const { return (Dir / Name).string(); }

    std::filesystem::path Dir;
};

} // namespace KelruneTest
