// Time of Take over in the result window of Compare with file, the medium sample open and the
// large sample compared with it (untimed, as the window lists the differences before the user
// can take any), every difference the take can take ticked: the other side's rows read from the
// copy the comparison kept, the project's rows, the plan, the windows' models writing in one
// transaction (the diagram built again after each round of structure, as the main window's is),
// the user's Yes (answered at once), the commit and the model read again. Next to
// the take's floor (NetFloorBench.h): plain SQL on a copy of the same file with the large
// sample attached, reading there the other side's value of each changed cell as it writes the
// net change, one statement per row, in one transaction. Disk flushes are off on both
// connections.
//
// The first take after opening the project is compared with the first-operation floor (a
// fresh connection that attaches the other file and prepares the change), a later one with the
// warm floor (a connection that holds both files open and has read their pages); the first
// runs once more with the statement cache off, for the cache's gain. The floors of before,
// which only wrote the net change and read nothing of the other file, are printed beside.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "BenchApp.h"
#include "BenchFolder.h"
#include "BenchMadeProject.h"
#include "NetFloorBench.h"
#include "data/compare/ProjectCompare.h"
#include "data/compare/ProjectFileRead.h"
#include "data/compare/ProjectRows.h"
#include "data/compare/SettingViews.h"
#include "data/db/DbGlobals.h"
#include "data/model/ReadData.h"
#include "data/records/DspCtrlInf.h"
#include "data/tables/TableFrame.h"
#include "diagram/DgmLists.h"
#include "diagram/view/DgmHost.h"
#include "platform/MessagePresenter.h"
#include "settings/take/TakePlan.h"
#include "settings/take/TakeRun.h"
#include "settings/take/TakeUndo.h"
#include "shell/DiagramHost.h"
#include "shell/ShellGlobals.h"
#include "shell/compare/CmpTake.h"

namespace {

// Answers the take's question Yes, as the user does; any other box ends the benchmark.
class clsYes : public IMessagePresenter {
  public:
    int Show(const std::string&, const std::string& text, int) override {
        ++Shown;
        Last = text;
        return kResultYes;
    }
    void Beep() override {}
    int Shown = 0;
    std::string Last;
};

// The large sample as the other side of the comparison, with the copy the comparison read, as
// the window's side of a file keeps it.
class clsOtherFile : public ICmpOtherSide {
  public:
    clsOtherFile(std::string path, std::unique_ptr<clsProjectFileRead> compared)
        : m_Path(std::move(path)), m_Compared(std::move(compared)) {}
    std::string RowsFile() const override { return m_Path; }
    std::string Name() const override { return "large.md2"; }
    bool CompareAgain(std::vector<typSettingDiff>&) override { return false; }
    sqlite3* ComparedCopy() const override { return m_Compared ? m_Compared->Handle() : nullptr; }

  private:
    std::string m_Path;
    std::unique_ptr<clsProjectFileRead> m_Compared;
};

clsNetFloor* g_Floor = nullptr;
std::string g_Path;
std::string g_Other;
// The copy of the large sample the last comparison read, for the next take.
std::unique_ptr<clsProjectFileRead> g_Compared;
std::vector<typSettingDiff> g_Ticked;
size_t g_Listed = 0;

// The differences listed, and those the take can take today (the ticks): those its plan takes,
// less those a window does not offer in this project (an initial volume of a source the
// project lacks), found by takes rolled back.
void fn_Tick() {
    const clsProjectFileRead other(g_Other);
    clsProjectRows otherRows(other.Handle());
    clsProjectRows mine(g_ProjectDb.Handle());
    gsb_ReadEveryTable(mine);
    // The other side first, as the result window lists them.
    const std::vector<typSettingDiff> diffs = gfn_CompareRows(otherRows, mine, gfn_SettingViews());
    g_Listed = diffs.size();
    g_Ticked = gfn_PlanTake(diffs, mine, otherRows).Taken;
    for (int round = 0; round < 8 && !g_Ticked.empty(); ++round) {
        clsTableTrans trial;
        const typTakeOutcome outcome =
            gfn_RunTake(g_Ticked, otherRows, mine, gsb_BldUnitZoneLists, enmTakeExtra::Keep);
        if (outcome.Result != 1) {
            return;
        }
        std::erase_if(g_Ticked, [&](const typSettingDiff& d) {
            return std::any_of(
                outcome.Unwritten.begin(), outcome.Unwritten.end(), [&](const typSettingDiff& u) {
                    return u.Table == d.Table && u.Key == d.Key && u.Column == d.Column;
                });
        });
    }
}

// One Take over, as the window's button runs it; true when it was written.
bool fn_TakeOver() {
    clsYes yes;
    IMessagePresenter* was = &gfn_Presenter();
    gsb_SetPresenter(&yes);
    clsCmpTake take(std::make_unique<clsOtherFile>(g_Other, std::move(g_Compared)));
    const bool written = take.Take(g_Ticked, g_Ticked, "Differences") == enmCmpTakeEnd::Written;
    gsb_SetPresenter(was);
    if (yes.Shown != 1 || !written) {
        std::fprintf(stderr, "boxes: %d, last: %s\n", yes.Shown, yes.Last.c_str());
    }
    return written && yes.Shown == 1;
}

// The project's diagram built (its unit and zone lists with it), and the large sample compared
// with it, as the result window shows the differences before a take.
bool fn_ReadListsAndCompare() {
    gfn_DiagramHost().DspControls();
    const typCompareOutcome outcome = gfn_CompareWithOpenProject(g_Other, g_Compared);
    return outcome.Failure.empty() && outcome.Refused == 0 && g_Compared != nullptr;
}

// A later take on the same connection: each run starts from the project as it was before the
// first take (untimed).
void BM_TakeOverWarm(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        g_Floor->RestoreProgramFile();
        const bool ready = gfn_ReadData() == 0 && fn_ReadListsAndCompare();
        state.ResumeTiming();
        if (!ready || !fn_TakeOver()) {
            state.SkipWithError("the take failed");
            break;
        }
    }
    g_Floor->CheckProgramRun(state, g_Path);
}

// The first take after opening the project and comparing, as a user meets it.
void BM_TakeOverFirstAfterOpening(benchmark::State& state) {
    gsb_RunFirstAfterOpening(state, *g_Floor, g_Path, fn_ReadListsAndCompare, fn_TakeOver);
}

void BM_TakeOverFirstUncached(benchmark::State& state) {
    gsb_WithoutStatementCache([&] { BM_TakeOverFirstAfterOpening(state); });
}

void BM_NetChangeFloor(benchmark::State& state) {
    g_Floor->Run(state);
}

void BM_NetChangeFloorFirst(benchmark::State& state) {
    g_Floor->RunFirst(state);
}

void BM_TakeFloorWarm(benchmark::State& state) {
    g_Floor->RunSourced(state);
}

void BM_TakeFloorFirst(benchmark::State& state) {
    g_Floor->RunSourcedFirst(state);
}

// The ratios of the take to its floors, each named, then to the write-only floors of before.
int fn_RunAndReport(int argc, char** argv) {
    gsb_BenchInitialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const std::string what = "Take over, medium sample from the large one";
    const std::string first =
        what + ", first operation after opening the project (and comparing, untimed)";
    const std::string warm = what + ", warm (a later take on the same connection)";
    reporter.PrintRatio(first.c_str(), "BM_TakeOverFirstAfterOpening",
                        "first-operation floor (fresh connection: attaches the other file, reads "
                        "its changed cells and writes them)",
                        "BM_TakeFloorFirst");
    reporter.PrintRatio(warm.c_str(), "BM_TakeOverWarm",
                        "warm floor (both files open on one connection, their pages read)",
                        "BM_TakeFloorWarm");
    reporter.PrintRatio(first.c_str(), "BM_TakeOverFirstAfterOpening",
                        "write-only floor of before (fresh connection, reads nothing)",
                        "BM_NetChangeFloorFirst");
    reporter.PrintRatio(warm.c_str(), "BM_TakeOverWarm",
                        "write-only floor of before (warm connection)", "BM_NetChangeFloor");
    reporter.PrintRatio((first + " without the statement cache").c_str(),
                        "BM_TakeOverFirstUncached", "the same with the cache (the cache's gain)",
                        "BM_TakeOverFirstAfterOpening");
    return gfn_BenchFinish();
}

BENCHMARK(BM_TakeOverWarm)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NetChangeFloor)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NetChangeFloorFirst)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TakeFloorWarm)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TakeFloorFirst)->Unit(benchmark::kMillisecond);
// Last: they leave the project opened afresh.
BENCHMARK(BM_TakeOverFirstAfterOpening)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TakeOverFirstUncached)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    gfn_BenchApp();
    // The differences are listed in the delivered texts, as the window lists them.
    gsb_SetLanguage(kLangEng);
    if (g_MasterDb.OpenDBReadOnly(TERON_MASTERDB_FILE) != kTrue) {
        std::fprintf(stderr, "the master texts cannot be read\n");
        return 1;
    }
    const std::filesystem::path folder = gfn_BenchFolder("teron-bench-take");
    g_Other = (folder / "large.md2").string();
    gfn_WriteBenchSample(g_Other, demo::enmSampleSize::Large);
    g_Path = gfn_OpenBenchSample((folder / "medium.md2").string(), demo::enmSampleSize::Medium);
    g_ProjectPath = g_Path;
    g_DbErrFlag = 1;
    gsb_NoDiskFlushes();
    gsb_BldUnitZoneLists();
    fn_Tick();
    // The model and the diagram the main window shows, as the project holds them again after
    // the trial takes (rolled back, but read during them): a take that changes the structure
    // builds the diagram again after each round, so that the windows' models find the units
    // and zones it lists.
    if (gfn_ReadData() != 0) {
        std::fprintf(stderr, "the project cannot be read again\n");
        return 1;
    }
    DgmHost host;
    gsb_SetDiagramHost(&host);
    host.DspControls();
    std::printf("differences listed: %zu, taken (what the take takes today): %zu\n", g_Listed,
                g_Ticked.size());
    if (g_Ticked.empty()) {
        std::fprintf(stderr, "nothing to take\n");
        return 1;
    }
    clsNetFloor floor(folder / "floor");
    floor.TakeBefore(g_Path);
    if (!fn_ReadListsAndCompare() || !fn_TakeOver()) {
        std::fprintf(stderr, "the first take failed\n");
        return 1;
    }
    gsb_NoDiskFlushes();
    floor.TakeAfter(g_Path, "the take over", g_Other);
    g_Floor = &floor;
    const int result = fn_RunAndReport(argc, argv);
    gsb_SetDiagramHost(nullptr);
    g_Compared.reset();
    g_ProjectDb.CloseDB();
    std::filesystem::remove_all(folder);
    return result;
}
