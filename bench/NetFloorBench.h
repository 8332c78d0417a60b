#pragma once
// The net-change floor of a writing benchmark (see NetChangeFloor.h): the project file is
// taken before and after one run of the program's operation, and each timed run of the floor
// replays the net change on a copy of the before-file, opened as the program opens a project
// and kept open (the change is undone, untimed, between runs). Disk flushes are off on both sides
// (PRAGMA synchronous=OFF on the program's connection too, through gsb_NoDiskFlushes), so that the
// ratio shows the program's own share of the work. After its runs the floor's file must equal the
// program's, cell by cell, or the benchmark fails.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "NetChangeFloor.h"
#include "RatioReporter.h"
#include "data/db/DbGlobals.h"

// Turns disk flushes off on the program's project connection (to be called after every
// opening of the project).
inline void gsb_NoDiskFlushes() {
    sqlite3_exec(g_ProjectDb.Handle(), "PRAGMA synchronous=OFF", nullptr, nullptr, nullptr);
}

// Opens path as the program opens a project for writing (exclusive lock, foreign keys on, a
// rollback journal), with disk flushes off and every page read once, as the program's warm
// connection holds them. Ends the program when the file cannot be opened.
inline sqlite3* gfn_OpenFloorDb(const std::string& path) {
    sqlite3* db = nullptr;
    const int rc =
        sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
    sqlite3_db_config(db, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
    if (rc != SQLITE_OK ||
        sqlite3_exec(db,
                     "PRAGMA locking_mode=EXCLUSIVE; PRAGMA trusted_schema=OFF;"
                     " PRAGMA journal_mode=DELETE; PRAGMA foreign_keys=ON;"
                     " PRAGMA synchronous=OFF; BEGIN EXCLUSIVE; COMMIT; PRAGMA quick_check;",
                     nullptr, nullptr, nullptr) != SQLITE_OK) {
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
    // prints it under the name of the operation. Ends the program when it cannot.
    void TakeAfter(const std::string& project, const char* what) {
        Copy(project, m_After);
        try {
            m_Change = std::make_unique<clsNetChange>(m_Before, m_After);
            m_Undo = std::make_unique<clsNetChange>(m_After, m_Before);
        } catch (const std::exception& e) {
            std::fprintf(stderr, "the net change of %s cannot be worked out: %s\n", what, e.what());
            std::exit(1);
        }
        std::printf("net change of %s: %s\n%s", what, m_Change->Summary().c_str(),
                    m_Change->Detail().c_str());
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
    // of the before-file; the change undone after each run is not timed.
    void Run(benchmark::State& state) const {
        Copy(m_Before, m_Work);
        sqlite3* db = gfn_OpenFloorDb(m_Work);
        std::string error;
        bool ok = true;
        for (auto _ : state) {
            ok = m_Change->Replay(db, error);
            state.PauseTiming();
            ok = ok && m_Undo->Replay(db, error);
            state.ResumeTiming();
            if (!ok) {
                break;
            }
        }
        ok = ok && m_Change->Replay(db, error);
        sqlite3_close(db);
        if (!ok) {
            Fail(state, "the floor's replay failed: " + error);
        } else if (const std::string diff = gfn_FileDifferences(m_Work, m_After); !diff.empty()) {
            Fail(state, "the floor's file differs from the program's: " + diff);
        }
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
    static void Copy(const std::string& from, const std::string& to) {
        std::filesystem::copy_file(from, to, std::filesystem::copy_options::overwrite_existing);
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
};
