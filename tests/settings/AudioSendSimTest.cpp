// Send of the EQ and initial volume dialogs against the simulated unit on the virtual clock:
// the dialogs run the transfer through a unit link that drives the program's sequencer on
// the in-process line (comm/SeqFixture.h) and returns when its dialog has unloaded, as the
// modal communication dialog does. What the unit receives for pending edits must be what it
// receives once those edits are applied; the project file and the dialog's pending state
// stay as they were.
#include <gtest/gtest.h>

#include <QApplication>
#include <filesystem>

#include "../ui/QtTestApp.h"
#include "AudioTest.h"
#include "comm/CommEnd.h"
#include "comm/CommSequencer.h"
#include "comm/SeqFixture.h"
#include "comm/clsCommDrv.h"
#include "data/db/DbGlobals.h"
#include "data/model/Topology.h"
#include "settings/eq/frmEQSet.h"
#include "settings/vol/frmInitVolSet.h"
#include "shell/ShellGlobals.h"
#include "support/ProjectQuery.h"

namespace {

constexpr uint32_t kChangedSelectedFore = 0x80FFFF;  // a changed row, selected

class AudioSendSimTest : public AudioTest, public IDeferredCalls, public IUnitLink, SimLine {
  protected:
    void SetUp() override {
        AudioTest::SetUp();
        OpenFormMaster();
        AttachLine(this);
        ASSERT_EQ(g_CommState, 1);
        gsb_SetUnitLink(this);
    }
    void TearDown() override {
        gsb_SetUnitLink(nullptr);
        DetachLine();
        AudioTest::TearDown();
    }

    // The sequencer's deferred steps run on the virtual clock.
    void Post(std::function<void()> work) override { clock.After(0, std::move(work)); }

    // The unit link of the dialogs: the operation runs to its end before CtrlComm returns.
    bool Supports(uint8_t kind) const override { return kind == kCommInitVol || kind == kCommEq; }
    void CtrlComm(uint8_t& kind, int32_t& unitNo) override {
        const int before = dialog.Unloads;
        gsb_CtrlComm(kind, unitNo);
        ASSERT_TRUE(clock.RunUntil([&] { return dialog.Unloads > before; }, 120'000'000));
        Sent.push_back(link.Unit().Received.back());
    }
    void EndComm(uint8_t& result, std::string& insert) override { gsb_EndComm(result, insert); }
    void SetClockView(IUnitClockView*) override {}
    void SetFirmwareView(IFirmwareView*) override {}

    std::vector<Bytes> Sent;  // the data text of each transfer
};

TEST_F(AudioSendSimTest, EqOfTheAmplifierBehindAStandbyOneReachesTheUnitAndStaysPending) {
    frmEQSet form;
    ASSERT_TRUE(form.Form_Load());
    form.show();
    FlexGridModel& g = form.msgLst().Model();
    g.SetRow(3);  // Amp-2-1, listed after the standby amplifier SF 1 slot 2
    QApplication::processEvents();
    ASSERT_EQ(form.ShownRow(), 3);
    form.cmdSend_Click();  // the stored values
    ASSERT_EQ(g_CommResult, 0);

    form.updEQSet(4).stepUp();
    form.updEQSet(8).setValue(-12);
    form.sb_CtrlEQMenu(kEqBypassAll);
    const std::string before = gfn_ProjectDump();
    form.cmdSend_Click();
    EXPECT_EQ(g_CommResult, 0);
    EXPECT_EQ(gfn_ProjectDump(), before);
    EXPECT_TRUE(form.ApplyButton()->isEnabled());
    EXPECT_TRUE(form.cmdSend().isEnabled());
    EXPECT_EQ(g.ForeColorAt(3, 1), kChangedSelectedFore);
    EXPECT_EQ(form.updEQSet(8).value(), -12);

    form.cmdApply_Click();
    form.cmdSend_Click();  // the same values, now stored
    ASSERT_EQ(Sent.size(), 3U);
    ASSERT_EQ(Sent[1].size(), 13U);
    EXPECT_EQ(Sent[0][2], 3);  // the third amplifier the unit counts
    EXPECT_EQ(Sent[0][3], 0);
    EXPECT_EQ(Sent[1][3], 1);  // bypassed
    EXPECT_NE(Sent[1], Sent[0]);
    EXPECT_EQ(Sent[1], Sent[2]);
    ASSERT_EQ(Presenter.Boxes.size(), 3U);
    for (const auto& box : Presenter.Boxes) {
        EXPECT_EQ(box.Text, "Sending the equaliser settings has finished.");
    }
}

TEST_F(AudioSendSimTest, InitialVolumesReachTheUnitAndStayPending) {
    frmInitVolSet form;
    ASSERT_TRUE(form.Form_Load());
    form.show();
    QApplication::processEvents();
    form.cmdSend_Click();
    ASSERT_EQ(g_CommResult, 0);

    form.sldInitVol(kVolListM).setValue(-20);  // source row 1
    FlexGridModel& a = form.msgList(kVolListA).Model();
    a.SetRow(3);  // Amp-2-1
    QApplication::processEvents();
    form.sldInitVol(kVolListA).setValue(0);
    const std::string before = gfn_ProjectDump();
    const std::vector<typKz> units = g_KzUnitTbl;
    form.cmdSend_Click();
    EXPECT_EQ(g_CommResult, 0);
    EXPECT_EQ(gfn_ProjectDump(), before);
    EXPECT_EQ(g_KzUnitTbl[0].InitVol, units[0].InitVol);
    EXPECT_TRUE(form.ApplyButton()->isEnabled());
    EXPECT_EQ(a.ForeColorAt(3, 2), kChangedSelectedFore);
    EXPECT_TRUE(form.Model().Changed(kVolListM, 1));

    form.cmdApply_Click();
    form.cmdSend_Click();
    ASSERT_EQ(Sent.size(), 3U);
    ASSERT_GT(Sent[1].size(), 16U);
    EXPECT_EQ(Sent[1][2], 20);          // source row 1, in dB below 0
    EXPECT_EQ(Sent[1][2 + 11 + 3], 0);  // Amp-2-1, the fourth amplifier
    EXPECT_NE(Sent[1], Sent[0]);
    EXPECT_EQ(Sent[1], Sent[2]);
    ASSERT_EQ(Presenter.Boxes.size(), 3U);
    for (const auto& box : Presenter.Boxes) {
        EXPECT_EQ(box.Text, "Sending the initial volumes has finished.");
    }
}

}  // namespace
