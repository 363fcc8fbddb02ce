// A column of 10^6 doubles read from a SQLite file into a vector: through the
// bridge (TQmatDataset, wmColumn), through a plain forward-only QSqlQuery loop
// into a vector, and through SQLite's C API. The bridge's goal: within 1.3x of
// the plain QSqlQuery loop.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QVariant>
#include <sqlite3.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "kelrune/core/vecmat/vector/Vec.h"
#include "kelrune/db/KelruneDBTools.h"
#include "kelrune/db/SqlTable.h"

using namespace Kelrune;

namespace {

constexpr int Rows = 1000000;
const char* const Connection = "bench";

// Returns a function-local static, so the path main assigns before MakeTable runs is the one
// MakeTable and SqliteApi open later.
std::string& DbFile() {
    static std::string File;
    return File;
}

// Lets SQLITE_DONE and SQLITE_ROW through as well as SQLITE_OK, so the same check fits open, exec,
// prepare and step results; any other code prints the handle's message and ends the process.
void Check(int Code, sqlite3* Db) {
    if (Code != SQLITE_OK && Code != SQLITE_DONE && Code != SQLITE_ROW) {
        std::fprintf(stderr, "sqlite: %s\n", sqlite3_errmsg(Db));
        std::exit(1);
    }
}

// The table t (id INTEGER PRIMARY KEY, x DOUBLE) with Rows records.
void MakeTable() {
    sqlite3* Db = nullptr;
    Check(sqlite3_open(DbFile().c_str(), &Db), Db);
    // A single sqlite3_exec runs both statements; the recursive query yields ids 1 to 1000000 with
    // x = id * 0.25, so id 4 holds 1.0.
    Check(sqlite3_exec(Db,
                       "CREATE TABLE t (id INTEGER PRIMARY KEY, x DOUBLE);"
                       "INSERT INTO t WITH RECURSIVE s(g) AS (SELECT 1 UNION ALL SELECT g + 1 FROM s WHERE g < 1000000)"
                       " SELECT g, g * 0.25 FROM s;",
                       nullptr, nullptr, nullptr),
          Db);
    // Closed before main opens the same file through Qt.
    sqlite3_close(Db);
}

// The table, component and column are set up once outside the timed loop, so only ReadDataset's
// pass over the whole column is timed; the length is checked after the loop, when the last read is
// complete.
void Bridge(benchmark::State& State) {
    TSqlTable Table(Connection, "t");
    Table.Open();
    TQmatDataset Component(nullptr);
    Component.SetDataset(&Table);
    TVecColumn& X = *Component.VecColumns()->Add();
    X.SetFieldName("x");
    for (auto _ : State) {
        X.ReadDataset(false);
        benchmark::DoNotOptimize(X.Vector()->Values().data());
    }
    if (X.Vector()->Length() != Rows)
        State.SkipWithError("wrong length");
}

// A new forward-only query per iteration, so preparing and running the SELECT count in the time,
// as they do in SqliteApi.
void QSqlQueryLoop(benchmark::State& State) {
    TVec V;
    for (auto _ : State) {
        QSqlQuery Query(QSqlDatabase::database(Connection));
        Query.setForwardOnly(true);
        Query.exec("SELECT x FROM t ORDER BY id");
        // The count is not taken up front, so values grow in a std::vector and are copied into V
        // once, and that copy stays in the timed loop.
        std::vector<double> Values;
        while (Query.next())
            Values.push_back(Query.value(0).toDouble());
        V.Size(static_cast<int32_t>(Values.size()), false);
        std::copy(Values.begin(), Values.end(), V.Values().begin());
        benchmark::DoNotOptimize(V.Values().data());
    }
}

void SqliteApi(benchmark::State& State) {
    sqlite3* Db = nullptr;
    // Opened read-only, and only once outside the loop; the statement is prepared and finalized on
    // every iteration.
    Check(sqlite3_open_v2(DbFile().c_str(), &Db, SQLITE_OPEN_READONLY, nullptr), Db);
    TVec V;
    for (auto _ : State) {
        sqlite3_stmt* Statement = nullptr;
        Check(sqlite3_prepare_v2(Db, "SELECT x FROM t ORDER BY id", -1, &Statement, nullptr), Db);
        std::vector<double> Values;
        while (sqlite3_step(Statement) == SQLITE_ROW)
            Values.push_back(sqlite3_column_double(Statement, 0));
        sqlite3_finalize(Statement);
        V.Size(static_cast<int32_t>(Values.size()), false);
        std::copy(Values.begin(), Values.end(), V.Values().begin());
        benchmark::DoNotOptimize(V.Values().data());
    }
    sqlite3_close(Db);
}

BENCHMARK(Bridge)->Unit(benchmark::kMillisecond);
BENCHMARK(QSqlQueryLoop)->Unit(benchmark::kMillisecond);
BENCHMARK(SqliteApi)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    QCoreApplication App(argc, argv);
    const auto Dir = std::filesystem::temp_directory_path() / ("kelrune-bench-db-" + std::to_string(getpid()));
    std::filesystem::create_directories(Dir);
    DbFile() = (Dir / "bench.db").string();
    // The table is built through the C API before Qt opens the file, so every benchmark reads the
    // same finished data.
    MakeTable();
    {
        QSqlDatabase Db = QSqlDatabase::addDatabase("QSQLITE", Connection);
        Db.setDatabaseName(QString::fromStdString(DbFile()));
        Db.open();
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    QSqlDatabase::database(Connection).close();
    QSqlDatabase::removeDatabase(Connection);
    std::filesystem::remove_all(Dir);
}
