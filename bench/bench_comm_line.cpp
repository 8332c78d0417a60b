// Exchanges between the link driver (through the Qt serial adapter) and the simulated unit
// over a pseudo-terminal paced at 19200 baud, 8 data bits, even parity, 1 stop bit, and then
// the same texts from a plain client on the same line. The unit answers at once, so the
// line-rate limit is all bytes of both directions times 11 bits over 19200 baud. Program and
// client take turns for a few rounds, so that a change of the machine's load falls on both.
// Prints each round's ratio and, over all rounds, the program's time and the client's, each
// against its limit, and the program's against the client's: what the program adds to the
// line.
//
//   bench_comm_line [exchanges [rounds]]     default 100 exchanges a round, 3 rounds
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <thread>

#include "LinkFloor.h"
#include "RatioReporter.h"
#include "comm/sim/CommDoubles.h"
#include "data/db/DbGlobals.h"
#include "data/records/DspCtrlInf.h"
#include "platform/qt/QtCommLink.h"

namespace {

constexpr size_t kTextBytes = 30;

std::deque<std::vector<uint8_t>> fn_Texts(int exchanges) {
    std::deque<std::vector<uint8_t>> texts;
    for (int i = 0; i < exchanges; ++i) {
        std::vector<uint8_t> text(kTextBytes);
        for (size_t k = 0; k < kTextBytes; ++k) {
            text[k] = static_cast<uint8_t>(0x20 + (i + static_cast<int>(k)) % 0x5F);
        }
        texts.push_back(std::move(text));
    }
    return texts;
}

// One round of the program: opens the line through the Qt adapter, sends the texts one
// exchange each and closes the line again. False after a link failure.
bool fn_ProgramRound(QCoreApplication& app, PtyUnitRunner& runner, int exchanges,
                     typLinkFigures& f) {
    clsCommDrv drv;
    QtCommLink link(drv);
    RecordingCommErrors errors(drv, link);
    ScriptedSequencer seq(drv);
    drv.Attach(&link, &link, &seq, &errors);
    drv.InitData(0);
    link.SetDeviceKey(runner.DevicePath());
    g_CommSetting = {1, 4, 3, 1};
    if (drv.InitMSComm() != kTrue) {
        return false;
    }
    g_CommDlgLoaded = -1;
    seq.ToSend = fn_Texts(exchanges);
    QElapsedTimer elapsed;
    seq.OnDone = [&app] { app.quit(); };
    QTimer::singleShot(0, [&] {
        elapsed.start();
        seq.SendNext();
    });
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        if (!errors.Errors.empty()) {
            app.quit();
        }
    });
    watch.start(100);
    const uint64_t before = gfn_LineBytes(runner);
    app.exec();
    f.Program = static_cast<double>(elapsed.nsecsElapsed()) / 1e9;
    f.ProgramBytes = gfn_LineBytes(runner) - before;
    g_CommDlgLoaded = 0;
    if (!errors.Errors.empty() || seq.Frames.size() != static_cast<size_t>(exchanges)) {
        std::fprintf(stderr, "link failed: code %d after %zu replies\n",
                     errors.Errors.empty() ? 0 : errors.Errors[0].Code, seq.Frames.size());
        return false;
    }
    return true;
}

// One round of each: the program, then the client with the texts the unit took from it.
bool fn_Round(QCoreApplication& app, PtyUnitRunner& runner, int exchanges, typLinkFigures& f) {
    const size_t taken = gfn_UnitTexts(runner).size();
    if (!fn_ProgramRound(app, runner, exchanges, f)) {
        return false;
    }
    const std::vector<PlainLinkClient::Bytes> texts = gfn_UnitTexts(runner);
    PlainLinkClient client(runner.DevicePath());
    return gfn_RunPlainClient(runner, client,
                              {texts.begin() + static_cast<std::ptrdiff_t>(taken), texts.end()}, f);
}

}  // namespace

int main(int argc, char** argv) {
    gsb_PrintLoad("start");
    QCoreApplication app(argc, argv);
    const int exchanges = argc > 1 ? std::atoi(argv[1]) : 100;
    const int rounds = argc > 2 ? std::atoi(argv[2]) : 3;
    if (exchanges < 1 || rounds < 1) {
        std::fprintf(stderr, "usage: bench_comm_line [exchanges [rounds]]\n");
        return 2;
    }

    PtyUnitRunner runner(kLinkBaud, kLinkBitsPerChar);
    std::thread unit([&runner] { runner.Run(); });
    typLinkFigures total;
    bool ok = true;
    for (int r = 1; ok && r <= rounds; ++r) {
        typLinkFigures f;
        ok = fn_Round(app, runner, exchanges, f);
        if (ok) {
            std::printf("round %d: program %.3f s, plain client %.3f s, ratio %.4f\n", r, f.Program,
                        f.Client, f.Program / f.Client);
            total.Program += f.Program;
            total.ProgramBytes += f.ProgramBytes;
            total.Client += f.Client;
            total.ClientBytes += f.ClientBytes;
        }
    }
    runner.Stop();
    unit.join();
    if (!ok) {
        return 1;
    }
    std::printf("exchanges %d a round, %d rounds (texts of %zu bytes)\n", exchanges, rounds,
                kTextBytes);
    gsb_PrintLinkFigures("all", total);
    gsb_PrintUnitPacing(runner);
    gsb_PrintLoad("end");
    return 0;
}
