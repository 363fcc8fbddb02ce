/*
 * Tests the configuration and template load and save dialogs, the conversion of a filter string to
 * Qt name filters, and the helper that changes a file's extension. The fixture puts in a file
 * dialog runner that records the dialog kind, the filter and the component's BlockAssign state,
 * and then returns the prepared Answer; an empty Answer means the dialog was cancelled. TearDown
 * puts the earlier runner back. Each test chooses a file in the temporary folder and then calls
 * LoadConfiguration, SaveConfiguration, LoadTemplate or SaveTemplate.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "kelrune/framework/Streams.h"
#include "kelrune/tests/common/Raises.h"
#include "kelrune/tests/common/TempDir.h"
#include "kelrune/tests/components/KindsComponent.h"
#include "kelrune/tools/components/QmatDialogs.h"

using namespace Kelrune;
using namespace KelruneTest;

namespace {

// Answers the file dialogs with a prepared choice, and notes what was asked.
class ConfigurationDialogs : public TTempDirTest {
protected:
    void SetUp() override {
        TTempDirTest::SetUp();
        // SetFileDialogRunner returns the runner it replaces, which TearDown puts back. This
        // matters because the lambda captures this and must not outlive the fixture.
        Previous = SetFileDialogRunner([this](TFileDialogKind Kind, const std::string& Filter) {
            AskedKind = Kind;
            AskedFilter = Filter;
            // Records whether BlockAssign is raised while the dialog is open, which shows that
            // template operations raise it before asking.
            BlockAssignWhileAsked = Component.BlockAssign();
            return Answer;
        });
    }
    void TearDown() override {
        SetFileDialogRunner(Previous);
        TTempDirTest::TearDown();
    }
    // FilterIndex counts from 1: 1 is the config filter and 2 is "All files".
    void Choose(const std::string& Name, int FilterIndex) { Answer = TFileDialogChoice{PathOf(Name), FilterIndex}; }

    TKindsComponent Component{nullptr};
    std::optional<TFileDialogChoice> Answer;
    std::optional<TFileDialogKind> AskedKind;
    std::string AskedFilter;
    bool BlockAssignWhileAsked = false;
    TFileDialogRunner Previous;
};

TEST_F(ConfigurationDialogs, ACancelledDialogDoesNothing) {
    // No Answer means the dialog was cancelled: both calls return false and the folder stays
    // empty.
    EXPECT_FALSE(LoadConfiguration(&Component));
    EXPECT_EQ(AskedKind, TFileDialogKind::Open);
    EXPECT_EQ(AskedFilter, "Config files (*.cfg)|*.cfg|All files (*.*)|*.*");
    EXPECT_FALSE(SaveConfiguration(&Component));
    EXPECT_EQ(AskedKind, TFileDialogKind::Save);
    EXPECT_TRUE(std::filesystem::is_empty(Dir));
}

TEST_F(ConfigurationDialogs, TheConfigFilterGivesTheFileTheCfgExtension) {
    Component.SetCount(21);
    // Index 1 saves "data.txt" as "data.cfg"; with index 2 the name is kept as given.
    Choose("data.txt", 1);
    EXPECT_TRUE(SaveConfiguration(&Component));
    EXPECT_TRUE(FileExists(PathOf("data.cfg")));
    EXPECT_FALSE(FileExists(PathOf("data.txt")));

    Choose("data.txt", 2);
    EXPECT_TRUE(SaveConfiguration(&Component));
    EXPECT_TRUE(FileExists(PathOf("data.txt")));

    TKindsComponent Loaded(nullptr);
    Choose("data.cfg", 1);
    EXPECT_TRUE(LoadConfiguration(&Loaded));
    EXPECT_EQ(Loaded.Count(), 21);
}

TEST_F(ConfigurationDialogs, AMissingFileIsNotFound) {
    Choose("nothing.cfg", 1);
    EXPECT_EQ(RaisedMessage([&] { LoadConfiguration(&Component); }), "File not found!");
}

TEST_F(ConfigurationDialogs, TemplatesHoldBlockAssignWhileTheDialogRuns) {
    Choose("t.cfg", 1);
    EXPECT_TRUE(SaveTemplate(&Component));
    EXPECT_TRUE(BlockAssignWhileAsked);
    EXPECT_FALSE(Component.BlockAssign());

    BlockAssignWhileAsked = false;
    EXPECT_TRUE(LoadTemplate(&Component));
    EXPECT_TRUE(BlockAssignWhileAsked);
    EXPECT_FALSE(Component.BlockAssign());

    Choose("missing.cfg", 1);
    // The failed template load still clears BlockAssign.
    EXPECT_THROW(LoadTemplate(&Component), Exception);
    EXPECT_FALSE(Component.BlockAssign());
}

TEST(QtFileDialogs, NeedARunningApplication) {
    TKindsComponent Component(nullptr);
    // With the default runner and no QApplication, the dialog call raises instead of opening a
    // window.
    EXPECT_EQ(RaisedMessage([&] { LoadConfiguration(&Component); }), "File dialogs need a running QApplication");
}

TEST(QtFileDialogs, TheFilterBecomesQtNameFilters) {
    EXPECT_EQ(Detail::QtNameFilters(ConfigFileFilter), "Config files (*.cfg);;All files (*)");
    // Each "|" pair becomes "Name (patterns)", where ";" between patterns becomes a space and
    // "*.*" becomes "*"; pairs are joined with ";;".
    EXPECT_EQ(Detail::QtNameFilters("Data|*.dat;*.bin"), "Data (*.dat *.bin)");
}

TEST(QtFileDialogs, ChangeFileExtReplacesOnlyTheNamesExtension) {
    // Only the last extension of the final path part is replaced, and a dot in a folder name does
    // not count as one. A name with no extension gets one added.
    const std::pair<const char*, const char*> Cases[] = {
        {"data.txt", "data.cfg"},  {"data", "data.cfg"},         {"/a.b/data", "/a.b/data.cfg"},
        {"x.tar.gz", "x.tar.cfg"}, {"/tmp/c.cfg", "/tmp/c.cfg"},
    };
    for (const auto& [Name, Expected] : Cases)
        EXPECT_EQ(Detail::ChangeFileExt(Name, ".cfg"), Expected) << Name;
}

} // namespace
