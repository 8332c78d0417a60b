#pragma once
// The projects the benchmarks run on, made the way a user makes one:
//
//     a sample        teron_demoproject's small, medium or large sample (SampleProject.h):
//                     File > New's rows, then units, microphones, amplifiers, patterns and a
//                     timer program through the model's own edits
//     File > New      the system information dialog's writer: the system row with its 315
//                     supervision-factor rows, KZ unit 1 and its SF units
//
// Each maker prints which project the benchmark runs on and runs the check File > Open runs
// (ProjectFileCheck.h) on the closed file before anything is timed: a project the program
// would refuse ends the benchmark with the check's reason.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "SampleProject.h"
#include "data/db/DbGlobals.h"
#include "data/model/ReadData.h"
#include "data/model/SfEdits.h"
#include "data/project/CreateDb.h"
#include "data/project/ProjectFileCheck.h"
#include "shell/lifecycle/SystemInfWriter.h"

// Ends the program when the open check refuses the project at path, closed or open in
// g_ProjectDb outside a transaction: the program's connection holds its file locked, so an
// open project is checked on a copy of its file beside it.
inline void gsb_RequireOpenable(const std::string& path) {
    typProjectFileVerdict verdict = gfn_ExamineProjectFile(path);
    if (verdict.Kind == enmProjectFileKind::Locked) {
        const std::string copy = path + ".check";
        std::filesystem::copy_file(path, copy, std::filesystem::copy_options::overwrite_existing);
        verdict = gfn_ExamineProjectFile(copy);
        std::filesystem::remove(copy);
    }
    if (verdict.Kind != enmProjectFileKind::Current && verdict.Kind != enmProjectFileKind::Older) {
        std::fprintf(stderr, "the benchmark's project %s fails the open check: %s\n", path.c_str(),
                     verdict.Reason.c_str());
        std::exit(1);
    }
}

// "project: what", the project a benchmark runs on.
inline void gsb_PrintProject(const std::string& what) {
    std::printf("project: %s\n", what.c_str());
    std::fflush(stdout);
}

// After a benchmark's own edits to its project, before anything is timed: the open check
// again, and "project as timed: what" (the project and the edits).
inline void gsb_RequireOpenableAsTimed(const std::string& path, const std::string& what) {
    gsb_RequireOpenable(path);
    std::printf("project as timed: %s\n", what.c_str());
    std::fflush(stdout);
}

// The name a benchmark prints for a sample: "medium sample".
inline std::string gfn_SampleTitle(demo::enmSampleSize size) {
    return demo::gfn_SampleSizeName(size) + " sample";
}

// Writes the sample of size to path, closed and checked; ends the program when it cannot.
inline std::string gfn_WriteBenchSample(const std::string& path, demo::enmSampleSize size) {
    std::filesystem::remove(path);
    std::string error;
    if (!demo::gfn_WriteSample(path, size, error)) {
        std::fprintf(stderr, "the benchmark's sample project: %s\n", error.c_str());
        std::exit(1);
    }
    gsb_RequireOpenable(path);
    gsb_PrintProject(gfn_SampleTitle(size));
    return path;
}

// Opens the project file at path in g_ProjectDb and reads its model, as opening a project
// does; ends the program when it cannot.
inline void gsb_LoadBenchProject(const std::string& path) {
    if (g_ProjectDb.OpenDB(path) != kTrue || gfn_ReadData() != 0) {
        std::fprintf(stderr, "the benchmark's project %s cannot be opened\n", path.c_str());
        std::exit(1);
    }
}

// The sample of size written to path, checked, and open with its model read.
inline std::string gfn_OpenBenchSample(const std::string& path, demo::enmSampleSize size) {
    gfn_WriteBenchSample(path, size);
    gsb_LoadBenchProject(path);
    return path;
}

// Writes KZ unit 1 ("Main") and sfUnits SF units on it into the open new project through
// File > New's writer, as the system information dialog's OK does. True when it succeeded.
inline bool gfn_WriteThroughFileNew(int sfUnits) {
    typSystemInfWork work;
    gsb_InitSystemInfWork(work);
    work.SysChanged = work.CntChanged = work.NameChanged = true;
    work.Status.KzSf[0].SfCnt = static_cast<int16_t>(sfUnits);
    typSystemInfInput input;
    input.MakeDate = "20261212";
    input.ProjName = "Station";
    input.VersionText = "V1.0.0";
    input.KzNames[0] = "Main";
    return sb_CtrlUpdate(work, input, [] {}) == 0;
}

// The name a benchmark prints for a File > New project.
inline std::string gfn_FileNewTitle(int sfUnits) {
    return "File > New, KZ unit 1 with " + std::to_string(sfUnits) + " SF unit" +
           (sfUnits == 1 ? "" : "s");
}

// Writes a File > New project of KZ unit 1 with sfUnits SF units to path, closed and checked;
// ends the program when it cannot.
inline std::string gfn_WriteFileNewProject(const std::string& path, int sfUnits) {
    std::filesystem::remove(path);
    if (gfn_Newm_mdb(path, ";LANGID=0x0409;CP=1252;COUNTRY=0", "66") != kTrue ||
        !gfn_WriteThroughFileNew(sfUnits)) {
        std::fprintf(stderr, "the File > New project %s could not be written\n", path.c_str());
        std::exit(1);
    }
    g_ProjectDb.CloseDB();
    gsb_RequireOpenable(path);
    gsb_PrintProject(gfn_FileNewTitle(sfUnits));
    return path;
}

// The File > New project written to path, checked, and open with its model read.
inline std::string gfn_OpenFileNewProject(const std::string& path, int sfUnits) {
    gfn_WriteFileNewProject(path, sfUnits);
    gsb_LoadBenchProject(path);
    return path;
}

// Puts an amplifier module of one zone into slots first to last of SF unit SFId through the
// model's add, as the SF unit dialog does. True when every add succeeded.
inline bool gfn_AddAmplifiers(int SFId, int first, int last) {
    bool ok = true;
    for (int slot = first; slot <= last && ok; ++slot) {
        typAmp amp;
        amp.SFId = SFId;
        amp.SFSlotNo = slot;
        amp.Name = "Zone-";
        ok = fnc_AmpAdd(amp, 1, 2) == 0;
    }
    return ok;
}
