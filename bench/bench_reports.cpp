// Time to build every report kind (0 to 30) of the large sample (BenchMadeProject.h: seven KZ
// units, eight SF units, 78 amplifiers, made as a user makes a project) and to render each as
// PDF, next to the floor of that work: the same pages drawn straight on a PDF writer
// (StraightPdf.h), and raw SQLite only reading the source rows that kind reads. Per kind,
// building and rendering apart, and in total, with the ratios to both.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <QImage>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "BenchApp.h"
#include "BenchFolder.h"
#include "BenchMadeProject.h"
#include "BenchTiming.h"
#include "RatioReporter.h"
#include "StraightPdf.h"
#include "data/db/DbGlobals.h"
#include "data/model/TableReaders.h"
#include "data/project/CreateDb.h"
#include "data/records/DspCtrlInf.h"
#include "print/engine/QtReportPresenters.h"
#include "print/engine/ReportPresenter.h"
#include "print/labels/RmSwNameSheet.h"
#include "print/reports/ReportFrame.h"
#include "print/reports/ReportKinds.h"
#include "print/reports/SystemConfigReport.h"

namespace {

// One folder holds the sample project and the PDFs written under kFolder. main empties it before
// use, so files left by an earlier run cannot mix with this one, and deletes it at the end.
const auto kFolder = gfn_BenchFolder("teron-bench-reports");
// Passed to gfn_BestSeconds for each of the four timings of a kind, so a timed callback must give
// the same result when it is run again.
constexpr int kReps = 3;

// The statements that read what each kind reads (the name lists included).
const std::map<int16_t, std::vector<const char*>>& SourceQueries() {
    // Built once, on the first call, and walked in ascending kind number. A table that several
    // kinds read, such as music_tbl, stands under each of them and is therefore read once per kind
    // in the totals.
    static const std::map<int16_t, std::vector<const char*>> q = {
        {0, {"SELECT * FROM system_tbl", "SELECT * FROM kz_tbl", "SELECT * FROM emr_tbl"}},
        {1, {"SELECT * FROM kz_tbl ORDER BY KZId"}},
        {2, {"SELECT * FROM kzslot_tbl ORDER BY KZId,KZSlotNo", "SELECT * FROM music_tbl"}},
        {3, {"SELECT * FROM sf_tbl ORDER BY SFId"}},
        {4,
         {"SELECT * FROM sfslot_tbl ORDER BY SFId,SFSlotNo", "SELECT * FROM amp_tbl",
          "SELECT * FROM cin_tbl"}},
        {5, {"SELECT * FROM rm_tbl ORDER BY KZId,KZSlotNo,RMNo"}},
        {6, {"SELECT Name FROM cout_tbl ORDER BY KZId,SFId,SFSlotNo,TermNo"}},
        {7, {"SELECT * FROM evmsg_tbl ORDER BY EVNo"}},
        {8,
         {"SELECT * FROM pri_tbl ORDER BY Pri", "SELECT * FROM rm_tbl", "SELECT * FROM music_tbl",
          "SELECT * FROM evmsg_tbl"}},
        {9,
         {"SELECT * FROM kz_tbl", "SELECT * FROM kzslot_tbl", "SELECT * FROM rm_tbl",
          "SELECT * FROM music_tbl"}},
        {10, {"SELECT Name,InitVol FROM amp_tbl ORDER BY SFId,SFSlotNo"}},
        {11, {"SELECT * FROM amp_tbl ORDER BY SFId,SFSlotNo"}},
        {12, {"SELECT * FROM emr_tbl ORDER BY Id", "SELECT * FROM evmsg_tbl"}},
        {13, {"SELECT * FROM emrptn_tbl WHERE EmrPtnID>=1 and EmrPtnID<=50 ORDER BY EmrPtnID"}},
        {14,
         {"SELECT * FROM emrptn_tbl WHERE EmrPtnID>=51 and EmrPtnID<=100 ORDER BY EmrPtnID",
          "SELECT * FROM evmsg_tbl"}},
        {15,
         {"SELECT * FROM emrptn_tbl WHERE EmrPtnID>=101 and EmrPtnID<=150 ORDER BY EmrPtnID",
          "SELECT * FROM evmsg_tbl"}},
        {16, {"SELECT * FROM emr_tbl ORDER BY Id", "SELECT * FROM cout_tbl"}},
        {17, {"SELECT * FROM outptn_tbl ORDER BY KZId,CoutPtnID"}},
        {18, {"SELECT * FROM intptn_tbl ORDER BY KZId,IntPtnID", "SELECT * FROM music_tbl"}},
        {19, {"SELECT * FROM evptn_tbl ORDER BY KZId,EVPtnID", "SELECT * FROM evmsg_tbl"}},
        {20,
         {"SELECT * FROM baseptn_tbl ORDER BY KZId,BasePtnID",
          "SELECT * FROM basezone_tbl ORDER BY KZId,BasePtnID,KZSlotNo",
          "SELECT * FROM music_tbl"}},
        {21, {"SELECT * FROM volptn_tbl ORDER BY KZId,VolPtnID", "SELECT * FROM music_tbl"}},
        {22, {"SELECT * FROM svfact_tbl ORDER BY SvFactID", "SELECT * FROM cout_tbl"}},
        {23,
         {"SELECT * FROM rmsw_tbl ORDER BY KZId,KZSlotNo,RMNo,SWNo", "SELECT * FROM rm_tbl",
          "SELECT * FROM evmsg_tbl", "SELECT * FROM amp_tbl", "SELECT * FROM outptn_tbl",
          "SELECT * FROM intptn_tbl", "SELECT * FROM evptn_tbl", "SELECT * FROM baseptn_tbl",
          "SELECT * FROM volptn_tbl", "SELECT * FROM cout_tbl", "SELECT * FROM svfact_tbl",
          "SELECT * FROM emrptn_tbl"}},
        {24,
         {"SELECT * FROM cin_tbl ORDER BY KZId,SFId,SFSlotNo,TermNo", "SELECT * FROM evmsg_tbl",
          "SELECT * FROM amp_tbl", "SELECT * FROM outptn_tbl", "SELECT * FROM intptn_tbl",
          "SELECT * FROM evptn_tbl", "SELECT * FROM baseptn_tbl", "SELECT * FROM volptn_tbl",
          "SELECT * FROM cout_tbl", "SELECT * FROM svfact_tbl", "SELECT * FROM emrptn_tbl"}},
        {25,
         {"SELECT * FROM dayprogram_tbl ORDER BY KZId,DayProgramID",
          "SELECT * FROM timerevent_tbl ORDER BY KZId,DayProgramID,Id", "SELECT * FROM outptn_tbl",
          "SELECT * FROM intptn_tbl", "SELECT * FROM evptn_tbl", "SELECT * FROM baseptn_tbl",
          "SELECT * FROM volptn_tbl"}},
        {26, {"SELECT * FROM weekprogram_tbl ORDER BY KZId,Id", "SELECT * FROM dayprogram_tbl"}},
        {27, {"SELECT * FROM holidayprogram_tbl ORDER BY KZId,Id", "SELECT * FROM dayprogram_tbl"}},
        {28,
         {"SELECT * FROM log_tbl ORDER BY Id,LogDate,LogTime", "SELECT * FROM rm_tbl",
          "SELECT * FROM music_tbl", "SELECT * FROM amp_tbl", "SELECT * FROM cin_tbl"}},
        {29, {"SELECT * FROM kz_tbl"}},
        {30, {"SELECT * FROM rm_tbl", "SELECT * FROM rmsw_tbl ORDER BY KZId,KZSlotNo,RMNo,SWNo"}},
    };
    return q;
}

// Prepares, steps and finalizes each statement anew, so preparing is part of the measured time. A
// statement that does not prepare leaves st null: the step then returns no row, finalizing null
// does nothing, and the statement adds nothing to the sum.
void ReadRows(const std::vector<const char*>& queries) {
    size_t cells = 0;
    for (const char* q : queries) {
        sqlite3_stmt* st = nullptr;
        sqlite3_prepare_v2(g_ProjectDb.Handle(), q, -1, &st, nullptr);
        while (sqlite3_step(st) == SQLITE_ROW) {
            for (int c = 0; c < sqlite3_column_count(st); ++c) {
                // Asking for the byte length makes SQLite produce the value of every cell: a
                // number is converted to text to be measured, and a NULL counts as 0.
                cells += static_cast<size_t>(sqlite3_column_bytes(st, c));
            }
        }
        sqlite3_finalize(st);
    }
    // The sum has no other use; handing it over here keeps the compiler from dropping the reads
    // that make it.
    benchmark::DoNotOptimize(cells);
}

// Run sets the print mode, makes the report through whichever presenter is installed, and returns
// kTrue on success. Kind serves as the label, the key into SourceQueries() and a part of the file
// names.
struct typBenchKind {
    int16_t Kind;
    std::function<int16_t()> Run;
};

// Every kind with the call and print mode its caller uses: the table of kinds, then the ten
// diagram pages and the key-label sheet of every RM.
std::vector<typBenchKind> Kinds() {
    std::vector<typBenchKind> kinds;
    for (const auto& k : gfn_ReportKinds()) {
        // The callable is captured by copy because the closure is kept in the returned vector,
        // beyond the loop's reference k. Each closure sets the global g_PrintMode itself just
        // before its call, so the kinds can run in any order without inheriting the mode of the
        // one before.
        kinds.push_back({k.Kind, [run = k.Run] {
                             g_PrintMode = 2;
                             return run();
                         }});
    }
    kinds.push_back({29, [] {
                         // Static, so the ten pictures are painted on the first run only and later
                         // runs reuse them.
                         static const std::vector<QImage> pictures = [] {
                             std::vector<QImage> p;
                             for (int i = 0; i < 10; ++i) {
                                 QImage image(1600, 1000, QImage::Format_RGB32);
                                 // Each page gets its own colour within 0 to 255: page 0 is (0,
                                 // 128, 255) and page 9 is (225, 128, 30).
                                 image.fill(QColor(25 * i, 128, 255 - 25 * i));
                                 p.push_back(image);
                             }
                             return p;
                         }();
                         g_PrintMode = 3;
                         return gfn_PrintSystemConfig(pictures, 10);
                     }});
    // The RMs are read from the project on every run, so that read counts towards the build time
    // of kind 30.
    kinds.push_back({30, [] {
                         std::vector<typRm> rms;
                         gfn_ReadRM(rms, 0, 0, 0, 110);
                         std::vector<int32_t> numbers;
                         for (size_t i = 0; i < rms.size(); ++i) {
                             // numbers runs parallel to rms and counts from 1: three RMs give 1,
                             // 2, 3.
                             numbers.push_back(static_cast<int32_t>(i + 1));
                         }
                         g_PrintMode = 4;
                         return gfn_PrintRmSwName(rms, numbers, static_cast<int16_t>(rms.size()));
                     }});
    return kinds;
}

// The pictures a report's pages draw.
size_t Pictures(const std::vector<RecordingReportPresenter::Shown>& reports) {
    size_t n = 0;
    for (const auto& shown : reports) {
        for (const auto& page : shown.Pages) {
            for (const auto& it : page.Items) {
                // The comparison adds 1 or 0. The null test must stay ahead of empty(), which
                // dereferences the picture.
                n += it.Kind == RptCtlKind::Image && it.Picture != nullptr && !it.Picture->empty();
            }
        }
    }
    return n;
}

size_t Pages(const std::vector<RecordingReportPresenter::Shown>& reports) {
    size_t n = 0;
    for (const auto& shown : reports) {
        n += shown.Pages.size();
    }
    return n;
}

// PdfPath("kind", 5, 2) gives kind5-2.pdf in kFolder. The prefix keeps the rendered files apart
// from those of the floor.
std::string PdfPath(const char* what, int16_t kind, int n) {
    return (kFolder / (what + std::to_string(kind) + "-" + std::to_string(n) + ".pdf")).string();
}

// Every kind's reports, as recorded, for the floor of all kinds.
std::vector<RecordingReportPresenter::Shown>& AllShown() {
    static std::vector<RecordingReportPresenter::Shown> all;
    return all;
}

// Per kind: build (texts, rows, layout and pages), render (PDF) and its floor (the same
// pages drawn straight), and the raw read, in ms.
void PrintKindTable() {
    std::printf("%-4s %5s %4s %9s %8s %9s %9s %9s %10s\n", "kind", "pages", "pics", "build ms",
                "raw ms", "render ms", "floor ms", "rnd/floor", "all/floor");
    double build = 0, render = 0, floor = 0, raw = 0;
    size_t pages = 0;
    for (const auto& k : Kinds()) {
        RecordingReportPresenter recorder;
        const double b = gfn_BestSeconds(kReps, [&] {
            // Starting each repetition empty leaves only the last one's reports; otherwise the
            // pages would be counted, rendered and drawn several times over.
            recorder.Reports.clear();
            if (k.Run() != kTrue) {
                // A failed kind is reported and the table goes on; whatever was recorded for it
                // still enters the row and the totals.
                std::fprintf(stderr, "kind %d failed\n", k.Kind);
            }
        });
        // n is set outside the callback and keeps counting across repetitions: two reports
        // repeated three times give the files numbered 1 to 6, not two files overwritten.
        int n = 0;
        const double r = gfn_BestSeconds(kReps, [&] {
            for (const auto& shown : recorder.Reports) {
                gsb_WriteReportPdf(PdfPath("kind", k.Kind, ++n), shown.Layout, shown.Pages);
            }
        });
        StraightPdf straight;
        n = 0;
        // Draws the same recorded layouts and pages as the render step, so r and f differ only in
        // how the PDF is produced.
        const double f = gfn_BestSeconds(kReps, [&] {
            for (const auto& shown : recorder.Reports) {
                straight.Write(PdfPath("floor", k.Kind, ++n), shown.Layout, shown.Pages);
            }
        });
        // A kind without statements gets 0 ms here instead of ending the table.
        const auto it = SourceQueries().find(k.Kind);
        const double s =
            it == SourceQueries().end() ? 0 : gfn_BestSeconds(kReps, [&] { ReadRows(it->second); });
        build += b;
        render += r;
        floor += f;
        raw += s;
        pages += Pages(recorder.Reports);
        // Times are kept in seconds and scaled only for printing. With build 2 ms, render 6 ms and
        // floor 4 ms, rnd/floor is 1.50 and all/floor is 2.00.
        std::printf("%-4d %5zu %4zu %9.2f %8.3f %9.2f %9.2f %9.2f %10.2f\n", k.Kind,
                    Pages(recorder.Reports), Pictures(recorder.Reports), b * 1e3, s * 1e3, r * 1e3,
                    f * 1e3, r / f, (b + r) / f);
        for (auto& shown : recorder.Reports) {
            // Moving empties the recorded reports, so this comes after the row has counted their
            // pages and pictures.
            AllShown().push_back(std::move(shown));
        }
    }
    // The ratios in this row are taken from the summed times, so long kinds weigh more than they
    // would in a mean of the rows' ratios.
    std::printf("%-4s %5zu %4s %9.2f %8.3f %9.2f %9.2f %9.2f %10.2f\n", "all", pages, "",
                build * 1e3, raw * 1e3, render * 1e3, floor * 1e3, render / floor,
                (build + render) / floor);
}

// Times building and PDF writing together, as each Run hands its reports straight to the PDF
// presenter. The list from Kinds() is also made anew inside the timed loop.
void BM_ReportKindsToPdf(benchmark::State& state) {
    PdfReportPresenter pdf(kFolder.string());
    gsb_SetReportPresenter(&pdf);
    for (auto _ : state) {
        for (const auto& kind : Kinds()) {
            if (kind.Run() != kTrue) {
                state.SkipWithError("a report failed");
                return;
            }
        }
    }
    // Written grows over all iterations, so dividing gives the reports of one pass.
    state.counters["reports"] =
        static_cast<double>(pdf.Written.size()) / static_cast<double>(state.iterations());
    gsb_SetReportPresenter(nullptr);
}

// The floor of the benchmark above: every kind's recorded pages drawn straight.
void BM_StraightPdfFloor(benchmark::State& state) {
    StraightPdf straight;
    for (auto _ : state) {
        // Numbering restarts in each iteration, so a further pass writes to the same file names.
        int n = 0;
        for (const auto& shown : AllShown()) {
            straight.Write((kFolder / ("floor-" + std::to_string(++n) + ".pdf")).string(),
                           shown.Layout, shown.Pages);
        }
    }
}

void BM_RawSqliteSourceRows(benchmark::State& state) {
    for (auto _ : state) {
        for (const auto& q : SourceQueries()) {
            ReadRows(q.second);
        }
    }
}

// A fixed iteration count makes the library add "/iterations:1" to the benchmark's name, and the
// PrintRatio calls in main must spell it that way. The raw read has no fixed count and keeps its
// plain name.
BENCHMARK(BM_ReportKindsToPdf)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_StraightPdfFloor)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_RawSqliteSourceRows)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    gfn_BenchApp();
    std::filesystem::remove_all(kFolder);
    std::filesystem::create_directories(kFolder);
    // The master database is looked for beside the executable, not in the working directory.
    const std::string bin = std::filesystem::absolute(argv[0]).parent_path().string();
    gsb_SetLanguage(kLangEng);
    if (g_MasterDb.OpenDBReadOnly(bin + "/Teron.mdb") != kTrue) {
        std::fprintf(stderr, "the master text database beside the benchmark cannot be opened\n");
        return 1;
    }
    // Opens the sample as g_ProjectDb, which the reports and ReadRows() use, so it precedes the
    // table and the benchmarks.
    gfn_OpenBenchSample((kFolder / "large.md2").string(), demo::enmSampleSize::Large);
    // Runs ahead of the benchmarks because it records the pages BM_StraightPdfFloor draws.
    PrintKindTable();
    gsb_BenchInitialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintRatio("every report kind to PDF", "BM_ReportKindsToPdf/iterations:1",
                        "the same pages drawn straight", "BM_StraightPdfFloor/iterations:1");
    reporter.PrintRatio("every report kind to PDF", "BM_ReportKindsToPdf/iterations:1",
                        "raw SQLite reading their rows", "BM_RawSqliteSourceRows");
    const int result = gfn_BenchFinish();
    // The project file lies in kFolder, so its database is closed before the folder is deleted.
    g_ProjectDb.CloseDB();
    g_MasterDb.CloseDB();
    // The list is static and would otherwise hold the recorded pages until after main returns.
    AllShown().clear();
    std::filesystem::remove_all(kFolder);
    return result;
}
