// Opening the serial port through the link driver (operation kind 1).
#include <functional>
#include <vector>

#include "ShellTest.h"
#include "comm/CommLink.h"
#include "comm/CommState.h"
#include "comm/clsCommDrv.h"
#include "comm/qt/QtCommUi.h"
#include "data/records/DspCtrlInf.h"
#include "platform/RuntimeFault.h"

namespace {

class FakePort : public ICommPort, public ICommTimers {
  public:
    void Open(const typPortSettings& settings) override {
        if (Refuse) {
            throw RuntimeFault(kFaultPortOpen, "The port cannot be opened");
        }
        Opened.push_back(settings);
    }
    void Output(const uint8_t*, size_t) override {}
    size_t InBufferCount() override { return 0; }
    uint8_t Input() override { return 0; }
    void StartTimer(int16_t, int32_t) override {}
    void StopTimer(int16_t) override {}
    bool Refuse = false;
    std::vector<typPortSettings> Opened;
};

class DriverLinkTest : public ShellTest {
  protected:
    void SetUp() override {
        ShellTest::SetUp();
        gsb_SetUnitLink(nullptr);
        gfn_DriverLink().SetPort(&Port, &Port);
    }
    void TearDown() override {
        gfn_DriverLink().SetPort(nullptr, nullptr);
        ShellTest::TearDown();
    }
    void Open() {
        uint8_t kind = kCommInit;
        int32_t unit = 1;
        gfn_UnitLink().CtrlComm(kind, unit);
    }
    FakePort Port;
};

TEST_F(DriverLinkTest, TheFirstOperationOpensThePortWithRepairedCodesOnce) {
    g_CommSetting = {3, 9, 2, 3};
    EXPECT_FALSE(gfn_UnitLink().Supports(kCommDownload));
    EXPECT_FALSE(gfn_UnitLink().Supports(kCommReadClock));
    Open();
    EXPECT_EQ(g_CommState, 1);
    ASSERT_EQ(Port.Opened.size(), 1U);
    EXPECT_EQ(Port.Opened[0].Port, 3);
    EXPECT_EQ(Port.Opened[0].Baud, 19200);
    EXPECT_EQ(Port.Opened[0].Parity, 'O');
    EXPECT_EQ(g_CommSetting.Baud_Rate, 4);  // what shutdown writes back
    EXPECT_TRUE(Presenter.Boxes.empty());
    Open();  // the link is open already: reported, the port is not opened again
    EXPECT_EQ(Port.Opened.size(), 1U);
    ASSERT_EQ(Presenter.Boxes.size(), 1U);
    EXPECT_NE(Presenter.Boxes[0].Text.find("gsb_CtrlComm"), std::string::npos);
}

TEST_F(DriverLinkTest, APortThatCannotBeOpenedIsReportedAndLeavesTheLinkUninitialised) {
    Port.Refuse = true;
    Open();
    EXPECT_EQ(g_CommState, 0);
    ASSERT_EQ(Presenter.Boxes.size(), 1U);
    EXPECT_NE(Presenter.Boxes[0].Text.find("cannot be opened"), std::string::npos);
}

// The port taken away (its owner goes) is no longer the driver's, whichever link opened it:
// a later end of an operation stops no timer of a port that is gone.
TEST_F(DriverLinkTest, APortTakenAwayIsNoLongerTheDrivers) {
    SequencerLink sequencer;
    const std::vector<std::function<void(ICommPort*, ICommTimers*)>> links = {
        [](ICommPort* p, ICommTimers* t) { gfn_DriverLink().SetPort(p, t); },
        [&sequencer](ICommPort* p, ICommTimers* t) { sequencer.SetPort(p, t); }};
    for (size_t i = 0; i < links.size(); ++i) {
        gsb_SetUnitLink(i == 0 ? nullptr : &sequencer);
        links[i](&Port, &Port);
        g_CommState = 0;
        Open();
        ASSERT_EQ(g_CommDrv.Port(), &Port) << i;
        links[i](&Port, &Port);  // the same port again: kept
        EXPECT_EQ(g_CommDrv.Timers(), &Port) << i;
        links[i](nullptr, nullptr);
        EXPECT_EQ(g_CommDrv.Port(), nullptr) << i;
        EXPECT_EQ(g_CommDrv.Timers(), nullptr) << i;
    }
    gsb_SetUnitLink(nullptr);
}

}  // namespace
