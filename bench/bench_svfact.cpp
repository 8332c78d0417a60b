// Time of the supervision-factor editor on a full KZ unit 1 (a File > New project of eight SF
// units, then 73 amplifiers and zones and 128 control inputs added through the model; 315
// patterns): opening its working set, next to raw
// SQLite reading the same rows; then giving every pattern a control output and saving, next to
// the net-change floor (NetFloorBench.h: raw SQLite making only the net change, the rows and
// columns that differ, in one transaction on a copy of the same file; disk flushes off on both
// connections). The
// window's opening adds the captions, the list and the factor grids to the working set; its
// floor adds to the raw read the same cells filled plainly into one QTableWidget per grid of
// the window (the texts the window shows, taken from one opening), so that the ratio shows
// what the window adds over reading the rows and showing the cells.
//
// The first operation after opening the project is compared with the first-operation floor (a
// fresh connection that prepares the change), a later one with the warm floor; the first runs
// once more with the statement cache off, for the cache's gain (NetFloorBench.h).
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <QTableWidget>
#include <QWidget>

#include <cstdio>
#include <filesystem>
#include <string>
#include <tuple>
#include <vector>

#include "BenchApp.h"
#include "BenchSampleProject.h"
#include "NetFloorBench.h"
#include "RatioReporter.h"
#include "data/model/Topology.h"
#include "data/records/DiagramLists.h"
#include "data/tables/SystemUpdate.h"
#include "settings/sv/SvFactModel.h"
#include "settings/sv/frmSvFact.h"
#include "ui/common/FlexGrid.h"

namespace {

constexpr int kSfUnits = 8;

void BM_SvFactOpenWarm(benchmark::State& state) {
    for (auto _ : state) {
        clsSvFactModel model;
        if (model.Load(1) != 0) {
            state.SkipWithError("the load failed");
            break;
        }
        benchmark::DoNotOptimize(model.Work().SavPFCnt);
        state.counters["patterns"] = model.Work().SavPFCnt;
        state.counters["amps"] = model.Work().AmpCnt;
        state.counters["zones"] = model.Work().ZoneCnt;
        state.counters["inputs"] = model.Work().CinCnt;
    }
}

// The whole window: captions, the working set and the thirteen grids and the list built.
void BM_SvFactWindowOpenWarm(benchmark::State& state) {
    gfn_BenchApp();
    for (auto _ : state) {
        frmSvFact form;
        if (!form.Form_Load()) {
            state.SkipWithError("the load failed");
            break;
        }
        benchmark::DoNotOptimize(form.msgSavPF().Model().Rows());
    }
}

size_t RawRead() {
    size_t cells = gfn_RawReadCells("SELECT * FROM svfact_tbl ORDER BY SvFactID");
    cells += gfn_RawReadCells("SELECT * FROM rm_tbl WHERE KZId=1 ORDER BY KZSlotNo, RMNo");
    cells += gfn_RawReadCells("SELECT * FROM zone_tbl ORDER BY SFId, SFSlotNo, SSNo");
    cells +=
        gfn_RawReadCells("SELECT * FROM cout_tbl WHERE KZId=1 ORDER BY SFId, SFSlotNo, TermNo");
    cells += gfn_RawReadCells("SELECT * FROM amp_tbl ORDER BY SFId, SFSlotNo");
    cells += gfn_RawReadCells("SELECT * FROM cin_tbl WHERE KZId=1 ORDER BY SFId, SFSlotNo, TermNo");
    return cells;
}

void BM_RawSqliteRead(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(RawRead());
    }
}

// The cells of every grid of the window, as one opening shows them.
struct typGridCells {
    int Rows = 0;
    int Cols = 0;
    std::vector<std::tuple<int, int, QString>> Texts;
};

std::vector<typGridCells> WindowCells() {
    gfn_BenchApp();
    frmSvFact form;
    std::vector<typGridCells> grids;
    if (!form.Form_Load()) {
        return grids;
    }
    for (const FlexGrid* grid : form.findChildren<FlexGrid*>()) {
        const FlexGridModel& m = grid->Model();
        typGridCells g{m.Rows(), m.Cols(), {}};
        for (int32_t r = 0; r < m.Rows(); ++r) {
            for (int32_t c = 0; c < m.Cols(); ++c) {
                if (QString t = m.TextMatrix(r, c); !t.isEmpty()) {
                    g.Texts.emplace_back(r, c, std::move(t));
                }
            }
        }
        grids.push_back(std::move(g));
    }
    return grids;
}

void BM_RawSqliteReadAndPlainFill(benchmark::State& state) {
    const std::vector<typGridCells> grids = WindowCells();
    for (auto _ : state) {
        benchmark::DoNotOptimize(RawRead());
        QWidget window;
        for (const auto& g : grids) {
            auto* table = new QTableWidget(g.Rows, g.Cols, &window);
            for (const auto& [r, c, text] : g.Texts) {
                table->setItem(r, c, new QTableWidgetItem(text));
            }
        }
    }
    state.counters["grids"] = static_cast<double>(grids.size());
}

clsNetFloor* g_Floor = nullptr;
std::string g_Path;

// Gives every pattern control output 1 and saves; false when the save fails.
bool OkEveryPattern(clsSvFactModel& model) {
    for (int32_t i = 0; i < model.Work().SavPFCnt; ++i) {
        model.ShowPattern(i);
        model.SetCout(i, 1);
        model.MarkChanged(i);  // written even where the unit has fewer outputs
    }
    return model.Save() == 0;
}

// A later OK on the same connection, after a first, untimed one: each run starts from the
// project as it was before the first save.
void BM_SvFactOkEveryPatternWarm(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        g_Floor->RestoreProgramFile();
        clsSvFactModel model;
        model.Load(1);
        state.counters["outputs"] = model.Work().CoutCnt;
        state.ResumeTiming();
        if (!OkEveryPattern(model)) {
            state.SkipWithError("the save failed");
            break;
        }
    }
    g_Floor->CheckProgramRun(state, g_Path);
}

// The first OK after opening the project, as a user meets it: each run opens a fresh copy of
// the project, reads its lists and loads the editor (untimed).
void BM_SvFactOkFirstAfterOpening(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        g_Floor->ReopenProgramFile(g_Path);
        clsSvFactModel model;
        const bool loaded = gfn_ReadData() == 0 && model.Load(1) == 0;
        state.ResumeTiming();
        if (!loaded || !OkEveryPattern(model)) {
            state.SkipWithError("the save failed");
            break;
        }
    }
    g_Floor->CheckProgramRun(state, g_Path);
}

// The same with the statement cache off (its gain on the first operation).
void BM_SvFactOkFirstUncached(benchmark::State& state) {
    gsb_WithoutStatementCache([&] { BM_SvFactOkFirstAfterOpening(state); });
}

void BM_NetChangeFloor(benchmark::State& state) {
    g_Floor->Run(state);
}

// The floor of the first operation: the net change on a fresh connection that prepares it.
void BM_NetChangeFloorFirst(benchmark::State& state) {
    g_Floor->RunFirst(state);
}

BENCHMARK(BM_SvFactOpenWarm)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SvFactWindowOpenWarm)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RawSqliteRead)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RawSqliteReadAndPlainFill)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SvFactOkEveryPatternWarm)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NetChangeFloor)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NetChangeFloorFirst)->Unit(benchmark::kMillisecond);
// Last: it leaves the project opened afresh.
BENCHMARK(BM_SvFactOkFirstAfterOpening)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SvFactOkFirstUncached)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    const std::string path = gfn_OpenFileNewProject(
        (gfn_BenchFolder("teron-bench-svfact") / "svfact.md2").string(), kSfUnits);
    g_CurKzId = 1;
    // KZ unit 1 with 128 control inputs (its own 16 and a control-input module in slot 10 of
    // SF units 1 to 7) and 73 amplifiers of one zone in the other slots, put in through the
    // model's adds as the SF unit dialog puts them.
    bool inputs = true;
    for (int sf = 1; sf <= kSfUnits && inputs; ++sf) {
        inputs = gfn_AddAmplifiers(sf, 1, sf < kSfUnits ? 9 : 10) &&
                 (sf == kSfUnits || fnc_CtrInAdd(sf, 10, 6) == 0);
    }
    sqlite3_exec(g_ProjectDb.Handle(),
                 "UPDATE cin_tbl SET Function=28 WHERE TermNo=1; "
                 "UPDATE cin_tbl SET CinFaultCheck=1 WHERE SFId<>0 AND TermNo%2=0",
                 nullptr, nullptr, nullptr);
    if (!inputs || gfn_ReadData() != 0) {
        std::fprintf(stderr, "the control inputs could not be added\n");
        return 1;
    }
    if (fnc_SystemUpdate(g_System) != 0) {
        std::fprintf(stderr, "the patterns could not be seeded\n");
        return 1;
    }
    gsb_NoDiskFlushes();
    clsNetFloor floor(std::filesystem::path(path).parent_path());
    gsb_RequireOpenableAsTimed(
        path, gfn_FileNewTitle(kSfUnits) +
                  " + 73 amplifiers and seven control-input modules added through the model");
    floor.TakeBefore(path);
    clsSvFactModel model;
    if (model.Load(1) != 0 || !OkEveryPattern(model)) {
        std::fprintf(stderr, "the save failed\n");
        return 1;
    }
    floor.TakeAfter(path, "OK after changing every pattern");
    g_Floor = &floor;
    g_Path = path;
    gsb_BenchInitialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintRatio("supervision-factor editor opening", "BM_SvFactOpenWarm", "raw SQLite",
                        "BM_RawSqliteRead");
    reporter.PrintRatio("supervision-factor window opening", "BM_SvFactWindowOpenWarm",
                        "raw SQLite and plain tables", "BM_RawSqliteReadAndPlainFill");
    gsb_PrintFirstAgainstFirstFloor(reporter, "OK after changing every pattern",
                                    "BM_SvFactOkFirstAfterOpening", "BM_SvFactOkFirstUncached",
                                    "BM_SvFactOkEveryPatternWarm");
    const int result = gfn_BenchFinish();
    g_ProjectDb.CloseDB();
    std::filesystem::remove_all(std::filesystem::path(path).parent_path());
    return result;
}
