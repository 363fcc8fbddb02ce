#include "kelrune/db/SqlTable.h"

#include <QByteArray>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlField>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringList>
#include <QVariant>

#include <cmath>
#include <functional>
#include <limits>
#include <map>

#include "kelrune/framework/FloatFormat.h"
#include "kelrune/framework/Published.h"

namespace Kelrune {

namespace {

QString ToQt(const std::string& Text) { return QString::fromStdString(Text); }

// Name as messages show it: a long name is cut (on a whole UTF-8 character),
// so that a message stays readable whatever name the application passed.
std::string ShownName(const std::string& Name) {
    constexpr std::size_t Longest = 64;
    if (Name.size() <= Longest)
        return Name;
    std::size_t Cut = Longest;
    while (Cut > 0 && (static_cast<unsigned char>(Name[Cut]) & 0xC0) == 0x80)
        --Cut;
    return Name.substr(0, Cut) + "...";
}

// Message with every occurrence of a long Name (ours and the driver's) cut.
std::string WithShownName(std::string Message, const std::string& Name) {
    const std::string Shown = ShownName(Name);
    if (Shown.size() >= Name.size())
        return Message;
    for (auto At = Message.find(Name); At != std::string::npos; At = Message.find(Name, At + Shown.size()))
        Message.replace(At, Name.size(), Shown);
    return Message;
}

// What failed and the driver's word on it; Name, the table's, is cut in both.
[[noreturn]] void RaiseSqlError(const std::string& What, const QSqlError& Error, const std::string& Name = {}) {
    throw Exception(WithShownName(What + ": " + Error.text().toStdString(), Name));
}

TFieldKind KindOf(const QMetaType& Type) {
    switch (Type.id()) {
        case QMetaType::Double:
        case QMetaType::Float:
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::LongLong:
        case QMetaType::ULongLong:
        case QMetaType::Short:
        case QMetaType::UShort:
        case QMetaType::Bool:
            return fkNumber;
        case QMetaType::QString:
            return fkText;
        case QMetaType::QByteArray:
            return fkBlob;
        default:
            return fkOther;
    }
}

// A NULL of the field's kind, so that servers with strict typing accept it.
QVariant NullOf(TFieldKind Kind) {
    return Kind == fkBlob ? QVariant(QMetaType::fromType<QByteArray>()) : QVariant(QMetaType::fromType<double>());
}

QVariant ToVariant(const TFieldValue& Value, TFieldKind Kind) {
    if (const double* Number = std::get_if<double>(&Value))
        return QVariant(*Number);
    if (const std::string* Bytes = std::get_if<std::string>(&Value))
        return QVariant(QByteArray(Bytes->data(), static_cast<qsizetype>(Bytes->size())));
    return NullOf(Kind);
}

} // namespace

// A walk over the records in key order. On PostgreSQL it reads pages of
// PageSize records, each held by the client: Qt's row-by-row results there
// are lost as soon as another statement runs on the connection (a write, a
// blob read), and a whole held result grows with the table. The next page
// starts after the key of the last record of the page before, so the client
// never holds more than one page. On SQLite (PageSize 0) one result walks
// forward only, holding one row at a time.
struct TWalkQueries {
    QSqlQuery First;  // from the first record
    QSqlQuery After;  // from the record after a key (pages only)
    std::vector<int> Layout; // result column of each field, -1 when not carried
};

struct TSqlTable::TImpl {
    // Records per page on PostgreSQL: a few hundred kilobytes of plain columns.
    static constexpr int PostgresPageSize = 4096;

    QSqlDatabase Db;
    std::string TableName;        // as the application named it
    QString Table;                // quoted
    QString Key;                  // quoted key column, or rowid
    std::vector<QString> Columns; // quoted, by field index
    std::vector<TFieldKind> Kinds;
    int PageSize = 0;
    TWalkQueries Full;            // the key and the non-blob columns
    QSqlQuery FromKey;            // Full's columns from a key on
    // A read-only walk carries only the columns it reads (and, paged, the key).
    bool Lean = false;
    TWalkQueries LeanWalk;
    // The query the cursor stands in, and where its columns are.
    QSqlQuery* Cursor = nullptr;
    const std::vector<int>* Layout = nullptr;
    QSqlQuery* NextPage = nullptr;
    // Prepared statements by their SQL text.
    std::map<QString, QSqlQuery> Writes;
    // What each StartTransaction began, innermost last: true for a savepoint.
    std::vector<bool> Levels;

    QSqlQuery& Prepared(const QString& Sql) {
        auto Found = Writes.find(Sql);
        if (Found == Writes.end()) {
            Found = Writes.emplace(Sql, QSqlQuery(Db)).first;
            if (!Found->second.prepare(Sql)) {
                const QSqlError Error = Found->second.lastError();
                Writes.erase(Found);
                RaiseSqlError("Prepare", Error, TableName);
            }
        }
        return Found->second;
    }

    QVariant CurrentKey() const {
        if (Layout == &LeanWalk.Layout)
            throw Exception("The walk only reads");
        return Cursor ? Cursor->value(0) : QVariant();
    }

    bool Run(QSqlQuery& Query, const std::vector<int>& Columns, QSqlQuery* Following, const std::string& What) {
        if (!Query.exec())
            RaiseSqlError(What, Query.lastError(), TableName);
        Cursor = &Query;
        Layout = &Columns;
        NextPage = Following;
        return Cursor->next();
    }

    bool RunFirst(TWalkQueries& Walk, const std::string& What) {
        return Run(Walk.First, Walk.Layout, PageSize > 0 ? &Walk.After : nullptr, What);
    }

    bool SeekKey(const QVariant& KeyValue) {
        FromKey.bindValue(0, KeyValue);
        return Run(FromKey, Full.Layout, PageSize > 0 ? &Full.After : nullptr, "Seek");
    }

    bool Next() {
        if (Cursor->next())
            return true;
        if (Cursor->lastError().isValid())
            RaiseSqlError("Table " + TableName, Cursor->lastError(), TableName);
        // A short page was the last one.
        if (!NextPage || Cursor->size() < PageSize || !Cursor->last())
            return false;
        const QVariant LastKey = Cursor->value(0);
        NextPage->bindValue(0, LastKey);
        return Run(*NextPage, *Layout, NextPage, "Table " + TableName);
    }

    // Prepares a walk's query: forward only unless the walk is paged.
    void Prepare(QSqlQuery& Query, const QString& Sql, const std::string& What) {
        Query = QSqlQuery(Db);
        Query.setForwardOnly(PageSize == 0);
        if (!Query.prepare(Sql))
            RaiseSqlError(What, Query.lastError(), TableName);
    }

    // The walk's queries over Select (whose first column is the key when
    // paged): from the first record and, paged, from after a key.
    void PrepareWalk(TWalkQueries& Walk, const QString& Select, const std::string& What) {
        Prepare(Walk.First, Select + " ORDER BY " + Key + Limit(), What);
        if (PageSize > 0)
            Prepare(Walk.After, Select + " WHERE " + Key + " > ? ORDER BY " + Key + Limit(), What);
    }

    QString Limit() const { return PageSize > 0 ? " LIMIT " + QString::number(PageSize) : QString(); }

    // Runs Action with the walk closed, then brings the walk back to the
    // record it stood on (AtRecord) and returns Action's result.
    bool Parked(bool AtRecord, const std::function<bool()>& Action) {
        const QVariant KeyValue = AtRecord ? CurrentKey() : QVariant();
        if (Cursor)
            Cursor->finish();
        const bool Result = Action();
        if (KeyValue.isValid())
            SeekKey(KeyValue);
        return Result;
    }

    bool Exec(const QString& Sql, QSqlError* Error = nullptr) {
        QSqlQuery Query(Db);
        if (Query.exec(Sql))
            return true;
        if (Error)
            *Error = Query.lastError();
        return false;
    }

    // Ok, or false with the connection's last error in Error.
    bool Checked(bool Ok, QSqlError& Error) const {
        if (!Ok)
            Error = Db.lastError();
        return Ok;
    }

    // The savepoint of transaction level Level (1 for the outermost).
    static QString SavepointName(std::size_t Level) { return "kelrune_write_" + QString::number(Level); }
};

const TClassInfo& TSqlTable::StaticClassInfo() {
    static const TClassInfo Info = TPublished<TSqlTable>("TSqlTable", &TDataSet::StaticClassInfo()).Build();
    return Info;
}

TSqlTable::TSqlTable(std::string ConnectionName, std::string TableName, TComponent* AOwner)
    : TDataSet(AOwner), FConnectionName(std::move(ConnectionName)), FTableName(std::move(TableName)),
      FImpl(std::make_unique<TImpl>()) {}

TSqlTable::~TSqlTable() { CloseQuietly(); }

std::string TSqlTable::QuoteIdentifier(const std::string& Name) {
    if (Name.empty() || Name.find('\0') != std::string::npos)
        throw Exception("Invalid SQL name");
    std::string Quoted = "\"";
    for (char c : Name) {
        Quoted += c;
        if (c == '"')
            Quoted += '"';
    }
    return Quoted + '"';
}

// ---- Opening: the table's real columns and its key ---------------------------------

namespace {

QSqlDatabase OpenConnection(const std::string& Name) {
    QSqlDatabase Db = QSqlDatabase::database(ToQt(Name), false);
    if (!Db.isValid() || !Db.isOpen())
        throw Exception("Connection " + Name + " is not open");
    return Db;
}

// The quoted key column: the single-column primary key, else (SQLite) rowid.
QString FindKey(QSqlDatabase& Db, const std::string& TableName) {
    const QString Driver = Db.driverName();
    QSqlQuery Query(Db);
    if (Driver == "QSQLITE") {
        Query.prepare("SELECT name FROM pragma_table_info(?) WHERE pk > 0");
        Query.addBindValue(ToQt(TableName));
    } else if (Driver == "QPSQL") {
        Query.prepare("SELECT a.attname FROM pg_index i JOIN pg_attribute a"
                      " ON a.attrelid = i.indrelid AND a.attnum = ANY(i.indkey)"
                      " WHERE i.indrelid = to_regclass(?) AND i.indisprimary");
        Query.addBindValue(ToQt(TSqlTable::QuoteIdentifier(TableName)));
    } else {
        throw Exception("Database driver " + Driver.toStdString() + " is not supported");
    }
    if (!Query.exec())
        RaiseSqlError("Table " + TableName, Query.lastError(), TableName);
    QStringList Names;
    while (Query.next())
        Names << Query.value(0).toString();
    if (Names.size() == 1)
        return ToQt(TSqlTable::QuoteIdentifier(Names[0].toStdString()));
    if (Driver == "QSQLITE")
        return "rowid";
    throw Exception("Table " + ShownName(TableName) + " has no single-column primary key");
}

// Qt's SQLite driver drops double quotes from the column names it reports;
// the table's own list has them as they are, in the same order.
void TakeSqliteNames(QSqlDatabase& Db, const std::string& TableName, std::vector<TFieldDef>& Defs) {
    QSqlQuery Query(Db);
    Query.prepare("SELECT name FROM pragma_table_info(?) ORDER BY cid");
    Query.addBindValue(ToQt(TableName));
    if (!Query.exec())
        RaiseSqlError("Table " + TableName, Query.lastError(), TableName);
    std::vector<std::string> Names;
    while (Query.next())
        Names.push_back(Query.value(0).toString().toStdString());
    if (Names.size() == Defs.size())
        for (std::size_t i = 0; i < Names.size(); ++i)
            Defs[i].Name = Names[i];
}

} // namespace

std::vector<TFieldDef> TSqlTable::ReadFieldDefs() {
    QSqlDatabase Db = OpenConnection(FConnectionName);
    QSqlQuery Query(Db);
    if (!Query.exec("SELECT * FROM " + ToQt(QuoteIdentifier(FTableName)) + " WHERE 1 = 0"))
        RaiseSqlError("Table " + FTableName, Query.lastError(), FTableName);
    const QSqlRecord Record = Query.record();
    std::vector<TFieldDef> Defs;
    for (int i = 0; i < Record.count(); ++i)
        Defs.push_back({Record.fieldName(i).toStdString(), KindOf(Record.field(i).metaType())});
    if (Db.driverName() == "QSQLITE")
        TakeSqliteNames(Db, FTableName, Defs);
    return Defs;
}

void TSqlTable::DoOpen() {
    TImpl& D = *FImpl;
    D = TImpl();
    D.Db = OpenConnection(FConnectionName);
    D.TableName = FTableName;
    D.Table = ToQt(QuoteIdentifier(FTableName));
    D.Key = FindKey(D.Db, FTableName);
    D.PageSize = D.Db.driverName() == "QPSQL" ? TImpl::PostgresPageSize : 0;
    QString Select = "SELECT " + D.Key;
    int Position = 1;
    for (const TFieldDef& Def : FieldDefs()) {
        D.Columns.push_back(ToQt(QuoteIdentifier(Def.Name)));
        D.Kinds.push_back(Def.Kind);
        const bool Walked = Def.Kind != fkBlob;
        D.Full.Layout.push_back(Walked ? Position++ : -1);
        if (Walked)
            Select += ", " + D.Columns.back();
    }
    Select += " FROM " + D.Table;
    D.PrepareWalk(D.Full, Select, "Table " + FTableName);
    D.Prepare(D.FromKey, Select + " WHERE " + D.Key + " >= ? ORDER BY " + D.Key + D.Limit(), "Table " + FTableName);
}

void TSqlTable::DoSetReadWalk(const std::vector<int32_t>* Fields) {
    TImpl& D = *FImpl;
    D.Lean = false;
    if (!Fields)
        return;
    // Paged, the key leads: the next page starts after it.
    QStringList Names;
    if (D.PageSize > 0)
        Names << D.Key;
    D.LeanWalk.Layout.assign(D.Columns.size(), -1);
    for (const int32_t Field : *Fields) {
        const auto i = static_cast<std::size_t>(Field);
        if (D.Kinds[i] != fkBlob && D.LeanWalk.Layout[i] < 0) {
            D.LeanWalk.Layout[i] = static_cast<int>(Names.size());
            Names << D.Columns[i];
        }
    }
    if (Names.size() == (D.PageSize > 0 ? 1 : 0))
        return;
    D.PrepareWalk(D.LeanWalk, "SELECT " + Names.join(", ") + " FROM " + D.Table, "Table " + FTableName);
    D.Lean = true;
}

void TSqlTable::DoClose() noexcept {
    if (FImpl)
        *FImpl = TImpl();
}

// ---- Cursor ---------------------------------------------------------------------------

bool TSqlTable::DoFirst() {
    TImpl& D = *FImpl;
    return D.RunFirst(D.Lean ? D.LeanWalk : D.Full, "Table " + FTableName);
}

bool TSqlTable::DoNext() { return FImpl->Next(); }

int64_t TSqlTable::DoRecordCount() {
    QSqlQuery Query(FImpl->Db);
    if (!Query.exec("SELECT COUNT(*) FROM " + FImpl->Table) || !Query.next())
        RaiseSqlError("Table " + FTableName, Query.lastError(), FTableName);
    return Query.value(0).toLongLong();
}

TBookmark TSqlTable::DoGetBookmark() { return std::make_shared<const QVariant>(FImpl->CurrentKey()); }

bool TSqlTable::DoGotoBookmark(const TBookmark& Bookmark) {
    return FImpl->SeekKey(*static_cast<const QVariant*>(Bookmark.get()));
}

// ---- Values -----------------------------------------------------------------------------

double TSqlTable::DoReadFloat(const TField& Field) {
    const TImpl& D = *FImpl;
    const int Column = (*D.Layout)[static_cast<std::size_t>(Field.Index())];
    if (Column < 0)
        throw EConvertError("Field " + Field.FieldName() +
                            (D.Kinds[static_cast<std::size_t>(Field.Index())] == fkBlob ? " is a blob field"
                                                                                        : " is not read by this walk"));
    const QVariant Value = D.Cursor->value(Column);
    if (Value.isNull())
        return std::numeric_limits<double>::quiet_NaN();
    bool Ok = false;
    const double Number = Value.toDouble(&Ok);
    if (!Ok)
        throw EConvertError("Field " + Field.FieldName() + ": '" + Value.toString().toStdString() +
                            "' is not a number");
    return Number;
}

std::string TSqlTable::DoReadBytes(const TField& Field) {
    TImpl& D = *FImpl;
    QSqlQuery& Query = D.Prepared("SELECT " + D.Columns[static_cast<std::size_t>(Field.Index())] + " FROM " + D.Table +
                                  " WHERE " + D.Key + " = ?");
    Query.bindValue(0, D.CurrentKey());
    if (!Query.exec())
        RaiseSqlError("Field " + Field.FieldName(), Query.lastError());
    if (!Query.next())
        throw Exception("Field " + Field.FieldName() + ": the record is gone");
    const QByteArray Bytes = Query.value(0).toByteArray();
    Query.finish();
    return std::string(Bytes.constData(), static_cast<std::size_t>(Bytes.size()));
}

void TSqlTable::DoPost(bool Insert, const std::vector<std::pair<int32_t, TFieldValue>>& Changes) {
    TImpl& D = *FImpl;
    QString Sql;
    if (Insert && Changes.empty()) {
        Sql = "INSERT INTO " + D.Table + " DEFAULT VALUES";
    } else if (Insert) {
        QStringList Names, Marks;
        for (const auto& Change : Changes) {
            Names << D.Columns[static_cast<std::size_t>(Change.first)];
            Marks << "?";
        }
        Sql = "INSERT INTO " + D.Table + " (" + Names.join(", ") + ") VALUES (" + Marks.join(", ") + ")";
    } else {
        if (Changes.empty())
            return;
        QStringList Sets;
        for (const auto& Change : Changes)
            Sets << D.Columns[static_cast<std::size_t>(Change.first)] + " = ?";
        Sql = "UPDATE " + D.Table + " SET " + Sets.join(", ") + " WHERE " + D.Key + " = ?";
    }
    QSqlQuery& Query = D.Prepared(Sql);
    int Slot = 0;
    for (const auto& Change : Changes)
        Query.bindValue(Slot++, ToVariant(Change.second, D.Kinds[static_cast<std::size_t>(Change.first)]));
    if (!Insert)
        Query.bindValue(Slot, D.CurrentKey());
    if (!Query.exec())
        RaiseSqlError(Insert ? "Insert into " + FTableName : "Update of " + FTableName, Query.lastError(), FTableName);
    if (!Insert && Query.numRowsAffected() == 0)
        throw Exception("Update of " + ShownName(FTableName) + ": the record is gone");
}

// ---- Transactions ---------------------------------------------------------------------
// A transaction the application already runs on the connection stays the
// application's: a bridge write inside it works in a savepoint, which its
// Commit releases (the writes then stand or fall with the application's
// transaction) and its Rollback undoes alone. SQLite starts a transaction for
// a savepoint outside one and ends it at the release; PostgreSQL refuses a
// savepoint outside a transaction, and then the dataset begins its own.
//
// Some drivers refuse to begin or end a transaction while a query still reads:
// the walk is closed first and then brought back to its record.

namespace {

// PostgreSQL's code for "SAVEPOINT can only be used in transaction blocks".
const char* const NoActiveTransaction = "25P01";

} // namespace

bool TSqlTable::DoStartTransaction() {
    TImpl& D = *FImpl;
    QSqlError Error;
    const bool Started = D.Parked(!Eof(), [&] {
        if (D.Exec("SAVEPOINT " + TImpl::SavepointName(D.Levels.size() + 1), &Error)) {
            D.Levels.push_back(true);
            return true;
        }
        if (Error.nativeErrorCode() != NoActiveTransaction)
            return false;
        if (!D.Checked(D.Db.transaction(), Error))
            return false;
        D.Levels.push_back(false);
        return true;
    });
    if (!Started)
        RaiseSqlError("Start transaction", Error);
    return true;
}

void TSqlTable::DoCommit() {
    TImpl& D = *FImpl;
    if (D.Levels.empty())
        throw Exception("Commit: no transaction was started");
    QSqlError Error;
    const bool Savepoint = D.Levels.back();
    const bool Done = D.Parked(!Eof(), [&] {
        if (Savepoint)
            return D.Exec("RELEASE SAVEPOINT " + TImpl::SavepointName(D.Levels.size()), &Error);
        return D.Checked(D.Db.commit(), Error);
    });
    if (!Done)
        RaiseSqlError("Commit", Error);
    D.Levels.pop_back();
}

void TSqlTable::DoRollback() {
    TImpl& D = *FImpl;
    if (D.Levels.empty())
        throw Exception("Rollback: no transaction was started");
    QSqlError Error;
    const bool Savepoint = D.Levels.back();
    const QString Name = TImpl::SavepointName(D.Levels.size());
    // Whatever happens, this level is over: a failed rollback is reported
    // once, not again by the next one.
    D.Levels.pop_back();
    const bool Done = D.Parked(!Eof(), [&] {
        // The savepoint stays after ROLLBACK TO; the release ends it.
        if (Savepoint)
            return D.Exec("ROLLBACK TO SAVEPOINT " + Name, &Error) && D.Exec("RELEASE SAVEPOINT " + Name, &Error);
        return D.Checked(D.Db.rollback(), Error);
    });
    if (!Done)
        RaiseSqlError("Rollback", Error);
}

} // namespace Kelrune
