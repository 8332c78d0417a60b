// File > Open as a user meets it: through the real main window (BenchProgram.h: the program as
// main.cpp starts it, offscreen, in English), from the menu item's trigger until the diagram is
// built and the window repainted, next to the sum of its floors.
//
// The project is made as a user makes one (BenchMadeProject.h): the large sample unless told
// (small, medium, large, or new: File > New's writer with KZ unit 1 and eight SF units). Before
// every timed open another project is opened untimed (File > New's writer, KZ unit 1 with one SF
// unit), so that the project is opened in place of another one shown, as a user opens one while
// the last one (reopened at start) is shown. The open runs inside an event loop, started by a
// timer as a click would start it, and is timed in three parts:
//
//     read      the trigger's work but the diagram's build: the file dialog's choice, the open
//               check, closing the open project, opening the chosen file, reading its model
//     build     the diagram's build for the project (the diagram host's DspControls, timed by a
//               host that hands every call on to the program's own)
//     repaint   from the trigger's return until the main window has handled its first update
//               request after it: the events the open posted (the other diagram's widgets
//               deleted) and the repaint of the window
//
// Each run of the program is followed by a run of the floors, each of the same net change done
// the plainest way and none running the program's code:
//
//     read      a fresh connection to a copy of the file (copied untimed) that runs PRAGMA
//               quick_check and steps every row of every table once (PlainProjectRead.h)
//     build     on a plain canvas showing the other project's diagram as plain widgets, as many
//               plain widgets as the diagram shows: a frame for each panel, a push button for
//               each button, a line edit for each name box, each given its place, font and
//               caption, and shown; the other diagram's widgets of each kind are used first,
//               those lacking made and those left over deleted
//     repaint   a plain window of the main window's size, its viewport where the diagram's
//               stands and the canvas in it where the diagram's canvas stands, repainted at
//               once: the canvas draws the diagram's lines, pictures and labels with plain
//               QPainter calls (PlainDiagramItems.h), the plain widgets paint themselves (the
//               main window's menu, tool and status bars are not in the floor)
//
// Printed: the first open after start (from the title picture, once), then for every run the
// program's parts and whole against the floors' and their sum, with the median ratio. A
// benchmark, not a test: it fails only when an open is refused, shows a message box, or is not
// repainted. Arguments: the number of runs (9 unless told) and --project=small, medium, large
// or new. Instructions of the timed runs: valgrind --tool=callgrind --toggle-collect='*TimedOpen*'
// --toggle-collect='*TimedFloor*', each function's inclusive count (the parts: the diagram
// host's DspControls, CheckAndRead, PlainDiagramWindow's Build and Repaint).
#include <QApplication>
#include <QEventLoop>
#include <QLineEdit>
#include <QPaintEvent>
#include <QPainter>
#include <QPushButton>
#include <QTimer>
#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "BenchFolder.h"
#include "BenchMadeProject.h"
#include "BenchProgram.h"
#include "BenchTiming.h"
#include "PlainDiagramItems.h"
#include "PlainProjectRead.h"
#include "RatioReporter.h"
#include "data/db/DbGlobals.h"
#include "diagram/view/DgmHost.h"
#include "shell/DiagramHost.h"
#include "shell/MainMenuState.h"
#include "shell/ShellGlobals.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

double gfn_Ms(Clock::duration d) {
    return gfn_Seconds(d) * 1e3;
}

// Answers every box with its default button and keeps its text: a box during an open ends the
// benchmark.
class NotedBoxes : public IMessagePresenter {
  public:
    int Show(const std::string&, const std::string& text, int style) override {
        Texts.push_back(text);
        return gfn_DefaultButton(style);
    }
    void Beep() override {}
    std::vector<std::string> Texts;
};

// The program's diagram host with the time of its diagram builds added up: every call is
// handed on to it.
class TimedDiagramHost : public IDiagramHost {
  public:
    explicit TimedDiagramHost(IDiagramHost& host) : m_Host(host) {}
    void DspControls() override {
        const Clock::time_point start = Clock::now();
        m_Host.DspControls();
        BuildMs += gfn_Ms(Clock::now() - start);
    }
    void DspCmd() override { m_Host.DspCmd(); }
    void UnloadControl() override { m_Host.UnloadControl(); }
    void CtrlZoom(int16_t step, bool useStep, float factor, bool adjustScroll) override {
        m_Host.CtrlZoom(step, useStep, factor, adjustScroll);
    }
    void SetBtnEnabledAll() override { m_Host.SetBtnEnabledAll(); }
    void SetNameEditEnabled(bool enabled) override { m_Host.SetNameEditEnabled(enabled); }
    void SetScbStateH(int16_t situation) override { m_Host.SetScbStateH(situation); }
    void SetScbStateV(int16_t situation) override { m_Host.SetScbStateV(situation); }
    int32_t CanvasWidth() const override { return m_Host.CanvasWidth(); }
    void FocusCanvas() override { m_Host.FocusCanvas(); }
    void Refresh() override { m_Host.Refresh(); }
    QWidget* View() override { return m_Host.View(); }
    void HideTitle() override { m_Host.HideTitle(); }
    QWidget* Viewport() override { return m_Host.Viewport(); }
    typCanvasPlace CanvasPlace() const override { return m_Host.CanvasPlace(); }
    void SetCanvasPlace(const typCanvasPlace& place) override { m_Host.SetCanvasPlace(place); }
    bool HasNavigator() const override { return m_Host.HasNavigator(); }
    void ShowNavigator() override { m_Host.ShowNavigator(); }
    void UnloadNavigator() override { m_Host.UnloadNavigator(); }
    bool UnloadWindow() override { return m_Host.UnloadWindow(); }
    void ForgetEdits() override { m_Host.ForgetEdits(); }

    double BuildMs = 0;

  private:
    IDiagramHost& m_Host;
};

// Notes when a window has handled its next update request (its repaint): the watch hands the
// request to the window itself, then reads the clock.
class RepaintWatch : public QObject {
  public:
    explicit RepaintWatch(QWidget& window) : m_Window(window) { window.installEventFilter(this); }
    ~RepaintWatch() override { m_Window.removeEventFilter(this); }
    RepaintWatch(const RepaintWatch&) = delete;
    RepaintWatch& operator=(const RepaintWatch&) = delete;

    // The next repaint ends loop.
    void Arm(QEventLoop& loop) {
        m_Loop = &loop;
        Repainted = false;
    }
    bool Repainted = false;
    Clock::time_point At;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (m_Loop == nullptr || watched != &m_Window || event->type() != QEvent::UpdateRequest) {
            return false;
        }
        QEventLoop* loop = m_Loop;
        m_Loop = nullptr;
        QApplication::sendEvent(&m_Window, event);  // passes this filter, now unarmed
        At = Clock::now();
        Repainted = true;
        loop->quit();
        return true;
    }

  private:
    QWidget& m_Window;
    QEventLoop* m_Loop = nullptr;
};

struct typParts {
    double Read = 0;
    double Build = 0;
    double Repaint = 0;
    double Whole() const { return Read + Build + Repaint; }
};

NotedBoxes g_Boxes;
frmMain* g_Window = nullptr;
TimedDiagramHost* g_Host = nullptr;
RepaintWatch* g_Watch = nullptr;

// File > Open of path through the main window's menu, started from an event loop as a click
// starts it, until the window has repainted; the benchmark ends when the project did not open,
// a box was shown or no repaint came.
typParts OpenThroughWindow(ChosenFile& files, const std::string& path) {
    files.Path = path;
    g_Host->BuildMs = 0;
    const size_t boxes = g_Boxes.Texts.size();
    QEventLoop loop;
    Clock::time_point start;
    Clock::time_point returned;
    QTimer::singleShot(0, &loop, [&] {
        start = Clock::now();
        g_Window->ItemAction(kMenuFile, 1)->trigger();
        returned = Clock::now();
        g_Watch->Arm(loop);
    });
    // A window that never repaints ends the loop in time.
    QTimer::singleShot(10000, &loop, &QEventLoop::quit);
    loop.exec();
    if (g_ProjectPath != path || g_Boxes.Texts.size() != boxes || !g_Watch->Repainted) {
        std::fprintf(stderr, "File > Open of %s: %s\n", path.c_str(),
                     g_ProjectPath != path           ? "the project did not open"
                     : g_Boxes.Texts.size() != boxes ? g_Boxes.Texts.back().c_str()
                                                     : "the window did not repaint");
        std::exit(1);
    }
    return {gfn_Ms(returned - start) - g_Host->BuildMs, g_Host->BuildMs,
            gfn_Ms(g_Watch->At - returned)};
}

// What the plain window shows of one diagram: the windowed items (panels, buttons, name boxes),
// the painted ones (lines, pictures, labels), and where the viewport stands in the main window
// and the canvas in the viewport.
struct typPlainDiagram {
    std::vector<clsPlainDiagramItems::typItem> Windowed;
    std::vector<clsPlainDiagramItems::typItem> Painted;
    QRect Viewport;
    QRect Canvas;
};

// The diagram the program shows in mainWindow.
typPlainDiagram gfn_PlainDiagram(const QWidget& mainWindow, const DiagramWindow& diagram) {
    typPlainDiagram plain;
    const clsPlainDiagramItems items(diagram);
    for (const clsPlainDiagramItems::typItem& item : items.Items()) {
        (item.Windowed() ? plain.Windowed : plain.Painted).push_back(item);
    }
    const QWidget* viewport = diagram.Viewport();
    const QWidget* canvas = diagram.Canvas();
    plain.Viewport = QRect(viewport->mapTo(&mainWindow, QPoint(0, 0)), viewport->size());
    plain.Canvas = QRect(canvas->mapTo(viewport, QPoint(0, 0)), canvas->size());
    return plain;
}

// The canvas of the floor: a diagram's painted items drawn with plain QPainter calls where they
// meet the region to paint.
class PlainCanvas : public QWidget {
  public:
    explicit PlainCanvas(QWidget* parent) : QWidget(parent) {
        setAutoFillBackground(true);
        QPalette white = palette();
        white.setColor(QPalette::Window, Qt::white);
        setPalette(white);
    }
    const std::vector<clsPlainDiagramItems::typItem>* Painted = nullptr;

  protected:
    void paintEvent(QPaintEvent* event) override {
        if (Painted == nullptr) {
            return;
        }
        QPainter p(this);
        for (const clsPlainDiagramItems::typItem& item : *Painted) {
            if (item.Rect.intersects(event->rect())) {
                clsPlainDiagramItems::Draw(p, item);
            }
        }
    }
};

// The floors of the diagram's build and of the window's repaint (see the top): a plain window
// of the main window's size, its viewport, its canvas, and plain widgets of three kinds kept
// from the diagram shown before.
class PlainDiagramWindow {
  public:
    explicit PlainDiagramWindow(QSize size) {
        m_Window.setWindowTitle("plain");
        m_Window.resize(size);
        m_Viewport = new QWidget(&m_Window);
        m_Canvas = new PlainCanvas(m_Viewport);
        m_Controls = new QWidget(m_Canvas);
        m_Window.show();
        QApplication::processEvents();
    }

    // Shows diagram in place of the one shown: each kind's widgets of the diagram before given
    // the places, fonts and captions of this one's, those it lacks made, those left over
    // deleted. Panels stand on the canvas, buttons and name boxes above them.
    [[gnu::noinline]] void Build(const typPlainDiagram& diagram) {
        m_Viewport->setGeometry(diagram.Viewport);
        m_Canvas->setGeometry(diagram.Canvas);
        m_Controls->setGeometry(0, 0, diagram.Canvas.width(), diagram.Canvas.height());
        m_Canvas->Painted = &diagram.Painted;
        std::array<size_t, 3> used{};
        for (const clsPlainDiagramItems::typItem& item : diagram.Windowed) {
            const auto kind = static_cast<size_t>(item.Kind) -
                              static_cast<size_t>(clsPlainDiagramItems::enmKind::Panel);
            std::vector<QWidget*>& pool = m_Pools.at(kind);
            if (used.at(kind) == pool.size()) {
                pool.push_back(Make(item.Kind));
            }
            QWidget* w = pool[used[kind]++];
            w->setGeometry(item.Rect);
            w->setFont(item.Font);
            if (auto* button = qobject_cast<QPushButton*>(w)) {
                button->setText(item.Text);
            } else if (auto* box = qobject_cast<QLineEdit*>(w)) {
                box->setText(item.Text);
            } else {
                QPalette colour = w->palette();
                colour.setColor(QPalette::Window, item.Color);
                w->setPalette(colour);
            }
            w->show();
        }
        for (size_t kind = 0; kind < m_Pools.size(); ++kind) {
            std::vector<QWidget*>& pool = m_Pools.at(kind);
            for (size_t i = used.at(kind); i < pool.size(); ++i) {
                delete pool[i];
            }
            pool.resize(used.at(kind));
        }
        m_Controls->raise();
    }

    [[gnu::noinline]] void Repaint() { m_Window.repaint(); }

  private:
    QWidget* Make(clsPlainDiagramItems::enmKind kind) {
        switch (kind) {
            case clsPlainDiagramItems::enmKind::Button:
                return new QPushButton(m_Controls);
            case clsPlainDiagramItems::enmKind::NameBox:
                return new QLineEdit(m_Controls);
            default: {
                auto* panel = new QWidget(m_Canvas);
                panel->setAutoFillBackground(true);
                return panel;
            }
        }
    }

    QWidget m_Window;
    QWidget* m_Viewport = nullptr;
    PlainCanvas* m_Canvas = nullptr;
    QWidget* m_Controls = nullptr;
    std::array<std::vector<QWidget*>, 3> m_Pools;  // panels, buttons, name boxes
};

// The floors of opening path in place of the diagram shown (see the top), each timed.
typParts FloorOfOpen(PlainDiagramWindow& plain, const fs::path& path, const fs::path& copy,
                     const typPlainDiagram& diagram) {
    fs::copy_file(path, copy, fs::copy_options::overwrite_existing);
    typParts floor;
    Clock::time_point start = Clock::now();
    if (CheckAndRead(copy) == 0) {
        std::fprintf(stderr, "the floor's quick check of %s failed\n", copy.c_str());
        std::exit(1);
    }
    floor.Read = gfn_Ms(Clock::now() - start);
    start = Clock::now();
    plain.Build(diagram);
    floor.Build = gfn_Ms(Clock::now() - start);
    start = Clock::now();
    plain.Repaint();
    floor.Repaint = gfn_Ms(Clock::now() - start);
    return floor;
}

// A timed run's open and its floors, each a function of its own for an instruction count (see
// the top): the first open after start and the untimed opens are not in them.
[[gnu::noinline]] typParts TimedOpen(ChosenFile& files, const std::string& path) {
    return OpenThroughWindow(files, path);
}

[[gnu::noinline]] typParts TimedFloor(PlainDiagramWindow& plain, const fs::path& path,
                                      const fs::path& copy, const typPlainDiagram& diagram) {
    return FloorOfOpen(plain, path, copy, diagram);
}

// The sample of --project=, or none for new.
std::optional<demo::enmSampleSize> gfn_SampleOf(const std::string& which) {
    for (const demo::enmSampleSize size :
         {demo::enmSampleSize::Small, demo::enmSampleSize::Medium, demo::enmSampleSize::Large}) {
        if (demo::gfn_SampleSizeName(size) == which) {
            return size;
        }
    }
    return std::nullopt;
}

void gsb_PrintParts(const char* what, const std::vector<typParts>& program,
                    const std::vector<typParts>& floor, double typParts::*part,
                    const char* reference) {
    std::vector<double> p;
    std::vector<double> f;
    for (size_t i = 0; i < program.size(); ++i) {
        p.push_back(program[i].*part);
        f.push_back(floor[i].*part);
    }
    gsb_PrintRatios(what, reference, p, f);
}

}  // namespace

int main(int argc, char** argv) {
    int runs = 9;
    std::string which = "large";
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg.rfind("--project=", 0) == 0) {
            which = arg.substr(10);
        } else {
            runs = std::max(1, std::atoi(arg.c_str()));
        }
    }
    const std::optional<demo::enmSampleSize> sample = gfn_SampleOf(which);
    if (!sample && which != "new") {
        std::fprintf(stderr, "--project= takes small, medium, large or new\n");
        return 2;
    }
    gsb_PrintLoad("start");
    const fs::path folder = gfn_BenchFolder("teron-bench-open-window");
    BenchProgram program(folder, kLangEng, g_Boxes);
    const fs::path site = folder / "site.md2";
    const fs::path before = folder / "before.md2";
    if (sample) {
        gfn_WriteBenchSample(site.string(), *sample);
    } else {
        gfn_WriteFileNewProject(site.string(), 8);
    }
    std::printf("shown before each open: ");
    gfn_WriteFileNewProject(before.string(), 1);
    g_Window = &program.ShowWindow();
    TimedDiagramHost host(program.Wiring().Diagram());
    gsb_SetDiagramHost(&host);
    g_Host = &host;
    RepaintWatch watch(*g_Window);
    g_Watch = &watch;
    std::printf("language: %s; main window %dx%d\n", gfn_LangSuffix(g_LangIdx).c_str(),
                g_Window->width(), g_Window->height());
    const fs::path copy = folder / "plain.md2";
    const DiagramWindow& diagram = *program.Wiring().Diagram().Window();

    // The first open after start, from the title picture; its floor makes every plain widget.
    const typParts first = OpenThroughWindow(program.Files, site.string());
    const typPlainDiagram shown = gfn_PlainDiagram(*g_Window, diagram);
    PlainDiagramWindow plain(g_Window->size());
    const typParts firstFloor = FloorOfOpen(plain, site, copy, shown);
    std::printf("diagram: %zu windowed controls, %zu painted items\n", shown.Windowed.size(),
                shown.Painted.size());
    OpenThroughWindow(program.Files, before.string());
    const typPlainDiagram shownBefore = gfn_PlainDiagram(*g_Window, diagram);

    std::printf("%-6s  %-29s  %-29s\n", "", "File > Open (ms)", "floors (ms)");
    std::printf("%-6s  %6s %6s %6s %8s  %6s %6s %6s %8s  %5s\n", "run", "read", "build", "paint",
                "whole", "read", "build", "paint", "sum", "ratio");
    const auto printRun = [](const std::string& name, const typParts& o, const typParts& f) {
        std::printf("%-6s  %6.1f %6.1f %6.1f %8.1f  %6.1f %6.1f %6.1f %8.1f  %5.2f\n", name.c_str(),
                    o.Read, o.Build, o.Repaint, o.Whole(), f.Read, f.Build, f.Repaint, f.Whole(),
                    o.Whole() / f.Whole());
        std::fflush(stdout);
    };
    printRun("first", first, firstFloor);
    std::vector<typParts> opened;
    std::vector<typParts> floors;
    for (int run = 0; run < runs; ++run) {
        // Untimed: the project before shown, by the program and by the plain window.
        if (run > 0) {
            OpenThroughWindow(program.Files, before.string());
        }
        plain.Build(shownBefore);
        plain.Repaint();
        opened.push_back(TimedOpen(program.Files, site.string()));
        floors.push_back(TimedFloor(plain, site, copy, shown));
        printRun(std::to_string(run + 1), opened.back(), floors.back());
    }
    std::vector<double> whole;
    std::vector<double> sum;
    std::vector<double> share;
    for (size_t i = 0; i < opened.size(); ++i) {
        whole.push_back(opened[i].Whole());
        sum.push_back(floors[i].Whole());
        share.push_back((opened[i].Build + opened[i].Repaint) / opened[i].Whole());
    }
    gsb_PrintParts("read (check, open, model)", opened, floors, &typParts::Read,
                   "quick check and every row read");
    gsb_PrintParts("diagram's build", opened, floors, &typParts::Build,
                   "plain widgets placed, made, deleted");
    gsb_PrintParts("repaint", opened, floors, &typParts::Repaint, "plain window repainted");
    gsb_PrintRatios("File > Open as a user meets it (read, diagram, repaint)",
                    "the sum of its floors", whole, sum);
    std::printf("diagram's build and repaint: %.0f %% of the open (median)\n",
                gfn_Median(share) * 100);
    gsb_PrintLoad("end");
    gsb_SetDiagramHost(&program.Wiring().Diagram());
    g_Host = nullptr;
    g_Watch = nullptr;
    g_Window = nullptr;
    return 0;
}
