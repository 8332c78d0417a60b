// The comparison of two projects and the listing of one, on the samples (BenchMadeProject.h),
// small, medium and large, each against its floor:
//
//   comparison   the large sample against a copy of it with a few hundred settings changed
//                (every supervision item's use turned over, every amplifier's initial volume
//                and EQ band 1 moved), by gfn_CompareProjectFiles (the private copies, the
//                gate on each, the read and the comparison) and by gfn_CompareRows alone on
//                both files open; floor: both files attached to one connection and
//                SELECT * FROM a.t EXCEPT SELECT * FROM b.t both ways for every table
//   listing      gfn_DumpProjectFile, and gfn_DumpRows alone on the file open; floor: every
//                row of every table read and written out as text, its cells joined
//
// The whole of either also runs the open's gate on each file's private copy: its quick check and
// a read of every row. That gate is the larger part of the whole and no part of the EXCEPT or of
// the rows written out, so the whole is also set against the sum of its floors: the floor above
// plus, for each file read, the gate's floor (PlainProjectRead.h: the file's bytes copied, a
// fresh connection on the copy that runs the engine's quick check and steps every row once, as
// bench_open_window's floor of File > Open). The gate alone (gfn_ExamineProjectFile on a copy)
// is printed beside it.
//
// Times are CPU times of the process, the best of a few runs; the ratios are to the floor.
// Every run, the program's and the floor's, opens its own connections, so each is a first read
// of the files; the files' pages are in the system's cache after the first run (warm as to the
// disk, on both sides alike). Nothing is asserted.
#include <sqlite3.h>
#include <time.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "BenchFolder.h"
#include "BenchMadeProject.h"
#include "BenchTiming.h"
#include "PlainProjectRead.h"
#include "data/compare/ProjectCompare.h"
#include "data/compare/ProjectRows.h"
#include "data/db/DbGlobals.h"
#include "data/project/ProjectFileCheck.h"
#include "data/project/ProjectSchema.h"
#include "platform/MessagePresenter.h"

namespace {

double fn_CpuSeconds() {
    timespec t = {};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// The least CPU time of reps runs of run, in milliseconds.
template <class F>
double fn_BestCpuMs(int reps, F&& run) {
    double best = 1e9;
    for (int i = 0; i < reps; ++i) {
        const double start = fn_CpuSeconds();
        run();
        best = std::min(best, (fn_CpuSeconds() - start) * 1000);
    }
    return best;
}

void fn_Exec(sqlite3* db, const std::string& sql) {
    char* error = nullptr;
    if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error) != SQLITE_OK) {
        std::fprintf(stderr, "%s: %s\n", sql.c_str(), error != nullptr ? error : "");
        std::exit(1);
    }
}

sqlite3* fn_Open(const std::string& path) {
    sqlite3* db = nullptr;
    sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr);
    return db;
}

// Runs work on the rows of the files at a and b, each read through a fresh connection (one
// connection when a and b are the same file), so that every run is a first read.
template <class F>
void fn_WithFreshRows(const std::string& a, const std::string& b, F&& work) {
    sqlite3* da = nullptr;
    sqlite3* dbb = nullptr;
    sqlite3_open_v2(a.c_str(), &da, SQLITE_OPEN_READONLY, nullptr);
    if (b != a) {
        sqlite3_open_v2(b.c_str(), &dbb, SQLITE_OPEN_READONLY, nullptr);
    }
    clsProjectRows ra(da);
    clsProjectRows rb(dbb != nullptr ? dbb : da);
    work(ra, rb);
    sqlite3_close(da);
    sqlite3_close(dbb);
}

// The floor of the comparison: rows of either file not in the other, table by table.
size_t fn_ExceptFloor(const std::string& a, const std::string& b) {
    sqlite3* db = nullptr;
    sqlite3_open_v2(a.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    fn_Exec(db, "ATTACH '" + b + "' AS b");
    size_t rows = 0;
    for (const typTableDef& t : gfn_ProjectTables()) {
        for (const std::string& sql :
             {"SELECT * FROM main." + t.Name + " EXCEPT SELECT * FROM b." + t.Name,
              "SELECT * FROM b." + t.Name + " EXCEPT SELECT * FROM main." + t.Name}) {
            sqlite3_stmt* st = nullptr;
            sqlite3_prepare_v2(db, sql.c_str(), -1, &st, nullptr);
            while (sqlite3_step(st) == SQLITE_ROW) {
                ++rows;
            }
            sqlite3_finalize(st);
        }
    }
    sqlite3_close(db);
    return rows;
}

// The floor of the listing: every row of every table written out as text.
size_t fn_TextFloor(const std::string& path) {
    sqlite3* db = nullptr;
    sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    std::vector<std::string> lines;
    for (const typTableDef& t : gfn_ProjectTables()) {
        sqlite3_stmt* st = nullptr;
        sqlite3_prepare_v2(db, ("SELECT * FROM " + t.Name).c_str(), -1, &st, nullptr);
        while (sqlite3_step(st) == SQLITE_ROW) {
            std::string line = t.Name;
            for (int c = 0; c < sqlite3_column_count(st); ++c) {
                const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(st, c));
                line += " / ";
                line += sqlite3_column_name(st, c);
                line += " = ";
                line += text != nullptr ? text : "";
            }
            lines.push_back(std::move(line));
        }
        sqlite3_finalize(st);
    }
    sqlite3_close(db);
    return lines.size();
}

// The floor of the gate on the file at path: its bytes copied, the copy checked and read.
void fn_GateFloor(const std::string& path, const std::string& copy) {
    std::filesystem::copy_file(path, copy, std::filesystem::copy_options::overwrite_existing);
    if (CheckAndRead(copy) == 0) {
        std::fprintf(stderr, "the floor's quick check of %s failed\n", copy.c_str());
        std::exit(1);
    }
}

// A stand-in for the whole declaration while tables are still being declared: every column of
// every table, keys too, compared and shown as a number (a text as a text) under a caption of
// CmpPlace, at a place of one part per key. The engine's figures on it are what a declaration
// of every column costs.
std::vector<typTableView> fn_EveryColumnViews() {
    std::vector<typTableView> views;
    for (const typTableDef& t : gfn_ProjectTables()) {
        typTableView& v = views.emplace_back();
        v.Table = t.Name.c_str();
        v.Window = gfn_PlaceWord(kPlaceSystem);
        for (const std::string& k : t.Keys) {
            v.Place.push_back({gfn_PlaceWord(kPlaceKz), {k.c_str()}, 0, nullptr});
        }
        for (const typColumnDef& c : t.Columns) {
            typSettingView e;
            e.Column = c.Name.c_str();
            e.Caption = gfn_PlaceWord(kPlaceEq);
            e.Kind = c.Type == 10 ? typShowKind::Text : typShowKind::Number;
            e.Run = c.Last != 0 ? typRunShow::RunInCaption : typRunShow::NotRun;
            v.Columns.push_back(e);
        }
    }
    return views;
}

void fn_Size(const std::filesystem::path& folder, demo::enmSampleSize size) {
    const std::string name = demo::gfn_SampleSizeName(size);
    const std::string a = gfn_WriteBenchSample((folder / (name + "-a.md2")).string(), size);
    const std::string b = (folder / (name + "-b.md2")).string();
    std::filesystem::copy_file(a, b, std::filesystem::copy_options::overwrite_existing);
    sqlite3* db = fn_Open(b);
    fn_Exec(db,
            "UPDATE svfact_tbl SET Use = 1 - Use;"
            "UPDATE amp_tbl SET InitVol = CASE WHEN InitVol < 0 THEN InitVol + 1 ELSE -1 END,"
            " EQBand1 = CASE WHEN EQBand1 < 12 THEN EQBand1 + 1 ELSE 0 END");
    sqlite3_close(db);
    gsb_RequireOpenableAsTimed(b, name + " sample, a copy with settings changed");

    const int reps = 5;
    size_t diffs = 0;
    size_t floorRows = 0;
    const double full =
        fn_BestCpuMs(reps, [&] { diffs = gfn_CompareProjectFiles(a, b).Diffs.size(); });
    double engine = 0;
    double every = 0;
    size_t everyDiffs = 0;
    // Each run on fresh connections, as the floor's: a first read of both files.
    engine = fn_BestCpuMs(reps, [&] {
        fn_WithFreshRows(a, b, [](clsProjectRows& ra, clsProjectRows& rb) {
            gfn_CompareRows(ra, rb, gfn_SettingViews());
        });
    });
    every = fn_BestCpuMs(reps, [&] {
        fn_WithFreshRows(a, b, [&](clsProjectRows& ra, clsProjectRows& rb) {
            everyDiffs = gfn_CompareRows(ra, rb, fn_EveryColumnViews()).size();
        });
    });
    const double floor = fn_BestCpuMs(reps, [&] { floorRows = fn_ExceptFloor(a, b); });
    const std::string copy = (folder / (name + "-copy.md2")).string();
    const double gateA = fn_BestCpuMs(reps, [&] { fn_GateFloor(a, copy); });
    const double gateB = fn_BestCpuMs(reps, [&] { fn_GateFloor(b, copy); });
    std::filesystem::copy_file(a, copy, std::filesystem::copy_options::overwrite_existing);
    const double gate = fn_BestCpuMs(reps, [&] { gfn_ExamineProjectFile(copy); });
    std::printf(
        "%-6s compare: %zu differences (%zu rows differ); whole %.2f ms (%.2f x floor, %.2f x "
        "floor and gate floors), read and compare %.2f ms (%.2f x floor); floor EXCEPT both "
        "ways %.2f ms, gate floors %.2f ms (the gate alone on one file %.2f ms)\n",
        name.c_str(), diffs, floorRows, full, full / floor, full / (floor + gateA + gateB), engine,
        engine / floor, floor, gateA + gateB, gate);

    std::printf(
        "%-6s compare, every column declared: %zu differences, read and compare %.2f ms "
        "(%.2f x floor)\n",
        name.c_str(), everyDiffs, every, every / floor);

    size_t lines = 0;
    size_t floorLines = 0;
    const double dump = fn_BestCpuMs(reps, [&] { lines = gfn_DumpProjectFile(a).Lines.size(); });
    double dumpEngine = 0;
    double dumpEvery = 0;
    size_t everyLines = 0;
    dumpEngine = fn_BestCpuMs(reps, [&] {
        fn_WithFreshRows(a, a, [](clsProjectRows& ra, clsProjectRows&) {
            gfn_DumpRows(ra, gfn_SettingViews());
        });
    });
    dumpEvery = fn_BestCpuMs(reps, [&] {
        fn_WithFreshRows(a, a, [&](clsProjectRows& ra, clsProjectRows&) {
            everyLines = gfn_DumpRows(ra, fn_EveryColumnViews()).size();
        });
    });
    const double textFloor = fn_BestCpuMs(reps, [&] { floorLines = fn_TextFloor(a); });
    std::printf(
        "%-6s listing: %zu lines; whole %.2f ms (%.2f x floor, %.2f x floor and gate floor), "
        "read and list %.2f ms (%.2f x floor); floor every row as text (%zu rows) %.2f ms, gate "
        "floor %.2f ms\n",
        name.c_str(), lines, dump, dump / textFloor, dump / (textFloor + gateA), dumpEngine,
        dumpEngine / textFloor, floorLines, textFloor, gateA);
    std::printf(
        "%-6s listing, every column declared: %zu lines, read and list %.2f ms (%.2f x "
        "floor)\n",
        name.c_str(), everyLines, dumpEvery, dumpEvery / textFloor);
    std::fflush(stdout);
}

}  // namespace

int main() {
    static SilentPresenter presenter;
    gsb_SetPresenter(&presenter);
    const auto folder = gfn_BenchFolder("teron-bench-compare");
    std::filesystem::copy_file(TERON_MASTERDB_FILE, folder / "Teron.mdb",
                               std::filesystem::copy_options::overwrite_existing);
    if (g_MasterDb.OpenDB((folder / "Teron.mdb").string()) != kTrue) {
        std::fprintf(stderr, "the master text database cannot be opened\n");
        return 1;
    }
    for (auto size :
         {demo::enmSampleSize::Small, demo::enmSampleSize::Medium, demo::enmSampleSize::Large}) {
        fn_Size(folder, size);
    }
    g_MasterDb.CloseDB();
    std::filesystem::remove_all(folder);
    return 0;
}
