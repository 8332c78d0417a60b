// A full download and upload of a large project between the real sequencer, through the Qt
// serial adapter, and the simulated unit on a pseudo-terminal paced at 19200 baud, 8E1.
// The project: KZ unit 1 with eight SF units of ten modules, eight RMs with their keys, and
// every pattern, supervision factor, day program, holiday and emergency pattern in use.
// Then a plain client replays the texts the unit took from the program, download and upload
// apart, on the same line. Prints, per operation, the program's time and the client's, each
// against the line-rate limit of the bytes exchanged, the program's against the client's (what
// the program adds to the line), and the time spent in the builders and parsers apart.
//
//   bench_comm_config
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <thread>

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

bool fn_Ok(int16_t r, const char* what) {
    if (r != 0 && r != kTrue) {
        std::fprintf(stderr, "project step failed: %s (%d)\n", what, r);
        return false;
    }
    return true;
}

// The project an upload writes into: system row, KZ unit 1 and SF unit 1.
bool fn_NewProject(const std::string& file) {
    fs::remove(file);
    if (gfn_Newm_mdb(file, ";LANGID=0x0409;CP=1252;COUNTRY=0", "66") != kTrue) {
        std::fprintf(stderr, "%s cannot be created\n", file.c_str());
        return false;
    }
    typSystem sys;
    gsb_InitSystem(sys);
    sys.Id = 1;
    typKz kz;
    gsb_InitKZ(kz, 1);
    typSf sf;
    gsb_InitSF(sf, 1);
    sf.KZId = 1;
    return fn_Ok(fnc_SystemUpdate(sys), "system") && fn_Ok(fnc_KzAdd(kz), "KZ unit") &&
           fn_Ok(fnc_SfAdd(sf), "SF unit") && fn_Ok(gfn_ReadData(), "model");
}

bool fn_Exec(const std::string& table, const std::string& set) {
    if (g_ProjectDb.UpdateDB(table, set, "1=1") != 0) {
        std::fprintf(stderr, "%s cannot be set: %s\n", table.c_str(),
                     g_ProjectDb.LastError().c_str());
        return false;
    }
    return true;
}

// The large project, through the model's edits and, for the settings, as the dialogs
// store them.
bool fn_LargeProject(const std::string& file) {
    if (!fn_NewProject(file)) {
        return false;
    }
    std::vector<typKz> kz;
    gfn_KZSelectRs(1, kz);
    kz[0].EVOption = 3;
    kz[0].TimerOption = 1;
    kz[0].EQOption = 1;
    if (!fn_Ok(fnc_KzUpdate(kz[0]), "KZ options")) {
        return false;
    }
    for (int32_t s = 1; s <= 8; ++s) {
        if (s > 1) {
            typSf sf;
            gsb_InitSF(sf, s);
            sf.KZId = 1;
            if (!fn_Ok(fnc_SfAdd(sf), "SF unit")) {
                return false;
            }
        }
        for (int32_t slot = 1; slot <= 10; ++slot) {
            int16_t r = 0;
            if (slot == 8) {
                r = fnc_CtrInAdd(s, slot, 6);
            } else if (slot == 9) {
                r = fnc_CtrOutAdd(s, slot);
            } else {
                typAmp amp;
                gsb_InitAmp(amp);
                amp.SFId = s;
                amp.SFSlotNo = slot;
                amp.EQ = 1;
                r = fnc_AmpAdd(amp, 1, 2);
            }
            if (!fn_Ok(r, "SF module")) {
                return false;
            }
        }
    }
    for (int32_t n = 1; n <= 8; ++n) {
        typRm rm;
        gsb_InitRM(rm);
        rm.KZId = 1;
        rm.KZSlotNo = 1 + (n - 1) / 4;
        rm.RMNo = 1 + (n - 1) % 4;
        rm.Unit = 1;
        if (!fn_Ok(fnc_RmUpdate(rm, rm.RMNo == 1 ? 0 : 1), "RM")) {
            return false;
        }
    }
    return fn_Exec("rmsw_tbl", "Function=14, Zone1=1, Cout1=1") &&
           fn_Exec("outptn_tbl", "Use=1, Cout1=1") &&
           fn_Exec("intptn_tbl", "Use=1, KZSlotNo=3, Zone1=1") &&
           fn_Exec("evptn_tbl", "Use=1, EVNo=1, Zone1=2") &&
           fn_Exec("baseptn_tbl", "Use=1, Cout1=1") && fn_Exec("basezone_tbl", "Zone1=1") &&
           fn_Exec("volptn_tbl", "Use=1, InOut=1, Amp1=3") &&
           fn_Exec("svfact_tbl", "Use=1, RM=1, Amp1=1") && fn_Exec("dayprogram_tbl", "Use=1") &&
           fn_Exec("timerevent_tbl", "Function=1, IntPtnID=1, StrTime='0800', EndTime='0900'") &&
           fn_Exec("holidayprogram_tbl",
                   "Use=1, StrDate='20260101', EndDate='20260102', DayProgramID=1") &&
           fn_Exec("emrptn_tbl", "Use=1, EVNo=1, Phase1_Zone1=1") && fn_Ok(gfn_ReadData(), "model");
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
    if (g_MasterDb.OpenDB(TERON_MASTERDB_FILE) != kTrue) {
        std::fprintf(stderr, "the master text database %s cannot be opened\n", TERON_MASTERDB_FILE);
        return 1;
    }
    const fs::path folder = fs::temp_directory_path() / "teron-bench-comm-config";
    fs::create_directories(folder);
    if (!fn_LargeProject((folder / "large.md2").string())) {
        return 1;
    }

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
    return clientOk && down.Result == 0 && up.Result == 0 ? 0 : 1;
}
