// The link driver through the Qt adapter over a real pseudo-terminal, with the simulated
// unit on the other side in real time.
#include <gmock/gmock.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSerialPort>
#include <QTest>
#include <chrono>
#include <filesystem>
#include <functional>
#include <thread>

#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include "PtyUnitRunner.h"
#include "comm/sim/CommDoubles.h"
#include "data/app/CodeWords.h"
#include "data/app/OwnFileProblem.h"
#include "data/db/DbGlobals.h"
#include "data/records/DspCtrlInf.h"
#include "platform/RuntimeFault.h"
#include "platform/qt/QtCommLink.h"
#include "support/MasterFixture.h"
#include "support/RecordingPresenter.h"
#include "support/TempFolder.h"

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Not;
using Bytes = std::vector<uint8_t>;

namespace {

// Waits for done without turning the event loop, at most limit: the unit's thread does the
// work. True when done came in time.
bool fn_WaitWithoutEvents(const std::function<bool()>& done, std::chrono::milliseconds limit) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) {
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

class PtyLinkTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        if (QCoreApplication::instance() == nullptr) {
            static int argc = 1;
            static char name[] = "test_platform";
            static char* argv[] = {name, nullptr};
            new QCoreApplication(argc, argv);
        }
    }

    PtyLinkTest() : link(drv), errors(drv, link), seq(drv), m_Saved(g_CommSetting) {
        // The port's words come from the master database.
        g_MasterDb.OpenDB(gfn_WriteMasterFixture(m_MasterFolder.File("Teron.mdb"), {}));
        drv.Attach(&link, &link, &seq, &errors);
        drv.InitData(0);
        link.SetDeviceKey(runner.DevicePath());
        g_CommSetting = {1, 4, 3, 1};  // 19200 baud, even parity, one stop bit
    }
    ~PtyLinkTest() override {
        runner.Stop();
        if (m_Thread.joinable()) {
            m_Thread.join();
        }
        g_CommDlgLoaded = 0;
        g_CommSetting = m_Saved;
        g_MasterDb.CloseDB();
    }
    // Starts the unit once it is set up.
    void StartUnit() {
        m_Thread = std::thread([this] { runner.Run(); });
    }
    // Runs the texts as one operation, at most timeoutMs; succeeds when the script ended
    // without a failure, and otherwise says how far it came.
    ::testing::AssertionResult RunScript(const std::vector<Bytes>& texts, int timeoutMs) {
        g_CommDlgLoaded = -1;
        seq.ToSend.assign(texts.begin(), texts.end());
        seq.SendNext();
        const bool ended =
            QTest::qWaitFor([this] { return seq.Done || !errors.Errors.empty(); }, timeoutMs);
        if (seq.Done && errors.Errors.empty()) {
            return ::testing::AssertionSuccess();
        }
        return ::testing::AssertionFailure()
               << (ended ? "the script failed" : "the script did not end") << " within "
               << timeoutMs << " ms: " << seq.Frames.size() << " of " << texts.size()
               << " texts answered, " << errors.Errors.size() << " failures reported, "
               << runner.BytesFromPc.load() << " bytes reached the unit";
    }
    // The unit's view, safe to read once its thread has ended.
    SimUnit& StoppedUnit() {
        runner.Stop();
        m_Thread.join();
        return runner.Unit();
    }

    TempFolder m_MasterFolder;
    RecordingPresenter presenter;
    PtyUnitRunner runner{19200, 11};
    clsCommDrv drv;
    QtCommLink link;
    RecordingCommErrors errors;
    ScriptedSequencer seq;

  private:
    std::thread m_Thread;
    typCommSetting m_Saved;
};

TEST_F(PtyLinkTest, OneExchange) {
    StartUnit();
    ASSERT_EQ(drv.InitMSComm(), kTrue);
    EXPECT_EQ(link.DevicePath(), runner.DevicePath());
    const Bytes text = {0x50, 0x10, 0x54};
    ASSERT_TRUE(RunScript({text}, 5000));
    EXPECT_THAT(seq.Frames, ElementsAre(Bytes{0x00, 0x01}));
    for (int16_t n = 0; n < kLinkTimerCount; ++n) {
        EXPECT_FALSE(link.TimerActive(n)) << n;
    }
    EXPECT_THAT(StoppedUnit().Received, ElementsAre(text));
    // ENQ, 9-byte frame, EOT, two ACKs; ACK, ACK, ENQ, 7-byte frame, EOT.
    EXPECT_EQ(runner.BytesFromPc.load(), 13U);
    EXPECT_EQ(runner.BytesToPc.load(), 11U);
}

TEST_F(PtyLinkTest, UnansweredEnqIsSentAgainAfterThreeSeconds) {
    runner.Unit().Inject(SimFault::IgnoreEnq);
    StartUnit();
    ASSERT_EQ(drv.InitMSComm(), kTrue);
    QElapsedTimer elapsed;
    elapsed.start();
    ASSERT_TRUE(RunScript({{0x50, 0x54}}, 8000));
    EXPECT_GE(elapsed.elapsed(), 3000);
    EXPECT_EQ(drv.m_iEnqRetry, 1);
    EXPECT_EQ(StoppedUnit().EnqSeen, 2);
}

TEST_F(PtyLinkTest, OneAndAHalfStopBitsAreRefusedWithAMessage) {
    g_CommSetting.Stop_Bit = 2;
    ASSERT_EQ(drv.InitMSComm(), kTrue);
    ASSERT_EQ(presenter.Boxes.size(), 1U);
    EXPECT_THAT(presenter.Boxes[0].Text, HasSubstr("1.5 stop bits"));
    EXPECT_EQ(g_CommSetting.Stop_Bit, 2);  // the setting is kept for a port that can do it
}

// What the port says comes from the master database in the chosen language: the stop bits it
// cannot use, and why it cannot be opened, with the system's reason.
TEST_F(PtyLinkTest, ThePortsWordsAreInTheChosenLanguage) {
    for (const int16_t language : {kLangJap, kLangGer, kLangFra}) {
        gsb_SetLanguage(language);
        presenter.Boxes.clear();
        QtCommLink other(drv);
        other.SetDeviceKey(runner.DevicePath());
        typPortSettings settings;
        settings.StopBits = enmStopBits::OneAndHalf;
        other.Open(settings);
        ASSERT_EQ(presenter.Boxes.size(), 1U) << language;
        EXPECT_EQ(presenter.Boxes[0].Text,
                  gfn_Words(enmWords::PortNoOneAndHalfStopBits, {runner.DevicePath()}));
        EXPECT_THAT(presenter.Boxes[0].Text, Not(HasSubstr("stop bits"))) << language;
        other.SetDeviceKey(m_MasterFolder.File("no-such-tty"));
        try {
            other.Open({});
            ADD_FAILURE() << "a missing device opened";
        } catch (const RuntimeFault& fault) {
            EXPECT_EQ(std::string(fault.what()),
                      gfn_Words(enmWords::PortCannotOpen,
                                {m_MasterFolder.File("no-such-tty"), gfn_SystemReason(ENOENT)}));
            EXPECT_THAT(fault.what(), Not(HasSubstr("No such file"))) << language;
        }
    }
    gsb_SetLanguage(kLangEng);
}

TEST_F(PtyLinkTest, MissingDeviceIsReportedAndTheResultIsFalse) {
    TempFolder folder;
    g_MasterDb.OpenDB(
        gfn_WriteMasterFixture(folder.File("Teron.mdb"), {{0, 102, "** failed (**) **", 0, 0}}));
    link.SetDeviceKey(folder.File("no-such-tty"));
    EXPECT_EQ(drv.InitMSComm(), kFalse);
    g_MasterDb.CloseDB();
    ASSERT_EQ(presenter.Boxes.size(), 1U);
    EXPECT_THAT(presenter.Boxes[0].Text, HasSubstr("InitMSComm"));
    EXPECT_THAT(presenter.Boxes[0].Text, HasSubstr("no-such-tty"));
}

// A text goes to the device as it is written: the port's write queue and its watch are left
// alone, so that no notice of bytes written needs a turn of the event loop before the unit's
// answer can be read.
TEST_F(PtyLinkTest, AWriteReachesTheDeviceWithoutThePortsWriteQueue) {
    StartUnit();
    ASSERT_EQ(drv.InitMSComm(), kTrue);
    auto* port = link.findChild<QSerialPort*>();
    ASSERT_NE(port, nullptr);
    int notices = 0;
    QObject::connect(port, &QSerialPort::bytesWritten, [&notices](qint64) { ++notices; });
    const uint8_t enq = kENQ;
    link.Output(&enq, 1);
    EXPECT_EQ(port->bytesToWrite(), 0);
    ASSERT_TRUE(fn_WaitWithoutEvents([this] { return runner.BytesFromPc.load() > 0; },
                                     std::chrono::seconds(10)))
        << "the unit read none of the ENQ within 10 s without a turn of the event loop; "
        << port->bytesToWrite() << " bytes wait in the port's write queue";
    for (int turn = 0; turn < 100; ++turn) {
        QCoreApplication::processEvents();
    }
    EXPECT_EQ(notices, 0);
}

// A block larger than the device takes at once goes out whole and in order: what the device
// refuses for now is queued and sent as the device drains.
TEST_F(PtyLinkTest, ABlockLargerThanTheDeviceTakesGoesOutWholeAndInOrder) {
    const int master = posix_openpt(O_RDWR | O_NOCTTY | O_NONBLOCK);
    ASSERT_GE(master, 0);
    ASSERT_EQ(grantpt(master), 0);
    ASSERT_EQ(unlockpt(master), 0);
    link.SetDeviceKey(ptsname(master));
    ASSERT_EQ(drv.InitMSComm(), kTrue);
    Bytes block(200000);
    for (size_t i = 0; i < block.size(); ++i) {
        block[i] = static_cast<uint8_t>(i % 251);
    }
    link.Output(block.data(), block.size());
    Bytes got;
    QElapsedTimer waited;
    waited.start();
    while (got.size() < block.size() && waited.elapsed() < 20000) {
        uint8_t buf[4096];
        const ssize_t n = read(master, buf, sizeof buf);
        if (n > 0) {
            got.insert(got.end(), buf, buf + n);
        }
        QCoreApplication::processEvents();
    }
    close(master);
    EXPECT_TRUE(got == block) << got.size() << " bytes of " << block.size();
    EXPECT_TRUE(errors.Errors.empty());
}

// The far end of the line goes away (a device pulled or switched off) while the line is
// idle, or after the PC's first bytes of a script of texts, or part way through it. The link
// closes the port and the driver ends the operation with one failure whose description names
// the device; nothing more is written or timed, and the failed port does not keep failing as
// the event loop turns.
class PortGoneTest : public PtyLinkTest, public ::testing::WithParamInterface<uint64_t> {
  protected:
    // Counts the port's errors from now on.
    void CountPortErrors() {
        auto* port = link.findChild<QSerialPort*>();
        ASSERT_NE(port, nullptr);
        QObject::connect(port, &QSerialPort::errorOccurred, [this](QSerialPort::SerialPortError e) {
            portErrors += e != QSerialPort::NoError ? 1 : 0;
        });
    }
    int portErrors = 0;
};

TEST_P(PortGoneTest, ThePortIsClosedAtOnceAndTheOperationEndsWithOneFailure) {
    const uint64_t bytesBefore = GetParam();
    StartUnit();
    ASSERT_EQ(drv.InitMSComm(), kTrue);
    runner.HangUpAfter(bytesBefore);
    if (bytesBefore == 0) {
        ASSERT_TRUE(QTest::qWaitFor([this] { return !errors.Errors.empty(); }, 10000))
            << "no failure within 10 s of the line going; the port is "
            << (link.PortOpen() ? "open" : "closed");
    } else {
        EXPECT_FALSE(RunScript(std::vector<Bytes>(5, Bytes{0x50, 0x54}), 20000));
        EXPECT_FALSE(seq.Done);
    }
    ASSERT_EQ(errors.Errors.size(), 1U);
    EXPECT_EQ(errors.Errors[0].Code, kErrNotSent);
    EXPECT_EQ(errors.Errors[0].PortFault, "The serial port " + runner.DevicePath() +
                                              " is gone: its device was removed or switched off.");
    EXPECT_TRUE(drv.PortLost());
    EXPECT_FALSE(link.PortOpen());
    for (int16_t n = 0; n < kLinkTimerCount; ++n) {
        EXPECT_FALSE(link.TimerActive(n)) << n;
    }
    CountPortErrors();
    for (int turn = 0; turn < 1000; ++turn) {
        QCoreApplication::processEvents();
    }
    EXPECT_EQ(portErrors, 0);
    EXPECT_EQ(errors.Errors.size(), 1U);
    EXPECT_TRUE(presenter.Boxes.empty());
}

// Before the first ENQ; after the ENQ; part way through the second exchange.
INSTANTIATE_TEST_SUITE_P(AfterBytes, PortGoneTest, ::testing::Values(0, 1, 16));

// A text sent before the event loop noticed the device go: the write fails at once, and
// once the device is back at the same path the reopened port sends the next exchange and
// nothing of the failed write ahead of it.
TEST_F(PtyLinkTest, AWriteToAGoneDeviceFailsAndTheReopenedPortSendsNothingStale) {
    TempFolder folder;
    const std::string device = folder.File("ttyKZ");
    std::filesystem::create_symlink(runner.DevicePath(), device);
    link.SetDeviceKey(device);
    StartUnit();
    ASSERT_EQ(drv.InitMSComm(), kTrue);
    runner.HangUpAfter(0, [device] { std::filesystem::remove(device); });
    // The name goes just before the line closes: the write below must meet the closed line.
    ASSERT_TRUE(
        fn_WaitWithoutEvents([this] { return runner.HungUp.load(); }, std::chrono::seconds(10)))
        << "the unit did not hang up within 10 s; " << runner.BytesFromPc.load()
        << " bytes reached it";
    g_CommDlgLoaded = -1;
    EXPECT_EQ(drv.Snd_Dat(Bytes{0x50, 0x54}), kFalse);
    EXPECT_EQ(drv.PortFault(),
              "The serial port " + device + " is gone: its device was removed or switched off.");
    EXPECT_FALSE(link.PortOpen());

    PtyUnitRunner back{19200, 11};
    std::filesystem::remove(device);
    std::filesystem::create_symlink(back.DevicePath(), device);
    std::thread serving([&back] { back.Run(); });
    drv.InitData(0);
    drv.ReopenPort();
    EXPECT_TRUE(link.PortOpen());
    EXPECT_TRUE(RunScript({{0x50, 0x54}}, 5000));
    back.Stop();
    serving.join();
    // ENQ, the 7-byte frame, EOT and two ACKs.
    EXPECT_EQ(back.BytesFromPc.load(), 11U);
    EXPECT_TRUE(errors.Errors.empty());
}

// A link that goes takes its port and timers out of the driver, which outlives it; a link
// the driver does not use leaves the driver as it is.
TEST_F(PtyLinkTest, ALinkThatGoesLeavesTheDriverWithoutItsPortAndTimers) {
    clsCommDrv longLived;
    {
        QtCommLink gone(longLived);
        longLived.Attach(&gone, &gone, nullptr, nullptr);
    }
    EXPECT_EQ(longLived.Port(), nullptr);
    EXPECT_EQ(longLived.Timers(), nullptr);
    longLived.StopAllTimers();  // nothing left to reach

    QtCommLink kept(longLived);
    longLived.Attach(&kept, &kept, nullptr, nullptr);
    { QtCommLink unused(longLived); }
    EXPECT_EQ(longLived.Port(), &kept);
    EXPECT_EQ(longLived.Timers(), &kept);
}

}  // namespace
