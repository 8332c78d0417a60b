// Time of the pattern dialog: loading the working set of KZ unit 1 on the large sample
// (BenchMadeProject.h: eight SF units, 78 amplifiers and zones; 296 patterns, 160 base-zone rows
// and the lists) next to raw SQLite reading the same rows into values (PreparedReads.h), and its OK
// taking patterns out of use while control inputs, RM keys and 200 timer events of the unit refer
// to every pattern, on the small, medium and large samples and a File > New project
// (BenchEachProject.h): all 296 patterns, every second and every third pattern of each kind, and
// a few scattered ones. Each OK is timed as the first operation after opening the project, as a
// user meets it, next to the net-change floor on a copy opened afresh (NetFloorBench.h: raw
// SQLite making only the net change in one transaction, on a copy of the same file; disk flushes
// off on both connections).
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <optional>
#include <string>

#include "BenchEachProject.h"
#include "BenchSampleProject.h"
#include "PreparedReads.h"
#include "RatioReporter.h"
#include "data/tables/TimerTables.h"
#include "settings/ptn/PtnSetModel.h"
#include "ui/common/GridPopup.h"

namespace {

std::string g_LoadPath;

// The load on the large sample, whose file is opened (untimed) before the runs.
void BM_PtnSetLoadWarm(benchmark::State& state) {
    g_ProjectDb.CloseDB();
    gsb_LoadBenchProject(g_LoadPath);
    for (auto _ : state) {
        clsPtnSetModel model;
        if (model.Load(1) != 0) {
            state.SkipWithError("the load failed");
            break;
        }
        benchmark::DoNotOptimize(model.Work().Cnt[4]);
    }
}

void BM_RawSqliteRead(benchmark::State& state) {
    clsPreparedReads reads(
        g_ProjectDb.Handle(),
        {
            "SELECT * FROM outptn_tbl WHERE KZId=1 ORDER BY CoutPtnID",
            "SELECT * FROM intptn_tbl WHERE KZId=1 ORDER BY IntPtnID",
            "SELECT * FROM evptn_tbl WHERE KZId=1 ORDER BY EVPtnID",
            "SELECT * FROM baseptn_tbl WHERE KZId=1 ORDER BY BasePtnID",
            "SELECT * FROM basezone_tbl WHERE KZId=1 ORDER BY BasePtnID, KZSlotNo",
            "SELECT * FROM volptn_tbl WHERE KZId=1 ORDER BY VolPtnID",
            "SELECT * FROM music_tbl WHERE KZId=1 ORDER BY KZSlotNo",
            "SELECT * FROM evmsg_tbl WHERE KZId=1 ORDER BY EVNo",
            "SELECT * FROM zone_tbl ORDER BY SFId, SFSlotNo, SSNo",
            "SELECT * FROM cout_tbl WHERE KZId=1 ORDER BY SFId, SFSlotNo, TermNo",
            "SELECT * FROM amp_tbl ORDER BY SFId, SFSlotNo",
        });
    for (auto _ : state) {
        benchmark::DoNotOptimize(reads.Read());
    }
}

// Every pattern of unit 1 in use, and referred to by every control input, RM key and timer
// event of the unit.
void Seed() {
    gsb_RawExec("BEGIN");
    for (const char* table :
         {"outptn_tbl", "intptn_tbl", "evptn_tbl", "baseptn_tbl", "volptn_tbl"}) {
        gsb_RawExec((std::string("UPDATE ") + table + " SET Use=1, Name='P' WHERE KZId=1").c_str());
    }
    gsb_RawExec(
        "UPDATE cin_tbl SET Function=1, CoutPtnID=1+TermNo%50, IntPtnID=1+TermNo%50, "
        "EVPtnID=1+TermNo%20, BasePtnID=1+TermNo%20, VolPtnID=1+TermNo%156 WHERE KZId=1");
    gsb_RawExec(
        "UPDATE rmsw_tbl SET Function=1, CoutPtnID=1+SWNo%50, BasePtnID=1+SWNo%20, "
        "VolPtnID=1+SWNo%156 WHERE KZId=1");
    gsb_RawExec(
        "UPDATE timerevent_tbl SET Function=1, CoutPtnID=1+Id%50, IntPtnID=1+Id%50, "
        "EVPtnID=1+Id%20, BasePtnID=1+Id%20, VolPtnID=1+Id%156 WHERE KZId=1");
    gsb_RawExec("COMMIT");
}

// 200 timer events of unit 1 in place of the project's, which Seed() points at the patterns,
// added by the timer table's own add so that they hold every column as the program writes it.
void AddTimerEvents() {
    gsb_RawExec("DELETE FROM timerevent_tbl WHERE KZId=1");
    gsb_RawExec("BEGIN");
    for (int32_t day = 1; day <= 10; ++day) {
        for (int32_t id = 1; id <= 20; ++id) {
            typTimerEvent event;
            event.KZId = 1;
            event.DayProgramID = day;
            event.Id = id;
            if (gfn_TimeEventAddRs(event, "timerevent_tbl") != 0) {
                std::fprintf(stderr, "a timer event could not be added\n");
                std::exit(1);
            }
        }
    }
    gsb_RawExec("COMMIT");
}

// The dialog opened on KZ unit 1 with the patterns whose row index out(i) takes cleared.
bool LoadCleared(clsPtnSetModel& model, const std::function<bool(int32_t)>& out) {
    if (model.Load(1) != 0) {
        return false;
    }
    for (int16_t kind = 0; kind < kPtnKinds; ++kind) {
        for (int32_t i = 0; i < model.Count(kind); ++i) {
            if (!out(i)) {
                continue;
            }
            model.LoadPopupState(kind);
            g_PopupGridRow = i + 1;
            gsb_CtrlGridMenu(kGridClear);
            model.GridCommand(kind, kGridClear, i);
        }
    }
    return true;
}

// The patterns a user takes out of use, by their row in the dialog's list of each kind.
struct typChoice {
    const char* Name;
    std::function<bool(int32_t)> Out;
};

const typChoice kChoices[] = {
    {"all 296 out of use", [](int32_t) { return true; }},
    {"every second out of use", [](int32_t i) { return i % 2 == 1; }},
    {"every third out of use", [](int32_t i) { return i % 3 == 2; }},
    {"a few scattered out of use", [](int32_t i) { return i % 17 == 4; }},
};

BENCHMARK(BM_PtnSetLoadWarm)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RawSqliteRead)->Unit(benchmark::kMillisecond);
}  // namespace

int main(int argc, char** argv) {
    clsEachProjectCases cases("teron-bench-ptnset", "pattern OK");
    for (const typBenchProject& project : gfn_BenchProjects()) {
        for (const typChoice& choice : kChoices) {
            const auto out = choice.Out;
            const auto load = [out](std::optional<clsPtnSetModel>& model) {
                return LoadCleared(model.emplace(), out);
            };
            // The first OK also adds the base patterns a project lacks; the measured one does not.
            const std::string path = cases.AddDialog<clsPtnSetModel>(
                project, choice.Name,
                [&] {
                    AddTimerEvents();
                    Seed();
                    std::optional<clsPtnSetModel> first;
                    if (!load(first) || first->Save() != 0) {
                        std::fprintf(stderr, "the first OK failed\n");
                        std::exit(1);
                    }
                    Seed();
                },
                load);
            if (project.Name == "large") {
                g_LoadPath = path;
            }
        }
    }
    return cases.Run(argc, argv, [](RatioReporter& reporter) {
        reporter.PrintRatio("pattern dialog loading, large sample", "BM_PtnSetLoadWarm",
                            "raw SQLite", "BM_RawSqliteRead");
    });
}
