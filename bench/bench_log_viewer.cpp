// The history log viewer on 40,000 records in the large sample (BenchMadeProject.h), each
// against the floor of its work:
// - opening it (read log_tbl, load the texts and names, decode every record and fill the
//   grid) against raw SQLite reading the same records, making their texts as the viewer must
//   and filling a plain model with them (one QString per cell, eight columns);
// - the text export of those records (decode, convert to CP932, write the file whole)
//   against its net floor: making the same texts, their CP932 bytes the fastest plain way (an
//   all-ASCII text is a copy of itself; any other is converted in one iconv call) and one
//   write; the floor's bytes must equal the export's. One conversion of the whole text and
//   its write are shown beside it.
// Prints three runs of each with their ratios (targets: opening at most 2x, export at most
// 1.5x) and the machine's load at the start and end.
//
//   bench_log_viewer [records]     default 40000
#include <iconv.h>
#include <sqlite3.h>
#include <unistd.h>

#include <QString>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "BenchApp.h"
#include "BenchProject.h"
#include "BenchTiming.h"
#include "RatioReporter.h"
#include "data/records/DspCtrlInf.h"
#include "data/tables/LogTable.h"
#include "log/LogExport.h"
#include "log/LogLine.h"
#include "log/LogViewer.h"
#include "log/qt/frmLog.h"

namespace {

void sb_AddRecords(int records) {
    g_ProjectDb.BeginTrans();
    for (int n = 0; n < records; ++n) {
        typLog r;
        r.Id = n + 1;
        r.LogDate = "2026" + std::string(n % 12 < 9 ? "0" : "") + std::to_string(1 + n % 12) + "15";
        r.LogTime = "101010";
        r.LogMvMode = static_cast<uint8_t>(n % 8);
        r.LogCode = static_cast<uint8_t>(n % 3);
        const uint8_t codes[] = {0x11, 0x13, 0x16, 0x18, 0x22, 0x23, 0x26, 0x28, 0x29, 0x2C};
        r.LogData = {codes[n % 10], static_cast<uint8_t>(1 + n % 5), 2, 3, 4, 5, 6, 7};
        if (gfn_LogAddRs(r) != 0) {
            std::fprintf(stderr, "log rows could not be added\n");
            std::exit(1);
        }
    }
    g_ProjectDb.CommitTrans();
}

// The whole UTF-8 text in CP932 through one iconv call into one buffer of its size.
std::string fn_ConvertOnce(iconv_t cd, const std::string& utf8) {
    std::string out(utf8.size(), '\0');
    char* in = const_cast<char*>(utf8.data());
    size_t inLeft = utf8.size();
    char* dst = out.data();
    size_t dstLeft = out.size();
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
    if (iconv(cd, &in, &inLeft, &dst, &dstLeft) == static_cast<size_t>(-1)) {
        std::fprintf(stderr, "the reference conversion failed\n");
        std::exit(1);
    }
    out.resize(out.size() - dstLeft);
    return out;
}

bool fn_IsAscii(const std::string& text) {
    return std::all_of(text.begin(), text.end(),
                       [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

// The export's bytes the fastest plain way: an all-ASCII text is its own CP932 bytes (a
// copy); any other text goes through one conversion.
std::string fn_FloorBytes(iconv_t cd, const std::string& utf8) {
    return fn_IsAscii(utf8) ? utf8 : fn_ConvertOnce(cd, utf8);
}

// Three runs of run, each the best of reps, in milliseconds.
template <class F>
std::vector<double> gfn_ThreeRunsMs(int reps, F&& run) {
    std::vector<double> ms;
    for (int i = 0; i < 3; ++i) {
        ms.push_back(gfn_BestSeconds(reps, run) * 1e3);
    }
    return ms;
}

std::string fn_Text(sqlite3_stmt* st, int col) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(st, col));
    return text != nullptr ? std::string(text) : std::string();
}

// The records straight from SQLite: one prepared statement, one step per row.
void sb_ReadRecords(sqlite3* db, std::vector<typLog>& recs) {
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db, "SELECT * FROM log_tbl ORDER BY Id,LogDate,LogTime", -1, &st, nullptr);
    recs.clear();
    while (sqlite3_step(st) == SQLITE_ROW) {
        typLog& r = recs.emplace_back();
        r.Id = sqlite3_column_int(st, 0);
        r.LogDate = fn_Text(st, 1);
        r.LogTime = fn_Text(st, 2);
        r.LogMvMode = static_cast<uint8_t>(sqlite3_column_int(st, 3));
        r.LogCode = static_cast<uint8_t>(sqlite3_column_int(st, 4));
        for (int i = 0; i < 8; ++i) {
            r.LogData[static_cast<size_t>(i)] = static_cast<uint8_t>(sqlite3_column_int(st, 5 + i));
        }
    }
    sqlite3_finalize(st);
}

// The texts of every record, made as the viewer must make them, in a plain model: one
// QString per cell of eight columns.
size_t fn_FillPlainModel(const std::vector<typLog>& recs, std::vector<QString>& cells) {
    cells.clear();
    cells.reserve(recs.size() * 8);
    clsLogLineWriter writer;
    int32_t number = 0;
    for (const typLog& rec : recs) {
        for (const std::string& text : writer.Line(rec, ++number)) {
            cells.push_back(QString::fromStdString(text));
        }
    }
    return cells.size();
}

}  // namespace

int main(int argc, char** argv) {
    const int records = argc > 1 ? std::atoi(argv[1]) : 40000;
    if (records < 1) {
        std::fprintf(stderr, "usage: bench_log_viewer [records]\n");
        return 2;
    }
    gfn_BenchApp();
    SilentPresenter presenter;
    gsb_SetPresenter(&presenter);
    gsb_SetLanguage(kLangEng);
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("bench_log_viewer_" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    const std::string master = (dir / "Teron.mdb").string();
    std::filesystem::copy_file(TERON_MASTERDB_FILE, master);
    if (g_MasterDb.OpenDBReadOnly(master) != kTrue) {
        std::fprintf(stderr, "the master text database cannot be opened\n");
        return 1;
    }
    const std::string path =
        gfn_OpenBenchSample((dir / "log.md2").string(), demo::enmSampleSize::Large);
    sb_AddRecords(records);

    gsb_PrintLoad("start");
    int32_t listed = 0;
    const std::vector<double> open = gfn_ThreeRunsMs(5, [&] {
        frmLog form;
        listed = form.Model().ListedCount();
    });
    clsLogViewer viewer;
    viewer.Load();
    const std::string text = gfn_LogExportText(viewer.Records(), kLangJap);
    const std::string out = (dir / "log.txt").string();
    const std::vector<double> exported = gfn_ThreeRunsMs(
        9, [&] { gsb_WriteFileWhole(out, gfn_LogExportText(viewer.Records(), kLangJap)); });
    const std::string utf8 = gfn_LogExportLines(viewer.Records());
    iconv_t cd = iconv_open("CP932", "UTF-8");
    if (fn_FloorBytes(cd, utf8) != text) {
        std::fprintf(stderr, "FAILED: the floor's bytes differ from the export's\n");
        return 1;
    }
    // The bytes written whole into a new file (a file truncated and written again costs the
    // file system more than a new one).
    const auto write = [&](const std::string& bytes) {
        std::remove(out.c_str());
        std::FILE* file = std::fopen(out.c_str(), "wb");
        std::fwrite(bytes.data(), 1, bytes.size(), file);
        std::fclose(file);
    };
    const std::vector<double> floorExport =
        gfn_ThreeRunsMs(9, [&] { write(fn_FloorBytes(cd, gfn_LogExportLines(viewer.Records()))); });
    const double convertWrite = gfn_BestSeconds(9, [&] { write(fn_ConvertOnce(cd, utf8)); });
    const double texts = gfn_BestSeconds(9, [&] { gfn_LogExportLines(viewer.Records()); });
    iconv_close(cd);
    // The read alone, by the table engine and raw, to show how much of the opening it takes.
    std::vector<typLog> read;
    const double engineRead = gfn_BestSeconds(3, [&] { gfn_LogSelectRs(read, ""); });
    // The floor of opening reads the file itself; the viewer's text and name lists stay
    // loaded for it.
    g_ProjectDb.CloseDB();
    g_MasterDb.CloseDB();

    sqlite3* db = nullptr;
    sqlite3_open(path.c_str(), &db);
    std::vector<typLog> recs;
    std::vector<QString> cells;
    const std::vector<double> floorOpen = gfn_ThreeRunsMs(5, [&] {
        sb_ReadRecords(db, recs);
        fn_FillPlainModel(recs, cells);
    });
    const double rawRead = gfn_BestSeconds(3, [&] { sb_ReadRecords(db, recs); });
    sqlite3_close(db);
    if (recs != viewer.Records() || read != recs) {
        std::fprintf(stderr, "the reference read gives other records than the viewer\n");
        return 1;
    }
    viewer.Unload();
    std::filesystem::remove_all(dir);
    if (listed != records || recs.size() != static_cast<size_t>(records)) {
        std::fprintf(stderr, "listed %d, read %zu of %d\n", listed, recs.size(), records);
        return 1;
    }
    std::printf("records: %d; export: %zu bytes, %s\n", records, text.size(),
                fn_IsAscii(utf8) ? "all ASCII" : "not all ASCII");
    gsb_PrintRatios("opening the viewer (target 2)", "raw SQLite read + the texts + plain model",
                    open, floorOpen);
    std::printf("  reading log_tbl: table engine %.1f ms, raw SQLite %.1f ms\n", engineRead * 1e3,
                rawRead * 1e3);
    gsb_PrintRatios("export (target 1.5)", "net floor (the texts, their bytes, one write)",
                    exported, floorExport);
    std::printf(
        "  making the texts %.1f ms; one conversion of the whole text + one write %.1f ms\n",
        texts * 1e3, convertWrite * 1e3);
    gsb_PrintLoad("end");
    return 0;
}
