/*
 * Checks TMemoryStream and TFileStream against a shared contract. Read and Write return the count
 * actually moved, while ReadBuffer and WriteBuffer raise on a short transfer. Seek works from the
 * beginning, the current position or the end, and SetSize truncates or zero-extends. Also covers
 * the little-endian ReadLE/WriteLE helpers, the Holds length check, and open or create failures
 * that name the file. The file tests work inside a temporary folder from TTempDirTest, and PathOf
 * builds names within it.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <limits>
#include <string>
#include <vector>

#include "kelrune/framework/Streams.h"
#include "kelrune/tests/common/Raises.h"
#include "kelrune/tests/common/TempDir.h"

using namespace Kelrune;
using KelruneTest::RaisedMessage;

namespace {

// Copies the first Size bytes of the stream's buffer; the caller must keep Size within the
// stream's size.
std::vector<uint8_t> Contents(const TMemoryStream& S, int64_t Size) { return {S.Memory(), S.Memory() + Size}; }

TEST(MemoryStream, ReadsWritesAndSeeksFromEveryOrigin) {
    TMemoryStream S;
    const uint8_t Data[] = {1, 2, 3, 4, 5};
    EXPECT_EQ(S.Write(Data, 5), 5);
    EXPECT_EQ(S.Position(), 5);
    EXPECT_EQ(S.Size(), 5);

    EXPECT_EQ(S.Seek(1, soBeginning), 1);
    // Seek returns the new absolute position: 1 + 2 = 3, then 5 - 1 = 4 from the end.
    EXPECT_EQ(S.Seek(2, soCurrent), 3);
    EXPECT_EQ(S.Seek(-1, soEnd), 4);
    EXPECT_EQ(S.Seek(0, soFromBeginning), 0);

    uint8_t Got[8] = {};
    EXPECT_EQ(S.Read(Got, 3), 3);
    EXPECT_EQ(Got[2], 3);
    // A read past the end moves what there is.
    EXPECT_EQ(S.Read(Got, 8), 2);
    // The first read left the position at 3, so only 4 and 5 remain; they land in Got[0] and
    // Got[1].
    EXPECT_EQ(Got[1], 5);
    EXPECT_EQ(S.Read(Got, 8), 0);
    EXPECT_EQ(S.Remaining(), 0);
}

// The check readers make before allocating for a length from a header.
TEST(MemoryStream, HoldsComparesACountWithWhatRemains) {
    TMemoryStream S;
    const uint8_t Data[] = {1, 2, 3, 4, 5};
    S.WriteBuffer(Data, 5);
    S.SetPosition(2);
    // Holds(N) is true when 0 <= N <= Size - Position, and 3 bytes remain here; negative and
    // maximal counts are refused.
    EXPECT_TRUE(S.Holds(0));
    EXPECT_TRUE(S.Holds(3));
    EXPECT_FALSE(S.Holds(4));
    EXPECT_FALSE(S.Holds(-1));
    EXPECT_FALSE(S.Holds(std::numeric_limits<int64_t>::max()));
    EXPECT_NO_THROW(S.RequireHolds(3));
    EXPECT_THROW(S.RequireHolds(4), EReadError);
    // A failed RequireHolds raises EReadError and leaves the position where it was.
    EXPECT_EQ(S.Position(), 2);
    S.SetPosition(9); // past the end: nothing remains
    // Past the end, the remainder counts as zero rather than negative.
    EXPECT_TRUE(S.Holds(0));
    EXPECT_FALSE(S.Holds(1));
}

TEST(MemoryStream, WritingPastTheEndFillsTheGapWithZeros) {
    TMemoryStream S;
    // A memory stream may be positioned beyond its end; the write then zero-fills the gap, and the
    // size becomes 4.
    S.Seek(3, soBeginning);
    const uint8_t X = 9;
    S.WriteBuffer(&X, 1);
    EXPECT_EQ(Contents(S, S.Size()), (std::vector<uint8_t>{0, 0, 0, 9}));
}

TEST(MemoryStream, SetSizeKeepsThePositionWithinTheNewEnd) {
    TMemoryStream S;
    const uint8_t Data[6] = {1, 2, 3, 4, 5, 6};
    S.WriteBuffer(Data, 6);
    // Shrinking below the position pulls the position back to the new end (6 to 4); growing keeps
    // the position and zero-fills the new bytes.
    S.SetSize(4);
    EXPECT_EQ(S.Size(), 4);
    EXPECT_EQ(S.Position(), 4);
    S.SetPosition(1);
    S.SetSize(10);
    EXPECT_EQ(S.Position(), 1);
    EXPECT_EQ(Contents(S, 10), (std::vector<uint8_t>{1, 2, 3, 4, 0, 0, 0, 0, 0, 0}));
}

TEST(MemoryStream, ShortTransfersAndBadPositionsRaise) {
    TMemoryStream S;
    const uint8_t Data[2] = {1, 2};
    S.WriteBuffer(Data, 2);
    S.SetPosition(0);
    uint8_t Got[4];
    // Asking ReadBuffer for 3 bytes when 2 are available raises instead of returning a short
    // count.
    EXPECT_EQ(RaisedMessage<EReadError>([&] { S.ReadBuffer(Got, 3); }), "Stream read error");
    // Both targets resolve to position -1 (0 - 1 and 2 - 3), which is refused.
    EXPECT_THROW(S.Seek(-1, soBeginning), EStreamError);
    EXPECT_THROW(S.Seek(-3, soEnd), EStreamError);
    EXPECT_THROW(S.SetSize(-1), EStreamError);
    // Count 0 moves nothing and raises nothing.
    EXPECT_NO_THROW(S.ReadBuffer(nullptr, 0));
}

TEST(LittleEndian, NumbersAreStoredLowByteFirst) {
    TMemoryStream S;
    WriteLE<int32_t>(S, 0x01020304);
    WriteLE<float>(S, 1.0f);
    WriteLE<uint16_t>(S, 0xFA13);
    // The float 1.0 is 0x3F800000, so its bytes appear lowest first.
    EXPECT_EQ(Contents(S, S.Size()), (std::vector<uint8_t>{4, 3, 2, 1, 0x00, 0x00, 0x80, 0x3F, 0x13, 0xFA}));
    S.SetPosition(0);
    EXPECT_EQ(ReadLE<int32_t>(S), 0x01020304);
    EXPECT_EQ(ReadLE<float>(S), 1.0f);
    EXPECT_EQ(ReadLE<uint16_t>(S), 0xFA13);
    // All 10 bytes have been consumed, so even a single byte raises.
    EXPECT_THROW(ReadLE<uint8_t>(S), EReadError);
}

class FileStreamTest : public KelruneTest::TTempDirTest {};

TEST_F(FileStreamTest, CreateWritesAndOpenReadReadsBack) {
    const std::string Name = PathOf("data.bin");
    {
        // The mode and the share flag combine with bitwise or; the block scope closes the file
        // before it is reopened.
        TFileStream F(Name, fmCreate | fmShareExclusive);
        const char Text[] = "abcdef";
        F.WriteBuffer(Text, 6);
        EXPECT_EQ(F.Size(), 6);
        EXPECT_EQ(F.Position(), 6);
    }
    TFileStream F(Name, fmOpenRead | fmShareDenyNone);
    EXPECT_EQ(F.Size(), 6);
    EXPECT_EQ(F.Seek(-2, soEnd), 4);
    char Got[3] = {};
    // After seeking to 4 of 6, only 2 bytes remain, so Read returns 2.
    EXPECT_EQ(F.Read(Got, 3), 2);
    EXPECT_EQ(std::string(Got, 2), "ef");
    // A read-only file takes no writes.
    EXPECT_THROW(F.WriteBuffer("x", 1), EWriteError);
}

TEST_F(FileStreamTest, CreateTruncatesAndOpenWriteKeepsTheContents) {
    const std::string Name = PathOf("data.bin");
    {
        TFileStream F(Name, fmCreate);
        F.WriteBuffer("0123456789", 10);
    }
    {
        // Unlike fmCreate, fmOpenWrite keeps the existing contents; seeking to the end makes the
        // write append.
        TFileStream F(Name, fmOpenWrite);
        EXPECT_EQ(F.Size(), 10);
        F.Seek(0, soEnd);
        F.WriteBuffer("AB", 2);
    }
    {
        TFileStream F(Name, fmOpenReadWrite);
        EXPECT_EQ(F.Size(), 12);
        F.SetPosition(11);
        // On a file, SetSize likewise truncates and pulls the position from 11 back to 5.
        F.SetSize(5);
        EXPECT_EQ(F.Size(), 5);
        EXPECT_EQ(F.Position(), 5);
    }
    // fmCreate on an existing file truncates it to zero length.
    TFileStream F(Name, fmCreate);
    EXPECT_EQ(F.Size(), 0);
}

TEST_F(FileStreamTest, FilesThatCannotBeOpenedRaiseNamingTheFile) {
    const std::string Missing = PathOf("missing.bin");
    // The EFOpenError message contains the quoted file name, and the failed open does not create
    // the file.
    const std::string Opened = RaisedMessage<EFOpenError>([&] { TFileStream F(Missing, fmOpenRead); });
    EXPECT_NE(Opened.find("Cannot open file \"" + Missing + "\""), std::string::npos) << Opened;
    EXPECT_FALSE(FileExists(Missing));

    const std::string InNoFolder = PathOf("no/such/folder.bin");
    // Creating inside a missing folder raises EFCreateError rather than EFOpenError.
    const std::string Created = RaisedMessage<EFCreateError>([&] { TFileStream F(InNoFolder, fmCreate); });
    EXPECT_NE(Created.find("Cannot create file \"" + InNoFolder + "\""), std::string::npos) << Created;

    // A folder is not a file.
    EXPECT_THROW(TFileStream(Dir.string(), fmOpenRead), EFOpenError);
    EXPECT_FALSE(FileExists(Dir.string()));
    // Every one of them is the library's exception.
    EXPECT_THROW(TFileStream(Missing, fmOpenReadWrite), Kelrune::Exception);
}

TEST_F(FileStreamTest, MemoryStreamGoesToAndFromFiles) {
    TMemoryStream S;
    WriteLE<double>(S, 2.5);
    // LoadFromFile replaces the contents and rewinds to 0, so the double can be read back at once.
    S.SaveToFile(PathOf("m.bin"));
    TMemoryStream T;
    T.LoadFromFile(PathOf("m.bin"));
    EXPECT_EQ(T.Size(), 8);
    EXPECT_EQ(T.Position(), 0);
    EXPECT_EQ(ReadLE<double>(T), 2.5);
}

} // namespace
