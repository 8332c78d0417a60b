// A serial port that fails under the sequencer (its device went away): the operation ends at
// once with one message that names the port and the cause, and the next operation opens the
// port again.
#include <gmock/gmock.h>

#include "SeqFixture.h"
#include "comm/CommEnd.h"
#include "comm/CommKinds.h"
#include "comm/CommSequencer.h"
#include "comm/CommState.h"
#include "comm/clsCommDrv.h"
#include "data/db/DbGlobals.h"
#include "data/records/DspCtrlInf.h"

using ::testing::ElementsAre;
using ::testing::HasSubstr;

namespace {

enum class enmLoss {
    Idle,     // the port reports its failure between operations and does not open again
    Event,    // the port reports its failure part way
    NoWrite,  // the port takes no more bytes part way, without a report of its own
};

struct typLossCase {
    const char* Name;
    enmLoss How;
    size_t WritesBefore;  // the operation's writes that went out
    uint8_t Result;
    const char* Insert;
    const char* Said;    // the message's text before its insert
    const char* Logged;  // the log line's text before its insert
    uint8_t Kind = kCommFirmware;
};

class PortLossTest : public SeqTest, public ::testing::WithParamInterface<typLossCase> {
  protected:
    void TearDown() override {
        g_CommSetting = m_Saved;
        SeqTest::TearDown();
    }
    // Fails the port as the case says and runs the firmware request to its end.
    void RunWithLoss(const typLossCase& c) {
        if (c.How == enmLoss::Idle) {
            link.PortOpen = false;
            link.OpenFault = "The serial port P cannot be opened: No such file or directory";
            g_CommDrv.Evt_PortFault("The serial port P is gone");
            EXPECT_TRUE(Presenter.Boxes.empty()) << "no operation ran";
            ASSERT_TRUE(Run(c.Kind));
            return;
        }
        gsb_CtrlComm(kCommFirmware, 1);
        ASSERT_TRUE(
            clock.RunUntil([&] { return link.PcWrites.size() == c.WritesBefore; }, 60'000'000));
        link.PortOpen = false;
        if (c.How == enmLoss::Event) {
            g_CommDrv.Evt_PortFault("The serial port P is gone");
        }
        ASSERT_TRUE(RunToEnd());
    }

  private:
    typCommSetting m_Saved = g_CommSetting;
};

TEST_P(PortLossTest, EndsAtOnceWithOneMessageAndTheNextOperationOpensThePortAgain) {
    const typLossCase& c = GetParam();
    const typPortSettings first = link.Opened;
    g_CommSetting.Baud_Rate = first.Baud == 2400 ? 2 : 1;  // changed in the options dialog
    const int64_t start = clock.Now();
    RunWithLoss(c);
    EXPECT_EQ(g_CommResult, c.Result);
    EXPECT_THAT(Shown(), ElementsAre(c.Said + std::string("[") + c.Insert + "]"));
    EXPECT_THAT(LogFile(), HasSubstr(c.Logged + std::string(":") + c.Insert + " ("));
    EXPECT_EQ(link.PcWrites.size(), c.WritesBefore) << "nothing is written or retried after";
    EXPECT_LT(clock.Now() - start, 3'000'000) << "no link timer ran out";
    for (int16_t n = 0; n < kLinkTimerCount; ++n) {
        EXPECT_FALSE(link.TimerRunning(n)) << n;
    }
    EXPECT_TRUE(g_CommDrv.PortLost());

    // The device is back: the next operation opens the port with the settings it was first
    // opened with (a change in the options dialog waits for the next start) and runs.
    link.OpenFault.clear();
    Presenter.Boxes.clear();
    ASSERT_TRUE(Run(kCommFirmware));
    EXPECT_EQ(g_CommResult, 0);
    EXPECT_THAT(Shown(), ElementsAre("msg0[Firmware]"));
    EXPECT_TRUE(link.PortOpen);
    EXPECT_EQ(link.Opened.Baud, first.Baud);
    EXPECT_FALSE(g_CommDrv.PortLost());
}

INSTANTIATE_TEST_SUITE_P(
    Losses, PortLossTest,
    ::testing::Values(
        // The version read: nothing was read, in a read's words.
        typLossCase{"BeforeTheFirstEnq", enmLoss::Idle, 0, kCommPortFail,
                    "The serial port P cannot be opened: No such file or directory", "read",
                    "readlog"},
        // Setting the clock sends: nothing was sent.
        typLossCase{"BeforeTheFirstEnqOfASend", enmLoss::Idle, 0, kCommPortFail,
                    "The serial port P cannot be opened: No such file or directory", "msg24",
                    "log24", kCommSetClock},
        typLossCase{"ReportedPartWay", enmLoss::Event, 12, kCommPortLost,
                    "The serial port P is gone", "msg25", "log25"},
        typLossCase{"AWriteRefusedPartWay", enmLoss::NoWrite, 12, kCommPortLost, "Port is not open",
                    "msg25", "log25"}),
    [](const ::testing::TestParamInfo<typLossCase>& p) { return p.param.Name; });

// A port that opens again at once (a failure the device recovered from) serves the next
// operation without a message of its own.
TEST_F(SeqTest, APortFailureBetweenOperationsShowsNothing) {
    link.PortOpen = false;
    g_CommDrv.Evt_PortFault("The serial port P is gone");
    ASSERT_TRUE(Run(kCommFirmware));
    EXPECT_EQ(g_CommResult, 0);
    EXPECT_THAT(Shown(), ElementsAre("msg0[Firmware]"));
}

}  // namespace
