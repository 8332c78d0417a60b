// The history log viewer on 40,000 records, each against the floor of its work:
// - opening it (read log_tbl, load the texts and names, decode every record and fill the
//   grid) against raw SQLite reading the same rows plus filling a plain model with their
//   cells (one QString each, eight columns);
// - the text export of those records (decode, convert to CP932, write the file whole)
//   against one iconv conversion of the whole UTF-8 text into one buffer plus one write of
//   the bytes.
// Prints the times and their ratios (targets: opening at most 2x, export at most 1.5x).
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
#include <fstream>
#include <string>
#include <variant>
#include <vector>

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

// The cells of the rows as a plain model holds them: one QString per cell of eight columns.
size_t fn_FillPlainModel(const std::vector<std::vector<Value>>& rows, std::vector<QString>& cells) {
    constexpr size_t kCols = 8;
    cells.clear();
    cells.reserve(rows.size() * kCols);
    for (const auto& row : rows) {
        for (size_t c = 0; c < kCols && c < row.size(); ++c) {
            if (const auto* text = std::get_if<std::string>(&row[c])) {
                cells.push_back(QString::fromStdString(*text));
            } else {
                cells.push_back(QString::number(std::get<long long>(row[c])));
            }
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
    const std::string utf8 = gfn_LogExportLines(viewer.Records());
    iconv_t cd = iconv_open("CP932", "UTF-8");
    if (fn_ConvertOnce(cd, utf8) != text) {
        std::fprintf(stderr, "the reference conversion gives other bytes than the export\n");
        return 1;
    }
    const double floorExport = gfn_BestSeconds(3, [&] {
        const std::string bytes = fn_ConvertOnce(cd, utf8);
        std::ofstream file(out, std::ios::binary | std::ios::trunc);
        file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    });
    iconv_close(cd);
    viewer.Unload();
    g_ProjectDb.CloseDB();
    g_MasterDb.CloseDB();

    sqlite3* db = nullptr;
    sqlite3_open(path.c_str(), &db);
    std::vector<std::vector<Value>> rows;
    std::vector<QString> cells;
    const double floorOpen = gfn_BestSeconds(3, [&] {
        rows.clear();
        gfn_ReadRaw(db, "SELECT * FROM log_tbl ORDER BY Id,LogDate,LogTime", rows);
        fn_FillPlainModel(rows, cells);
    });
    sqlite3_close(db);
    std::filesystem::remove_all(dir);
    if (listed != records || rows.size() != static_cast<size_t>(records)) {
        std::fprintf(stderr, "listed %d, read %zu of %d\n", listed, rows.size(), records);
        return 1;
    }
    std::printf("records                                   %d\n", records);
    std::printf("open the viewer                           %.1f ms\n", open * 1e3);
    std::printf("raw SQLite reading the rows + plain model %.1f ms\n", floorOpen * 1e3);
    std::printf("ratio (target 2)                          %.2f\n", open / floorOpen);
    std::printf("export (%zu bytes)                   %.1f ms\n", text.size(), exported * 1e3);
    std::printf("one conversion + one write                %.1f ms\n", floorExport * 1e3);
    std::printf("ratio (target 1.5)                        %.2f\n", exported / floorExport);
    return 0;
}
