#pragma once
// A fixture with a fresh database per test: a SQLite file in a temporary
// folder, or, when KELRUNE_PG_TEST_PORT is set (scripts/pg-test.sh), a schema
// of its own on the PostgreSQL server at 127.0.0.1 on that port (database
// KELRUNE_PG_TEST_DB, user KELRUNE_PG_TEST_USER; a password comes from the
// user's PGPASSFILE, never from here).
#include <gtest/gtest.h>

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QString>
#include <QVariant>

#include <cmath>
#include <cstdlib>
#include <string>
#include <unistd.h>

#include "kelrune/db/SqlTable.h"
#include "kelrune/tests/common/TempDir.h"

namespace KelruneTest {

class TDbTest : public TTempDirTest {
protected:
    void SetUp() override {
        TTempDirTest::SetUp();
        Connection = "kelrune-test-" + std::to_string(++ConnectionCounter());
        const char* Port = std::getenv("KELRUNE_PG_TEST_PORT");
        Postgres = Port && *Port;
        QSqlDatabase Db = QSqlDatabase::addDatabase(Postgres ? "QPSQL" : "QSQLITE", Q(Connection));
        if (Postgres) {
            Db.setHostName("127.0.0.1");
            Db.setPort(std::atoi(Port));
            Db.setDatabaseName(Q(EnvOr("KELRUNE_PG_TEST_DB", "kelrune")));
            Db.setUserName(Q(EnvOr("KELRUNE_PG_TEST_USER", "kelrune")));
        } else {
            Db.setDatabaseName(Q(PathOf("bridge.db")));
        }
        ASSERT_TRUE(Db.open()) << Db.lastError().text().toStdString();
        if (Postgres) {
            // Tests of several processes share the database: each runs in
            // its own schema.
            Schema = "kelrune_test_" + std::to_string(getpid());
            Exec("SET client_min_messages TO warning");
            Exec("DROP SCHEMA IF EXISTS " + Schema + " CASCADE");
            Exec("CREATE SCHEMA " + Schema);
            Exec("SET search_path TO " + Schema);
        }
    }

    void TearDown() override {
        if (Postgres)
            Exec("DROP SCHEMA IF EXISTS " + Schema + " CASCADE");
        QSqlDatabase::database(Q(Connection), false).close();
        QSqlDatabase::removeDatabase(Q(Connection));
        TTempDirTest::TearDown();
    }

    static QString Q(const std::string& Text) { return QString::fromStdString(Text); }

    // Test SQL, with BLOBTYPE and REALTYPE standing for the driver's names.
    std::string Sql(std::string Text) const {
        Replace(Text, "BLOBTYPE", Postgres ? "BYTEA" : "BLOB");
        Replace(Text, "REALTYPE", Postgres ? "DOUBLE PRECISION" : "DOUBLE");
        return Text;
    }

    void Exec(const std::string& Text) {
        QSqlQuery Query(QSqlDatabase::database(Q(Connection), false));
        ASSERT_TRUE(Query.exec(Q(Sql(Text)))) << Text << ": " << Query.lastError().text().toStdString();
    }

    // The first column of every row of a query; NULL as "NULL".
    std::vector<std::string> Column(const std::string& Text) {
        QSqlQuery Query(QSqlDatabase::database(Q(Connection), false));
        EXPECT_TRUE(Query.exec(Q(Text))) << Text;
        std::vector<std::string> Values;
        while (Query.next())
            Values.push_back(Query.value(0).isNull() ? "NULL" : Query.value(0).toString().toStdString());
        return Values;
    }

    std::vector<double> Numbers(const std::string& Text) {
        std::vector<double> Values;
        for (const std::string& Value : Column(Text))
            Values.push_back(Value == "NULL" ? std::nan("") : std::stod(Value));
        return Values;
    }

    bool TableExists(const std::string& QuotedName) {
        QSqlQuery Query(QSqlDatabase::database(Q(Connection), false));
        return Query.exec(Q("SELECT COUNT(*) FROM " + QuotedName));
    }

    // A table t (id, x, y) holding the given x values, y = 10 x.
    void MakeNumbers(const std::vector<double>& X) {
        Exec("CREATE TABLE t (id INTEGER PRIMARY KEY, x REALTYPE, y REALTYPE)");
        for (std::size_t i = 0; i < X.size(); ++i)
            Exec("INSERT INTO t VALUES (" + std::to_string(i + 1) + ", " + std::to_string(X[i]) + ", " +
                 std::to_string(10 * X[i]) + ")");
    }

    std::string Connection;
    std::string Schema;
    bool Postgres = false;

private:
    static int& ConnectionCounter() {
        static int Counter = 0;
        return Counter;
    }
    static std::string EnvOr(const char* Name, const char* Default) {
        const char* Value = std::getenv(Name);
        return Value && *Value ? Value : Default;
    }
    static void Replace(std::string& Text, const std::string& From, const std::string& To) {
        for (auto At = Text.find(From); At != std::string::npos; At = Text.find(From, At + To.size()))
            Text.replace(At, From.size(), To);
    }
};

} // namespace KelruneTest
