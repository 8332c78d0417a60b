// Time to build every report kind of the maximal project and write each as PDF, next to raw
// SQLite only reading the source rows those reports read.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "BenchApp.h"
#include "RatioReporter.h"
#include "data/db/DbGlobals.h"
#include "data/project/CreateDb.h"
#include "data/records/DspCtrlInf.h"
#include "print/engine/QtReportPresenters.h"
#include "print/reports/ReportFrame.h"
#include "print/reports/ReportKinds.h"
#include "support/ReportProject.h"

namespace {

const auto kFolder = std::filesystem::temp_directory_path() / "teron-bench-reports";

void BM_ReportKindsToPdf(benchmark::State& state) {
    PdfReportPresenter pdf(kFolder.string());
    gsb_SetReportPresenter(&pdf);
    g_PrintMode = 2;
    for (auto _ : state) {
        for (const auto& kind : gfn_ReportKinds()) {
            if (kind.Run() != kTrue) {
                state.SkipWithError(kind.Builder);
                return;
            }
        }
    }
    state.counters["reports"] =
        static_cast<double>(pdf.Written.size()) / static_cast<double>(state.iterations());
    gsb_SetReportPresenter(nullptr);
}

void BM_RawSqliteSourceRows(benchmark::State& state) {
    static const char* queries[] = {
        "SELECT * FROM system_tbl",
        "SELECT * FROM kz_tbl ORDER BY KZId",
        "SELECT * FROM emr_tbl",
        "SELECT * FROM kzslot_tbl ORDER BY KZId,KZSlotNo",
        "SELECT * FROM music_tbl",
        "SELECT * FROM sf_tbl ORDER BY SFId",
        "SELECT * FROM sfslot_tbl ORDER BY SFId,SFSlotNo",
        "SELECT * FROM amp_tbl",
        "SELECT * FROM cin_tbl",
        "SELECT * FROM cout_tbl ORDER BY KZId,SFId,SFSlotNo,TermNo",
        "SELECT * FROM rm_tbl ORDER BY KZId,KZSlotNo,RMNo",
        "SELECT * FROM evmsg_tbl ORDER BY EVNo",
        "SELECT * FROM pri_tbl ORDER BY Pri",
        "SELECT * FROM log_tbl ORDER BY Id,LogDate,LogTime",
    };
    for (auto _ : state) {
        size_t cells = 0;
        for (const char* q : queries) {
            sqlite3_stmt* st = nullptr;
            sqlite3_prepare_v2(g_ProjectDb.Handle(), q, -1, &st, nullptr);
            while (sqlite3_step(st) == SQLITE_ROW) {
                for (int c = 0; c < sqlite3_column_count(st); ++c) {
                    cells += sqlite3_column_bytes(st, c);
                }
            }
            sqlite3_finalize(st);
        }
        benchmark::DoNotOptimize(cells);
    }
}

BENCHMARK(BM_ReportKindsToPdf)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_RawSqliteSourceRows)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    gfn_BenchApp();
    std::filesystem::remove_all(kFolder);
    std::filesystem::create_directories(kFolder);
    const std::string bin = std::filesystem::absolute(argv[0]).parent_path().string();
    gsb_SetLanguage(kLangEng);
    if (g_MasterDb.OpenDBReadOnly(bin + "/Teron.mdb") != kTrue) {
        std::fprintf(stderr, "the master text database beside the benchmark cannot be opened\n");
        return 1;
    }
    const std::string path = (kFolder / "maximal.md2").string();
    if (gfn_Newm_mdb(path, ";LANGID=0x0409;CP=1252;COUNTRY=0", "66") != kTrue) {
        std::fprintf(stderr, "project creation failed\n");
        return 1;
    }
    gsb_FillReportProject(ReportProjectSize::Maximal);
    const int rc =
        gfn_RunWithRatio(argc, argv, "every report kind to PDF", "BM_ReportKindsToPdf/iterations:3",
                         "raw SQLite reading their rows", "BM_RawSqliteSourceRows");
    g_ProjectDb.CloseDB();
    g_MasterDb.CloseDB();
    std::filesystem::remove_all(kFolder);
    return rc;
}
