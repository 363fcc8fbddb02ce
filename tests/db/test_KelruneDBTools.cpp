// The database bridge on a real database: column and record transfers, real
// and complex, all-or-nothing reads and writes, matrices from columns, and
// the component's state, assignment and stream.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "kelrune/core/vecmat/matrix/Qmat.h"
#include "kelrune/core/vecmat/vector/Vec.h"
#include "kelrune/db/KelruneDBTools.h"
#include "kelrune/db/SqlTable.h"
#include "kelrune/framework/Streams.h"
#include "kelrune/tests/common/Raises.h"
#include "kelrune/tests/db/DbFixture.h"
#include "kelrune/tests/db/ListDataSet.h"

using namespace Kelrune;
using KelruneTest::RaisedMessage;

namespace {

// Copies the raw doubles out so that whole contents compare in one EXPECT_EQ. For a complex vector
// the Re and Im values come out interleaved, as the blob round trip expects.
std::vector<double> DoublesOf(const TVec& V) { return {V.Values().begin(), V.Values().end()}; }

// Sizes V to the count of doubles, copies them in, and only then sets the complex flag. So six
// doubles with Complex true become three complex values: (1.5,-2), (3,4) and (5,6.25).
void Fill(TVec& V, const std::vector<double>& Doubles, bool Complex) {
    V.Size(static_cast<int32_t>(Doubles.size()), false);
    std::copy(Doubles.begin(), Doubles.end(), V.Values().begin());
    V.SetComplex(Complex);
}

// Each test gets a fresh component with no owner, and Use points it at an opened table.
class Bridge : public KelruneTest::TDbTest {
protected:
    void SetUp() override {
        TDbTest::SetUp();
        Component = std::make_unique<TQmatDataset>(nullptr);
    }
    // Releases the component first, then the table, and only then runs the base teardown.
    void TearDown() override {
        Component.reset();
        Table.reset();
        TDbTest::TearDown();
    }
    // Opens table Name and points the component at it.
    void Use(const std::string& Name) {
        // The fixture keeps the table alive because the component is only given its pointer.
        Table = std::make_unique<TSqlTable>(Connection, Name);
        Table->Open();
        Component->SetDataset(Table.get());
    }
    // Adds a column to the component's collection and binds it to FieldName. The returned
    // reference stays owned by that collection.
    TVecColumn& AddColumn(const std::string& FieldName) {
        TVecColumn& Column = *Component->VecColumns()->Add();
        Column.SetFieldName(FieldName);
        return Column;
    }

    std::unique_ptr<TSqlTable> Table;
    std::unique_ptr<TQmatDataset> Component;
};

// ---- Columns: one value per record --------------------------------------------------

TEST_F(Bridge, ColumnReadGivesRealOrPairedComplexValuesAndKeepsThePlace) {
    MakeNumbers({1, 2, 3, 4, 5, 6});
    Use("t");
    TVecColumn& X = AddColumn("x");
    // The read starts on record two so the test can check that the cursor is back there
    // afterwards.
    Table->Next();
    X.ReadDataset(false);
    EXPECT_FALSE(X.Vector()->Complex());
    EXPECT_EQ(DoublesOf(*X.Vector()), (std::vector<double>{1, 2, 3, 4, 5, 6}));
    // Read as complex, the six records pair up as (1,2), (3,4) and (5,6), giving a length of 3.
    X.ReadDataset(true);
    ASSERT_TRUE(X.Vector()->Complex());
    ASSERT_EQ(X.Vector()->Length(), 3);
    EXPECT_EQ(X.Vector()->CValues()[0].Re, 1);
    EXPECT_EQ(X.Vector()->CValues()[0].Im, 2);
    EXPECT_EQ(X.Vector()->CValues()[2].Im, 6);
    // Back on the second record, controls enabled, not busy.
    EXPECT_EQ(Table->FindField("x")->AsFloat(), 2);
    EXPECT_FALSE(Table->ControlsDisabled());
    EXPECT_FALSE(X.Busy());
}

TEST_F(Bridge, ColumnWriteOfComplexValuesFillsReImOverRecords) {
    // The seventh record, 9, lies past the six doubles written and must stay as it is.
    MakeNumbers({0, 0, 0, 0, 0, 0, 9});
    Use("t");
    TVecColumn& X = AddColumn("x");
    // Three complex values go out as Re, Im into consecutive records, so exactly six records
    // change.
    Fill(*X.Vector(), {1.5, -2, 3, 4, 5, 6.25}, true);
    X.WriteDataset();
    EXPECT_EQ(Numbers("SELECT x FROM t ORDER BY id"), (std::vector<double>{1.5, -2, 3, 4, 5, 6.25, 9}));
}

TEST_F(Bridge, WriteOfMoreValuesThanRecordsRaisesAndWritesNothing) {
    MakeNumbers({1, 2, 3, 4, 5, 6});
    Use("t");
    TVecColumn& X = AddColumn("x");
    // Seven values for six records: the write raises and no record changes, so the table still
    // holds 1 to 6.
    Fill(*X.Vector(), {7, 7, 7, 7, 7, 7, 7}, false);
    EXPECT_EQ(RaisedMessage([&] { X.WriteDataset(); }), "Vector.Length > DataSet.RecordCount!");
    EXPECT_EQ(Numbers("SELECT x FROM t ORDER BY id"), (std::vector<double>{1, 2, 3, 4, 5, 6}));
}

TEST_F(Bridge, WriteThatFailsHalfwayLeavesTheTableUnchanged) {
    // The CHECK constraint makes 300, the third value, fail partway through the walk. This tests
    // that the records written before it are undone as well.
    Exec("CREATE TABLE t (id INTEGER PRIMARY KEY, x REALTYPE CHECK (x < 100))");
    for (int i = 1; i <= 5; ++i)
        Exec("INSERT INTO t VALUES (" + std::to_string(i) + ", " + std::to_string(i) + ")");
    Use("t");
    // The cursor sits on record two so the test can see it restored after the failure.
    Table->Next();
    TVecColumn& X = AddColumn("x");
    Fill(*X.Vector(), {10, 20, 300, 40, 50}, false);
    EXPECT_TRUE(RaisedMessage([&] { X.WriteDataset(); }).starts_with("Update of t: "));
    EXPECT_EQ(Numbers("SELECT x FROM t ORDER BY id"), (std::vector<double>{1, 2, 3, 4, 5}));
    EXPECT_EQ(Table->State(), dsBrowse);
    EXPECT_EQ(Table->FindField("x")->AsFloat(), 2);
    EXPECT_FALSE(Table->ControlsDisabled());
    EXPECT_FALSE(X.Busy());
    // Nothing stays half-open: the next write goes through.
    Fill(*X.Vector(), {10, 20, 30}, false);
    X.WriteDataset();
    EXPECT_EQ(Numbers("SELECT x FROM t ORDER BY id"), (std::vector<double>{10, 20, 30, 4, 5}));
}

// The application's own transaction on the connection, begun through Qt or
// with its own BEGIN, stays the application's: a bridge write neither commits
// nor rolls back what the application did before it.
class BridgeInTransaction : public Bridge, public ::testing::WithParamInterface<bool> {
protected:
    // Looks up the test's named connection without asking Qt to open it.
    QSqlDatabase Db() const { return QSqlDatabase::database(Q(Connection), false); }
    // The parameter picks how the application's transaction begins. True uses Qt's transaction(),
    // and false sends a plain BEGIN statement.
    void BeginApplicationTransaction() {
        if (GetParam())
            ASSERT_TRUE(Db().transaction());
        else
            Exec("BEGIN");
    }
};

TEST_P(BridgeInTransaction, WriteLeavesTheApplicationsTransactionOpen) {
    MakeNumbers({1, 2, 3});
    Use("t");
    TVecColumn& X = AddColumn("x");
    BeginApplicationTransaction();
    // This insert belongs to the application's transaction; the new record has x = 100.
    Exec("INSERT INTO t VALUES (10, 100, 1000)");
    // Two values overwrite records 1 and 2 only. Record 3 keeps 3, and the inserted record keeps
    // 100.
    Fill(*X.Vector(), {7, 8}, false);
    X.WriteDataset();
    EXPECT_EQ(Numbers("SELECT x FROM t ORDER BY id"), (std::vector<double>{7, 8, 3, 100}));
    // The application changes its mind: its insert and the bridge's write go.
    ASSERT_TRUE(Db().rollback()) << Db().lastError().text().toStdString();
    EXPECT_EQ(Numbers("SELECT x FROM t ORDER BY id"), (std::vector<double>{1, 2, 3}));
}

TEST_P(BridgeInTransaction, FailedWriteUndoesOnlyItself) {
    Exec("CREATE TABLE t (id INTEGER PRIMARY KEY, x REALTYPE CHECK (x < 100))");
    Exec("INSERT INTO t VALUES (1, 1), (2, 2), (3, 3)");
    Use("t");
    TVecColumn& X = AddColumn("x");
    BeginApplicationTransaction();
    Exec("INSERT INTO t VALUES (4, 4)");
    // 300 breaks the CHECK constraint, so the write fails at the third record.
    Fill(*X.Vector(), {10, 20, 300}, false);
    EXPECT_TRUE(RaisedMessage([&] { X.WriteDataset(); }).starts_with("Update of t: "));
    // The application's transaction goes on, its insert kept, the write gone.
    Exec("INSERT INTO t VALUES (5, 5)");
    ASSERT_TRUE(Db().commit()) << Db().lastError().text().toStdString();
    EXPECT_EQ(Numbers("SELECT x FROM t ORDER BY id"), (std::vector<double>{1, 2, 3, 4, 5}));
    // Without a transaction of the application's the write commits itself.
    Fill(*X.Vector(), {10, 20}, false);
    X.WriteDataset();
    EXPECT_EQ(Numbers("SELECT x FROM t ORDER BY id"), (std::vector<double>{10, 20, 3, 4, 5}));
}

// Each BridgeInTransaction test runs twice, once with GetParam() false and once with it true.
INSTANTIATE_TEST_SUITE_P(BegunThroughQtOrSql, BridgeInTransaction, ::testing::Bool());

TEST_F(Bridge, NullReadsAsNaNAndNaNIsWrittenAsNull) {
    Exec("CREATE TABLE t (id INTEGER PRIMARY KEY, x REALTYPE)");
    Exec("INSERT INTO t VALUES (1, 1)");
    Exec("INSERT INTO t VALUES (2, NULL)");
    Use("t");
    TVecColumn& X = AddColumn("x");
    X.ReadDataset(false);
    ASSERT_EQ(X.Vector()->Length(), 2);
    EXPECT_EQ(X.Vector()->Values()[0], 1);
    EXPECT_TRUE(std::isnan(X.Vector()->Values()[1]));
    // The NaN written into record 1 must be stored as NULL, and the test expects it to read back
    // as NULL.
    Fill(*X.Vector(), {std::nan(""), 3}, false);
    X.WriteDataset();
    EXPECT_EQ(Column("SELECT x FROM t ORDER BY id"), (std::vector<std::string>{"NULL", "3"}));
}

// The recursive query inserts ids 1 to 100000 with x = id * 0.5. So index 54320 (id 54321) holds
// 27160.5 and index 99999 holds 50000.
TEST_F(Bridge, HundredThousandRowColumnRead) {
    Exec("CREATE TABLE t (id INTEGER PRIMARY KEY, x REALTYPE)");
    Exec("INSERT INTO t WITH RECURSIVE s(g) AS (SELECT 1 UNION ALL SELECT g + 1 FROM s WHERE g < 100000)"
         " SELECT g, g * 0.5 FROM s");
    Use("t");
    TVecColumn& X = AddColumn("x");
    X.ReadDataset(false);
    ASSERT_EQ(X.Vector()->Length(), 100000);
    EXPECT_EQ(X.Vector()->Values()[0], 0.5);
    EXPECT_EQ(X.Vector()->Values()[54320], 27160.5);
    EXPECT_EQ(X.Vector()->Values()[99999], 50000);
}

// More records than a page of the PostgreSQL walk: the write walks from page
// to page, and the cursor comes back to a record of a later page.
TEST_F(Bridge, ColumnWriteOverManyRecordsKeepsThePlace) {
    constexpr int Records = 9000;
    Exec("CREATE TABLE t (id INTEGER PRIMARY KEY, x REALTYPE)");
    Exec("INSERT INTO t WITH RECURSIVE s(g) AS (SELECT 1 UNION ALL SELECT g + 1 FROM s WHERE g < 9000)"
         " SELECT g, 0 FROM s");
    Use("t");
    // Starting on id 1, 8500 steps put the cursor on id 8501, a record on a late page.
    for (int i = 0; i < 8500; ++i)
        Table->Next();
    TVecColumn& X = AddColumn("x");
    std::vector<double> Values(Records);
    // x becomes 0.5 * index, so id 8502 (index 8501) must hold 4250.5. The Next after the write
    // reaches that record.
    for (int i = 0; i < Records; ++i)
        Values[static_cast<std::size_t>(i)] = 0.5 * i;
    Fill(*X.Vector(), Values, false);
    X.WriteDataset();
    EXPECT_EQ(Numbers("SELECT x FROM t ORDER BY id"), Values);
    EXPECT_EQ(Table->FindField("id")->AsFloat(), 8501);
    Table->Next();
    EXPECT_EQ(Table->FindField("x")->AsFloat(), 4250.5);
}

TEST_F(Bridge, FieldNameCarryingSqlIsOnlyAName) {
    MakeNumbers({1, 2});
    Use("t");
    TVecColumn& X = AddColumn("x");
    X.ReadDataset(false);
    // The new name is no field of t, so it is matched as one whole string and never runs as SQL.
    X.SetFieldName("x FROM t; DROP TABLE t; --");
    Fill(*X.Vector(), {5, 5}, false);
    X.ReadDataset(false); // no such field: emptied
    EXPECT_EQ(X.Vector()->Length(), 0);
    // Writing to a name that matches no field raises nothing and changes nothing; t still exists
    // with 1 and 2.
    Fill(*X.Vector(), {5, 5}, false);
    X.WriteDataset();
    EXPECT_EQ(Numbers("SELECT x FROM t ORDER BY id"), (std::vector<double>{1, 2}));
}

TEST_F(Bridge, ColumnOfATableNeedingQuotes) {
    // Both the table and its fields need quoting: a space, doubled double quotes and a semicolon.
    Exec("CREATE TABLE \"odd \"\"name\"\"\" (\"row id\" INTEGER PRIMARY KEY, \"x; y\" REALTYPE)");
    Exec("INSERT INTO \"odd \"\"name\"\"\" VALUES (1, 4), (2, 5)");
    // The dataset gets the raw name and does the quoting itself.
    Use("odd \"name\"");
    TVecColumn& X = AddColumn("x; y");
    X.ReadDataset(false);
    EXPECT_EQ(DoublesOf(*X.Vector()), (std::vector<double>{4, 5}));
    Fill(*X.Vector(), {-4, -5}, false);
    X.WriteDataset();
    EXPECT_EQ(Numbers("SELECT \"x; y\" FROM \"odd \"\"name\"\"\" ORDER BY \"row id\""), (std::vector<double>{-4, -5}));
}

TEST_F(Bridge, BlobFieldInColumnModeIsSkippedOnReadAndRefusedOnWrite) {
    Exec("CREATE TABLE t (id INTEGER PRIMARY KEY, b BLOBTYPE)");
    Exec("INSERT INTO t (id) VALUES (1)");
    Use("t");
    TVecColumn& B = AddColumn("b");
    // Pre-filled so the test can see that a column-mode read of a blob field leaves the vector as
    // it was.
    Fill(*B.Vector(), {1, 2}, false);
    B.ReadDataset(false);
    EXPECT_EQ(DoublesOf(*B.Vector()), (std::vector<double>{1, 2}));
    EXPECT_EQ(RaisedMessage([&] { B.WriteDataset(); }), "WriteDataset: field b is a blob field (wmRecord)");
}

// ---- Records: a whole vector in a blob -------------------------------------------------

TEST_F(Bridge, BlobRoundTripKeepsValuesCaptionAndKind) {
    Exec("CREATE TABLE t (id INTEGER PRIMARY KEY, b BLOBTYPE)");
    Exec("INSERT INTO t (id) VALUES (1), (2)");
    Use("t");
    // In record mode each column reads or writes one whole vector held in the blob of the current
    // record.
    Component->SetReadWriteMode(wmRecord);
    TVecColumn& Writer = AddColumn("b");
    TVecColumn& Reader = AddColumn("b");
    // Runs once real and once complex. The values, including 1e300, the caption and the complex
    // flag must all survive the blob.
    for (const bool Complex : {false, true}) {
        SCOPED_TRACE(Complex);
        // Writer and Reader both work on record two, so each pass moves the cursor there before
        // writing and again before reading.
        Table->First();
        Table->Next();
        Fill(*Writer.Vector(), {1.25, -2, 1e300, 4}, Complex);
        Writer.Vector()->SetCaption(Complex ? "complex probe" : "real probe");
        Writer.WriteDataset();
        Table->First();
        Table->Next();
        Reader.ReadDataset(false);
        EXPECT_EQ(Reader.Vector()->Complex(), Complex);
        EXPECT_EQ(Reader.Vector()->Caption(), Complex ? "complex probe" : "real probe");
        EXPECT_EQ(DoublesOf(*Reader.Vector()), (std::vector<double>{1.25, -2, 1e300, 4}));
    }
}

TEST_F(Bridge, BlobThatHoldsNoVectorRaisesAndLeavesTheVector) {
    Exec("CREATE TABLE t (id INTEGER PRIMARY KEY, b BLOBTYPE)");
    Exec("INSERT INTO t (id) VALUES (1), (2)");
    Use("t");
    {
        // Stores 60 repeated bytes in record two's blob, which hold no stored vector; record one
        // keeps b as NULL.
        Table->Next();
        Table->Edit();
        Table->FindField("b")->SetAsBytes(std::string(60, '\x7f'));
        Table->Post();
        // Back to record one, so the loop tries the NULL record first and then the other one.
        Table->First();
    }
    Component->SetReadWriteMode(wmRecord);
    TVecColumn& B = AddColumn("b");
    // Pre-filled so each failed read can be seen to leave the vector unchanged.
    Fill(*B.Vector(), {1, 2, 3}, false);
    // NULL (record 1) and garbage (record 2).
    for (int Record = 0; Record < 2; ++Record) {
        SCOPED_TRACE(Record);
        const std::string Message = RaisedMessage([&] { B.ReadDataset(false); });
        EXPECT_TRUE(Message.starts_with("Field b: ")) << Message;
        EXPECT_EQ(DoublesOf(*B.Vector()), (std::vector<double>{1, 2, 3}));
        EXPECT_FALSE(B.Busy());
        Table->Next();
    }
}

// ---- The component ---------------------------------------------------------------------

TEST_F(Bridge, ComponentReadsEveryColumnInOneWalkAndBuildsMatrices) {
    MakeNumbers({1, 2, 3, 4});
    Use("t");
    // The table from MakeNumbers has x and y, and the checks below expect y to be ten times x.
    AddColumn("x");
    AddColumn("y");
    // Field nothing matches no column of t, so the component read empties this vector instead of
    // raising.
    TVecColumn& Missing = AddColumn("nothing");
    Fill(*Missing.Vector(), {9}, false);
    int Fired = 0;
    // The component's handler must fire once, after all columns are read, while the component
    // still reports busy.
    Component->SetAfterReadDataset([&](TObject* Sender) {
        EXPECT_EQ(Sender, Component.get());
        EXPECT_TRUE(Component->Busy());
        ++Fired;
    });
    Component->ReadDataset(false);
    EXPECT_EQ(Fired, 1);
    EXPECT_EQ(Missing.Vector()->Length(), 0);
    // Drops the third column so that only x and y feed the matrix.
    Component->VecColumns()->Delete(2);

    TQmat A;
    // With false each column becomes a matrix column, giving 4 rows by 2 columns. So [0][1] is y
    // of record 1 (10), and [3][0] is x of record 4.
    Component->ColumnsToQmat(A, false);
    ASSERT_EQ(A.Rows(), 4);
    ASSERT_EQ(A.Cols(), 2);
    EXPECT_EQ(A.Values()[0][1], 10);
    EXPECT_EQ(A.Values()[3][0], 4);
    // With true the columns become rows, giving 2 rows by 4 columns, so [1][3] is y of record 4
    // (40).
    Component->ColumnsToQmat(A, true);
    ASSERT_EQ(A.Rows(), 2);
    ASSERT_EQ(A.Cols(), 4);
    EXPECT_EQ(A.Values()[1][3], 40);

    // Three values against four makes the column sizes unequal. The raise leaves A as the previous
    // call built it, with 2 rows.
    Fill(*Component->VecColumns()->Items(1)->Vector(), {1, 2, 3}, false);
    EXPECT_EQ(RaisedMessage([&] { Component->ColumnsToQmat(A, false); }), "ColumnsToQmat: column sizes differ");
    EXPECT_EQ(A.Rows(), 2);
}

TEST_F(Bridge, ComponentRecordReadChecksEveryBlobFirst) {
    Exec("CREATE TABLE t (id INTEGER PRIMARY KEY, good BLOBTYPE, bad BLOBTYPE)");
    Exec("INSERT INTO t (id) VALUES (1)");
    Use("t");
    Component->SetReadWriteMode(wmRecord);
    TVecColumn& Good = AddColumn("good");
    TVecColumn& Bad = AddColumn("bad");
    Fill(*Good.Vector(), {1, 2}, false);
    // Good writes {1, 2} into the good blob of the only record, while bad stays NULL.
    Good.WriteDataset();
    // New values in both vectors show that the failed read changes neither, not even Good, which
    // comes first.
    Fill(*Good.Vector(), {7}, false);
    Fill(*Bad.Vector(), {8}, false);
    EXPECT_TRUE(RaisedMessage([&] { Component->ReadDataset(false); }).starts_with("Field bad: "));
    EXPECT_EQ(DoublesOf(*Good.Vector()), std::vector<double>{7});
    EXPECT_EQ(DoublesOf(*Bad.Vector()), std::vector<double>{8});
    // With both columns bound to the good blob, the read succeeds and fills both vectors.
    Bad.SetFieldName("good");
    Component->ReadDataset(false);
    EXPECT_EQ(DoublesOf(*Good.Vector()), (std::vector<double>{1, 2}));
    EXPECT_EQ(DoublesOf(*Bad.Vector()), (std::vector<double>{1, 2}));
}

TEST_F(Bridge, FillFieldItemsListsFieldsOpenOrClosed) {
    Exec("CREATE TABLE t (id INTEGER PRIMARY KEY, x REALTYPE, b BLOBTYPE)");
    Use("t");
    TVecColumn& X = AddColumn("x");
    const std::vector<std::string> Want{"id", "x", "b"};
    std::vector<std::string> Names;
    TVecColumn::FillFieldItems(X, [&](const std::string& Name) { Names.push_back(Name); });
    EXPECT_EQ(Names, Want);
    // With the table closed, the names must still come out in table order.
    Table->Close();
    Names.clear();
    TVecColumn::FillFieldItems(X, [&](const std::string& Name) { Names.push_back(Name); });
    EXPECT_EQ(Names, Want);
}

TEST_F(Bridge, DatasetGoingAwayIsForgotten) {
    MakeNumbers({1});
    Use("t");
    TVecColumn& X = AddColumn("x");
    // Destroying the table must clear the component's pointer, and a read then yields an empty
    // vector.
    Table.reset();
    EXPECT_EQ(Component->Dataset(), nullptr);
    X.ReadDataset(false);
    EXPECT_EQ(X.Vector()->Length(), 0);
}

} // namespace
