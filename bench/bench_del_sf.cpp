// Time to delete the last SF unit of a maximal project from the diagram (its modules removed
// from every selection map, the references and supervision factors kept up, all in one
// transaction), next to raw SQLite running the very statements the edit ran, in one
// transaction on the same file.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "RatioReporter.h"
#include "data/db/DbGlobals.h"
#include "data/model/KzUnitEdits.h"
#include "data/model/ReadData.h"
#include "data/model/SfEdits.h"
#include "data/project/CreateDb.h"
#include "diagram/edit/UnitEdits.h"

namespace {

const std::filesystem::path kFolder = std::filesystem::temp_directory_path() / "teron-bench-delsf";
const std::string kPristine = (kFolder / "pristine.md2").string();
const std::string kWork = (kFolder / "work.md2").string();

// Seven KZ units; eight SF units (two on KZ unit 1), each with amplifiers of two zones on
// slots 1 to 4 and an SS module of two zones on slot 5 (80 zones in all), and an output module
// on slot 6 of the last seven (the eight blocks of the output maps).
bool MakeProject() {
    std::filesystem::create_directories(kFolder);
    std::filesystem::remove(kPristine);
    if (gfn_Newm_mdb(kPristine, ";LANGID=0x0409;CP=1252;COUNTRY=0", "66") != kTrue) {
        return false;
    }
    bool ok = true;
    for (int32_t kz = 1; kz <= 7; ++kz) {
        typKz unit;
        unit.KZId = kz;
        unit.Name = "KZ-" + std::to_string(kz);
        ok = ok && fnc_KzAdd(unit) == 0;
    }
    for (int32_t sf = 1; sf <= 8; ++sf) {
        typSf unit;
        unit.SFId = sf;
        unit.KZId = sf <= 2 ? 1 : sf - 1;
        unit.Name = "SF-" + std::to_string(sf);
        ok = ok && fnc_SfAdd(unit) == 0;
        for (int32_t slot = 1; slot <= 4; ++slot) {
            typAmp amp;
            amp.SFId = sf;
            amp.SFSlotNo = slot;
            amp.Name = "Zone-";
            ok = ok && fnc_AmpAdd(amp, 2, 4) == 0;
        }
        ok = ok && fnc_SSAdd(typSS{sf, 5, "SS", 2}, 5) == 0;
        ok = ok && (sf == 1 || fnc_CtrOutAdd(sf, 6) == 0);
    }
    g_ProjectDb.CloseDB();
    return ok;
}

// Opens a fresh copy of the project and reads its topology.
bool OpenWork() {
    g_ProjectDb.CloseDB();
    std::filesystem::copy_file(kPristine, kWork, std::filesystem::copy_options::overwrite_existing);
    return g_ProjectDb.OpenDB(kWork) == kTrue && gfn_ReadData() == 0;
}

std::vector<std::string> g_Statements;

int Trace(unsigned, void*, void* p, void*) {
    auto* stmt = static_cast<sqlite3_stmt*>(p);
    if (char* sql = sqlite3_expanded_sql(stmt)) {
        g_Statements.emplace_back(sql);
        sqlite3_free(sql);
    }
    return 0;
}

void BM_DelSfFromTheDiagram(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        if (!OpenWork()) {
            state.SkipWithError("project not opened");
            break;
        }
        state.ResumeTiming();
        gsb_DelSF(8, false);
    }
}

void BM_RawSqliteSameStatements(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        g_ProjectDb.CloseDB();
        std::filesystem::copy_file(kPristine, kWork,
                                   std::filesystem::copy_options::overwrite_existing);
        sqlite3* db = nullptr;
        sqlite3_open(kWork.c_str(), &db);
        state.ResumeTiming();
        sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
        for (const std::string& sql : g_Statements) {
            sqlite3_stmt* st = nullptr;
            sqlite3_prepare_v2(db, sql.c_str(), -1, &st, nullptr);
            while (sqlite3_step(st) == SQLITE_ROW) {
            }
            sqlite3_finalize(st);
        }
        sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
        state.PauseTiming();
        sqlite3_close(db);
        state.ResumeTiming();
    }
    state.counters["statements"] = static_cast<double>(g_Statements.size());
}

BENCHMARK(BM_DelSfFromTheDiagram)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RawSqliteSameStatements)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    if (!MakeProject() || !OpenWork()) {
        std::fprintf(stderr, "project creation failed\n");
        return 1;
    }
    // The statements of one deletion, as the edit runs them.
    sqlite3_trace_v2(g_ProjectDb.Handle(), SQLITE_TRACE_STMT, Trace, nullptr);
    gsb_DelSF(8, false);
    sqlite3_trace_v2(g_ProjectDb.Handle(), 0, nullptr, nullptr);
    std::printf("statements of one SF deletion: %zu\n", g_Statements.size());
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintRatio("SF deletion", "BM_DelSfFromTheDiagram", "raw SQLite",
                        "BM_RawSqliteSameStatements");
    benchmark::Shutdown();
    g_ProjectDb.CloseDB();
    std::filesystem::remove_all(kFolder);
    return 0;
}
