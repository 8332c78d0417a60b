// Receiving a history log of 2,000 records from the simulated unit in virtual time into the
// large sample (BenchMadeProject.h), as the viewer's Receive runs it (log_tbl emptied and refilled
// in one transaction, one row per record as it arrives), next to raw SQLite inserting the same rows
// in one transaction with one prepared statement. The virtual clock takes no real time: the figure
// is the cost of the protocol, the parsing and the row inserts. The simulated unit's own work (its
// framing, answers and the simulated line's byte events) runs in the same thread: it is timed
// alone afterwards, the unit given the same PC writes at the same virtual times with nothing of
// the program behind the line, and taken off the program's runs, so that the program's side is
// what is compared with raw SQLite. Prints three runs of each, their ratios and the machine's
// load.
//
//   bench_log_read [records]     default 2000
#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <utility>
#include <vector>

#include "BenchProject.h"
#include "BenchTiming.h"
#include "RatioReporter.h"
#include "comm/CommSequencer.h"
#include "comm/CommState.h"
#include "comm/CommUi.h"
#include "comm/clsCommDrv.h"
#include "comm/sim/SimKzUnit.h"
#include "comm/sim/SimUnit.h"
#include "comm/sim/VirtualClock.h"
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
[[gnu::noinline]] double fn_RawInserts(const std::string& path, const std::vector<typLog>& rows) {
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

// The simulated unit's own work in one read, in milliseconds: a unit like the one the read ran
// against is given the PC's writes at the same virtual times, one byte a
// character time as the line carries them, and its replies go onto a line with no one behind it.
// texts: how many good texts of the PC the replayed unit took (the read's unit must have taken as
// many, or the replay did other work).
[[gnu::noinline]] double fn_UnitAloneMs(const std::vector<VirtualLink::Write>& writes,
                                        int64_t begin, const std::vector<std::vector<uint8_t>>& log,
                                        size_t& texts) {
    VirtualClock clock;
    int64_t pcLineFree = 0;
    int64_t unitLineFree = 0;
    const auto schedule = [&clock](int64_t d, std::function<void()> t) {
        clock.After(d, std::move(t));
    };
    SimUnit line(
        [&](const std::vector<uint8_t>& bytes) {
            for (size_t i = 0; i < bytes.size(); ++i) {
                unitLineFree = std::max(unitLineFree, clock.Now()) + kCharUs19200_8E1;
                clock.After(unitLineFree - clock.Now(), [] {});
            }
        },
        schedule);
    SimKzUnit unit(line, schedule, [&clock] { return clock.Now(); });
    unit.Log = log;
    const auto start = std::chrono::steady_clock::now();
    for (const VirtualLink::Write& w : writes) {
        clock.RunFor(std::max<int64_t>(0, w.TimeUs - begin - clock.Now()));
        for (const uint8_t c : w.Bytes) {
            pcLineFree = std::max(pcLineFree, clock.Now()) + kCharUs19200_8E1;
            clock.After(pcLineFree - clock.Now(), [&line, c] { line.Receive(&c, 1); });
        }
    }
    clock.RunFor(60'000'000);
    texts = line.Received.size();
    return gfn_Seconds(std::chrono::steady_clock::now() - start) * 1e3;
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
    // The first PC write, the time and the unit's texts taken so far, at the start of each run.
    struct typRepStart {
        size_t Write;
        int64_t Time;
        size_t Texts;
    };
    std::vector<typRepStart> repStarts;
    int64_t virtualUs = 0;
    for (int rep = 0; rep < 3; ++rep) {
        const int64_t begin = clock.Now();
        repStarts.push_back({link.PcWrites.size(), begin, link.Unit().Received.size()});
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
    // The unit's own work in each run, replayed alone, and the program's side without it.
    std::vector<double> unitMs;
    std::vector<double> programSideMs;
    for (size_t rep = 0; rep < repStarts.size(); ++rep) {
        const bool last = rep + 1 == repStarts.size();
        const size_t end = last ? link.PcWrites.size() : repStarts[rep + 1].Write;
        const size_t textsEnd = last ? link.Unit().Received.size() : repStarts[rep + 1].Texts;
        const std::vector<VirtualLink::Write> writes(
            link.PcWrites.begin() + static_cast<std::ptrdiff_t>(repStarts[rep].Write),
            link.PcWrites.begin() + static_cast<std::ptrdiff_t>(end));
        size_t texts = 0;
        unitMs.push_back(fn_UnitAloneMs(writes, repStarts[rep].Time, unit.Log, texts));
        if (texts != textsEnd - repStarts[rep].Texts) {
            std::fprintf(stderr, "the unit replayed alone took %zu texts, the read's unit %zu\n",
                         texts, textsEnd - repStarts[rep].Texts);
            return 1;
        }
        programSideMs.push_back(programMs[rep] - unitMs.back());
    }
    std::vector<double> rawMs;
    for (int rep = 0; rep < 3; ++rep) {
        rawMs.push_back(fn_RawInserts(path, rows) * 1e3);
    }
    std::filesystem::remove_all(dir);
    std::printf("records                     %d\n", records);
    std::printf("line time (virtual)         %.1f s at 19200 baud\n",
                static_cast<double>(virtualUs) / 1e6);
    gsb_PrintRatios("log read, the simulated unit's own work replayed alone", "the whole read",
                    unitMs, programMs);
    gsb_PrintRatios("log read, the program and the simulated unit (as compared before)",
                    "raw SQLite, same rows", programMs, rawMs);
    gsb_PrintRatios("log read, the program's side (the unit's own work taken off)",
                    "raw SQLite, same rows", programSideMs, rawMs);
    gsb_PrintLoad("end");
    return 0;
}
