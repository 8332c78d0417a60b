// Time to open a project of an older version through File, Open: the file dialog's choice,
// the checks, the confirmation, the copy and its conversion, closing the open project, opening
// the copy and reading its model. The older project is the large sample (seven KZ units,
// eight SF units) as an older version wrote it: without the fields later versions added and
// without this program's mark. The reference is a plain file copy and raw SQLite reading the
// same rows of the copy into values. A refused open ends the benchmark with a failure.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "BenchFolder.h"
#include "BenchMadeProject.h"
#include "BenchProject.h"
#include "RatioReporter.h"
#include "data/db/DbGlobals.h"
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

// Chooses the older file once, then cancels: a refused file brings the dialog back, and the
// user would not choose it again.
class ChooseOlderOnce : public IFileDialog {
  public:
    typFileDialogResult ShowOpen(const typFileDialogRequest&) override {
        if (m_Chosen) {
            return {};
        }
        m_Chosen = true;
        return {false, (kFolder / "site.mdb").string(), "site.mdb"};
    }
    typFileDialogResult ShowSave(const typFileDialogRequest& r) override { return ShowOpen(r); }
    // Lets the next File, Open choose the file again.
    void Reset() { m_Chosen = false; }

  private:
    bool m_Chosen = false;
};

ChooseOlderOnce* g_Dialog = nullptr;

// The older project: the large sample without the fields later versions added.
void MakeOlderProject() {
    const std::string made =
        gfn_WriteBenchSample((kFolder / "made.md2").string(), demo::enmSampleSize::Large);
    if (g_ProjectDb.OpenDB(made) != kTrue) {
        std::fprintf(stderr, "the sample %s cannot be opened\n", made.c_str());
        std::exit(1);
    }
    std::string sql =
        "PRAGMA application_id=0;"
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
    gsb_PrintProject("large sample as an older version wrote it (site.mdb)");
}

void BM_OpenOlderProject(benchmark::State& state) {
    MainController main{nullptr};
    for (auto _ : state) {
        state.PauseTiming();
        g_ProjectDb.CloseDB();
        fs::remove(kFolder / "site.md2");
        g_Dialog->Reset();
        state.ResumeTiming();
        main.sb_CtrlOpen();
        if (g_ProjectPath != (kFolder / "site.md2").string()) {
            state.SkipWithError("File, Open refused the older project or did not convert it");
            g_BenchFailed = true;
            break;
        }
    }
}

void BM_CopyAndRawRead(benchmark::State& state) {
    static const char* queries[] = {
        "SELECT * FROM system_tbl WHERE Id=1", "SELECT * FROM kz_tbl ORDER BY KZId",
        "SELECT * FROM kzslot_tbl ORDER BY KZId,KZSlotNo", "SELECT * FROM sf_tbl ORDER BY SFId",
        "SELECT * FROM sfslot_tbl ORDER BY SFId,SFSlotNo"};
    std::vector<std::vector<Value>> rows[5];
    const fs::path copy = kFolder / "plain.md2";
    for (auto _ : state) {
        fs::copy_file(kFolder / "site.mdb", copy, fs::copy_options::overwrite_existing);
        sqlite3* db = nullptr;
        sqlite3_open(copy.c_str(), &db);
        size_t total = 0;
        for (int i = 0; i < 5; ++i) {
            total += gfn_ReadRaw(db, queries[i], rows[i]);
        }
        sqlite3_close(db);
        benchmark::DoNotOptimize(total);
    }
}

BENCHMARK(BM_OpenOlderProject)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CopyAndRawRead)->Unit(benchmark::kMillisecond);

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
    reporter.PrintRatio("opening an older project", "BM_OpenOlderProject",
                        "file copy and raw SQLite", "BM_CopyAndRawRead");
    const int result = gfn_BenchFinish();
    g_ProjectDb.CloseDB();
    g_MasterDb.CloseDB();
    gsb_SetFileDialog(nullptr);
    gsb_SetPresenter(nullptr);
    fs::remove_all(kFolder);
    return result;
}
