// Exchanges between the link driver (through the Qt serial adapter) and the simulated unit
// over a pseudo-terminal paced at 19200 baud, 8 data bits, even parity, 1 stop bit. The
// unit answers at once, so the line-rate limit is all bytes of both directions times 11
// bits over 19200 baud. Prints the measured time, the limit and their ratio.
//
//   bench_comm_line [exchanges]     default 100; 1000 for the long run
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <thread>

#include "PtyUnitRunner.h"
#include "comm/sim/CommDoubles.h"
#include "data/db/DbGlobals.h"
#include "data/records/DspCtrlInf.h"
#include "platform/qt/QtCommLink.h"

namespace {

constexpr int32_t kBaud = 19200;
constexpr int32_t kBitsPerChar = 11;  // start, 8 data, parity, stop
constexpr size_t kTextBytes = 30;

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const int exchanges = argc > 1 ? std::atoi(argv[1]) : 100;
    if (exchanges < 1) {
        std::fprintf(stderr, "usage: bench_comm_line [exchanges]\n");
        return 2;
    }

    PtyUnitRunner runner(kBaud, kBitsPerChar);
    std::thread unit([&runner] { runner.Run(); });

    clsCommDrv drv;
    QtCommLink link(drv);
    RecordingCommErrors errors(drv, link);
    ScriptedSequencer seq(drv);
    drv.Attach(&link, &link, &seq, &errors);
    drv.InitData(0);
    link.SetDeviceKey(runner.DevicePath());
    g_CommSetting = {1, 4, 3, 1};
    if (drv.InitMSComm() != kTrue) {
        runner.Stop();
        unit.join();
        return 1;
    }
    g_CommDlgLoaded = -1;

    for (int i = 0; i < exchanges; ++i) {
        std::vector<uint8_t> text(kTextBytes);
        for (size_t k = 0; k < kTextBytes; ++k) {
            text[k] = static_cast<uint8_t>(0x20 + (i + static_cast<int>(k)) % 0x5F);
        }
        seq.ToSend.push_back(std::move(text));
    }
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
    app.exec();
    const double measured = static_cast<double>(elapsed.nsecsElapsed()) / 1e9;

    runner.Stop();
    unit.join();
    if (!errors.Errors.empty() || seq.Frames.size() != static_cast<size_t>(exchanges)) {
        std::fprintf(stderr, "link failed: code %d after %zu replies\n",
                     errors.Errors.empty() ? 0 : errors.Errors[0].Code, seq.Frames.size());
        return 1;
    }
    const uint64_t bytes = runner.BytesFromPc.load() + runner.BytesToPc.load();
    const double limit = static_cast<double>(bytes) * kBitsPerChar / kBaud;
    std::printf("exchanges              %d (texts of %zu bytes)\n", exchanges, kTextBytes);
    std::printf("bytes on the line      %llu (PC %llu, unit %llu)\n",
                static_cast<unsigned long long>(bytes),
                static_cast<unsigned long long>(runner.BytesFromPc.load()),
                static_cast<unsigned long long>(runner.BytesToPc.load()));
    std::printf("measured               %.3f s\n", measured);
    std::printf("line-rate limit        %.3f s (19200 baud, 8E1)\n", limit);
    std::printf("measured / limit       %.4f (target at most 1.05)\n", measured / limit);
    return 0;
}
