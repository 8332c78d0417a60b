// The timer dialog on a full unit (ten day programs of 32 events, every event with a
// function): opening it (the nine reads and the scratch table with day program 1) next to raw
// SQLite reading the same rows, and an OK that writes all day programs and events next to raw
// SQLite updating the same rows in one transaction with prepared statements.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "BenchSettingProject.h"
#include "RatioReporter.h"
#include "data/db/DbGlobals.h"
#include "settings/timer/TimerSetModel.h"

namespace {

int g_Round = 0;

bool OpenDialog(clsTimerSetModel& model) {
    model.Load(1);
    const bool ok = model.Work().Cnt[1] == 320 && model.fn_BldTempTbl();
    model.DropTempTable();
    return ok;
}

// Reads every column of every row of a query; the number of rows.
size_t ReadAll(sqlite3* db, const char* sql) {
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db, sql, -1, &st, nullptr);
    size_t n = 0;
    std::string keep;
    while (sqlite3_step(st) == SQLITE_ROW) {
        for (int c = 0; c < sqlite3_column_count(st); ++c) {
            const unsigned char* text = sqlite3_column_text(st, c);
            keep = text != nullptr ? reinterpret_cast<const char*>(text) : "";
        }
        ++n;
    }
    sqlite3_finalize(st);
    return n;
}

size_t RawOpen() {
    sqlite3* db = g_ProjectDb.Handle();
    size_t n = 0;
    for (const char* table :
         {"dayprogram_tbl ORDER BY DayProgramID", "timerevent_tbl ORDER BY DayProgramID,Id",
          "weekprogram_tbl ORDER BY Id", "holidayprogram_tbl ORDER BY Id",
          "intptn_tbl ORDER BY IntPtnID", "evptn_tbl ORDER BY EVPtnID",
          "baseptn_tbl ORDER BY BasePtnID", "outptn_tbl ORDER BY CoutPtnID",
          "volptn_tbl ORDER BY VolPtnID"}) {
        const std::string t(table);
        const std::string name = t.substr(0, t.find(' '));
        n += ReadAll(db,
                     ("SELECT * FROM " + name + " WHERE KZId=1" + t.substr(t.find(' '))).c_str());
    }
    sqlite3_exec(db,
                 "CREATE TEMP TABLE RawTemp AS SELECT * FROM timerevent_tbl WHERE 0;"
                 "INSERT INTO RawTemp SELECT * FROM timerevent_tbl WHERE KZId=1 AND DayProgramID=1;"
                 "DROP TABLE RawTemp;",
                 nullptr, nullptr, nullptr);
    return n;
}

// Every event of the unit gets other times, so that every program and event is flagged.
void EditAll(clsTimerSetModel& model) {
    model.Load(1);
    ++g_Round;
    const std::string start = g_Round % 2 == 0 ? "0800" : "0900";
    for (int32_t i = 0; i < model.Work().Cnt[1]; ++i) {
        typTimerEvent e = model.Work().TimerEvent[static_cast<size_t>(i)];
        e.StrTime = start;
        e.EndTime = "1000";
        model.TakeEvent(i, e);
    }
}

size_t RawWriteAll() {
    sqlite3* db = g_ProjectDb.Handle();
    ++g_Round;
    const char* start = g_Round % 2 == 0 ? "0800" : "0900";
    sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
    sqlite3_stmt* day = nullptr;
    sqlite3_prepare_v2(db, "UPDATE dayprogram_tbl SET Name=?,Use=1 WHERE KZId=1 AND DayProgramID=?",
                       -1, &day, nullptr);
    sqlite3_stmt* ev = nullptr;
    sqlite3_prepare_v2(db,
                       "UPDATE timerevent_tbl SET Function=1,VolWidth=0,IntPtnID=1,EVPtnID=0,"
                       "BasePtnID=0,CoutPtnID=0,VolPtnID=0,StrTime=?,EndTime='1000' "
                       "WHERE KZId=1 AND DayProgramID=? AND Id=?",
                       -1, &ev, nullptr);
    size_t n = 0;
    for (int d = 1; d <= 10; ++d) {
        const std::string name = "DAYPROG-" + std::to_string(d);
        sqlite3_bind_text(day, 1, name.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_int(day, 2, d);
        sqlite3_step(day);
        sqlite3_reset(day);
        ++n;
        for (int id = 1; id <= 32; ++id) {
            sqlite3_bind_text(ev, 1, start, -1, SQLITE_STATIC);
            sqlite3_bind_int(ev, 2, d);
            sqlite3_bind_int(ev, 3, id);
            sqlite3_step(ev);
            sqlite3_reset(ev);
            ++n;
        }
    }
    sqlite3_finalize(day);
    sqlite3_finalize(ev);
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    return n;
}

void BM_TimerOpen(benchmark::State& state) {
    for (auto _ : state) {
        clsTimerSetModel model;
        if (!OpenDialog(model)) {
            state.SkipWithError("the dialog did not open");
            break;
        }
    }
}

void BM_RawSqliteOpen(benchmark::State& state) {
    size_t rows = 0;
    for (auto _ : state) {
        rows = RawOpen();
    }
    state.counters["rows"] = static_cast<double>(rows);
}

void BM_TimerOkAll(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        clsTimerSetModel model;
        EditAll(model);
        state.ResumeTiming();
        if (model.Save() != 0) {
            state.SkipWithError("the save failed");
            break;
        }
    }
}

void BM_RawSqliteWriteAll(benchmark::State& state) {
    gsb_TimeRawAfterReset(
        state, "rows", [] {}, RawWriteAll);
}

BENCHMARK(BM_TimerOpen)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RawSqliteOpen)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TimerOkAll)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RawSqliteWriteAll)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    const std::string path = gfn_NewSettingBenchProject("teron-bench-timer", "timer.md2");
    g_ProjectDb.UpdateDB("intptn_tbl", "Use=1, Name='Bell'", "KZId=1 AND IntPtnID=1");
    g_ProjectDb.UpdateDB("timerevent_tbl", "Function=1, IntPtnID=1, StrTime='0800', EndTime='0830'",
                         "KZId=1");
    clsTimerSetModel check;
    if (!OpenDialog(check)) {
        std::fprintf(stderr, "the project could not be prepared\n");
        return 1;
    }
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintRatio("Timer dialog opening", "BM_TimerOpen", "raw SQLite", "BM_RawSqliteOpen");
    reporter.PrintRatio("Timer OK writing all programs and events", "BM_TimerOkAll", "raw SQLite",
                        "BM_RawSqliteWriteAll");
    benchmark::Shutdown();
    g_ProjectDb.CloseDB();
    std::filesystem::remove(path);
    return 0;
}
