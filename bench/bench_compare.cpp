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
// plus, for each file read, the gate's floor (CompareFloor.h: the file's bytes copied, a fresh
// read-only connection on the copy, as the gate opens it, that runs the engine's quick check and
// steps every row once). The gate alone (gfn_ExamineProjectFile on a copy) is printed beside it.
//
//   as processes `Teron --compare a b` and `Teron --dump a`, run as a user runs them, start-up
//                counted, each against teron_compare_floor (compare_floor.cpp): a plain process
//                of SQLite that starts as the program starts (it loads the libraries the
//                program's executable loads) and runs the gate floors and the EXCEPT floor, or
//                the gate floor and the text floor with its lines written out, on the same
//                files. Their wall times (the ratio), CPU times and peak resident memory, and
//                beside them the program's start-up alone (`Teron --version`) and the floor in
//                a process of SQLite alone (teron_compare_floor_bare): the difference between
//                the two floors is the loading of the program's libraries, which any run of the
//                program's executable pays
//
// Times in the benchmark's process are its CPU times, the best of a few runs; times of processes
// are wall times from the start to the end (teron_peak_run, peak_run.cpp, runs each and reports
// its own peak memory), the best of a few runs, the peak the highest. The ratios are to the
// floor. Every run, the program's and the floor's, opens its own connections, so each is a first
// read of the files; the files' pages are in the system's cache after the first run (warm as to
// the disk, on both sides alike). Nothing is asserted.
#include <spawn.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "BenchFolder.h"
#include "BenchMadeProject.h"
#include "BenchTiming.h"
#include "CompareFloor.h"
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

// One run of a program as a process of its own, its output thrown away: the wall time from
// the start to the end, start-up counted, the CPU time and the peak resident memory.
struct typProcessRun {
    double WallMs = 0;
    double CpuMs = 0;
    double PeakMb = 0;
};

typProcessRun fn_RunProcess(const std::vector<std::string>& args, const std::string& home) {
    // Through teron_peak_run (peak_run.cpp), so that the peak memory is the program's own.
    const std::string report = home + "/peak-run.txt";
    std::vector<std::string> all = {TERON_PEAK_RUN, report};
    all.insert(all.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (const std::string& a : all) {
        argv.push_back(const_cast<char*>(a.c_str()));
    }
    argv.push_back(nullptr);
    std::vector<std::string> env = {"TERON_HOME=" + home};
    for (char** e = environ; *e != nullptr; ++e) {
        if (std::string(*e).rfind("TERON_HOME=", 0) != 0) {
            env.emplace_back(*e);
        }
    }
    std::vector<char*> envp;
    for (std::string& e : env) {
        envp.push_back(e.data());
    }
    envp.push_back(nullptr);
    pid_t pid = 0;
    int status = 0;
    if (posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), envp.data()) != 0 ||
        waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "%s cannot be run\n", args[0].c_str());
        std::exit(1);
    }
    typProcessRun run;
    long peakKb = 0;
    int exit = -1;
    FILE* in = std::fopen(report.c_str(), "r");
    const bool read = in != nullptr && std::fscanf(in, "%lf %lf %ld %d", &run.WallMs, &run.CpuMs,
                                                   &peakKb, &exit) == 4;
    if (in != nullptr) {
        std::fclose(in);
    }
    if (!read || exit < 0 || exit > 1) {
        std::fprintf(stderr, "%s ended with %d\n", args[0].c_str(), exit);
        std::exit(1);
    }
    run.PeakMb = static_cast<double>(peakKb) / 1024;
    return run;
}

// The best wall and CPU times of reps runs, and the highest peak memory of them.
typProcessRun fn_BestProcess(int reps, const std::vector<std::string>& args,
                             const std::string& home) {
    typProcessRun best{1e9, 1e9, 0};
    for (int i = 0; i < reps; ++i) {
        const typProcessRun run = fn_RunProcess(args, home);
        best.WallMs = std::min(best.WallMs, run.WallMs);
        best.CpuMs = std::min(best.CpuMs, run.CpuMs);
        best.PeakMb = std::max(best.PeakMb, run.PeakMb);
    }
    return best;
}

// `Teron --compare a b` and `Teron --dump a` as whole processes against their floors' processes
// (compare_floor.cpp), and the program's start-up alone (`Teron --version`).
void fn_Processes(const std::string& name, const std::string& a, const std::string& b,
                  const std::filesystem::path& folder) {
    const int reps = 5;
    // A program folder of its own: the benchmark holds its master text database open.
    const std::filesystem::path homeFolder = folder / "home";
    std::filesystem::create_directories(homeFolder);
    std::filesystem::copy_file(TERON_MASTERDB_FILE, homeFolder / "Teron.mdb",
                               std::filesystem::copy_options::overwrite_existing);
    const std::string home = homeFolder.string();
    const typProcessRun start = fn_BestProcess(reps, {TERON_PROGRAM, "--version"}, home);
    const struct {
        const char* What;
        std::vector<std::string> Program;
        std::vector<std::string> Floor;  // the floor's arguments after its executable
    } runs[] = {
        {"compare",
         {TERON_PROGRAM, "--compare", a, b, "--language", "en"},
         {"compare", a, b, home}},
        {"listing", {TERON_PROGRAM, "--dump", a, "--language", "en"}, {"dump", a, home}},
    };
    for (const auto& run : runs) {
        const typProcessRun program = fn_BestProcess(reps, run.Program, home);
        std::vector<std::string> floorArgs = {TERON_COMPARE_FLOOR};
        floorArgs.insert(floorArgs.end(), run.Floor.begin(), run.Floor.end());
        const typProcessRun floor = fn_BestProcess(reps, floorArgs, home);
        floorArgs[0] = TERON_COMPARE_FLOOR_BARE;
        const typProcessRun bare = fn_BestProcess(reps, floorArgs, home);
        std::printf(
            "%-6s %s as a process, start-up counted: Teron %.2f ms (CPU %.2f ms), peak memory "
            "%.1f MB; floor process %.2f ms (CPU %.2f ms), peak memory %.1f MB; %.2f x floor "
            "(CPU %.2f x); the program's start-up alone %.2f ms (CPU %.2f ms), %.1f MB; the "
            "floor in a process of SQLite alone %.2f ms, %.1f MB (%.2f x)\n",
            name.c_str(), run.What, program.WallMs, program.CpuMs, program.PeakMb, floor.WallMs,
            floor.CpuMs, floor.PeakMb, program.WallMs / floor.WallMs, program.CpuMs / floor.CpuMs,
            start.WallMs, start.CpuMs, start.PeakMb, bare.WallMs, bare.PeakMb,
            program.WallMs / bare.WallMs);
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
    const double floor = fn_BestCpuMs(reps, [&] { floorRows = ExceptFloor(a, b); });
    const std::string copy = (folder / (name + "-copy.md2")).string();
    const double gateA = fn_BestCpuMs(reps, [&] { GateFloor(a, copy); });
    const double gateB = fn_BestCpuMs(reps, [&] { GateFloor(b, copy); });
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
    const double textFloor = fn_BestCpuMs(reps, [&] { floorLines = TextFloor(a); });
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
    fn_Processes(name, a, b, folder);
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
