// The timer dialog on a full unit (ten day programs of 32 events, every event with a
// function): opening it (the nine reads and the scratch table with day program 1) next to raw
// SQLite reading the same rows, and an OK that gives every event other times next to the
// net-change floor (NetFloorBench.h: raw SQLite making only the net change in one transaction,
// on a copy of the same file; disk flushes off on both connections).
//
// The operation is timed twice: first after opening the project, as a user meets it (each run
// opens a fresh copy of the project as it was before and reads its lists, untimed), and warm,
// later on the same connection ("Warm" in the benchmark's name).
// The first is compared with the first-operation floor (a fresh connection that prepares the
// change), the later one with the warm floor; the first runs once more with the statement cache
// off, for the cache's gain (NetFloorBench.h).
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>

#include "BenchSettingProject.h"
#include "NetFloorBench.h"
#include "RatioReporter.h"
#include "data/db/DbGlobals.h"
#include "settings/timer/TimerSetModel.h"

namespace {

clsNetFloor* g_Floor = nullptr;
std::string g_Path;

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
    const std::string start = "0900";
    for (int32_t i = 0; i < model.Work().Cnt[1]; ++i) {
        typTimerEvent e = model.Work().TimerEvent[static_cast<size_t>(i)];
        e.StrTime = start;
        e.EndTime = "1000";
        model.TakeEvent(i, e);
    }
}

void BM_TimerOpenWarm(benchmark::State& state) {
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

// Each run starts from the project as it was before the first OK.
void BM_TimerOkAllWarm(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        g_Floor->RestoreProgramFile();
        clsTimerSetModel model;
        EditAll(model);
        state.ResumeTiming();
        if (model.Save() != 0) {
            state.SkipWithError("the save failed");
            break;
        }
    }
    g_Floor->CheckProgramRun(state, g_Path);
}

// The first OK after opening the project, as a user meets it (NetFloorBench.h).
void BM_TimerOkAllFirstAfterOpening(benchmark::State& state) {
    std::optional<clsTimerSetModel> model;
    gsb_RunFirstAfterOpening(
        state, *g_Floor, g_Path,
        [&] {
            EditAll(model.emplace());
            return true;
        },
        [&] { return model->Save() == 0; });
}

// The same with the statement cache off (its gain on the first operation).
void BM_TimerOkAllFirstUncached(benchmark::State& state) {
    gsb_WithoutStatementCache([&] { BM_TimerOkAllFirstAfterOpening(state); });
}

void BM_NetChangeFloor(benchmark::State& state) {
    g_Floor->Run(state);
}

// The floor of the first operation: the net change on a fresh connection that prepares it.
void BM_NetChangeFloorFirst(benchmark::State& state) {
    g_Floor->RunFirst(state);
}

BENCHMARK(BM_TimerOpenWarm)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RawSqliteOpen)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TimerOkAllWarm)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NetChangeFloor)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NetChangeFloorFirst)->Unit(benchmark::kMillisecond);

// Last: it leaves the project opened afresh.
BENCHMARK(BM_TimerOkAllFirstAfterOpening)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TimerOkAllFirstUncached)->Unit(benchmark::kMillisecond);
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
    gsb_NoDiskFlushes();
    clsNetFloor floor(std::filesystem::path(path).parent_path());
    gsb_RequireOpenableAsTimed(path, gfn_FileNewTitle(1) + " + every timer event given a function");
    floor.TakeBefore(path);
    clsTimerSetModel model;
    EditAll(model);
    if (model.Save() != 0) {
        std::fprintf(stderr, "the OK failed\n");
        return 1;
    }
    floor.TakeAfter(path, "the timer OK");
    g_Floor = &floor;
    g_Path = path;
    gsb_BenchInitialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintRatio("Timer dialog opening", "BM_TimerOpenWarm", "raw SQLite",
                        "BM_RawSqliteOpen");
    gsb_PrintFirstAgainstFirstFloor(reporter, "Timer OK writing all programs and events",
                                    "BM_TimerOkAllFirstAfterOpening", "BM_TimerOkAllFirstUncached",
                                    "BM_TimerOkAllWarm");
    const int result = gfn_BenchFinish();
    g_ProjectDb.CloseDB();
    std::filesystem::remove_all(std::filesystem::path(path).parent_path());
    return result;
}
