// The dataset over a Qt SQL table: fields, the walk, editing, bookmarks and
// the handling of names that carry SQL text.
#include <gtest/gtest.h>

#include <cmath>

#include "kelrune/db/SqlTable.h"
#include "kelrune/framework/FloatFormat.h"
#include "kelrune/tests/common/Raises.h"
#include "kelrune/tests/db/DbFixture.h"

using namespace Kelrune;
using KelruneTest::RaisedMessage;

namespace {

// Runs the SqlTable tests on the database fixture without extra setup.
class SqlTable : public KelruneTest::TDbTest {};

TEST_F(SqlTable, FieldsKindsAndLookupByName) {
    // Val is quoted so its case is kept, and lookup must still match it as VAL.
    Exec("CREATE TABLE t (id INTEGER PRIMARY KEY, \"Val\" REALTYPE, label TEXT, data BLOBTYPE)");
    TSqlTable Table(Connection, "t");
    // Field definitions can be read before Open, while FieldCount stays 0 until the table is open.
    Table.UpdateFieldDefs();
    ASSERT_EQ(Table.FieldDefs().size(), 4u);
    EXPECT_EQ(Table.FieldDefs()[1].Name, "Val");
    EXPECT_EQ(Table.FieldDefs()[1].Kind, fkNumber);
    EXPECT_EQ(Table.FieldDefs()[2].Kind, fkText);
    EXPECT_EQ(Table.FieldDefs()[3].Kind, fkBlob);
    EXPECT_EQ(Table.FieldCount(), 0);
    Table.Open();
    ASSERT_EQ(Table.FieldCount(), 4);
    EXPECT_EQ(Table.FindField("Val"), Table.Fields(1));
    EXPECT_EQ(Table.FindField("VAL"), Table.Fields(1));
    EXPECT_EQ(Table.FindField("nothing"), nullptr);
    // The table has no rows, so it opens at Eof.
    EXPECT_TRUE(Table.Eof());
    Table.Close();
    EXPECT_FALSE(Table.Active());
    EXPECT_EQ(Table.FieldCount(), 0);
}

TEST_F(SqlTable, WalksInKeyOrderWithNullAsNaN) {
    Exec("CREATE TABLE t (id INTEGER PRIMARY KEY, x REALTYPE)");
    // Rows go in out of key order and one x is NULL, so the test sees both the id-ordered walk and
    // NaN for NULL.
    Exec("INSERT INTO t VALUES (3, 30.5)");
    Exec("INSERT INTO t VALUES (1, NULL)");
    Exec("INSERT INTO t VALUES (2, -2)");
    TSqlTable Table(Connection, "t");
    Table.Open();
    EXPECT_EQ(Table.RecordCount(), 3);
    std::vector<double> Seen;
    for (Table.First(); !Table.Eof(); Table.Next())
        Seen.push_back(Table.FindField("x")->AsFloat());
    ASSERT_EQ(Seen.size(), 3u);
    EXPECT_TRUE(std::isnan(Seen[0]));
    EXPECT_EQ(Seen[1], -2);
    EXPECT_EQ(Seen[2], 30.5);
    // Once the walk has passed the last record there is no current record, so reading a field
    // raises.
    EXPECT_EQ(RaisedMessage([&] { Table.FindField("x")->AsFloat(); }), "No current record");
}

TEST_F(SqlTable, TextThatIsNoNumberRaisesNamingTheField) {
    Exec("CREATE TABLE t (id INTEGER PRIMARY KEY, label TEXT)");
    Exec("INSERT INTO t VALUES (1, 'abc')");
    TSqlTable Table(Connection, "t");
    Table.Open();
    // The conversion error names the field and quotes the offending text.
    EXPECT_EQ(RaisedMessage<EConvertError>([&] { Table.FindField("label")->AsFloat(); }),
              "Field label: 'abc' is not a number");
}

TEST_F(SqlTable, EditAppendPostAndCancel) {
    Exec("CREATE TABLE t (id INTEGER PRIMARY KEY, x REALTYPE, b BLOBTYPE)");
    Exec("INSERT INTO t VALUES (1, 1, NULL)");
    TSqlTable Table(Connection, "t");
    Table.Open();
    TField& X = *Table.FindField("x");
    // Setting a field while the dataset is neither in Edit nor Append mode raises and names the
    // field.
    EXPECT_EQ(RaisedMessage([&] { X.SetAsFloat(5); }), "Dataset not in edit or insert mode: field x");
    Table.Edit();
    X.SetAsFloat(std::nan(""));
    Table.FindField("b")->SetAsBytes(std::string("\0\1\2", 3));
    EXPECT_TRUE(std::isnan(X.AsFloat())); // the pending value
    Table.Post();
    EXPECT_EQ(Column("SELECT x FROM t"), std::vector<std::string>{"NULL"});
    // Blob bytes that include a zero byte come back whole.
    EXPECT_EQ(Table.FindField("b")->AsBytes(), std::string("\0\1\2", 3));

    Table.Edit();
    X.SetAsFloat(7);
    // Cancel drops the pending 7, so record 1 keeps NULL, as the last check confirms.
    Table.Cancel();
    Table.Append();
    Table.FindField("id")->SetAsFloat(2);
    X.SetAsFloat(8.25);
    Table.Post();
    EXPECT_EQ(Numbers("SELECT x FROM t WHERE id = 2"), std::vector<double>{8.25});
    EXPECT_EQ(Column("SELECT x FROM t WHERE id = 1"), std::vector<std::string>{"NULL"});
}

TEST_F(SqlTable, BookmarkBringsTheCursorBack) {
    MakeNumbers({1, 2, 3, 4});
    TSqlTable Table(Connection, "t");
    Table.Open();
    Table.Next();
    Table.Next();
    // Bookmarks the third record, where x is 3.
    const TBookmark Mark = Table.GetBookmark();
    // Walks to the end so that only the bookmark can bring the cursor back.
    for (Table.First(); !Table.Eof(); Table.Next()) {}
    Table.GotoBookmark(Mark);
    EXPECT_EQ(Table.FindField("x")->AsFloat(), 3);
    Table.Next();
    EXPECT_EQ(Table.FindField("x")->AsFloat(), 4);
}

TEST_F(SqlTable, NamesNeedingQuotesWork) {
    Exec("CREATE TABLE \"my \"\"odd\"\" table.x\" (\"key col\" INTEGER PRIMARY KEY, \"a\"\"b; c\" REALTYPE)");
    Exec("INSERT INTO \"my \"\"odd\"\" table.x\" VALUES (1, 2.5)");
    // The dot belongs to the single quoted name and does not separate parts of it.
    TSqlTable Table(Connection, "my \"odd\" table.x");
    Table.Open();
    ASSERT_NE(Table.FindField("a\"b; c"), nullptr);
    EXPECT_EQ(Table.FindField("a\"b; c")->AsFloat(), 2.5);
    Table.Edit();
    Table.FindField("a\"b; c")->SetAsFloat(-1);
    Table.Post();
    EXPECT_EQ(Numbers("SELECT \"a\"\"b; c\" FROM \"my \"\"odd\"\" table.x\""), std::vector<double>{-1});
}

TEST_F(SqlTable, TableNameCarryingSqlIsOnlyAName) {
    MakeNumbers({1, 2});
    TSqlTable Table(Connection, "t; DROP TABLE t; --");
    // Open fails because no table has that name, and t keeps its rows.
    EXPECT_NE(RaisedMessage([&] { Table.Open(); }), "");
    EXPECT_FALSE(Table.Active());
    EXPECT_EQ(Numbers("SELECT x FROM t"), (std::vector<double>{1, 2}));
    // Quoting doubles each inner double quote and wraps the whole name in double quotes.
    EXPECT_EQ(TSqlTable::QuoteIdentifier("t\"; DROP"), "\"t\"\"; DROP\"");
    // A name with an embedded zero byte is refused.
    EXPECT_EQ(RaisedMessage([] { TSqlTable::QuoteIdentifier(std::string("a\0b", 3)); }), "Invalid SQL name");
}

TEST_F(SqlTable, MessagesCutALongTableName) {
    // Sixty-three ASCII bytes come before two-byte characters, so a 64-byte cut would split a
    // character. The shown name therefore stops at 63 bytes.
    std::string Accented(63, 'n');
    for (int i = 0; i < 1000; ++i)
        Accented += "\u00e9"; // two bytes: byte 64 falls inside the first
    struct Case {
        std::string Name, Shown;
    } Cases[] = {{std::string(100000, 'n'), std::string(64, 'n') + "..."}, {Accented, std::string(63, 'n') + "..."}};
    for (const Case& C : Cases) {
        TSqlTable Table(Connection, C.Name);
        const std::string Message = RaisedMessage([&] { Table.Open(); });
        EXPECT_TRUE(Message.starts_with("Table " + C.Shown + ":")) << Message.substr(0, 100);
        EXPECT_LT(Message.size(), 1000u);
    }
}

TEST_F(SqlTable, MissingConnectionRaises) {
    // Opening through an unregistered connection name raises with that name in the message.
    TSqlTable Table("no such connection", "t");
    EXPECT_EQ(RaisedMessage([&] { Table.Open(); }), "Connection no such connection is not open");
}

TEST_F(SqlTable, FreeNotificationRunsOnceAtDestruction) {
    int Calls = 0;
    {
        TSqlTable Table(Connection, "t");
        Table.AddFreeNotification(&Calls, [&] { ++Calls; });
        Table.AddFreeNotification(&Calls, [&] { ++Calls; }); // replaces the first
    }
    // Two registrations under the same key leave one notification, which runs once when the table
    // is destroyed.
    EXPECT_EQ(Calls, 1);
}

} // namespace

namespace {

TEST_F(SqlTable, ReadWalkCarriesOnlyItsFieldsUntilItEnds) {
    MakeNumbers({1, 2});
    TSqlTable Table(Connection, "t");
    Table.Open();
    TField& X = *Table.FindField("x");
    TField& Y = *Table.FindField("y");
    // The read walk covers only x. Reading y and taking a bookmark both raise until EndReadWalk.
    Table.BeginReadWalk({&X});
    Table.First();
    Table.Next();
    EXPECT_EQ(X.AsFloat(), 2);
    EXPECT_EQ(RaisedMessage([&] { Y.AsFloat(); }), "Field y is not read by this walk");
    EXPECT_EQ(RaisedMessage([&] { Table.GetBookmark(); }), "The walk only reads");
    Table.EndReadWalk();
    Table.First();
    // After the walk, y reads again, and the first record's y is 10.
    EXPECT_EQ(Y.AsFloat(), 10);
    // Bookmarks work again once the walk has ended.
    EXPECT_NE(Table.GetBookmark(), nullptr);
}

} // namespace
