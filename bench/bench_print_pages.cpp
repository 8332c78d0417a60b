// The capture of the system diagram's pages for the large sample (BenchMadeProject.h): all ten page
// slots, each with the window put at its start size, 100 % zoom, the canvas moved there and the
// viewport grabbed, and everything put back, next to its floor: the same ten pages painted with
// plain QPainter calls into pixmaps of the viewport's size (PlainDiagramPages.h).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>

#include "BenchApp.h"
#include "BenchSampleProject.h"
#include "DemoProject.h"
#include "PlainDiagramPages.h"
#include "RatioReporter.h"
#include "data/db/DbGlobals.h"
#include "data/model/ReadData.h"
#include "data/project/CreateDb.h"
#include "diagram/view/DgmHost.h"
#include "print/capture/DiagramPages.h"
#include "print/capture/WindowCapture.h"

namespace {

DgmHost* g_Host = nullptr;

void BM_CaptureTenDiagramPages(benchmark::State& state) {
    typPagePlan plan{};
    plan.fill(true);
    const auto camera = gfn_ProgramPageCamera();
    for (auto _ : state) {
        benchmark::DoNotOptimize(gfn_CaptureDiagramPages(*camera, plan));
    }
}

void BM_PaintTenPlainPages(benchmark::State& state) {
    const auto camera = gfn_ProgramPageCamera();
    const clsPlainDiagramPages plain(*g_Host->Window(), *camera);
    typPagePlan plan{};
    plan.fill(true);
    for (auto _ : state) {
        benchmark::DoNotOptimize(plain.Paint(plan));
    }
    state.counters["items"] = static_cast<double>(plain.ItemCount());
}

BENCHMARK(BM_CaptureTenDiagramPages)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PaintTenPlainPages)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    gfn_BenchApp();
    g_MasterDb.OpenDBReadOnly(TERON_MASTERDB_FILE);
    // Seven KZ units and eight SF units: every one of the ten slots holds a page.
    const std::string path = gfn_OpenLargeSample("teron-bench-print-pages");
    DgmHost host;
    gsb_SetDiagramHost(&host);
    g_Host = &host;
    host.DspControls();
    QWidget* view = host.View();
    view->resize(1000, 700);
    view->show();
    host.DspControls();
    gsb_BenchInitialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintRatio("ten diagram pages (place, zoom, scroll, grab, restore)",
                        "BM_CaptureTenDiagramPages", "the same pages painted plainly",
                        "BM_PaintTenPlainPages");
    const int result = gfn_BenchFinish();
    g_Host = nullptr;
    gsb_SetDiagramHost(nullptr);
    g_ProjectDb.CloseDB();
    g_MasterDb.CloseDB();
    std::filesystem::remove_all(std::filesystem::path(path).parent_path());
    return result;
}
