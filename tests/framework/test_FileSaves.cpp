// Saving files: a save replaces the file whole or not at all.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include "kelrune/core/sparse/Sparse.h"
#include "kelrune/core/vecmat/matrix/Qmat.h"
#include "kelrune/core/vecmat/vector/Vec.h"
#include "kelrune/framework/Streams.h"
#include "kelrune/tests/common/FailedSave.h"
#include "kelrune/tests/common/TempDir.h"

using namespace Kelrune;
using namespace KelruneTest;
namespace fs = std::filesystem;

namespace {

void SaveText(const std::string& Name, const std::string& Text, bool Append = false) {
    SaveFile(Name, Append, [&](TStream& File) { File.WriteBuffer(Text.data(), static_cast<int64_t>(Text.size())); });
}

mode_t ModeOf(const std::string& Name) {
    struct stat Info;
    return ::stat(Name.c_str(), &Info) == 0 ? Info.st_mode & 07777 : 0;
}

int EntriesIn(const fs::path& Dir) {
    int Count = 0;
    for ([[maybe_unused]] const auto& Entry : fs::directory_iterator(Dir))
        ++Count;
    return Count;
}

class FileSaves : public TTempDirTest {};

TEST_F(FileSaves, ReplacingKeepsThePermissionBitsAndANewFileFollowsTheUmask) {
    const std::string Name = PathOf("f.txt");
    SaveText(Name, "old content, longer than the new");
    ASSERT_EQ(::chmod(Name.c_str(), 0604), 0);
    SaveText(Name, "new");
    EXPECT_EQ(FileBytes(Name), "new");
    EXPECT_EQ(ModeOf(Name), 0604u);
    EXPECT_EQ(EntriesIn(Dir), 1);

    const mode_t Saved = ::umask(027);
    SaveText(PathOf("g.txt"), "fresh");
    ::umask(Saved);
    EXPECT_EQ(ModeOf(PathOf("g.txt")), 0640u);
}

TEST_F(FileSaves, AppendingExtendsAndAMissingFileIsCreated) {
    const std::string Name = PathOf("a.txt");
    SaveText(Name, "one ", true);
    SaveText(Name, "two", true);
    EXPECT_EQ(FileBytes(Name), "one two");
}

// A link stays a link: the file it points to (through a relative link and a
// link to a link) gets the new content.
TEST_F(FileSaves, SavingThroughALinkReplacesTheFileItPointsTo) {
    fs::create_directory(Dir / "data");
    WriteFileBytes(PathOf("data/real.txt"), "old");
    fs::create_symlink("data/real.txt", Dir / "link1");
    fs::create_symlink(Dir / "link1", Dir / "link2");
    SaveText(PathOf("link2"), "new");
    EXPECT_TRUE(fs::is_symlink(Dir / "link1"));
    EXPECT_TRUE(fs::is_symlink(Dir / "link2"));
    EXPECT_EQ(FileBytes(PathOf("data/real.txt")), "new");
    EXPECT_EQ(EntriesIn(Dir / "data"), 1);

    // A dangling link gets its file created.
    fs::create_symlink("data/later.txt", Dir / "link3");
    SaveText(PathOf("link3"), "made");
    EXPECT_EQ(FileBytes(PathOf("data/later.txt")), "made");
}

TEST_F(FileSaves, AFileThatCannotBeReplacedIsRefusedNamingIt) {
    const std::string InNoFolder = PathOf("no/such/f.txt");
    const std::string Message = RaisedMessage<EFCreateError>([&] { SaveText(InNoFolder, "x"); });
    EXPECT_EQ(Message, "Cannot create file \"" + InNoFolder + "\". No such file or directory");
    EXPECT_THROW(SaveText(Dir.string(), "x"), EFCreateError);
}

// A read-only file is not replaced, nor a file in a read-only folder (where
// no temporary can be made). Checked as an ordinary user: permissions do not
// bind the superuser, so a child process run by root takes another identity.
TEST_F(FileSaves, PermissionsThatForbidTheSaveKeepTheFile) {
    fs::create_directory(Dir / "open");
    fs::create_directory(Dir / "closed");
    const std::string ReadOnly = PathOf("open/r.txt");
    const std::string InClosed = PathOf("closed/w.txt");
    WriteFileBytes(ReadOnly, "kept");
    WriteFileBytes(InClosed, "kept");
    ASSERT_EQ(::chmod(ReadOnly.c_str(), 0444), 0);
    ASSERT_EQ(::chmod(InClosed.c_str(), 0666), 0);
    ASSERT_EQ(::chmod(PathOf("open").c_str(), 0777), 0);
    ASSERT_EQ(::chmod(PathOf("closed").c_str(), 0555), 0);
    ASSERT_EQ(::chmod(Dir.c_str(), 0755), 0);
    const auto AsOrdinaryUser = [] {
        if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0))
            _exit(2);
    };
    for (const std::string& Name : {ReadOnly, InClosed}) {
        EXPECT_EQ(MessageInChildProcess(AsOrdinaryUser, [&] { SaveText(Name, "x"); }),
                  "Cannot create file \"" + Name + "\". Permission denied");
        EXPECT_EQ(FileBytes(Name), "kept");
    }
    EXPECT_EQ(EntriesIn(Dir / "open"), 1);
    ::chmod(PathOf("closed").c_str(), 0755);
}

// A save that raises part way (here from the writer itself) leaves the file
// and no temporary behind, also for an append.
TEST_F(FileSaves, AnUncommittedSaveLeavesTheFileAsItWas) {
    const std::string Name = PathOf("f.txt");
    WriteFileBytes(Name, "kept");
    for (const bool Append : {false, true}) {
        EXPECT_THROW(SaveFile(Name, Append,
                              [](TStream& File) {
                                  File.WriteBuffer("partial", 7);
                                  throw EWriteError("stopped");
                              }),
                     EWriteError);
        EXPECT_EQ(FileBytes(Name), "kept");
        EXPECT_EQ(EntriesIn(Dir), 1);
    }
}

// Every saver of the core, under a file-size limit that stops it part way.
TEST_F(FileSaves, EverySaverKeepsTheOldFileWhenTheWriteFails) {
    TVec V;
    V.Size(400, false).SetVal(1.5);
    TQmat A;
    A.Size(20, 20, false).SetVal(0.1);
    Sparse::TSparseQmat S;
    TIntArray Rows, Cols;
    for (int32_t i = 0; i < 200; ++i) {
        Rows.push_back(i);
        Cols.push_back(i);
    }
    S.TripletsToSparse(200, 200, Rows, Cols, TSampleArray(200, 0.1));
    TMemoryStream M;
    M.SetSize(4000);

    const std::pair<const char*, std::function<void(const std::string&)>> Savers[] = {
        {"TMemoryStream", [&](const std::string& Name) { M.SaveToFile(Name); }},
        {"TVec", [&](const std::string& Name) { V.SaveToFile(Name); }},
        {"TVec append", [&](const std::string& Name) { V.SaveToFile(Name, true); }},
        {"TQmat", [&](const std::string& Name) { A.SaveToFile(Name); }},
        {"TQmat append", [&](const std::string& Name) { A.SaveToFile(Name, true); }},
        {"TQmat Matrix Market", [&](const std::string& Name) { A.SaveToMatrixMarketFile(Name); }},
        {"TSparseQmat", [&](const std::string& Name) { S.SaveToFile(Name); }},
        {"TSparseQmat append", [&](const std::string& Name) { S.SaveToFile(Name, true); }},
        {"TSparseQmat Matrix Market", [&](const std::string& Name) { S.SaveToMatrixMarketFile(Name); }},
    };
    for (const auto& [Saver, Save] : Savers) {
        SCOPED_TRACE(Saver);
        ExpectFailedSaveKeepsTheFile(Dir, Save);
    }
}

} // namespace
