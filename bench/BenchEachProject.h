#pragma once
// A writing operation timed on every project a user may have, as the first operation after
// opening it: the small, medium and large samples and a File > New project (KZ unit 1 with one
// SF unit, the system information dialog's default, and one amplifier added through the model's
// add, so that patterns have a zone), each made as a user makes one (BenchMadeProject.h), and on
// each project every choice the benchmark names (a case):
//
//     clsEachProjectCases cases("teron-bench-ptnset", "pattern OK");
//     for (const typBenchProject& project : gfn_BenchProjects())
//         for (choice : {"all", "every second", ...})
//             cases.Add(project, choice, seed, load, save);   (AddDialog: save is Model::Save)
//     return cases.Run(argc, argv);
//
// Add copies the project's file (written once, closed and checked), opens the copy, runs seed
// (the references the operation clears; it may run the operation once itself, for what only a
// first run adds), reads the model again, and runs load then save once to find the net change
// (NetFloorBench.h). It registers two benchmarks: "<operation> / <case>", save timed as the
// first operation after opening a fresh copy of the seeded file (load untimed), and
// "floor / <case>", the net change replayed on a copy opened afresh (disk flushes off on both).
// Run prints the ratio of every run of every case, "program ÷ floor".
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "BenchFolder.h"
#include "BenchMadeProject.h"
#include "NetFloorBench.h"
#include "RatioReporter.h"

// A project the cases run on: its short name (in the benchmarks' names) and how it is written.
struct typBenchProject {
    std::string Name;
    std::function<void(const std::string& path)> Write;
};

// The small, medium and large samples and the File > New project.
inline std::vector<typBenchProject> gfn_BenchProjects() {
    std::vector<typBenchProject> projects;
    for (const demo::enmSampleSize size : demo::gfn_SampleSizes()) {
        projects.push_back({demo::gfn_SampleSizeName(size),
                            [size](const std::string& path) { gfn_WriteBenchSample(path, size); }});
    }
    projects.push_back({"new", [](const std::string& path) {
                            gfn_WriteFileNewProject(path, 1);
                            gsb_LoadBenchProject(path);
                            if (!gfn_AddAmplifiers(1, 1, 1)) {
                                std::fprintf(stderr, "the amplifier could not be added\n");
                                std::exit(1);
                            }
                            g_ProjectDb.CloseDB();
                            gsb_RequireOpenableAsTimed(path, "File > New + one amplifier");
                        }});
    return projects;
}

class clsEachProjectCases {
  public:
    clsEachProjectCases(const char* folderName, std::string operation)
        : m_Folder(gfn_BenchFolder(folderName)), m_Operation(std::move(operation)) {}
    ~clsEachProjectCases() {
        g_ProjectDb.CloseDB();
        m_Cases.clear();  // each floor removes its files
        std::error_code ec;
        std::filesystem::remove_all(m_Folder, ec);
    }
    clsEachProjectCases(const clsEachProjectCases&) = delete;
    clsEachProjectCases& operator=(const clsEachProjectCases&) = delete;

    // A case of choice on project (see above); the path of its project file. Ends the program
    // when the operation fails.
    std::string Add(const typBenchProject& project, const std::string& choice,
                    const std::function<void()>& seed, std::function<bool()> load,
                    std::function<bool()> save) {
        const std::string made = Made(project);
        auto c = std::make_unique<typCase>();
        c->Name = choice + " / " + project.Name;
        const std::filesystem::path folder = m_Folder / ("case" + std::to_string(m_Cases.size()));
        c->Floor = std::make_unique<clsNetFloor>(folder);
        c->Path = (folder / "project.md2").string();
        c->Load = std::move(load);
        c->Save = std::move(save);
        g_ProjectDb.CloseDB();
        std::filesystem::copy_file(made, c->Path);
        gsb_LoadBenchProject(c->Path);
        g_DbErrFlag = 1;
        gsb_NoDiskFlushes();
        seed();
        gsb_RequireOpenableAsTimed(c->Path, project.Name + ", " + choice);
        c->Floor->TakeBefore(c->Path);
        if (gfn_ReadData() != 0 || !c->Load() || !c->Save()) {
            std::fprintf(stderr, "the %s failed on %s\n", m_Operation.c_str(), c->Name.c_str());
            std::exit(1);
        }
        c->Floor->TakeAfter(c->Path, (m_Operation + ", " + c->Name).c_str());
        typCase* raw = c.get();
        benchmark::RegisterBenchmark((m_Operation + " / " + c->Name).c_str(),
                                     [raw](benchmark::State& state) {
                                         gsb_RunFirstAfterOpening(state, *raw->Floor, raw->Path,
                                                                  raw->Load, raw->Save);
                                     })
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("floor / " + c->Name).c_str(), [raw](
                                                                         benchmark::State& state) {
            raw->Floor->RunReadingFirst(state, {});
        })->Unit(benchmark::kMillisecond);
        m_Cases.push_back(std::move(c));
        return raw->Path;
    }

    // Add for a dialog model's Save: load makes the model afresh in the optional and loads it.
    template <class Model>
    std::string AddDialog(const typBenchProject& project, const std::string& choice,
                          const std::function<void()>& seed,
                          std::function<bool(std::optional<Model>&)> load) {
        auto model = std::make_shared<std::optional<Model>>();
        return Add(
            project, choice, seed, [model, load] { return load(*model); },
            [model] { return (*model)->Save() == 0; });
    }

    // Runs the benchmarks and prints each case's ratios after those more prints; the program's
    // exit status.
    int Run(int argc, char** argv, const std::function<void(RatioReporter&)>& more = {}) {
        gsb_BenchInitialize(&argc, argv);
        RatioReporter reporter;
        benchmark::RunSpecifiedBenchmarks(&reporter);
        if (more) {
            more(reporter);
        }
        for (const auto& c : m_Cases) {
            reporter.PrintRatio((m_Operation + ", " + c->Name + ", first after opening").c_str(),
                                m_Operation + " / " + c->Name, "net floor (fresh connection)",
                                "floor / " + c->Name);
        }
        return gfn_BenchFinish();
    }

  private:
    struct typCase {
        std::string Name;
        std::string Path;
        std::unique_ptr<clsNetFloor> Floor;
        std::function<bool()> Load;
        std::function<bool()> Save;
    };

    // The project's file, written at its first case and kept closed for the others.
    std::string Made(const typBenchProject& project) {
        const std::string path = (m_Folder / (project.Name + ".md2")).string();
        if (!std::filesystem::exists(path)) {
            g_ProjectDb.CloseDB();
            project.Write(path);
        }
        return path;
    }

    std::filesystem::path m_Folder;
    std::string m_Operation;
    std::vector<std::unique_ptr<typCase>> m_Cases;
};
