// Time to delete the last SF unit of a maximal project from the diagram (its modules removed
// from every selection map, the references and supervision factors kept up, all in one
// transaction), next to raw SQLite running the very statements the edit ran on its data, in
// one transaction on the same file: each statement text prepared once, the values bound, and
// every column of the rows read.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "RatioReporter.h"
#include "data/db/DbGlobals.h"
#include "data/model/KzUnitEdits.h"
#include "data/model/ReadData.h"
#include "data/model/SfEdits.h"
#include "data/project/CreateDb.h"
#include "diagram/edit/UnitEdits.h"

namespace {

const std::filesystem::path kFolder = std::filesystem::temp_directory_path() / "teron-bench-delsf";
const std::string kPristine = (kFolder / "pristine.md2").string();
const std::string kWork = (kFolder / "work.md2").string();

// Seven KZ units; eight SF units (two on KZ unit 1), each with amplifiers of two zones on
// slots 1 to 4 and an SS module of two zones on slot 5 (80 zones in all), and an output module
// on slot 6 of the last seven (the eight blocks of the output maps).
bool MakeProject() {
    std::filesystem::create_directories(kFolder);
    std::filesystem::remove(kPristine);
    if (gfn_Newm_mdb(kPristine, ";LANGID=0x0409;CP=1252;COUNTRY=0", "66") != kTrue) {
        return false;
    }
    bool ok = true;
    for (int32_t kz = 1; kz <= 7; ++kz) {
        typKz unit;
        unit.KZId = kz;
        unit.Name = "KZ-" + std::to_string(kz);
        ok = ok && fnc_KzAdd(unit) == 0;
    }
    for (int32_t sf = 1; sf <= 8; ++sf) {
        typSf unit;
        unit.SFId = sf;
        unit.KZId = sf <= 2 ? 1 : sf - 1;
        unit.Name = "SF-" + std::to_string(sf);
        ok = ok && fnc_SfAdd(unit) == 0;
        for (int32_t slot = 1; slot <= 4; ++slot) {
            typAmp amp;
            amp.SFId = sf;
            amp.SFSlotNo = slot;
            amp.Name = "Zone-";
            ok = ok && fnc_AmpAdd(amp, 2, 4) == 0;
        }
        ok = ok && fnc_SSAdd(typSS{sf, 5, "SS", 2}, 5) == 0;
        ok = ok && (sf == 1 || fnc_CtrOutAdd(sf, 6) == 0);
    }
    g_ProjectDb.CloseDB();
    return ok;
}

// Opens a fresh copy of the project and reads its topology.
bool OpenWork() {
    g_ProjectDb.CloseDB();
    std::filesystem::copy_file(kPristine, kWork, std::filesystem::copy_options::overwrite_existing);
    return g_ProjectDb.OpenDB(kWork) == kTrue && gfn_ReadData() == 0;
}

// One statement of the edit: its text with a "?" per value, and the values it ran with.
struct typTracedValue {
    enum Kind { Null, Integer, Real, Text } What = Null;
    int64_t Int = 0;
    double Num = 0;
    std::string Str;
};
struct typTraced {
    std::string Sql;
    std::vector<typTracedValue> Values;
};

std::vector<typTraced> g_Statements;

// The literal at the start of text, as the engine writes a bound value into the expanded text
// of a statement; n is set to its length.
typTracedValue fn_Literal(const char* text, std::size_t& n) {
    typTracedValue v;
    if (std::strncmp(text, "NULL", 4) == 0) {
        n = 4;
        return v;
    }
    if (text[0] == '\'') {
        v.What = typTracedValue::Text;
        std::size_t i = 1;
        for (; text[i] != '\0'; ++i) {
            if (text[i] == '\'') {
                if (text[i + 1] != '\'') {
                    break;
                }
                ++i;
            }
            v.Str += text[i];
        }
        n = i + 1;
        return v;
    }
    char* end = nullptr;
    v.Int = std::strtoll(text, &end, 10);
    v.What = typTracedValue::Integer;
    if (*end == '.' || *end == 'e' || *end == 'E') {
        v.Num = std::strtod(text, &end);
        v.What = typTracedValue::Real;
    }
    n = static_cast<std::size_t>(end - text);
    return v;
}

// The values of a statement: its expanded text read along its text, a literal at each "?"
// (quoted texts of the statement itself are passed over whole).
std::vector<typTracedValue> fn_Values(const std::string& sql, const std::string& expanded) {
    std::vector<typTracedValue> values;
    std::size_t e = 0;
    for (std::size_t i = 0; i < sql.size(); ++i) {
        if (sql[i] == '?') {
            std::size_t n = 0;
            values.push_back(fn_Literal(expanded.c_str() + e, n));
            e += n;
            continue;
        }
        if (sql[i] == '\'') {
            const std::size_t close = sql.find('\'', i + 1);
            e += close - i + 1;
            i = close;
            continue;
        }
        ++e;
    }
    return values;
}

// Every statement the edit runs on its data, with its values; its savepoints are the
// program's own and are not part of the floor.
int Trace(unsigned, void*, void* p, void* x) {
    auto* stmt = static_cast<sqlite3_stmt*>(p);
    const char* text = static_cast<const char*>(x);
    if (std::strncmp(text, "--", 2) == 0 || std::strncmp(text, "SAVEPOINT", 9) == 0 ||
        std::strncmp(text, "RELEASE", 7) == 0 || std::strncmp(text, "ROLLBACK", 8) == 0) {
        return 0;  // a trigger's program, or a savepoint
    }
    if (char* expanded = sqlite3_expanded_sql(stmt)) {
        const std::string sql = sqlite3_sql(stmt);
        g_Statements.push_back({sql, fn_Values(sql, expanded)});
        sqlite3_free(expanded);
    }
    return 0;
}

void fn_Bind(sqlite3_stmt* st, const std::vector<typTracedValue>& values) {
    for (std::size_t i = 0; i < values.size(); ++i) {
        const int at = static_cast<int>(i + 1);
        const typTracedValue& v = values[i];
        switch (v.What) {
            case typTracedValue::Null:
                sqlite3_bind_null(st, at);
                break;
            case typTracedValue::Integer:
                sqlite3_bind_int64(st, at, v.Int);
                break;
            case typTracedValue::Real:
                sqlite3_bind_double(st, at, v.Num);
                break;
            case typTracedValue::Text:
                sqlite3_bind_text(st, at, v.Str.c_str(), static_cast<int>(v.Str.size()),
                                  SQLITE_STATIC);
                break;
        }
    }
}

// Reads every column of the current row, as the program's readers do.
int64_t fn_ReadRow(sqlite3_stmt* st) {
    int64_t sum = 0;
    for (int c = 0, n = sqlite3_column_count(st); c < n; ++c) {
        switch (sqlite3_column_type(st, c)) {
            case SQLITE_INTEGER:
                sum += sqlite3_column_int64(st, c);
                break;
            case SQLITE_TEXT:
                sum += sqlite3_column_bytes(st, c) + *sqlite3_column_text(st, c);
                break;
            default:
                break;
        }
    }
    return sum;
}

// The floor: the statements of one deletion in one transaction, each text prepared once and
// run with its values bound, every column of every row read. The number that failed.
int fn_RunFloor(sqlite3* db) {
    int failed = 0;
    int64_t read = 0;
    std::map<std::string, sqlite3_stmt*> prepared;
    sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
    for (const typTraced& t : g_Statements) {
        sqlite3_stmt*& st = prepared[t.Sql];
        if (st == nullptr) {
            sqlite3_prepare_v3(db, t.Sql.c_str(), -1, SQLITE_PREPARE_PERSISTENT, &st, nullptr);
        }
        fn_Bind(st, t.Values);
        int rc;
        while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
            read += fn_ReadRow(st);
        }
        failed += rc == SQLITE_DONE ? 0 : 1;
        sqlite3_reset(st);
    }
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    for (auto& [sql, st] : prepared) {
        sqlite3_finalize(st);
    }
    benchmark::DoNotOptimize(read);
    return failed;
}

void BM_DelSfFromTheDiagram(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        if (!OpenWork()) {
            state.SkipWithError("project not opened");
            break;
        }
        state.ResumeTiming();
        gsb_DelSF(8, false);
    }
}

void BM_RawSqliteSameStatements(benchmark::State& state) {
    int failed = 0;
    for (auto _ : state) {
        state.PauseTiming();
        g_ProjectDb.CloseDB();
        std::filesystem::copy_file(kPristine, kWork,
                                   std::filesystem::copy_options::overwrite_existing);
        sqlite3* db = nullptr;
        sqlite3_open(kWork.c_str(), &db);
        // The program's connection: exclusive, relations enforced (their cascades are work).
        sqlite3_exec(db,
                     "PRAGMA locking_mode=EXCLUSIVE; PRAGMA foreign_keys=ON;"
                     " BEGIN EXCLUSIVE; COMMIT;",
                     nullptr, nullptr, nullptr);
        state.ResumeTiming();
        failed = fn_RunFloor(db);
        state.PauseTiming();
        sqlite3_close(db);
        state.ResumeTiming();
    }
    state.counters["statements"] = static_cast<double>(g_Statements.size());
    if (failed != 0) {
        state.SkipWithError("statements of the floor failed");
    }
}

BENCHMARK(BM_DelSfFromTheDiagram)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RawSqliteSameStatements)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    if (!MakeProject() || !OpenWork()) {
        std::fprintf(stderr, "project creation failed\n");
        return 1;
    }
    // The statements of one deletion, as the edit runs them.
    sqlite3_trace_v2(g_ProjectDb.Handle(), SQLITE_TRACE_STMT, Trace, nullptr);
    gsb_DelSF(8, false);
    sqlite3_trace_v2(g_ProjectDb.Handle(), 0, nullptr, nullptr);
    std::printf("statements of one SF deletion: %zu\n", g_Statements.size());
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintRatio("SF deletion", "BM_DelSfFromTheDiagram", "raw SQLite",
                        "BM_RawSqliteSameStatements");
    benchmark::Shutdown();
    g_ProjectDb.CloseDB();
    std::filesystem::remove_all(kFolder);
    return 0;
}
