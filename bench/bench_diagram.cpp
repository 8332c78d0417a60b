// The diagram of the large sample (BenchMadeProject.h: 7 KZ units, 8 SF units, 8 RMs on KZ
// unit 1 and 2 on every other, 78 amplifiers with a zone each; before the sample it was a
// row-by-row layout of 8 RMs per KZ unit and 80 amplifiers): a full redraw and one zoom step, model
// and window together, each next to creating, placing and moving as many plain Qt widgets in the
// same run; the full redraw also next to its floor, as many shown plain widgets given their places
// and captions; the zoom step next to its floor, as many plain widgets of the same kinds moved,
// resized and given fonts from the controls' places before the step to their places after it.
#include <benchmark/benchmark.h>

#include <QLineEdit>
#include <QPushButton>
#include <cstdio>
#include <filesystem>
#include <map>
#include <vector>

#include "BenchApp.h"
#include "BenchSampleProject.h"
#include "DemoProject.h"
#include "RatioReporter.h"
#include "data/db/DbGlobals.h"
#include "data/model/ReadData.h"
#include "data/project/CreateDb.h"
#include "diagram/DgmBuild.h"
#include "diagram/DgmScroll.h"
#include "diagram/view/DiagramWindow.h"

namespace {
DiagramWindow* g_Window = nullptr;

// Widgets the window holds after a full redraw: panels, buttons and name boxes.
int WindowedControls() {
    int n = 0;
    typMainChild& f = g_MainChild;
    for (DgmArray* a : f.Arrays()) {
        if (a->Kind() == DgmKind::Panel || a->Kind() == DgmKind::Button ||
            a->Kind() == DgmKind::TextBox) {
            for (int16_t i = 1; i <= a->UBound(); ++i) {
                n += a->IsLoaded(i) ? 1 : 0;
            }
        }
    }
    return n;
}

void BM_DiagramFullRedraw(benchmark::State& state) {
    for (auto _ : state) {
        gsb_DspControls();
        g_Window->Sync();
    }
    state.counters["widgets"] = WindowedControls();
}

// One zoom step, model and window (kept a function of its own, so that an instruction count can
// name it: valgrind --tool=callgrind --toggle-collect='*ZoomStep*').
[[gnu::noinline]] void ZoomStep(int16_t step) {
    gsb_CtrlZoom(step, true, 0, true);
    g_Window->Sync();
}

void BM_DiagramZoomStep(benchmark::State& state) {
    gsb_DspControls();
    g_Window->Sync();
    int16_t step = 1;
    for (auto _ : state) {
        ZoomStep(step);
        step = static_cast<int16_t>(-step);
    }
}

// As many plain widgets as the diagram shows, created on a canvas, placed, moved, deleted.
void BM_PlainWidgetsCreatePlaceMove(benchmark::State& state) {
    gsb_DspControls();
    g_Window->Sync();
    const int n = WindowedControls();
    QWidget canvas;
    canvas.resize(3000, 6000);
    canvas.show();
    for (auto _ : state) {
        std::vector<QWidget*> widgets;
        widgets.reserve(static_cast<std::size_t>(n));
        for (int i = 0; i < n; ++i) {
            QWidget* w = i % 2 == 0 ? static_cast<QWidget*>(new QPushButton("Slot", &canvas))
                                    : new QLineEdit("Name", &canvas);
            w->setGeometry(i % 200, i / 2, 60, 18);
            w->show();
            widgets.push_back(w);
        }
        for (QWidget* w : widgets) {
            w->move(w->x() + 5, w->y() + 5);
        }
        for (QWidget* w : widgets) {
            delete w;
        }
    }
}

// One item of the diagram as the window shows it: where, and its caption.
struct typShownItem {
    QRect Rect;
    QString Text;
};

// Every visible widget of the window after a full redraw, placed in the window's
// coordinates.
std::vector<typShownItem> ShownItems() {
    gsb_DspControls();
    g_Window->Sync();
    std::vector<typShownItem> items;
    for (QWidget* w : g_Window->findChildren<QWidget*>()) {
        if (w->isVisible()) {
            items.push_back({QRect(w->mapTo(g_Window, QPoint(0, 0)), w->size()),
                             w->property("text").toString()});
        }
    }
    return items;
}

// The floor of the full redraw: as many plain widgets as the diagram shows, already made and
// shown on a canvas, each given its place and caption once (moved by a pixel each round, so
// that every place changes).
void BM_PlainWidgetsPlaced(benchmark::State& state) {
    const std::vector<typShownItem> items = ShownItems();
    QWidget canvas;
    canvas.resize(3000, 6000);
    canvas.show();
    std::vector<QPushButton*> widgets;
    for (size_t i = 0; i < items.size(); ++i) {
        widgets.push_back(new QPushButton(&canvas));
        widgets.back()->show();
    }
    int d = 1;
    for (auto _ : state) {
        for (size_t i = 0; i < items.size(); ++i) {
            widgets[i]->setGeometry(items[i].Rect.translated(d, d));
            widgets[i]->setText(d > 0 ? items[i].Text : QString());
        }
        d = -d;
    }
    state.counters["items"] = static_cast<double>(items.size());
}

// Where each windowed control of the diagram stands on the canvas and with which font, keyed by
// its widget; hidden ones as hidden.
struct typPlaced {
    QRect Rect;
    QFont Font;
    bool Visible = false;
};
std::map<QWidget*, typPlaced> PlacedControls() {
    std::map<QWidget*, typPlaced> placed;
    QWidget* canvas = g_Window->Canvas();
    for (QWidget* w : canvas->findChildren<QWidget*>()) {
        if (w->property("dgmIndex").isValid()) {
            placed[w] = {QRect(w->mapTo(canvas, QPoint(0, 0)), w->size()), w->font(),
                         w->isVisible()};
        }
    }
    return placed;
}

// A plain widget of the kind of a diagram control: a push button, a line edit or a frame.
QWidget* PlainLike(const QWidget* control, QWidget* parent) {
    if (control->inherits("QAbstractButton")) {
        return new QPushButton(control->property("text").toString(), parent);
    }
    if (control->inherits("QLineEdit")) {
        return new QLineEdit(control->property("text").toString(), parent);
    }
    auto* frame = new QWidget(parent);
    frame->setAutoFillBackground(true);
    return frame;
}

// A plain widget standing for a diagram control, with the control's places before and after
// the zoom step.
struct typPlain {
    QWidget* Widget;
    typPlaced Places[2];
};

// Every plain widget put at its place to (0 before the zoom step, 1 after it).
[[gnu::noinline]] void PlaceAll(const std::vector<typPlain>& plain, int to) {
    for (const typPlain& p : plain) {
        const typPlaced& at = p.Places[to];
        p.Widget->setGeometry(at.Rect);
        p.Widget->setFont(at.Font);
        p.Widget->setVisible(at.Visible);
    }
}

// The zoom's floor: as many plain widgets of the same kinds as the diagram's windowed controls,
// each moved and resized (and given its font and shown or hidden) from where the control stands
// before the zoom step to where it stands after, and back on the next run, as the program's runs
// step in and out.
void BM_PlainWidgetsZoomed(benchmark::State& state) {
    gsb_DspControls();
    g_Window->Sync();
    const std::map<QWidget*, typPlaced> before = PlacedControls();
    gsb_CtrlZoom(1, true, 0, true);
    g_Window->Sync();
    const std::map<QWidget*, typPlaced> after = PlacedControls();
    gsb_CtrlZoom(-1, true, 0, true);
    g_Window->Sync();
    QWidget canvas;
    canvas.resize(g_Window->Canvas()->size());
    canvas.show();
    std::vector<typPlain> plain;
    for (const auto& [control, place] : before) {
        const auto zoomed = after.find(control);
        if (zoomed == after.end()) {
            continue;
        }
        plain.push_back({PlainLike(control, &canvas), {place, zoomed->second}});
        plain.back().Widget->setGeometry(place.Rect);
        plain.back().Widget->setFont(place.Font);
        plain.back().Widget->setVisible(place.Visible);
    }
    int to = 1;
    for (auto _ : state) {
        PlaceAll(plain, to);
        to = 1 - to;
    }
    state.counters["widgets"] = static_cast<double>(plain.size());
}

BENCHMARK(BM_DiagramFullRedraw)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainWidgetsCreatePlaceMove)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainWidgetsPlaced)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DiagramZoomStep)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainWidgetsZoomed)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    gfn_BenchApp();
    // The KZ button captions come from the delivered master texts.
    g_MasterDb.OpenDBReadOnly(TERON_MASTERDB_FILE);
    const std::string path = gfn_OpenLargeSample("teron-bench-diagram");
    DiagramWindow window;
    window.resize(800, 600);
    window.show();
    g_Window = &window;
    gsb_BenchInitialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintRatio("full redraw of the large sample's diagram", "BM_DiagramFullRedraw",
                        "as many plain widgets created, placed and moved",
                        "BM_PlainWidgetsCreatePlaceMove");
    reporter.PrintRatio("full redraw of the large sample's diagram", "BM_DiagramFullRedraw",
                        "as many shown plain widgets placed and captioned",
                        "BM_PlainWidgetsPlaced");
    reporter.PrintRatio("one zoom step", "BM_DiagramZoomStep",
                        "as many plain widgets moved and resized to the zoomed places",
                        "BM_PlainWidgetsZoomed");
    const int result = gfn_BenchFinish();
    g_Window = nullptr;
    g_ProjectDb.CloseDB();
    g_MasterDb.CloseDB();
    std::filesystem::remove_all(std::filesystem::path(path).parent_path());
    return result;
}
