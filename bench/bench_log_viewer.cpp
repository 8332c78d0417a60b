// The history log viewer on 40,000 records: opening it (read log_tbl, load the texts and
// names, decode every record and fill the grid) next to raw SQLite reading the same rows;
// and the text export of those records (decode, convert to CP932, write the file whole)
// next to one write of the same bytes. Prints the times and their ratios.
//
//   bench_log_viewer [records]     default 40000
#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "BenchApp.h"
#include "BenchProject.h"
#include "BenchTiming.h"
#include "data/records/DspCtrlInf.h"
#include "data/tables/LogTable.h"
#include "log/LogExport.h"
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
    if (g_MasterDb.OpenDB(master) != kTrue) {
        std::fprintf(stderr, "the master text database cannot be opened\n");
        return 1;
    }
    const std::string path = gfn_MakeSevenUnitProject((dir / "log.md2").string());
    sb_AddRecords(records);

    int32_t listed = 0;
    const double open = gfn_BestSeconds(3, [&] {
        frmLog form;
        listed = form.Model().ListedCount();
    });
    clsLogViewer viewer;
    viewer.Load();
    const std::string text = gfn_LogExportText(viewer.Records());
    const std::string out = (dir / "log.txt").string();
    const double exported =
        gfn_BestSeconds(3, [&] { gsb_WriteFileWhole(out, gfn_LogExportText(viewer.Records())); });
    const double oneWrite = gfn_BestSeconds(3, [&] {
        std::ofstream file(out, std::ios::binary | std::ios::trunc);
        file.write(text.data(), static_cast<std::streamsize>(text.size()));
    });
    viewer.Unload();
    g_ProjectDb.CloseDB();
    g_MasterDb.CloseDB();

    sqlite3* db = nullptr;
    sqlite3_open(path.c_str(), &db);
    std::vector<std::vector<Value>> rows;
    const double raw = gfn_BestSeconds(3, [&] {
        rows.clear();
        gfn_ReadRaw(db, "SELECT * FROM log_tbl ORDER BY Id,LogDate,LogTime", rows);
    });
    sqlite3_close(db);
    std::filesystem::remove_all(dir);
    if (listed != records || rows.size() != static_cast<size_t>(records)) {
        std::fprintf(stderr, "listed %d, read %zu of %d\n", listed, rows.size(), records);
        return 1;
    }
    std::printf("records                          %d\n", records);
    std::printf("open the viewer                  %.1f ms\n", open * 1e3);
    std::printf("raw SQLite reading the rows      %.1f ms\n", raw * 1e3);
    std::printf("ratio                            %.1f\n", open / raw);
    std::printf("export (%zu bytes)           %.1f ms\n", text.size(), exported * 1e3);
    std::printf("one write of the same bytes      %.1f ms\n", oneWrite * 1e3);
    std::printf("ratio                            %.1f\n", exported / oneWrite);
    return 0;
}
