// Time to create a new, empty project file, next to the time raw SQLite needs for the same
// tables, keys, relations and relation records in one transaction.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <string>

#include "BenchFolder.h"
#include "RatioReporter.h"
#include "data/db/DbGlobals.h"
#include "data/db/clsDataBase.h"
#include "data/project/CreateDb.h"
#include "data/project/ProjectLayout.h"
#include "data/project/ProjectSchema.h"

namespace {

const std::filesystem::path kFolder = gfn_BenchFolder("teron-bench-create");

std::string fn_BenchFile(const char* name) {
    return (kFolder / name).string();
}

// The rollback journal goes too, since SQLite could take one left beside a new file of the same
// name for an interrupted transaction and play it back. A file that does not exist is no error
// here, so the first run needs no special case.
void fn_Remove(const std::string& path) {
    std::filesystem::remove(path);
    std::filesystem::remove(path + "-journal");
}

// Quotes each name and puts a comma between them, for use inside the parentheses of a key; an
// empty list gives an empty string.
std::string fn_List(const std::vector<std::string>& names) {
    std::string out;
    for (const auto& n : names) {
        out += (out.empty() ? "" : ", ") + gfn_QuoteIdent(n);
    }
    return out;
}

// The whole schema as plain statements: every table with its key and its enforced
// relations written into its definition, every relation recorded, and the file's layout.
std::string fn_RawSchema() {
    // Foreign key clauses gathered by the table that holds the key. They are collected before any
    // table is written because SQLite takes such constraints only within CREATE TABLE.
    std::map<std::string, std::string> foreign;
    std::string records;
    for (const auto& g : gfn_ProjectRelations()) {
        for (const auto& r : g.Relations) {
            // A relation over two fields gives two records, with Seq 0 and 1. OutFields is read at
            // the same index, so it must be at least as long as PriFields.
            for (size_t i = 0; i < r.PriFields.size(); ++i) {
                records += "INSERT INTO teron_relations VALUES ('" + r.Name + "', " +
                           std::to_string(i) + ", '" + r.PriTable + "', '" + r.PriFields[i] +
                           "', '" + r.OutTable + "', '" + r.OutFields[i] + "', " +
                           std::to_string(r.Attributes) + ");";
            }
            // Only relations whose Attributes equal kRelCascade exactly are enforced; the others
            // are just recorded.
            if (r.Attributes == kRelCascade) {
                foreign[r.OutTable] += ", CONSTRAINT " + gfn_QuoteIdent(r.Name) + " FOREIGN KEY (" +
                                       fn_List(r.OutFields) + ") REFERENCES " +
                                       gfn_QuoteIdent(r.PriTable) + " (" + fn_List(r.PriFields) +
                                       ") ON UPDATE CASCADE ON DELETE CASCADE";
            }
        }
    }
    std::string sql;
    // Tables may come in any order, as SQLite accepts a foreign key to a table not yet created.
    for (const auto& t : gfn_ProjectTables()) {
        sql += "CREATE TABLE " + gfn_QuoteIdent(t.Name) + " (";
        for (const auto& f : gfn_ExpandColumns(t.Columns)) {
            sql += gfn_ColumnDefinition(f.Name, f.Type, f.Size) + ", ";
        }
        // A table without enforced relations gets an empty string from the map; otherwise each
        // clause brings its own leading comma.
        sql += "CONSTRAINT " + gfn_QuoteIdent(t.IndexName) + " PRIMARY KEY (" + fn_List(t.Keys) +
               ")" + foreign[t.Name] + ");";
    }
    return sql +
           "CREATE TABLE teron_relations (Name TEXT NOT NULL, Seq INTEGER NOT NULL, PriTable "
           "TEXT NOT NULL, PriField TEXT NOT NULL, OutTable TEXT NOT NULL, OutField TEXT NOT "
           "NULL, Attributes INTEGER NOT NULL, PRIMARY KEY (Name, Seq));" +
           records + gfn_LayoutTableDeclaration() + "; INSERT INTO teron_layout VALUES (" +
           std::to_string(gfn_CurrentLayout()) + ");";
}

// Only gfn_Newm_mdb is timed. The connection is closed before the file is removed, so that each
// run starts with no file at the path.
void BM_NewProjectFile(benchmark::State& state) {
    const std::string path = fn_BenchFile("new.md2");
    for (auto _ : state) {
        state.PauseTiming();
        g_ProjectDb.CloseDB();
        fn_Remove(path);
        state.ResumeTiming();
        if (gfn_Newm_mdb(path, ";LANGID=0x0409;CP=1252;COUNTRY=0", "66") != kTrue) {
            state.SkipWithError("creation failed");
            break;
        }
    }
    g_ProjectDb.CloseDB();
    fn_Remove(path);
}

void BM_RawSqliteSameSchema(benchmark::State& state) {
    const std::string path = fn_BenchFile("raw.md2");
    const std::string sql =
        "PRAGMA locking_mode=EXCLUSIVE; PRAGMA journal_mode=DELETE; "
        "PRAGMA foreign_keys=ON; BEGIN;" +
        fn_RawSchema() + "COMMIT;";
    // Opening and closing the connection count in the time here, along with the statements.
    for (auto _ : state) {
        state.PauseTiming();
        fn_Remove(path);
        state.ResumeTiming();
        sqlite3* db = nullptr;
        sqlite3_open(path.c_str(), &db);
        char* error = nullptr;
        if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error) != SQLITE_OK) {
            // The message is handed over before it is freed; freeing a null one does nothing.
            state.SkipWithError(error != nullptr ? error : "raw schema failed");
            sqlite3_free(error);
            sqlite3_close(db);
            break;
        }
        sqlite3_close(db);
    }
    fn_Remove(path);
}

// main passes these two function names as strings, so a renamed benchmark must be renamed there
// too.
BENCHMARK(BM_NewProjectFile)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RawSqliteSameSchema)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    std::printf(
        "project: none; the timed operation creates the empty file File > New starts from\n");
    const int result = gfn_RunWithRatio(argc, argv, "new project file", "BM_NewProjectFile",
                                        "raw SQLite", "BM_RawSqliteSameSchema");
    std::filesystem::remove_all(kFolder);
    return result;
}
