// Peak memory of reading a column of 10^6 doubles through the bridge
// (TQmatDataset, wmColumn) beside a plain query whose whole result the client
// holds (how the bridge read PostgreSQL tables before it walked in pages).
// The figure is the growth of the process's peak resident memory over the
// read, against the 7.6 MiB the column's values take as doubles; the bridge
// holds them twice (the walk's list and the vector) and a bounded part of the
// table besides.
//
// On SQLite (a file in a temporary folder) by default; on PostgreSQL when
// KELRUNE_PG_TEST_PORT is set (scripts/pg-test.sh): database
// KELRUNE_PG_TEST_DB, user KELRUNE_PG_TEST_USER at 127.0.0.1, the password
// from the user's PGPASSFILE. Run each benchmark in a process of its own
// (--benchmark_filter) for a clean peak.
//
// Measured 2026-12-13 (peak growth, 10^6 rows of id and x):
//   PostgreSQL 15, bridge holding the walk's whole result: 128.7 MiB
//   PostgreSQL 15, bridge walking pages of 4096 records:     15.8 MiB
//   PostgreSQL 15, WholeResult:                             64.2 MiB
//   SQLite, bridge (one row at a time):                     15.1 MiB
//   SQLite, WholeResult:                                    69.0 MiB
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "kelrune/core/vecmat/vector/Vec.h"
#include "kelrune/db/KelruneDBTools.h"
#include "kelrune/db/SqlTable.h"

using namespace Kelrune;

namespace {

constexpr int Rows = 1000000;
const char* const Connection = "bench";

QSqlDatabase Db() { return QSqlDatabase::database(Connection, false); }

void Exec(const QString& Sql) {
    QSqlQuery Query(Db());
    if (!Query.exec(Sql)) {
        std::fprintf(stderr, "%s: %s\n", qPrintable(Sql), qPrintable(Query.lastError().text()));
        std::exit(1);
    }
}

// A line "Name:   123 kB" of /proc/self/status, in bytes.
double StatusBytes(const std::string& Name) {
    std::ifstream Status("/proc/self/status");
    std::string Line;
    while (std::getline(Status, Line))
        if (Line.rfind(Name + ":", 0) == 0)
            return 1024.0 * std::atof(Line.c_str() + Name.size() + 1);
    return 0;
}

// The peak resident memory starts again from the current one.
void ResetPeak() { std::ofstream("/proc/self/clear_refs") << "5"; }

// Runs Read once per iteration and reports the growth of the peak resident
// memory over it, in MiB.
template <class F>
void MeasurePeak(benchmark::State& State, F&& Read) {
    double Growth = 0;
    for (auto _ : State) {
        ResetPeak();
        const double Before = StatusBytes("VmRSS");
        Read();
        Growth = std::max(Growth, StatusBytes("VmHWM") - Before);
    }
    State.counters["peak_MiB"] = Growth / (1 << 20);
}

void Bridge(benchmark::State& State) {
    TSqlTable Table(Connection, "t");
    Table.Open();
    TQmatDataset Component(nullptr);
    Component.SetDataset(&Table);
    TVecColumn& X = *Component.VecColumns()->Add();
    X.SetFieldName("x");
    MeasurePeak(State, [&] { X.ReadDataset(false); });
    if (X.Vector()->Length() != Rows)
        State.SkipWithError("wrong length");
}

void WholeResult(benchmark::State& State) {
    TVec V;
    MeasurePeak(State, [&] {
        QSqlQuery Query(Db());
        Query.setForwardOnly(false);
        Query.exec("SELECT id, x FROM t ORDER BY id");
        V.Size(Query.size() > 0 ? Query.size() : Rows, false);
        int i = 0;
        while (Query.next() && i < V.Length())
            V.Values()[static_cast<std::size_t>(i++)] = Query.value(1).toDouble();
        benchmark::DoNotOptimize(V.Values().data());
    });
}

BENCHMARK(Bridge)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(WholeResult)->Iterations(1)->Unit(benchmark::kMillisecond);

std::string EnvOr(const char* Name, const char* Default) {
    const char* Value = std::getenv(Name);
    return Value && *Value ? Value : Default;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication App(argc, argv);
    const std::string Port = EnvOr("KELRUNE_PG_TEST_PORT", "");
    const QString Schema = "kelrune_bench_" + QString::number(getpid());
    const auto Dir = std::filesystem::temp_directory_path() / ("kelrune-bench-dbmemory-" + std::to_string(getpid()));
    {
        QSqlDatabase Database = QSqlDatabase::addDatabase(Port.empty() ? "QSQLITE" : "QPSQL", Connection);
        if (Port.empty()) {
            std::filesystem::create_directories(Dir);
            Database.setDatabaseName(QString::fromStdString((Dir / "bench.db").string()));
        } else {
            Database.setHostName("127.0.0.1");
            Database.setPort(std::atoi(Port.c_str()));
            Database.setDatabaseName(QString::fromStdString(EnvOr("KELRUNE_PG_TEST_DB", "kelrune")));
            Database.setUserName(QString::fromStdString(EnvOr("KELRUNE_PG_TEST_USER", "kelrune")));
        }
        if (!Database.open()) {
            std::fprintf(stderr, "%s\n", qPrintable(Database.lastError().text()));
            return 1;
        }
    }
    if (Port.empty()) {
        Exec("CREATE TABLE t (id INTEGER PRIMARY KEY, x DOUBLE)");
        Exec("INSERT INTO t WITH RECURSIVE s(g) AS (SELECT 1 UNION ALL SELECT g + 1 FROM s WHERE g < 1000000)"
             " SELECT g, g * 0.25 FROM s");
    } else {
        Exec("SET client_min_messages TO warning");
        Exec("CREATE SCHEMA " + Schema);
        Exec("SET search_path TO " + Schema);
        Exec("CREATE TABLE t (id INTEGER PRIMARY KEY, x DOUBLE PRECISION)");
        Exec("INSERT INTO t SELECT g, g * 0.25 FROM generate_series(1, 1000000) AS g");
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (!Port.empty())
        Exec("DROP SCHEMA " + Schema + " CASCADE");
    Db().close();
    QSqlDatabase::removeDatabase(Connection);
    std::filesystem::remove_all(Dir);
}
