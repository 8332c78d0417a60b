// Time to open a project through File, Open: the file dialog's choice, the open check, closing the
// open project, opening the chosen file and reading its model; for a project of an older version
// also the confirmation, the copy and its conversion. The older project is the large sample (seven
// KZ units, eight SF units) as an older version wrote it: without the fields later versions added
// and without this program's mark; the current one is the large sample itself. The floor of both
// is a fresh connection to a copy of the chosen file that runs PRAGMA quick_check and steps every
// row of every table once, as a plain reader does: each cell read in place by the accessor of its
// column's type, nothing copied (the plain copy too, as the older project's open copies it; its
// conversion is the program's own work on top). A refused open ends the benchmark with a failure.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "BenchFolder.h"
#include "BenchMadeProject.h"
#include "PlainProjectRead.h"
#include "RatioReporter.h"
#include "data/db/DbGlobals.h"
#include "data/project/ConvertProject.h"
#include "data/records/DspCtrlInf.h"
#include "platform/MessagePresenter.h"
#include "shell/FileDialogService.h"
#include "shell/MainController.h"
#include "shell/ShellGlobals.h"

namespace {

namespace fs = std::filesystem;

const fs::path kFolder = gfn_BenchFolder("teron-bench-open");

// Answers every box with its first button (OK), silently.
class QuietPresenter : public IMessagePresenter {
  public:
    int Show(const std::string&, const std::string&, int style) override {
        return gfn_DefaultButton(style);
    }
    void Beep() override {}
};

// Chooses the file given once, then cancels: a refused file brings the dialog back, and the
// user would not choose it again.
class ChooseOlderOnce : public IFileDialog {
  public:
    typFileDialogResult ShowOpen(const typFileDialogRequest&) override {
        if (m_Chosen) {
            return {};
        }
        m_Chosen = true;
        return {false, (kFolder / m_Name).string(), m_Name};
    }
    typFileDialogResult ShowSave(const typFileDialogRequest& r) override { return ShowOpen(r); }
    // Lets the next File, Open choose name in the folder.
    void Reset(const std::string& name) {
        m_Chosen = false;
        m_Name = name;
    }

  private:
    bool m_Chosen = false;
    std::string m_Name = "site.mdb";
};

ChooseOlderOnce* g_Dialog = nullptr;

// The older project: the large sample without the fields later versions added.
void MakeOlderProject() {
    const std::string made =
        gfn_WriteBenchSample((kFolder / "made.md2").string(), demo::enmSampleSize::Large);
    fs::copy_file(made, kFolder / "current.md2");
    if (g_ProjectDb.OpenDB(made) != kTrue) {
        std::fprintf(stderr, "the sample %s cannot be opened\n", made.c_str());
        std::exit(1);
    }
    std::string sql =
        "PRAGMA application_id=0; DROP TABLE teron_layout;"
        "ALTER TABLE rmsw_tbl DROP COLUMN TimeoutPass;"
        "ALTER TABLE cin_tbl DROP COLUMN CinFaultCheck;";
    for (int n = 1; n <= 16; ++n) {
        for (const char* prefix : {"ExtFaultCin", "CinFault"}) {
            sql += std::string("ALTER TABLE svfact_tbl DROP COLUMN ") + prefix + std::to_string(n) +
                   ";";
        }
    }
    sqlite3_exec(g_ProjectDb.Handle(), sql.c_str(), nullptr, nullptr, nullptr);
    g_ProjectDb.CloseDB();
    fs::rename(made, kFolder / "site.mdb");
    if (gfn_ExamineProjectFile((kFolder / "site.mdb").string()).Kind != enmProjectFileKind::Older) {
        std::fprintf(stderr, "the open check does not take site.mdb for an older project\n");
        std::exit(1);
    }
    gsb_PrintProject(
        "large sample as an older version wrote it (site.mdb), and as it is (current.md2)");
}

void BM_OpenOlderProject(benchmark::State& state) {
    MainController main{nullptr};
    for (auto _ : state) {
        state.PauseTiming();
        g_ProjectDb.CloseDB();
        fs::remove(kFolder / "site.md2");
        g_Dialog->Reset("site.mdb");
        state.ResumeTiming();
        main.sb_CtrlOpen();
        if (g_ProjectPath != (kFolder / "site.md2").string()) {
            state.SkipWithError("File, Open refused the older project or did not convert it");
            g_BenchFailed = true;
            break;
        }
    }
}

void BM_OpenCurrentProject(benchmark::State& state) {
    MainController main{nullptr};
    for (auto _ : state) {
        state.PauseTiming();
        g_ProjectDb.CloseDB();
        g_Dialog->Reset("current.md2");
        state.ResumeTiming();
        main.sb_CtrlOpen();
        if (g_ProjectPath != (kFolder / "current.md2").string()) {
            state.SkipWithError("File, Open refused the current project");
            g_BenchFailed = true;
            break;
        }
    }
}

// The floor of opening: a fresh connection to a copy of name (the copy untimed unless copied)
// that runs the engine's quick check and reads every row of every table once.
void CheckAndReadEveryRow(benchmark::State& state, const char* name, bool copied) {
    const fs::path copy = kFolder / "plain.md2";
    size_t total = 0;
    for (auto _ : state) {
        if (copied) {
            fs::copy_file(kFolder / name, copy, fs::copy_options::overwrite_existing);
        } else {
            state.PauseTiming();
            fs::copy_file(kFolder / name, copy, fs::copy_options::overwrite_existing);
            state.ResumeTiming();
        }
        total = CheckAndRead(copy);
        if (total == 0) {
            state.SkipWithError("the quick check failed");
            g_BenchFailed = true;
        }
    }
    state.counters["rows"] = static_cast<double>(total);
}

void BM_CopyCheckAndReadEveryRow(benchmark::State& state) {
    CheckAndReadEveryRow(state, "site.mdb", true);
}

// The floor of opening the older project with its conversion: the copy, the quick check and
// every row read as above, then the program's own conversion of the copy (the fields later
// versions added, 0 in every row), which no plainer way makes the same file of.
void BM_CopyCheckReadAndConvert(benchmark::State& state) {
    const fs::path copy = kFolder / "plain.md2";
    for (auto _ : state) {
        fs::copy_file(kFolder / "site.mdb", copy, fs::copy_options::overwrite_existing);
        if (CheckAndRead(copy) == 0) {
            state.SkipWithError("the quick check failed");
            g_BenchFailed = true;
        }
        clsDataBase db;
        if (db.OpenDB(copy.string()) != kTrue || sb_ConvFileEN(db) != kTrue) {
            state.SkipWithError("the copy was not converted");
            g_BenchFailed = true;
        }
        db.CloseDB();
    }
}

void BM_CheckAndReadEveryRow(benchmark::State& state) {
    CheckAndReadEveryRow(state, "current.md2", false);
}

BENCHMARK(BM_OpenOlderProject)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CopyCheckAndReadEveryRow)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CopyCheckReadAndConvert)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenCurrentProject)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CheckAndReadEveryRow)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    fs::remove_all(kFolder);
    fs::create_directories(kFolder);
    QuietPresenter presenter;
    gsb_SetPresenter(&presenter);
    ChooseOlderOnce dialog;
    g_Dialog = &dialog;
    gsb_SetFileDialog(&dialog);
    gsb_SetLanguage(kLangEng);
    if (g_MasterDb.OpenDBReadOnly(TERON_MASTERDB_FILE) != kTrue) {
        std::fprintf(stderr, "the master text database %s cannot be opened\n", TERON_MASTERDB_FILE);
        return 1;
    }
    MakeOlderProject();
    gsb_BenchInitialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintRatio(
        "opening an older project (checked, copied, converted, read)", "BM_OpenOlderProject",
        "file copy, quick check and every row of every table read", "BM_CopyCheckAndReadEveryRow");
    reporter.PrintRatio(
        "opening an older project (checked, copied, converted, read)", "BM_OpenOlderProject",
        "file copy, quick check, every row read and the conversion", "BM_CopyCheckReadAndConvert");
    reporter.PrintRatio("opening the large sample (checked, read)", "BM_OpenCurrentProject",
                        "quick check and every row of every table read", "BM_CheckAndReadEveryRow");
    const int result = gfn_BenchFinish();
    g_ProjectDb.CloseDB();
    g_MasterDb.CloseDB();
    gsb_SetFileDialog(nullptr);
    gsb_SetPresenter(nullptr);
    fs::remove_all(kFolder);
    return result;
}
