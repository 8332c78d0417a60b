#pragma once
// The net-change floor of a writing benchmark (see NetChangeFloor.h): the project file is
// taken before and after one run of the program's operation, and each timed run of the floor
// replays the net change on a copy of the before-file, opened as the program opens a project
// and kept open (the change is undone, untimed, between runs). Disk flushes are off on both sides
// (PRAGMA synchronous=OFF on the program's connection too, through gsb_NoDiskFlushes), so that the
// ratio shows the program's own share of the work. After its runs the floor's file must equal the
// program's, cell by cell, or the benchmark fails.
//
// An operation that must first find what to change has a floor that also reads what it must
// (MapReadFloor.h) before it writes the net change: Run() with the tables to read on a warm
// connection, next to the program's later operation, and RunReadingFirst() on a connection opened
// afresh for each run, next to the program's first operation after opening the project.
//
// An operation that takes values over from another file (TakeAfter with a source) has a floor
// that reads them there as it writes them: the source attached to the floor's connection, each
// changed cell that holds the source's value read from it (NetChangeFloor.h), RunSourced() on a
// warm connection with the source attached, RunSourcedFirst() attaching it afresh.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "MapReadFloor.h"
#include "NetChangeFloor.h"
#include "RatioReporter.h"
#include "data/db/DbGlobals.h"
#include "data/db/StatementCache.h"
#include "data/model/ReadData.h"

// Turns disk flushes off on the program's project connection (to be called after every
// opening of the project).
inline void gsb_NoDiskFlushes() {
    sqlite3_exec(g_ProjectDb.Handle(), "PRAGMA synchronous=OFF", nullptr, nullptr, nullptr);
}

// Opens path as the program opens a project for writing (exclusive lock, foreign keys on, a
// rollback journal), with disk flushes off and, unless cold, every page read once, as the
// program's warm connection holds them (a cold connection has read the schema alone, as the
// program's connection just after opening). Ends the program when the file cannot be opened.
inline sqlite3* gfn_OpenFloorDb(const std::string& path, bool cold = false) {
    sqlite3* db = nullptr;
    const int rc =
        sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
    sqlite3_db_config(db, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
    const std::string setup = std::string(
                                  "PRAGMA locking_mode=EXCLUSIVE; PRAGMA trusted_schema=OFF;"
                                  " PRAGMA journal_mode=DELETE; PRAGMA foreign_keys=ON;"
                                  " PRAGMA synchronous=OFF;"
                                  " SELECT count(*) FROM sqlite_master;"
                                  " BEGIN EXCLUSIVE; COMMIT;") +
                              (cold ? "" : " PRAGMA quick_check;");
    if (rc != SQLITE_OK ||
        sqlite3_exec(db, setup.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK) {
        std::fprintf(stderr, "the floor cannot open %s: %s\n", path.c_str(), sqlite3_errmsg(db));
        std::exit(1);
    }
    return db;
}

class clsNetFloor {
  public:
    // The floor's files go into folder (made if missing).
    explicit clsNetFloor(const std::filesystem::path& folder)
        : m_Before((folder / "floor-before.md2").string()),
          m_After((folder / "floor-after.md2").string()),
          m_Work((folder / "floor-work.md2").string()) {
        std::filesystem::create_directories(folder);
    }
    ~clsNetFloor() {
        std::error_code ec;
        for (const auto* f : {&m_Before, &m_After, &m_Work}) {
            std::filesystem::remove(*f, ec);
        }
        // The folder goes too once the benchmark has removed its project.
        std::filesystem::remove(std::filesystem::path(m_Work).parent_path(), ec);
    }
    clsNetFloor(const clsNetFloor&) = delete;
    clsNetFloor& operator=(const clsNetFloor&) = delete;

    // The program's project file just before its operation (no transaction open).
    void TakeBefore(const std::string& project) { Copy(project, m_Before); }

    // The program's project file just after its operation: works out the net change and
    // prints it under the name of the operation. Ends the program when it cannot. With source,
    // the file whose values the operation took over (read by RunSourced and RunSourcedFirst).
    void TakeAfter(const std::string& project, const char* what, const std::string& source = "") {
        Copy(project, m_After);
        try {
            m_Change = std::make_unique<clsNetChange>(m_Before, m_After);
            m_Undo = std::make_unique<clsNetChange>(m_After, m_Before);
            if (!source.empty()) {
                m_Sourced = std::make_unique<clsNetChange>(m_Before, m_After, source);
                m_Source = source;
            }
        } catch (const std::exception& e) {
            std::fprintf(stderr, "the net change of %s cannot be worked out: %s\n", what, e.what());
            std::exit(1);
        }
        const clsNetChange& shown = m_Sourced ? *m_Sourced : *m_Change;
        std::printf("net change of %s: %s\n%s", what, shown.Summary().c_str(),
                    shown.Detail().c_str());
        std::fflush(stdout);
    }

    // Puts the tables the change touched on the program's connection back as they were
    // before the operation, so that the next run makes the same change (untimed work of the
    // program's benchmark; the program's lists are to be read again after it).
    void RestoreProgramFile() const {
        // The change undone row by row: no schema change and no pragma, so the program's
        // prepared statements stay as warm as the floor's (an ATTACH would expire them all).
        std::string error;
        if (!m_Undo->ReplayKeysInOrder(g_ProjectDb.Handle(), error)) {
            std::fprintf(stderr, "the project cannot be put back: %s\n", error.c_str());
            std::exit(1);
        }
    }

    // Opens the program's project afresh as it was before the operation, as a user meets it
    // after opening a project: a new connection with nothing prepared and nothing kept. The
    // caller reads the project's lists after it (untimed work of a first-operation run).
    void ReopenProgramFile(const std::string& project) const {
        g_ProjectDb.CloseDB();
        Copy(m_Before, project);
        if (g_ProjectDb.OpenDB(project) != kTrue) {
            std::fprintf(stderr, "the project cannot be opened again: %s\n", project.c_str());
            std::exit(1);
        }
        gsb_NoDiskFlushes();
    }

    // The benchmark of the floor: each run replays the change on a warm connection to a copy
    // of the before-file; the change undone after each run is not timed. With tables, the
    // floor of the program's later operation: each run first reads the rows of tables once
    // with statements prepared before the runs, as a warm connection keeps them.
    void Run(benchmark::State& state, const std::vector<typFloorTable>& tables = {}) const {
        RunWarm(state, tables, *m_Change, false);
    }

    // The floor of a later take over from the source (TakeAfter): each run reads the changed
    // cells that hold the source's values from the source, attached to a warm connection once
    // before the runs, as it writes the net change.
    void RunSourced(benchmark::State& state) const { RunWarm(state, {}, *m_Sourced, true); }

    // The floor of the first take over from the source after opening the project: each run
    // opens a fresh copy of the before-file (untimed), then attaches the source, prepares the
    // change's statements and makes it, reading the source's cells (timed).
    void RunSourcedFirst(benchmark::State& state) const { RunFresh(state, {}, *m_Sourced, true); }

    // The floor of the program's first operation after opening the project that must find
    // nothing first: each run opens a fresh copy of the before-file (untimed, the schema read
    // alone), then prepares the change's statements and replays it (timed), and closes the file
    // (untimed). The program's first operation prepares its statements on its just-opened
    // connection too; Run() keeps a warm connection, the floor of a later operation.
    void RunFirst(benchmark::State& state) const { RunReadingFirst(state, {}); }

    // The floor of the program's first operation after opening the project: each run opens a
    // fresh copy of the before-file (untimed), then prepares the selects, reads the rows of
    // tables once and replays the change (timed), and closes the file (untimed).
    void RunReadingFirst(benchmark::State& state, const std::vector<typFloorTable>& tables) const {
        RunFresh(state, tables, *m_Change, false);
    }

    // After the program's benchmark: its last run left the file the floor replays to, or
    // the runs did other work than the one the floor measures.
    void CheckProgramRun(benchmark::State& state, const std::string& project) const {
        Copy(project, m_Work);
        if (const std::string diff = gfn_FileDifferences(m_Work, m_After); !diff.empty()) {
            Fail(state, "the program's last run left another file than its first: " + diff);
        }
    }

  private:
    void RunWarm(benchmark::State& state, const std::vector<typFloorTable>& tables,
                 const clsNetChange& change, bool attach) const {
        Copy(m_Before, m_Work);
        sqlite3* db = gfn_OpenFloorDb(m_Work);
        std::string error;
        bool ok = !attach || Attach(db, error);
        {
            clsMapRowsRead reads(db, tables);
            for (auto _ : state) {
                ok = ok && (tables.empty() || reads.Read()) && change.Replay(db, error);
                state.PauseTiming();
                ok = ok && m_Undo->Replay(db, error);
                state.ResumeTiming();
                if (!ok) {
                    break;
                }
            }
        }
        ok = ok && change.Replay(db, error);
        sqlite3_close(db);
        Check(state, ok, error);
    }

    void RunFresh(benchmark::State& state, const std::vector<typFloorTable>& tables,
                  const clsNetChange& change, bool attach) const {
        std::string error;
        bool ok = true;
        for (auto _ : state) {
            state.PauseTiming();
            Copy(m_Before, m_Work);
            sqlite3* db = gfn_OpenFloorDb(m_Work, true);
            state.ResumeTiming();
            ok = ReadAndReplay(db, tables, change, attach, error);
            state.PauseTiming();
            sqlite3_close(db);
            state.ResumeTiming();
            if (!ok) {
                break;
            }
        }
        Check(state, ok, error);
    }

    // The source attached as "src", its schema read.
    bool Attach(sqlite3* db, std::string& error) const {
        const std::string sql = "ATTACH " + netfloor::Literal(m_Source) +
                                " AS src; SELECT count(*) FROM src.sqlite_master";
        if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK) {
            return true;
        }
        error = "the source cannot be attached: " + std::string(sqlite3_errmsg(db));
        return false;
    }

    // The timed work of a floor on a fresh connection, apart so that callgrind can count it alone
    // (--toggle-collect='clsNetFloor::ReadAndReplay*').
    [[gnu::noinline]] bool ReadAndReplay(sqlite3* db, const std::vector<typFloorTable>& tables,
                                         const clsNetChange& change, bool attach,
                                         std::string& error) const {
        if (attach && !Attach(db, error)) {
            return false;
        }
        clsMapRowsRead reads(db, tables);
        return reads.Read() && change.Replay(db, error);
    }
    static void Copy(const std::string& from, const std::string& to) {
        std::filesystem::copy_file(from, to, std::filesystem::copy_options::overwrite_existing);
    }
    // A floor's runs ended: the replay succeeded and the floor's file equals the program's.
    void Check(benchmark::State& state, bool ok, const std::string& error) const {
        if (!ok) {
            Fail(state, "the floor's replay failed: " + error);
        } else if (const std::string diff = gfn_FileDifferences(m_Work, m_After); !diff.empty()) {
            Fail(state, "the floor's file differs from the program's: " + diff);
        }
    }
    static void Fail(benchmark::State& state, const std::string& why) {
        std::fprintf(stderr, "FLOOR FAILED: %s\n", why.c_str());
        g_BenchFailed = true;
        state.SkipWithError(why.c_str());
    }

    std::string m_Before;
    std::string m_After;
    std::string m_Work;
    std::unique_ptr<clsNetChange> m_Change;
    std::unique_ptr<clsNetChange> m_Undo;
    std::unique_ptr<clsNetChange> m_Sourced;  // the change read from m_Source where it can be
    std::string m_Source;
};

// The benchmark of an operation's first run after opening the project, as a user meets it:
// each run opens a fresh copy of the project as it was before the operation, reads its lists
// and runs prepare (loading the dialog, untimed), then times operation. Either giving false
// ends the benchmark with an error; the result of the runs must be the floor's.
inline void gsb_RunFirstAfterOpening(benchmark::State& state, const clsNetFloor& floor,
                                     const std::string& path, const std::function<bool()>& prepare,
                                     const std::function<bool()>& operation) {
    for (auto _ : state) {
        state.PauseTiming();
        floor.ReopenProgramFile(path);
        const bool ready = gfn_ReadData() == 0 && prepare();
        state.ResumeTiming();
        if (!ready || !operation()) {
            state.SkipWithError("the operation failed after opening the project");
            break;
        }
    }
    floor.CheckProgramRun(state, path);
}

// The ratios gfn_RunFirstAgainstFirstFloor() prints, for a program that prints others too.
inline void gsb_PrintFirstAgainstFirstFloor(RatioReporter& reporter, const std::string& what,
                                            const std::string& first, const std::string& uncached,
                                            const std::string& later) {
    const std::string firstText = what + ", first operation after opening the project";
    const std::string laterText = what + ", later operation (after a first on the same connection)";
    reporter.PrintRatio(firstText.c_str(), first,
                        "first-operation floor (fresh connection, prepares what it runs)",
                        "BM_NetChangeFloorFirst");
    reporter.PrintRatio(laterText.c_str(), later, "net floor (warm connection)",
                        "BM_NetChangeFloor");
    reporter.PrintRatio(firstText.c_str(), first, "net floor (warm connection, compared before)",
                        "BM_NetChangeFloor");
    reporter.PrintRatio((firstText + " without the statement cache").c_str(), uncached,
                        "the same with the cache (the cache's gain)", first);
}

// Runs body (a benchmark's runs) with the statement cache off: every statement the program
// runs is prepared for that run and finalized after, as before the cache.
inline void gsb_WithoutStatementCache(const std::function<void()>& body) {
    gsb_SetStatementCacheOff(true);
    body();
    gsb_SetStatementCacheOff(false);
}

// Runs the benchmarks of a writing operation and prints the ratios of its first operation after
// opening the project (first) to the first-operation floor (BM_NetChangeFloorFirst, a fresh
// connection that prepares what it runs), of a later one on the same connection (later) to the
// warm floor (BM_NetChangeFloor), of the first to the warm floor as compared before, and the
// statement cache's gain on the first operation (uncached: the same runs with the cache off).
inline int gfn_RunFirstAgainstFirstFloor(int argc, char** argv, const std::string& what,
                                         const std::string& first, const std::string& uncached,
                                         const std::string& later) {
    gsb_BenchInitialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    gsb_PrintFirstAgainstFirstFloor(reporter, what, first, uncached, later);
    return gfn_BenchFinish();
}

// Runs the benchmarks of an operation that must first find what to change and prints, after
// what its floor reads, the ratios of its first operation after opening the project (first) and
// of a later one (later) to the floors that read and write (firstFloor on a fresh connection,
// laterFloor on a warm one), then to the write-only floor of before (writeOnly), so that the
// figures can be compared; with uncached (the first operation's runs with the statement cache
// off), also the cache's gain.
inline int gfn_RunFirstAndLaterReading(int argc, char** argv, const std::string& what,
                                       const std::vector<typFloorTable>& tables,
                                       const std::string& first, const std::string& later,
                                       const std::string& firstFloor, const std::string& laterFloor,
                                       const std::string& writeOnly,
                                       const std::string& uncached = "") {
    gsb_BenchInitialize(&argc, argv);
    std::printf(
        "floor: reads the live rows of the map tables once, then writes the net change\n"
        "floor reads, one select per table (every row tested once, the live rows stepped): %s\n",
        gfn_FloorTablesText(tables).c_str());
    std::fflush(stdout);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const std::string firstText = what + ", first operation after opening the project";
    const std::string laterText = what + ", later operation (after a first on the same connection)";
    reporter.PrintRatio(firstText.c_str(), first, "read-and-write floor (fresh connection)",
                        firstFloor);
    reporter.PrintRatio(laterText.c_str(), later, "read-and-write floor (warm connection)",
                        laterFloor);
    reporter.PrintRatio(firstText.c_str(), first, "write-only floor (old)", writeOnly);
    reporter.PrintRatio(laterText.c_str(), later, "write-only floor (old)", writeOnly);
    if (!uncached.empty()) {
        reporter.PrintRatio((firstText + " without the statement cache").c_str(), uncached,
                            "the same with the cache (the cache's gain)", first);
    }
    return gfn_BenchFinish();
}

// Runs the benchmarks of an operation that changes only rows it finds by their keys' values
// (the floor replays the net change without reading) and prints the ratios of its first
// operation after opening the project to the floor on a fresh connection (freshFloor: a copy
// opened afresh for each run, RunReadingFirst without tables), and of its later operation and
// its first one to the floor on a warm connection (warmFloor: Run).
inline int gfn_RunFirstAndLaterNet(int argc, char** argv, const std::string& what,
                                   const std::string& first, const std::string& later,
                                   const std::string& freshFloor, const std::string& warmFloor) {
    gsb_BenchInitialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const std::string firstText = what + ", first operation after opening the project";
    reporter.PrintRatio(firstText.c_str(), first, "net floor (fresh connection)", freshFloor);
    reporter.PrintRatio((what + ", later operation (after a first on the same connection)").c_str(),
                        later, "net floor (warm connection)", warmFloor);
    reporter.PrintRatio(firstText.c_str(), first, "net floor (warm connection)", warmFloor);
    return gfn_BenchFinish();
}
