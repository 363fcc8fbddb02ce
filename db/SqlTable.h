#pragma once
// A dataset over one table of a Qt SQL connection: the embedded SQLite driver
// ("QSQLITE") or a PostgreSQL server ("QPSQL"). The connection is opened by
// the application (QSqlDatabase) and named here by its connection name, so
// this header needs no Qt.
//
// Safety: the table name reaches SQL only as a quoted identifier, and field
// names only after they were found among the table's real columns; every
// value is a bound parameter. A name that carries SQL text is therefore just
// a name (a table of that name, or an error that no such table exists).
//
// Records are visited in the order of the table's key: its single-column
// primary key, or SQLite's rowid when it has none. A PostgreSQL table without
// a single-column primary key cannot be opened (there is no stable way to come
// back to a record). The walk reads the key and the non-blob columns; a blob
// is fetched for the current record only when it is asked for. The client
// holds a bounded part of the table whatever its size: on SQLite the walk
// holds one row at a time; on PostgreSQL it reads pages of a few thousand
// records, each page starting after the last key of the one before (Qt's
// row-by-row results there do not survive another statement on the
// connection, and the bridge writes while it walks).
//
// StartTransaction begins a transaction of the connection, or a savepoint
// when the application already runs one (QSqlDatabase::transaction or its
// own BEGIN): the application's transaction is never ended by the bridge.

#include <memory>
#include <string>

#include "kelrune/db/DataSet.h"

namespace Kelrune {

class TSqlTable : public TDataSet {
public:
    static const TClassInfo& StaticClassInfo();
    const TClassInfo& ClassInfo() const override { return StaticClassInfo(); }

    // ConnectionName: a connection added with QSqlDatabase::addDatabase and
    // opened. The table is opened by Open (or SetActive(true)).
    TSqlTable(std::string ConnectionName, std::string TableName, TComponent* AOwner = nullptr);
    ~TSqlTable() override;

    const std::string& ConnectionName() const noexcept { return FConnectionName; }
    const std::string& TableName() const noexcept { return FTableName; }

    // The table name as a quoted SQL identifier ("a""b" for a"b): the only
    // form in which outside names are put into SQL text.
    static std::string QuoteIdentifier(const std::string& Name);

protected:
    std::vector<TFieldDef> ReadFieldDefs() override;
    void DoOpen() override;
    void DoClose() noexcept override;
    bool DoFirst() override;
    bool DoNext() override;
    int64_t DoRecordCount() override;
    TBookmark DoGetBookmark() override;
    bool DoGotoBookmark(const TBookmark& Bookmark) override;
    double DoReadFloat(const TField& Field) override;
    std::string DoReadBytes(const TField& Field) override;
    void DoPost(bool Insert, const std::vector<std::pair<int32_t, TFieldValue>>& Changes) override;
    void DoSetReadWalk(const std::vector<int32_t>* Fields) override;
    bool DoStartTransaction() override;
    void DoCommit() override;
    void DoRollback() override;

private:
    struct TImpl;
    std::string FConnectionName;
    std::string FTableName;
    std::unique_ptr<TImpl> FImpl;
};

} // namespace Kelrune
