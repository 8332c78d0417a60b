// The checks' costs.
// 1. A connection check that reports every item (8 RMs, 8 SF units, 80 amplifiers, 8
//    standby amplifiers and 3 faults of 80 speaker lines: 344 records) and is then stopped,
//    over a pseudo-terminal paced at 19200 baud 8E1, through the program's driver, sequencer
//    and check display. Limit: all bytes of both directions times 11 bits over 19200 baud.
// 2. Loading the supervision check dialog (23 grids) against plain QTableWidgets with the
//    same cells, texts and colours.
//
//   bench_checks [loads]     default 20
#include <QApplication>
#include <QElapsedTimer>
#include <QTableWidget>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <thread>

#include "PtyUnitRunner.h"
#include "RatioReporter.h"
#include "checks/CnctChkModel.h"
#include "checks/qt/QtCheckTimer.h"
#include "checks/qt/frmSvChk.h"
#include "comm/CommSequencer.h"
#include "comm/CommState.h"
#include "comm/clsCommDrv.h"
#include "comm/sim/SimKzUnit.h"
#include "data/db/DbGlobals.h"
#include "data/records/DspCtrlInf.h"
#include "platform/MessagePresenter.h"
#include "platform/qt/AppFace.h"
#include "platform/qt/QtCommLink.h"
#include "platform/qt/QtOleColor.h"

namespace {

constexpr int32_t kBaud = 19200;
// A start bit, 8 data bits, the parity bit and a stop bit.
constexpr int32_t kBitsPerChar = 11;

class QuietPresenter : public IMessagePresenter {
  public:
    // Answers 1 at once, so that no message box holds up the run.
    int Show(const std::string&, const std::string&, int) override { return 1; }
    void Beep() override {}
};

SimKzUnit::Bytes fn_Record(uint8_t item, uint8_t n, uint8_t sub, uint8_t b13, uint8_t b14 = 0) {
    return gfn_SimCheckRecord(0x71, item, n, sub, b13, b14);
}

// Every item, the standby amplifier of SF 8 last.
std::deque<SimKzUnit::Bytes> fn_EveryItem() {
    // 80 times 1 + 3 records, then 8 times 3: 320 + 24 = 344.
    std::deque<SimKzUnit::Bytes> r;
    for (uint8_t n = 1; n <= 80; ++n) {
        // Above 50 the number moves to the last byte and 127 takes its place: 51 goes out as n
        // 127, b14 51.
        r.push_back(n <= 50 ? fn_Record(0x26, n, 0, 1) : fn_Record(0x26, 127, 0, 1, n));
        for (uint8_t kind = 1; kind <= 3; ++kind)
            r.push_back(fn_Record(0x27, n, kind, 1));
    }
    for (uint8_t n = 1; n <= 8; ++n) {
        r.push_back(fn_Record(0x22, n, 4, n % 2));
        r.push_back(fn_Record(0x23, n, 2, 0, n % 2));
        // Must stay the last record pushed: fn_ConnectionCheck takes its cell as the sign that
        // everything has arrived.
        r.push_back(fn_Record(0x2A, n, 0, 1));
    }
    return r;
}

// Runs the connection check; false when it failed.
bool fn_ConnectionCheck(QApplication& app) {
    PtyUnitRunner runner(kBaud, kBitsPerChar);
    SimKzUnit kz(
        runner.Unit(),
        [&runner](int64_t d, std::function<void()> t) { runner.After(d, std::move(t)); },
        [&runner] { return runner.NowUs(); });
    kz.Mode = 1;
    kz.CheckFrames = fn_EveryItem();
    // Counted before the thread starts, as the runner may use the unit from then on.
    const size_t records = kz.CheckFrames.size();
    std::thread unit([&runner] { runner.Run(); });

    QtCommLink link(g_CommDrv);
    // The device and the line settings have to be in place before kCommInit below.
    link.SetDeviceKey(runner.DevicePath());
    g_CommSetting = {1, 4, 3, 1};
    g_CommDrvPort.Fill({&link, &link});
    gsb_CtrlComm(kCommInit, 1);
    bool ok = g_CommState == 1;
    CnctChkModel model;
    model.Load();
    bool stopped = false;
    // Works in two steps: the first change that finds cell (8, 1) filled while the run state is 2
    // stops the check, and a later one that finds the state back at 0 ends the loop. The flag is
    // set before Stop, so a change reported from within Stop already counts as the second step.
    model.OnChanged = [&] {
        const bool last = !model.Grids[CnctChkModel::kSAmp].Text(8, 1).empty();
        if (last && !stopped && g_CheckRunState == 2) {
            stopped = true;
            model.Stop();
        } else if (stopped && g_CheckRunState == 0) {
            app.quit();
        }
    };
    QElapsedTimer elapsed;
    // Started from inside the event loop, because a quit before exec would be lost; opening the
    // line is also left out of the time.
    QTimer::singleShot(0, [&] {
        elapsed.start();
        g_SvIniResult = 0;
        // Replaced by an empty function, so the result is set to 0 by hand.
        model.RunSvIni = [] {};
        model.Start();
    });
    // Gives up after two minutes; ok then makes the function report a failure.
    QTimer::singleShot(120000, [&] {
        ok = false;
        app.quit();
    });
    if (ok)
        app.exec();
    const double measured = static_cast<double>(elapsed.nsecsElapsed()) / 1e9;
    model.OnChanged = nullptr;
    // Reached on failure too: destroying a thread that has not been joined would end the process.
    // After the join the byte counters no longer change.
    runner.Stop();
    unit.join();
    if (!ok || g_CheckRunState != 0) {
        std::fprintf(stderr, "the connection check did not end\n");
        return false;
    }
    const uint64_t bytes = runner.BytesFromPc.load() + runner.BytesToPc.load();
    // 1920 bytes, for example, take 1920 * 11 / 19200 = 1.1 s. The ratio to this is only printed
    // and does not affect the return value.
    const double limit = static_cast<double>(bytes) * kBitsPerChar / kBaud;
    std::printf("connection check       %zu records, every item reported\n", records);
    std::printf("bytes on the line      %llu\n", static_cast<unsigned long long>(bytes));
    std::printf("measured               %.3f s\n", measured);
    std::printf("line-rate limit        %.3f s (19200 baud, 8E1)\n", limit);
    std::printf("measured / limit       %.4f (target at most 1.05)\n", measured / limit);
    return true;
}

// The same cells in plain table widgets: rows, columns, texts and back colours.
void sb_TableWidgets(const std::vector<typSvChkGrid>& grids, QWidget& parent) {
    for (const typSvChkGrid& g : grids) {
        // The parent owns the table and the table its items, so all of them go when the caller's
        // parent widget does.
        auto* t = new QTableWidget(g.Grid.Rows(), g.Grid.Cols(), &parent);
        for (int32_t r = 0; r < g.Grid.Rows(); ++r) {
            for (int32_t c = 0; c < g.Grid.Cols(); ++c) {
                auto* item = new QTableWidgetItem(QString::fromStdString(g.Grid.Text(r, c)));
                item->setBackground(gfn_QColor(g.Grid.At(r, c).Back, parent.palette()));
                t->setItem(r, c, item);
            }
        }
    }
}

// Needs at least one load, since the times are divided by loads and the tables are filled from the
// last dialog's grids. Both loops include destroying what they built. 400,000,000 ns over 20 loads
// would print as 20 ms.
void sb_DialogLoads(int loads) {
    QElapsedTimer timer;
    std::vector<typSvChkGrid> grids;
    timer.start();
    for (int i = 0; i < loads; ++i) {
        frmSvChk dialog;
        grids = dialog.Model().Grids;
    }
    const double dialog = static_cast<double>(timer.nsecsElapsed()) / 1e6 / loads;
    timer.restart();
    for (int i = 0; i < loads; ++i) {
        QWidget parent;
        sb_TableWidgets(grids, parent);
    }
    const double tables = static_cast<double>(timer.nsecsElapsed()) / 1e6 / loads;
    std::printf("frmSvChk load          %.2f ms (%zu grids)\n", dialog, grids.size());
    std::printf("QTableWidgets          %.2f ms (the same cells)\n", tables);
    std::printf("dialog / tables        %.3f\n", dialog / tables);
}

}  // namespace

int main(int argc, char** argv) {
    gsb_PrintLoad("start");
    QApplication app(argc, argv);
    gsb_UseAppFace(app);
    const int loads = argc > 1 ? std::atoi(argv[1]) : 20;
    // atoi gives 0 for a word that is no number, so that ends here too.
    if (loads < 1) {
        std::fprintf(stderr, "usage: bench_checks [loads]\n");
        return 2;
    }
    QuietPresenter presenter;
    gsb_SetPresenter(&presenter);
    gsb_SetLanguage(kLangEng);
    if (g_MasterDb.OpenDBReadOnly(TERON_MASTERDB_FILE) != kTrue) {
        std::fprintf(stderr, "the master text database %s cannot be opened\n", TERON_MASTERDB_FILE);
        return 1;
    }
    gsb_InstallQtCheckEnv();
    const bool ok = fn_ConnectionCheck(app);
    // Runs even when the connection check failed; only the exit code tells of it.
    sb_DialogLoads(loads);
    gfn_CheckEnv() = {};
    g_MasterDb.CloseDB();
    // The presenter is a local of main, so the global pointer to it is cleared before it goes.
    gsb_SetPresenter(nullptr);
    gsb_PrintLoad("end");
    return ok ? 0 : 1;
}
