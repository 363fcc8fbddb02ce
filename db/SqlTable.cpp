#include "db/SqlTable.h"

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

#include "framework/FloatFormat.h"
#include "framework/Published.h"

namespace Kelrune {

namespace {

QString ToQt(const std::string& Text) { return QString::fromStdString(Text); }

[[noreturn]] void RaiseSqlError(const std::string& What, const QSqlError& Error) {
    throw Exception(What + ": " + Error.text().toStdString());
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

struct TSqlTable::TImpl {
    QSqlDatabase Db;
    QString Table;                // quoted
    QString Key;                  // quoted key column, or rowid
    std::vector<QString> Columns; // quoted, by field index
    std::vector<TFieldKind> Kinds;
    std::vector<int> CursorColumn; // position in the walk's result, -1 for blobs
    QSqlQuery FromFirst;
    QSqlQuery FromKey;
    // A read-only walk carries only the columns it reads, without the key.
    bool Lean = false;
    std::vector<int> LeanColumn;
    QSqlQuery LeanFirst;
    bool ForwardOnly = true;
    // The query the cursor stands in, and where its columns are.
    QSqlQuery* Cursor = nullptr;
    const std::vector<int>* Layout = nullptr;
    // Prepared writes by their SQL text.
    std::map<QString, QSqlQuery> Writes;

    QSqlQuery& Prepared(const QString& Sql) {
        auto Found = Writes.find(Sql);
        if (Found == Writes.end()) {
            Found = Writes.emplace(Sql, QSqlQuery(Db)).first;
            if (!Found->second.prepare(Sql)) {
                const QSqlError Error = Found->second.lastError();
                Writes.erase(Found);
                RaiseSqlError("Prepare", Error);
            }
        }
        return Found->second;
    }

    QVariant CurrentKey() const {
        if (Cursor == &LeanFirst)
            throw Exception("The walk only reads");
        return Cursor ? Cursor->value(0) : QVariant();
    }

    bool Run(QSqlQuery& Query, const std::vector<int>& Columns, const std::string& What) {
        if (!Query.exec())
            RaiseSqlError(What, Query.lastError());
        Cursor = &Query;
        Layout = &Columns;
        return Cursor->next();
    }

    bool SeekKey(const QVariant& KeyValue) {
        FromKey.bindValue(0, KeyValue);
        return Run(FromKey, CursorColumn, "Seek");
    }

    // Prepares a walk's query: forward only where the driver allows it.
    void Prepare(QSqlQuery& Query, const QString& Sql, const std::string& What) {
        Query = QSqlQuery(Db);
        Query.setForwardOnly(ForwardOnly);
        if (!Query.prepare(Sql))
            RaiseSqlError(What, Query.lastError());
    }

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
        RaiseSqlError("Table " + TableName, Query.lastError());
    QStringList Names;
    while (Query.next())
        Names << Query.value(0).toString();
    if (Names.size() == 1)
        return ToQt(TSqlTable::QuoteIdentifier(Names[0].toStdString()));
    if (Driver == "QSQLITE")
        return "rowid";
    throw Exception("Table " + TableName + " has no single-column primary key");
}

// Qt's SQLite driver drops double quotes from the column names it reports;
// the table's own list has them as they are, in the same order.
void TakeSqliteNames(QSqlDatabase& Db, const std::string& TableName, std::vector<TFieldDef>& Defs) {
    QSqlQuery Query(Db);
    Query.prepare("SELECT name FROM pragma_table_info(?) ORDER BY cid");
    Query.addBindValue(ToQt(TableName));
    if (!Query.exec())
        RaiseSqlError("Table " + TableName, Query.lastError());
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
        RaiseSqlError("Table " + FTableName, Query.lastError());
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
    D.Table = ToQt(QuoteIdentifier(FTableName));
    D.Key = FindKey(D.Db, FTableName);
    QString Select = "SELECT " + D.Key;
    int Position = 1;
    for (const TFieldDef& Def : FieldDefs()) {
        D.Columns.push_back(ToQt(QuoteIdentifier(Def.Name)));
        D.Kinds.push_back(Def.Kind);
        const bool Walked = Def.Kind != fkBlob;
        D.CursorColumn.push_back(Walked ? Position++ : -1);
        if (Walked)
            Select += ", " + D.Columns.back();
    }
    Select += " FROM " + D.Table;
    // SQLite walks forward only, holding one row at a time. PostgreSQL's
    // forward-only results arrive row by row and are lost as soon as another
    // statement runs on the connection (a write, a blob read), so there the
    // client holds the walk's whole result.
    D.ForwardOnly = D.Db.driverName() == "QSQLITE";
    D.Prepare(D.FromFirst, Select + " ORDER BY " + D.Key, "Table " + FTableName);
    D.Prepare(D.FromKey, Select + " WHERE " + D.Key + " >= ? ORDER BY " + D.Key, "Table " + FTableName);
}

void TSqlTable::DoSetReadWalk(const std::vector<int32_t>* Fields) {
    TImpl& D = *FImpl;
    D.Lean = false;
    if (!Fields)
        return;
    QStringList Names;
    D.LeanColumn.assign(D.Columns.size(), -1);
    for (const int32_t Field : *Fields) {
        const auto i = static_cast<std::size_t>(Field);
        if (D.Kinds[i] != fkBlob && D.LeanColumn[i] < 0) {
            D.LeanColumn[i] = static_cast<int>(Names.size());
            Names << D.Columns[i];
        }
    }
    if (Names.isEmpty())
        return;
    D.Prepare(D.LeanFirst, "SELECT " + Names.join(", ") + " FROM " + D.Table + " ORDER BY " + D.Key,
              "Table " + FTableName);
    D.Lean = true;
}

void TSqlTable::DoClose() noexcept {
    if (FImpl)
        *FImpl = TImpl();
}

// ---- Cursor ---------------------------------------------------------------------------

bool TSqlTable::DoFirst() {
    TImpl& D = *FImpl;
    return D.Lean ? D.Run(D.LeanFirst, D.LeanColumn, "Table " + FTableName)
                  : D.Run(D.FromFirst, D.CursorColumn, "Table " + FTableName);
}

bool TSqlTable::DoNext() {
    QSqlQuery& Cursor = *FImpl->Cursor;
    if (Cursor.next())
        return true;
    if (Cursor.lastError().isValid())
        RaiseSqlError("Table " + FTableName, Cursor.lastError());
    return false;
}

int64_t TSqlTable::DoRecordCount() {
    QSqlQuery Query(FImpl->Db);
    if (!Query.exec("SELECT COUNT(*) FROM " + FImpl->Table) || !Query.next())
        RaiseSqlError("Table " + FTableName, Query.lastError());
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
        RaiseSqlError(Insert ? "Insert into " + FTableName : "Update of " + FTableName, Query.lastError());
    if (!Insert && Query.numRowsAffected() == 0)
        throw Exception("Update of " + FTableName + ": the record is gone");
}

// ---- Transactions ---------------------------------------------------------------------
// Some drivers refuse to begin or end a transaction while a query still reads:
// the walk is closed first and then brought back to its record.

bool TSqlTable::DoStartTransaction() {
    return FImpl->Parked(!Eof(), [&] { return FImpl->Db.transaction(); });
}

void TSqlTable::DoCommit() {
    if (!FImpl->Parked(!Eof(), [&] { return FImpl->Db.commit(); }))
        RaiseSqlError("Commit", FImpl->Db.lastError());
}

void TSqlTable::DoRollback() {
    if (!FImpl->Parked(!Eof(), [&] { return FImpl->Db.rollback(); }))
        RaiseSqlError("Rollback", FImpl->Db.lastError());
}

} // namespace Kelrune
