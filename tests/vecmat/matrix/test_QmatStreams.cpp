// The matrix stream format, its files, the matrix list and the dense Matrix
// Market writer.
#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <filesystem>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "kelrune/core/vecmat/base/ValueCodec.h"
#include "kelrune/core/vecmat/matrix/Qmat.h"
#include "kelrune/core/vecmat/matrix/QmatList.h"
#include "kelrune/framework/FloatFormat.h"
#include "kelrune/framework/Streams.h"
#include "kelrune/tests/common/QmatValues.h"
#include "kelrune/tests/common/Raises.h"
#include "kelrune/tests/common/StreamBytes.h"
#include "kelrune/tests/common/TempDir.h"
#include "kelrune/tests/common/TextFiles.h"

using namespace Kelrune;
using namespace KelruneTest;

namespace {

using TCplxValues = std::vector<std::complex<double>>;

// Copies every storage double in order, two per complex element, so whole matrices compare with
// one vector equality.
std::vector<double> DoublesOf(const TQmat& M) { return {M.Values1D().begin(), M.Values1D().end()}; }

// Header slots are 4-byte little-endian floats, with slot k at byte 4k; the 104-byte header holds
// 26 of them.
float SlotOf(const TBytes& B, int Slot) { return LoadLE<float>(B.data() + 4 * Slot); }
// Overwrites a slot in place to damage a saved stream.
void PutSlot(TBytes& B, int Slot, float Value) { StoreLE(B.data() + 4 * Slot, Value); }

// A matrix whose every setting differs from the defaults.
void SetOddSettings(TQmat& M) {
    M.SetAutoQmatType(true);
    M.SetEigGenType(etBAz);
    M.SetBalance(btPerm);
    M.SetConditionCheck(false);
    M.SetConditionNumber(cnNormInf);
    M.SetRefineSolution(true);
    M.SetTriangleForm(tfLower);
    M.SetTriangleUnit(true);
    M.SetSuperDiag(3);
    // Even a negative sub-diagonal count must survive save and load, as the round trips check.
    M.SetSubDiag(-2);
    M.SetTag(-77);
    M.SetCaption("settings");
}

// Compares each setting that SetOddSettings changes; shape and values are compared separately.
void ExpectSameSettings(const TQmat& Got, const TQmat& Want) {
    EXPECT_EQ(Got.AutoQmatType(), Want.AutoQmatType());
    EXPECT_EQ(Got.EigGenType(), Want.EigGenType());
    EXPECT_EQ(Got.Balance(), Want.Balance());
    EXPECT_EQ(Got.ConditionCheck(), Want.ConditionCheck());
    EXPECT_EQ(Got.ConditionNumber(), Want.ConditionNumber());
    EXPECT_EQ(Got.RefineSolution(), Want.RefineSolution());
    EXPECT_EQ(Got.TriangleForm(), Want.TriangleForm());
    EXPECT_EQ(Got.TriangleUnit(), Want.TriangleUnit());
    EXPECT_EQ(Got.SuperDiag(), Want.SuperDiag());
    EXPECT_EQ(Got.SubDiag(), Want.SubDiag());
    EXPECT_EQ(Got.Tag(), Want.Tag());
    EXPECT_EQ(Got.Caption(), Want.Caption());
}

// ---- Stream layout ---------------------------------------------------------------------------------

// The real 2 x 2 matrix [1 2; 3 4] with caption "ab" and default settings,
// in doubles: the 26 header singles, the caption, then the values row by row.
TEST(QmatStream, GoldenBytesOfASmallMatrix) {
    TQmat M;
    SetQmat(M, 2, 2, false, {1, 2, 3, 4});
    M.SetCaption("ab");
    TMemoryStream S;
    M.SaveToStream(S, prDouble, rnTrunc);
    const std::string Hex = "00000000"
                            "00000040"
                            "00000040"
                            "0000803f" // complex 0, rows 2, cols 2, quadratic 1
                            "00000000"
                            "00000000"
                            "00004040"
                            "0000803f" // auto type 0, etAzBz, btFull 3, check 1
                            "00000000"
                            "00000000"
                            "00000000"
                            "0000803f" // cnNone, prDouble, refine 0, tfUpper 1
                            "00000000"
                            "00000000"
                            "00000000"
                            "00000041" // unit 0, super 0, sub 0, 8.0
                            "00001643"
                            "00000000"
                            "00137a47" // version 150, tag 0, magic 64019
                            "00000000000000000000000000000000000000000000000000000000" // slots 19-25
                            "02000000"
                            "6162" // caption "ab"
                            "000000000000f03f"
                            "0000000000000040"
                            "0000000000000840"
                            "0000000000001040";
    // Compares header, caption length, caption text and values byte for byte.
    EXPECT_EQ(BytesOf(S), FromHex(Hex));
}

TEST(QmatStream, AComplexMatrixTakesHeaderCaptionAndTwoDoublesPerElement) {
    TQmat M;
    SetQmat(M, 2, 3, true, {{1, 2}, {3, 4}, {5, 6}, {7, 8}, {9, 10}, {11, 12}});
    M.SetCaption("xyz");
    TMemoryStream S;
    M.SaveToStream(S, prDouble, rnTrunc);
    const TBytes B = BytesOf(S);
    // 104 header bytes + 4 for the caption length + 3 caption bytes + 6 complex elements of 16
    // bytes each.
    ASSERT_EQ(B.size(), 104u + 4 + 3 + 96);
    EXPECT_EQ(SlotOf(B, 0), 1.0f);
    // Slot 2 counts complex elements, 3 columns, and not the 6 doubles per row.
    EXPECT_EQ(SlotOf(B, 2), 3.0f); // complex elements, not doubles
    EXPECT_EQ(SlotOf(B, 16), 150.0f);
    EXPECT_EQ(SlotOf(B, 18), 64019.0f);
    // Values start at 104 + 4 + 3 = 111; the first real part fills 8 bytes, so the imaginary part
    // follows at 119.
    EXPECT_EQ(LoadLE<double>(B.data() + 111 + 8), 2.0); // imaginary part of (0, 0)
}

// ---- Round trips -----------------------------------------------------------------------------------

struct TShape {
    int32_t Rows, Cols;
};

TEST(QmatStream, RoundTripsInEveryPrecisionKindAndShape) {
    // Values each precision holds exactly, in ordinal order.
    const std::vector<double> Exact[] = {
        {1.5, -2.25e300, 0.1, -0.0},
        {1.5, -0.375, 0x1p100, 0x1p-120},
        {-2147483648.0, 2147483647, 0, -5},
        {0, 4294967295.0, 123, 7},
        {-32768, 32767, -1, 0},
        {0, 65535, 40000, 1},
        {-128, 127, -3, 0},
        {0, 255, 200, 1},
        {0, -8, 104, -32124, 32124, 5116},
        {8, -8, 1008, -32256, 4992, -4992},
    };
    // Includes the empty matrix and both vector orientations.
    const TShape Shapes[] = {{0, 0}, {1, 5}, {5, 1}, {3, 4}};
    // Exact is indexed by the precision's ordinal, so its rows must follow the enum's order from
    // prDouble to prALaw.
    for (int32_t P = prDouble; P <= prALaw; ++P)
        for (const bool Complex : {false, true})
            for (const TShape& Sh : Shapes) {
                const auto Precision = static_cast<TPrecision>(P);
                TQmat Source;
                Source.Size(Sh.Rows, Sh.Cols, Complex);
                const auto D = Source.Values1D();
                for (std::size_t K = 0; K < D.size(); ++K)
                    D[K] = Exact[P][K % Exact[P].size()];
                SetOddSettings(Source);
                TMemoryStream S;
                // The values are exact in every precision, so rounding cannot change them.
                Source.SaveToStream(S, Precision, rnRound);
                S.SetPosition(0);
                TQmat Target;
                // Target starts with the opposite complexity and another shape, so the load must
                // replace all three.
                SetQmat(Target, 1, 1, !Complex, {{9, 9}});
                // Returns the number of doubles read, two per complex element.
                const int32_t Read = Target.LoadFromStream(S);
                const std::string Case = "precision " + std::to_string(P) + (Complex ? " complex " : " real ") +
                                         std::to_string(Sh.Rows) + "x" + std::to_string(Sh.Cols);
                EXPECT_EQ(Read, static_cast<int32_t>(D.size())) << Case;
                EXPECT_EQ(Target.Rows(), Sh.Rows) << Case;
                EXPECT_EQ(Target.Cols(), Sh.Cols) << Case;
                EXPECT_EQ(Target.Complex(), Complex) << Case;
                EXPECT_EQ(DoublesOf(Target), DoublesOf(Source)) << Case;
                ExpectSameSettings(Target, Source);
                // The load must consume the whole stream and leave nothing behind.
                EXPECT_EQ(S.Position(), S.Size()) << Case;
                // Records the version of the last header read; the writer emits 150.
                EXPECT_EQ(LastHeaderVersion.load(), 150);
            }
}

TEST(QmatStream, SinglesComeBackRoundedToSinglePrecision) {
    TQmat M;
    // 1e300 overflows a single to infinity; 0.1 and 1/3 come back as their nearest floats.
    SetQmat(M, 1, 3, false, {0.1, 1.0 / 3, 1e300});
    TMemoryStream S;
    M.SaveToStream(S, prSingle, rnTrunc);
    S.SetPosition(0);
    TQmat Back;
    Back.LoadFromStream(S);
    EXPECT_EQ(DoublesOf(Back),
              (std::vector<double>{double(0.1f), double(float(1.0 / 3)), std::numeric_limits<double>::infinity()}));
}

TEST(QmatStream, OldVersionsCarryNoMagicTagOrCaption) {
    TQmat M;
    SetQmat(M, 1, 2, false, {5, 6});
    TMemoryStream S;
    M.SaveToStream(S, prDouble, rnTrunc);
    TBytes B = BytesOf(S);
    // Setting version 104 and magic 0 makes an old-style header. Such streams carry no caption
    // length, so its four bytes at offset 104 are removed.
    PutSlot(B, 16, 104);
    PutSlot(B, 18, 0);
    B.erase(B.begin() + 104, B.begin() + 108); // no caption in such streams
    Reload(S, B);
    TQmat Target;
    Target.SetTag(9);
    Target.SetCaption("kept");
    Target.LoadFromStream(S);
    // The tag and caption of the target stay as they were, since old streams carry neither.
    EXPECT_EQ(Target.Tag(), 9);
    EXPECT_EQ(Target.Caption(), "kept");
    EXPECT_EQ(DoublesOf(Target), (std::vector<double>{5, 6}));
    EXPECT_EQ(LastHeaderVersion.load(), 104);
}

TEST(QmatStream, HeadersNoReaderCouldTakeAreRefusedOnWriting) {
    TQmat M;
    M.Size(0, 16777217); // 2^24 + 1: a single would store 2^24
    TMemoryStream S;
    // Rows, columns and tag are each checked before any byte is written.
    EXPECT_EQ(RaisedMessage([&] { M.SaveToStream(S, prByte, rnTrunc); }),
              "WriteHeader: Cols 16777217 cannot be stored exactly");
    M.Size(16777217, 0);
    EXPECT_EQ(RaisedMessage([&] { M.SaveToStream(S, prByte, rnTrunc); }),
              "WriteHeader: Rows 16777217 cannot be stored exactly");
    M.Size(0, 0);
    M.SetTag(16777217);
    EXPECT_EQ(RaisedMessage([&] { M.SaveToStream(S, prByte, rnTrunc); }),
              "WriteHeader: Tag 16777217 cannot be stored exactly");
    M.SetTag(0);
    // WriteHeader is called directly with a precision outside the enum.
    EXPECT_EQ(RaisedMessage([&] { M.WriteHeader(S, static_cast<TPrecision>(10), rnTrunc); }),
              "WriteHeader: unknown precision 10");
    // None of the refused calls wrote anything to the stream.
    EXPECT_EQ(S.Size(), 0);
}

// A valid stream (real 2 x 2 in singles, caption "abc") damaged in one way
// per case: loading must raise and leave the target exactly as it was.
TEST(QmatStream, CorruptOrTruncatedStreamsRaiseAndLeaveTheMatrixAlone) {
    TQmat Source;
    SetQmat(Source, 2, 2, false, {1, 2, 3, 4});
    Source.SetCaption("abc");
    TMemoryStream Good;
    Source.SaveToStream(Good, prSingle, rnTrunc);
    const TBytes Valid = BytesOf(Good);
    // 104 header bytes + 4 + 3 for the caption + 4 singles of 4 bytes each.
    ASSERT_EQ(Valid.size(), 104u + 4 + 3 + 16);
    // A NaN in the version slot must be refused like an out-of-range number.
    const float NaN = std::numeric_limits<float>::quiet_NaN();

    // Slots as the cases use them: 0 complex, 1 rows, 2 columns, 5 eigenproblem type, 6 balance, 8
    // condition number, 9 precision, 11 triangle form, 12 unit, 16 version, 17 tag, 18 magic. The
    // caption length is at byte 104.
    const struct {
        const char* Name;
        std::function<void(TBytes&)> Damage;
        std::string Message; // the whole message, or its start when it ends in "..."
    } Cases[] = {
        {"empty stream", [](TBytes& B) { B.clear(); }, "TQmat: Error reading stream!"},
        {"short header", [](TBytes& B) { B.resize(103); }, "TQmat: Error reading stream!"},
        {"wrong magic", [](TBytes& B) { PutSlot(B, 18, 1234); }, "Wrong file format!"},
        {"future version", [](TBytes& B) { PutSlot(B, 16, 151); }, "Wrong file format! Invalid version..."},
        {"version NaN", [&](TBytes& B) { PutSlot(B, 16, NaN); }, "Wrong file format! Invalid version..."},
        {"negative rows", [](TBytes& B) { PutSlot(B, 1, -1); }, "Wrong file format! Invalid row count..."},
        {"columns beyond int32", [](TBytes& B) { PutSlot(B, 2, 1e20f); }, "Wrong file format! Invalid column..."},
        {"rows beyond the data", [](TBytes& B) { PutSlot(B, 1, 1e9f); }, "Error reading stream! The values..."},
        // No values bound the rows of a matrix without columns; its row table
        // would take a pointer a row.
        // A complex row of 2^30.8 elements has more doubles than 32 bits count.
        {"complex columns without rows", [](TBytes& B) { PutSlot(B, 0, 1), PutSlot(B, 1, 0), PutSlot(B, 2, 1.9e9f); },
         "Size: Rows*Cols too large"},
        {"a billion rows without columns", [](TBytes& B) { PutSlot(B, 1, 1073741824.0f), PutSlot(B, 2, 0); },
         "Wrong file format! Invalid row count..."},
        {"a product past int64", [](TBytes& B) { PutSlot(B, 1, 2e9f), PutSlot(B, 2, 2e9f); },
         "Error reading stream! The values..."},
        {"complex doubles the data", [](TBytes& B) { PutSlot(B, 0, 1); }, "Error reading stream! The values..."},
        {"precision 10", [](TBytes& B) { PutSlot(B, 9, 10); }, "Wrong file format! Invalid precision..."},
        {"precision wider than the data", [](TBytes& B) { PutSlot(B, 9, 0); }, "Error reading stream! The values..."},
        {"balance 4", [](TBytes& B) { PutSlot(B, 6, 4); }, "Wrong file format! Invalid balance..."},
        {"eigenproblem type -1", [](TBytes& B) { PutSlot(B, 5, -1); }, "Wrong file format! Invalid eigen..."},
        {"condition number 3", [](TBytes& B) { PutSlot(B, 8, 3); }, "Wrong file format! Invalid condition..."},
        {"triangle form 2", [](TBytes& B) { PutSlot(B, 11, 2); }, "Wrong file format! Invalid triangle..."},
        {"flag infinite", [](TBytes& B) { PutSlot(B, 12, INFINITY); }, "Wrong file format! Invalid unit..."},
        {"tag beyond int32", [](TBytes& B) { PutSlot(B, 17, 1e20f); }, "Wrong file format! Invalid tag..."},
        {"caption count huge", [](TBytes& B) { StoreLE<int32_t>(B.data() + 104, 1000000); },
         "Error reading stream! The caption..."},
        {"cut inside the caption", [](TBytes& B) { B.resize(109); }, "Error reading stream! The caption..."},
        {"last value cut short", [](TBytes& B) { B.pop_back(); }, "Error reading stream! The values..."},
    };
    for (const auto& C : Cases) {
        // Each case damages a fresh copy of the valid bytes, so damage never accumulates.
        TBytes Bytes = Valid;
        C.Damage(Bytes);
        TMemoryStream S;
        Reload(S, Bytes);
        TQmat Target;
        // A complex 1 x 2 target with odd settings, so a partial load of the real 2 x 2 stream
        // would show in its kind, shape, values or settings.
        SetQmat(Target, 1, 2, true, {{9, 8}, {7, 6}});
        SetOddSettings(Target);
        TQmat Before;
        // An independent copy for the settings comparison after the failed load.
        Before.Assign(Target);

        const std::string Message = RaisedMessage([&] { Target.LoadFromStream(S); });
        EXPECT_TRUE(MessageMatches(Message, C.Message)) << C.Name << ": " << Message;
        EXPECT_TRUE(Target.Complex()) << C.Name;
        EXPECT_EQ(Target.Rows(), 1) << C.Name;
        EXPECT_EQ(Target.Cols(), 2) << C.Name;
        EXPECT_EQ(DoublesOf(Target), (std::vector<double>{9, 8, 7, 6})) << C.Name;
        ExpectSameSettings(Target, Before);
    }
}

// ---- Files ------------------------------------------------------------------------------------------

class QmatFiles : public TTempDirTest {};

TEST_F(QmatFiles, SaveAppendAndLoad) {
    TQmat A, B;
    SetQmat(A, 2, 1, false, {1, 2});
    SetQmat(B, 1, 1, true, {{3, 4}});
    const std::string Name = PathOf("m.bin");
    A.SaveToFile(Name);
    // With the second argument true, B's stream is appended after A's.
    B.SaveToFile(Name, true);
    TFileStream File(Name, fmOpenRead);
    TQmat First, Second;
    First.LoadFromStream(File);
    // Two loads from one file stream read the two matrices in order.
    Second.LoadFromStream(File);
    EXPECT_EQ(DoublesOf(First), (std::vector<double>{1, 2}));
    EXPECT_EQ(DoublesOf(Second), (std::vector<double>{3, 4}));
    B.SaveToFile(Name); // without Append the file is replaced
    TQmat Back;
    Back.LoadFromFile(Name);
    EXPECT_TRUE(Back.Complex());
    // Only B remains: 104 header bytes + 4 for the caption length + one complex element of 16
    // bytes.
    EXPECT_EQ(std::filesystem::file_size(Name), 104u + 4 + 16);
}

TEST_F(QmatFiles, AMissingFileRaisesAndLeavesTheMatrix) {
    TQmat M;
    SetQmat(M, 1, 1, false, {7});
    // The load must raise EFOpenError with a nonempty message.
    EXPECT_NE(RaisedMessage<EFOpenError>([&] { M.LoadFromFile(PathOf("none.bin")); }), "");
    EXPECT_EQ(DoublesOf(M), (std::vector<double>{7}));
}

TEST_F(QmatFiles, MatrixMarketArrayFormLineByLine) {
    TQmat M;
    SetQmat(M, 2, 2, false, {1, 2, 3, 4});
    const std::string Name = PathOf("m.mtx");
    M.SaveToMatrixMarketFile(Name);
    const auto Lines = CrLfLines(Name);
    ASSERT_EQ(Lines.size(), 8u);
    EXPECT_EQ(Lines[0], "%%MatrixMarket matrix array real general ");
    EXPECT_EQ(Lines[1], "%Created with Kelrune version 150");
    EXPECT_TRUE(Lines[2].starts_with("%Date: ")) << Lines[2];
    EXPECT_EQ(Lines[3], "2 2 ");
    // The array form lists values column by column: [1 2; 3 4] gives 1, 3, 2, 4.
    EXPECT_EQ((std::vector<std::string>(Lines.begin() + 4, Lines.end())),
              (std::vector<std::string>{"1", "3", "2", "4"}));
}

TEST_F(QmatFiles, MatrixMarketNumbersReadBackExactlyWithAPointWhateverTheSeparator) {
    TQmat M;
    SetQmat(M, 1, 3, true, {{0.1, -1.0 / 3}, {1e300, 5e-324}, {-2.5, 0}});
    const std::string Name = PathOf("c.mtx");
    const char Saved = DecimalSeparator();
    SetDecimalSeparator(',');
    M.SaveToMatrixMarketFile(Name);
    // Restored right after the save, before any assertion can end the test early.
    SetDecimalSeparator(Saved);
    const auto Lines = CrLfLines(Name);
    ASSERT_EQ(Lines.size(), 7u);
    EXPECT_EQ(Lines[0], "%%MatrixMarket matrix array complex general ");
    EXPECT_EQ(Lines[3], "1 3 ");
    // Each number is written as text that reads back to the same double: 0.1 stays 0.1, while -1/3
    // needs sixteen digits.
    EXPECT_EQ(Lines[4], "0.1 -0.3333333333333333");
    EXPECT_EQ(Lines[5], "1e+300 5e-324");
    // A complex entry puts its real and imaginary parts on one line.
    EXPECT_EQ(Lines[6], "-2.5 0");
}

// The files scipy.io.mmread was checked against (tests/data/matrixmarket/generate.py)
// are what the writer still writes, date line aside.
TEST_F(QmatFiles, MatrixMarketWriterStillWritesTheFilesScipyReads) {
    const struct {
        const char* File;
        int32_t Rows, Cols;
        bool Complex;
        TCplxValues Values;
    } Cases[] = {
        {"kelrune_array_real.mtx", 2, 3, false, {1, 0.1, -2, 3.5, 0, 1e-5}},
        {"kelrune_array_complex.mtx", 2, 2, true, {{1, -1}, 2.25, {0, 0.3}, {-4, 5e-310}}},
    };
    for (const auto& C : Cases) {
        TQmat M;
        SetQmat(M, C.Rows, C.Cols, C.Complex, C.Values);
        const std::string Name = PathOf(C.File);
        M.SaveToMatrixMarketFile(Name);
        // Compares the written file with the stored reference, skipping the date line.
        ExpectSameButTheDate(Name, TestDataPath(std::string("matrixmarket/") + C.File));
    }
}

// ---- Matrix list ----------------------------------------------------------------------------------

TEST(QmatList, CountItemsAssignAndDelete) {
    TQmatList L;
    // Add returns the index of the new item, 0 in an empty list.
    EXPECT_EQ(L.Add(), 0);
    L.SetCount(3);
    TQmat* Kept = L.Items(0);
    // Setting the same count keeps the existing items, so the pointer is unchanged.
    L.SetCount(3); // no change
    EXPECT_EQ(L.Items(0), Kept);
    SetQmat(L[1], 1, 2, false, {1, 2});
    TQmatList Copy;
    Copy.SetCount(5);
    TQmat* Reused = Copy.Items(0);
    // Assigning onto a longer list reuses its leading items and drops the surplus: 5 items become
    // 3, and item 0 keeps its address.
    Copy.Assign(L);
    EXPECT_EQ(Copy.Count(), 3);
    EXPECT_EQ(Copy.Items(0), Reused);
    EXPECT_EQ(DoublesOf(Copy[1]), (std::vector<double>{1, 2}));
    TQmat M;
    SetQmat(M, 1, 1, false, {5});
    // Copies M's shape and values into item 2.
    Copy.SetItems(2, M);
    EXPECT_EQ(DoublesOf(Copy[2]), (std::vector<double>{5}));
    Copy.Delete(0);
    EXPECT_EQ(Copy.Count(), 2);
    // After deleting item 0 only indices 0 and 1 exist.
    EXPECT_EQ(RaisedMessage([&] { Copy.Delete(2); }), "List index out of bounds (2)");
    EXPECT_EQ(RaisedMessage([&] { Copy.SetCount(-1); }), "List count out of bounds (-1)");
    // A refused call leaves the count as it was.
    EXPECT_EQ(Copy.Count(), 2);
    Copy.SetCount(0);
    EXPECT_EQ(Copy.Count(), 0);
}

TEST(QmatList, StreamIsACountThenMatrixStreamsInDoubles) {
    TQmatList L;
    L.SetCount(2);
    SetQmat(L[0], 1, 2, false, {1.5, -2});
    SetQmat(L[1], 0, 0, true, {});
    TMemoryStream S;
    L.SaveToStream(S);
    const TBytes B = BytesOf(S);
    // A 4-byte count, then each matrix in doubles: 104 + 4 + 2·8 bytes for the first and 104 + 4
    // for the empty second.
    ASSERT_EQ(B.size(), 4u + (104 + 4 + 16) + (104 + 4));
    EXPECT_EQ(LoadLE<int32_t>(B.data()), 2);
    // Skips the count, the 104-byte header and the 4-byte caption length.
    EXPECT_EQ(LoadLE<double>(B.data() + 4 + 108), 1.5);
    // The second item starts at 4 + 124 = 128; its slot 0 reads 1, the complex flag.
    EXPECT_EQ(LoadLE<float>(B.data() + 4 + 124), 1.0f); // the second item is complex
}

TEST(QmatList, LoadReusesItemsInPlaceAndDeletesTheSurplus) {
    TQmatList One;
    One.SetCount(1);
    SetQmat(One[0], 2, 1, false, {3, 4});
    TMemoryStream S;
    One.SaveToStream(S);
    S.SetPosition(0);
    TQmatList Three;
    Three.SetCount(3);
    TQmat* First = Three.Items(0);
    Three.LoadFromStream(S);
    EXPECT_EQ(Three.Count(), 1);
    // Loading reuses the first item in place and deletes the two surplus items.
    EXPECT_EQ(Three.Items(0), First);
    EXPECT_EQ(DoublesOf(Three[0]), (std::vector<double>{3, 4}));
}

TEST(QmatList, BadListStreamsRaiseAndLeaveListAndPosition) {
    TQmatList Source;
    Source.SetCount(2);
    SetQmat(Source[0], 1, 1, false, {1});
    SetQmat(Source[1], 1, 1, false, {2});
    TMemoryStream Good;
    Source.SaveToStream(Good);
    const TBytes Valid = BytesOf(Good);
    // Each saved 1 x 1 real item takes 104 + 4 + 8 = 116 bytes, so the second item's magic slot,
    // 18 · 4 = 72 bytes into its header, sits at 4 + 116 + 72.
    const struct {
        const char* Name;
        std::function<void(TBytes&)> Damage;
        std::string Start;
    } Cases[] = {
        {"negative count", [](TBytes& B) { StoreLE<int32_t>(B.data(), -1); }, "Error reading stream! The matrix count"},
        {"huge count", [](TBytes& B) { StoreLE<int32_t>(B.data(), 1 << 30); }, "Error reading stream! The matrix list"},
        {"one more than there is", [](TBytes& B) { StoreLE<int32_t>(B.data(), 3); },
         "Error reading stream! The matrix list"},
        {"second item cut", [](TBytes& B) { B.pop_back(); }, "Error reading stream! The values"},
        {"second item bad magic", [&](TBytes& B) { StoreLE<float>(B.data() + 4 + 116 + 72, 1.0f); },
         "Wrong file format!"},
        {"cut count", [](TBytes& B) { B.resize(2); }, "Stream read error"},
    };
    for (const auto& C : Cases) {
        TBytes Bytes = Valid;
        C.Damage(Bytes);
        TMemoryStream S;
        Reload(S, Bytes);
        TQmatList Target;
        // Three items, with item 0 set to 1 x 2, so any partial load would show in the count or in
        // item 0.
        Target.SetCount(3);
        SetQmat(Target[0], 1, 2, false, {7, 8});
        const std::string Message = RaisedMessage([&] { Target.LoadFromStream(S); });
        EXPECT_TRUE(Message.starts_with(C.Start)) << C.Name << ": " << Message;
        EXPECT_EQ(Target.Count(), 3) << C.Name;
        EXPECT_EQ(DoublesOf(Target[0]), (std::vector<double>{7, 8})) << C.Name;
        // After a failure the stream is back at 0, where the load began.
        EXPECT_EQ(S.Position(), 0) << C.Name;
    }
}

} // namespace
