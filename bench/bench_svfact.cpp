// Time of the supervision-factor editor on the maximal sample project (eight SF units, 80
// amplifiers and zones, 315 patterns, 128 control inputs): opening its working set, then giving
// every pattern a control output and saving, next to raw SQLite reading the same rows and updating
// the 315 pattern rows in one transaction (every non-key column, as the save writes them). The
// window's opening adds the captions, the list and the factor grids to the working set; its
// floor adds to the raw read the same cells filled plainly into one QTableWidget per grid of
// the window (the texts the window shows, taken from one opening), so that the ratio shows
// what the window adds over reading the rows and showing the cells.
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
#include "DemoProject.h"
#include "RatioReporter.h"
#include "RawRowRewrite.h"
#include "data/model/Topology.h"
#include "data/records/DiagramLists.h"
#include "data/tables/SystemUpdate.h"
#include "settings/sv/SvFactModel.h"
#include "settings/sv/frmSvFact.h"
#include "ui/common/FlexGrid.h"

namespace {

void BM_SvFactOpen(benchmark::State& state) {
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
void BM_SvFactWindowOpen(benchmark::State& state) {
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

void BM_SvFactOkEveryPattern(benchmark::State& state) {
    int16_t entry = 1;
    for (auto _ : state) {
        state.PauseTiming();
        clsSvFactModel model;
        model.Load(1);
        entry = entry == 1 ? 2 : 1;  // another output each round, so every row changes
        state.ResumeTiming();
        for (int32_t i = 0; i < model.Work().SavPFCnt; ++i) {
            model.ShowPattern(i);
            model.SetCout(i, entry);
            model.MarkChanged(i);  // written even where the unit has fewer outputs
        }
        state.counters["outputs"] = model.Work().CoutCnt;
        if (model.Save() != 0) {
            state.SkipWithError("the save failed");
            break;
        }
    }
}

void BM_RawSqliteWrite(benchmark::State& state) {
    const clsRawRowRewrite rows("svfact_tbl", "");
    const int64_t kz = 1;
    const int64_t zero = 0;
    int64_t term = 1;
    for (auto _ : state) {
        term = term == 1 ? 2 : 1;
        sqlite3* db = g_ProjectDb.Handle();
        sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
        rows.Run({{"KZId", &kz}, {"SFId", &zero}, {"SFSlotNo", &zero}, {"TermNo", &term}});
        sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    }
}

BENCHMARK(BM_SvFactOpen)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SvFactWindowOpen)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RawSqliteRead)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RawSqliteReadAndPlainFill)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SvFactOkEveryPattern)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RawSqliteWrite)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    const std::string path = gfn_MakeSampleProject("teron-bench-svfact", 4);
    g_CurKzId = 1;
    // KZ unit 1 with 128 control inputs (its own 16 and seven SF blocks, one external-fault
    // input per block) and its own 16 control outputs.
    bool inputs = demo::AddCin(0, 0) && demo::AddCout(0, 0);
    for (int sf = 1; sf <= 7; ++sf) {
        inputs = inputs && demo::AddCin(sf, 10);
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
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintRatio("supervision-factor editor opening", "BM_SvFactOpen", "raw SQLite",
                        "BM_RawSqliteRead");
    reporter.PrintRatio("supervision-factor window opening", "BM_SvFactWindowOpen",
                        "raw SQLite and plain tables", "BM_RawSqliteReadAndPlainFill");
    reporter.PrintRatio("OK after changing every pattern", "BM_SvFactOkEveryPattern", "raw SQLite",
                        "BM_RawSqliteWrite");
    benchmark::Shutdown();
    g_ProjectDb.CloseDB();
    std::filesystem::remove(path);
    return 0;
}
