// Receiving a history log of 2,000 records from the simulated unit in virtual time into the
// large sample (BenchMadeProject.h), as the viewer's Receive runs it (log_tbl emptied and refilled
// in one transaction, one row per record as it arrives), next to raw SQLite inserting the same rows
// in one transaction with one prepared statement. The virtual clock takes no real time: the figure
// is the cost of the protocol, the parsing and the row inserts. Prints three runs of each, their
// ratios and the machine's load.
//
//   bench_log_read [records]     default 2000
#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "BenchProject.h"
#include "BenchTiming.h"
#include "RatioReporter.h"
#include "comm/CommSequencer.h"
#include "comm/CommState.h"
#include "comm/CommUi.h"
#include "comm/clsCommDrv.h"
#include "comm/sim/SimKzUnit.h"
#include "comm/sim/VirtualLink.h"
#include "data/records/DspCtrlInf.h"
#include "data/tables/LogTable.h"

namespace {

std::vector<uint8_t> fn_Record(int n) {
    return {0x07,
            0xEA,
            static_cast<uint8_t>(1 + n % 12),
            static_cast<uint8_t>(1 + n % 28),
            static_cast<uint8_t>(n % 24),
            static_cast<uint8_t>(n % 60),
            static_cast<uint8_t>(n % 60),
            static_cast<uint8_t>(0x10 * (n % 8) + n % 3),
            static_cast<uint8_t>(0x11 + n % 8),
            static_cast<uint8_t>(n),
            2,
            3,
            4,
            5,
            6,
            static_cast<uint8_t>(n >> 8)};
}

// The same rows through raw SQLite: one transaction, one prepared statement.
double fn_RawInserts(const std::string& path, const std::vector<typLog>& rows) {
    sqlite3* db = nullptr;
    sqlite3_open(path.c_str(), &db);
    const auto start = std::chrono::steady_clock::now();
    sqlite3_exec(db, "BEGIN; DELETE FROM log_tbl;", nullptr, nullptr, nullptr);
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db, "INSERT INTO log_tbl VALUES (?,?,?,?,?,?,?,?,?,?,?,?,?)", -1, &st,
                       nullptr);
    for (const typLog& r : rows) {
        sqlite3_bind_int(st, 1, r.Id);
        sqlite3_bind_text(st, 2, r.LogDate.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(st, 3, r.LogTime.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_int(st, 4, r.LogMvMode);
        sqlite3_bind_int(st, 5, r.LogCode);
        for (int i = 0; i < 8; ++i) {
            sqlite3_bind_int(st, 6 + i, r.LogData[static_cast<size_t>(i)]);
        }
        sqlite3_step(st);
        sqlite3_reset(st);
    }
    sqlite3_finalize(st);
    sqlite3_exec(db, "COMMIT;", nullptr, nullptr, nullptr);
    const double s = gfn_Seconds(std::chrono::steady_clock::now() - start);
    sqlite3_close(db);
    return s;
}

}  // namespace

int main(int argc, char** argv) {
    const int records = argc > 1 ? std::atoi(argv[1]) : 2000;
    if (records < 1) {
        std::fprintf(stderr, "usage: bench_log_read [records]\n");
        return 2;
    }
    SilentPresenter presenter;
    gsb_SetPresenter(&presenter);
    gsb_SetLanguage(kLangEng);
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("bench_log_read_" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    const std::string path =
        gfn_OpenBenchSample((dir / "log.md2").string(), demo::enmSampleSize::Large);

    VirtualClock clock;
    VirtualLink link(g_CommDrv, clock);
    SimKzUnit unit(
        link.Unit(), [&clock](int64_t d, std::function<void()> t) { clock.After(d, std::move(t)); },
        [&clock] { return clock.Now(); });
    for (int n = 0; n < records; ++n) {
        unit.Log.push_back(fn_Record(n));
    }
    link.Open({});
    g_CommState = 0;
    g_CommDrvPort.Fill({&link, &link});
    gsb_CtrlComm(kCommInit, 1);

    gsb_PrintLoad("start");
    std::vector<double> programMs;
    int64_t virtualUs = 0;
    for (int rep = 0; rep < 3; ++rep) {
        const int64_t begin = clock.Now();
        const auto start = std::chrono::steady_clock::now();
        g_ProjectDb.BeginTrans();
        gfn_LogDeleteRs();
        gsb_CtrlComm(kCommGetLog, 1);
        clock.RunUntil([] { return g_CommState == 1; }, 3'600'000'000LL);
        // The read commits the transaction around it once it has stored the records.
        const bool ok = g_CommResult == 0 && !g_ProjectDb.InTransaction();
        programMs.push_back(gfn_Seconds(std::chrono::steady_clock::now() - start) * 1e3);
        virtualUs = clock.Now() - begin;
        if (!ok) {
            if (g_ProjectDb.InTransaction()) {
                g_ProjectDb.Rollback();
            }
            std::fprintf(stderr, "log read failed: end code %d\n", g_CommResult);
            return 1;
        }
    }
    std::vector<typLog> rows;
    const int32_t n = gfn_LogSelectRs(rows, "");
    link.StopAllTimers();
    g_ProjectDb.CloseDB();
    if (n != records) {
        std::fprintf(stderr, "%d rows received of %d\n", n, records);
        return 1;
    }
    std::vector<double> rawMs;
    for (int rep = 0; rep < 3; ++rep) {
        rawMs.push_back(fn_RawInserts(path, rows) * 1e3);
    }
    std::filesystem::remove_all(dir);
    std::printf("records                     %d\n", records);
    std::printf("line time (virtual)         %.1f s at 19200 baud\n",
                static_cast<double>(virtualUs) / 1e6);
    gsb_PrintRatios("log read through the unit", "raw SQLite, same rows", programMs, rawMs);
    gsb_PrintLoad("end");
    return 0;
}
