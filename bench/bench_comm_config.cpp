// A full download and upload of a large project between the real sequencer, through the Qt
// serial adapter, and the simulated unit on a pseudo-terminal paced at 19200 baud, 8E1.
// The project: the large sample (BenchMadeProject.h: seven KZ units, eight SF units with 78
// amplifiers, RMs with their keys, patterns, timer programs and a site's settings in every
// table), or the sample named, uploaded into a File > New project.
// Then a plain client replays the texts the unit took from the program, download and upload
// apart, on the same line. Prints, per operation, the program's time and the client's, each
// against the line-rate limit of the bytes exchanged, the program's against the client's (what
// the program adds to the line), and the time spent in the builders and parsers apart.
//
//   bench_comm_config [small|medium|large]      (the large sample unless named)
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <thread>

#include "BenchFolder.h"
#include "BenchMadeProject.h"
#include "LinkFloor.h"
#include "RatioReporter.h"
#include "comm/CommKinds.h"
#include "comm/CommSequencer.h"
#include "comm/CommState.h"
#include "comm/CommText.h"
#include "comm/CommUi.h"
#include "comm/clsCommDrv.h"
#include "comm/sim/SimKzUnit.h"
#include "data/db/DbGlobals.h"
#include "data/model/KzSlotEdits.h"
#include "data/model/KzUnitEdits.h"
#include "data/model/ReadData.h"
#include "data/model/SfEdits.h"
#include "data/project/CreateDb.h"
#include "data/records/DspCtrlInf.h"
#include "data/tables/SystemUpdate.h"
#include "data/tables/TableAccess.h"
#include "platform/MessagePresenter.h"
#include "platform/qt/QtCommLink.h"

namespace fs = std::filesystem;

namespace {

// Answers every box with its first button and prints its text.
class QuietPresenter : public IMessagePresenter {
  public:
    int Show(const std::string& text, const std::string&, int style) override {
        std::fprintf(stderr, "message: %s\n", text.c_str());
        return gfn_DefaultButton(style);
    }
    void Beep() override {}
};

// The communication dialog and the deferred end, quitting the event loop when the
// operation's dialog goes.
class BenchUi : public ICommDialog, public ICommBarView, public IDeferredCalls {
  public:
    void Load() override {}
    void ShowModal(std::function<void()> after) override { m_After = std::move(after); }
    void Unload() override {
        if (m_After) {
            auto after = std::move(m_After);
            m_After = nullptr;
            after();
        }
        QCoreApplication::quit();
    }
    void SetStepText(const std::string&) override {}
    void SetDetailText(const std::string&) override {}
    void HideCancel() override {}
    void Start(const std::string&) override {}
    void Draw(const std::string&, float) override {}
    void Clear() override {}
    void Post(std::function<void()> work) override { QTimer::singleShot(0, std::move(work)); }

  private:
    std::function<void()> m_After;
};

// Time spent in the builders and parsers, through wrappers put into the kind table.
std::map<uint8_t, std::pair<BuilderFn, ParserFn>> g_Coders;
std::chrono::nanoseconds g_BuildTime{0};
std::chrono::nanoseconds g_ParseTime{0};

int16_t fn_TimedBuild() {
    const auto start = std::chrono::steady_clock::now();
    const int16_t r = g_Coders[gfn_FindKind(g_SCode)->OldCode].first();
    g_BuildTime += std::chrono::steady_clock::now() - start;
    return r;
}

bool fn_TimedParse(uint8_t& code) {
    const auto start = std::chrono::steady_clock::now();
    const bool r = g_Coders[gfn_FindKind(g_ReqSCode)->OldCode].second(code);
    g_ParseTime += std::chrono::steady_clock::now() - start;
    return r;
}

void sb_TimeCoders() {
    for (uint8_t code :
         {0x20, 0x21, 0x3C, 0x22, 0x23, 0x24, 0x25, 0x26, 0x27, 0x28, 0x29, 0x2A, 0x2B,
          0x2C, 0x2D, 0x32, 0x33, 0x34, 0x35, 0x36, 0x37, 0x38, 0x39, 0x3A, 0x3B, 0x4B}) {
        const typDataKind* k = gfn_FindKind(code);
        g_Coders[code] = {k->Builder, k->Parser};
        gsb_SetKindCoders(code, fn_TimedBuild, fn_TimedParse);
    }
}

// The project an upload writes into: a File > New project, KZ unit 1 with one SF unit, open.
void fn_NewProject(const std::string& file) {
    gfn_OpenFileNewProject(file, 1);
}

struct Measure {
    typLinkFigures Line;
    double BuildSeconds = 0;
    double ParseSeconds = 0;
    int Result = 0;
};

Measure fn_Run(QCoreApplication& app, PtyUnitRunner& runner, uint8_t kind) {
    const uint64_t bytesBefore = gfn_LineBytes(runner);
    g_BuildTime = g_ParseTime = {};
    QElapsedTimer elapsed;
    QTimer::singleShot(0, [&] {
        elapsed.start();
        gsb_CtrlComm(kind, 1);
    });
    app.exec();
    Measure m;
    m.Line.Program = static_cast<double>(elapsed.nsecsElapsed()) / 1e9;
    m.Line.ProgramBytes = gfn_LineBytes(runner) - bytesBefore;
    m.BuildSeconds = std::chrono::duration<double>(g_BuildTime).count();
    m.ParseSeconds = std::chrono::duration<double>(g_ParseTime).count();
    m.Result = g_CommResult;
    return m;
}

void sb_Print(const char* name, const Measure& m) {
    std::printf("%-9s result %d\n", name, m.Result);
    gsb_PrintLinkFigures("", m.Line);
    std::printf("          builders %.4f s, parsers %.4f s\n", m.BuildSeconds, m.ParseSeconds);
}

}  // namespace

int main(int argc, char** argv) {
    gsb_PrintLoad("start");
    QCoreApplication app(argc, argv);
    QuietPresenter presenter;
    gsb_SetPresenter(&presenter);
    gsb_SetLanguage(kLangEng);
    if (g_MasterDb.OpenDBReadOnly(TERON_MASTERDB_FILE) != kTrue) {
        std::fprintf(stderr, "the master text database %s cannot be opened\n", TERON_MASTERDB_FILE);
        return 1;
    }
    demo::enmSampleSize size = demo::enmSampleSize::Large;
    if (argc > 1 && !demo::gfn_SampleSizeByName(argv[1], size)) {
        std::fprintf(stderr, "usage: bench_comm_config [small|medium|large]\n");
        return 2;
    }
    const fs::path folder = gfn_BenchFolder("teron-bench-comm-config");
    fs::create_directories(folder);
    gfn_OpenBenchSample((folder / "sample.md2").string(), size);

    PtyUnitRunner runner(kLinkBaud, kLinkBitsPerChar);
    SimKzUnit unit(
        runner.Unit(),
        [&runner](int64_t d, std::function<void()> t) { runner.After(d, std::move(t)); },
        [&runner] { return runner.NowUs(); });
    std::thread line([&runner] { runner.Run(); });

    BenchUi ui;
    gfn_CommUi() = {&ui, &ui, nullptr, nullptr, nullptr, &ui};
    auto link = std::make_unique<QtCommLink>(g_CommDrv);
    link->SetDeviceKey(runner.DevicePath());
    g_CommDrvPort.Fill({link.get(), link.get()});
    g_CommSetting = {1, 4, 3, 1};
    gsb_CtrlComm(kCommInit, 1);
    sb_TimeCoders();

    Measure down = fn_Run(app, runner, kCommDownload);
    const size_t downTexts = gfn_UnitTexts(runner).size();
    g_ProjectDb.CloseDB();
    fn_NewProject((folder / "upload.md2").string());
    Measure up = fn_Run(app, runner, kCommUpload);

    // The program lets the line go; the client replays its texts on it, the download's
    // first, so that the unit holds the same records when the upload asks for them.
    g_CommDrvPort.Fill({});
    link.reset();
    const std::vector<PlainLinkClient::Bytes> texts = gfn_UnitTexts(runner);
    const auto split = texts.begin() + static_cast<std::ptrdiff_t>(downTexts);
    PlainLinkClient client(runner.DevicePath());
    const bool clientOk = gfn_RunPlainClient(runner, client, {texts.begin(), split}, down.Line) &&
                          gfn_RunPlainClient(runner, client, {split, texts.end()}, up.Line);
    runner.Stop();
    line.join();
    g_ProjectDb.CloseDB();
    g_MasterDb.CloseDB();
    gfn_CommUi() = {};
    gsb_SetPresenter(nullptr);
    sb_Print("download", down);
    sb_Print("upload", up);
    gsb_PrintUnitPacing(runner);
    gsb_PrintLoad("end");
    fs::remove_all(folder);
    return clientOk && down.Result == 0 && up.Result == 0 ? 0 : 1;
}
