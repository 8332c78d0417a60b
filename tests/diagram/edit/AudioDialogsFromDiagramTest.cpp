// The EQ and initial volume dialogs opened from the real diagram: the KZ panel's EQ button,
// and the volume items of the amplifier and music source popups, each on the selection it
// sets; the saves stand when the project is opened again.
#include <QApplication>
#include <QTimer>

#include "../../ui/QtTestApp.h"
#include "EditTest.h"
#include "data/db/DbGlobals.h"
#include "data/model/ReadData.h"
#include "data/model/Topology.h"
#include "diagram/DgmForm.h"
#include "diagram/DgmLists.h"
#include "diagram/DgmState.h"
#include "diagram/edit/DgmCommands.h"
#include "diagram/edit/ItemPopups.h"
#include "settings/eq/frmEQSet.h"
#include "settings/vol/frmInitVolSet.h"
#include "shell/CommandRegistry.h"
#include "shell/ShellGlobals.h"
#include "support/ModalAnswer.h"
#include "support/ProjectQuery.h"

namespace {

// KZ 1 with a music source on slot 3; SF 1 with amplifiers on slots 1 and 2, their EQ on.
class AudioDialogsFromDiagramTest : public EditTest {
  protected:
    void SetUp() override {
        QtTestAppEnvironment::App();
        EditTest::SetUp();
        UseDeliveredMasterTables();
        AddSystem();
        AddKz(1, {0, 0, 3});
        AddSf(1, 1, {4, 4});
        AddMusic(1, 3);
        AddAmp(1, 1);
        AddAmp(1, 2);
        gsb_ProjectExec("UPDATE amp_tbl SET EQ=1");
        Draw();
        gsb_RegisterEqCommands(nullptr);
        gsb_RegisterInitVolCommands(nullptr);
        g_SetMode = 1;
    }
    void TearDown() override {
        gfn_Commands().Clear();
        EditTest::TearDown();
    }
    static void Reopen() {
        g_ProjectDb.CloseDB();
        ASSERT_EQ(g_ProjectDb.OpenDB(g_ProjectPath), kTrue);
        ASSERT_EQ(gfn_ReadData(), 0);
    }
    template <class Form>
    static void OnDialog(bool& seen, const std::function<void(Form&)>& act) {
        QTimer::singleShot(0, [&seen, act] {
            auto* form = qobject_cast<Form*>(QApplication::activeModalWidget());
            ASSERT_NE(form, nullptr);
            seen = true;
            gsb_AnswerWindow(*form, act);
        });
    }
    static int16_t AmpAt(int32_t slot) {
        for (const typSfDtl& e : g_AmpMng.Dtl) {
            if (e.Key2 == slot) {
                return e.CtlIdx;
            }
        }
        return 0;
    }
};

TEST_F(AudioDialogsFromDiagramTest, TheEqButtonOpensOnTheFirstAmplifierAndItsSaveStands) {
    EXPECT_TRUE(gfn_KzCmdDlgReady(5));
    bool seen = false;
    OnDialog<frmEQSet>(seen, [](frmEQSet& form) {
        EXPECT_EQ(form.ShownRow(), 1);
        form.updEQSet(0).stepUp();
        form.cmdOK_Click();
    });
    g_CurSfId = 1;
    g_CurSfSlot = 2;  // the button takes SF 1, slot 1 whatever was selected
    cmdKZ_Click(gfn_GetKZCmdIndex(g_KzCmdMng, 1, 1, 5));
    ASSERT_TRUE(seen);
    Reopen();
    EXPECT_EQ(gfn_ProjectRows("SELECT SFSlotNo,EQBand1 FROM amp_tbl ORDER BY SFSlotNo"),
              "1|2\n2|0\n");
}

TEST_F(AudioDialogsFromDiagramTest, TheVolumeItemsOpenOnTheirAmplifierAndMusicSource) {
    bool seen = false;
    OnDialog<frmInitVolSet>(seen, [](frmInitVolSet& form) {
        EXPECT_EQ(form.msgList(kVolListA).Model().Row(), 2);
        form.sldInitVol(kVolListA).setValue(-15);
        form.cmdOK_Click();
    });
    PopupPick = 5;  // the amplifier popup's volume item
    imgAmp_MouseDown(AmpAt(2), 2);
    ASSERT_TRUE(seen);

    seen = false;
    OnDialog<frmInitVolSet>(seen, [](frmInitVolSet& form) {
        EXPECT_EQ(form.msgList(kVolListM).Model().Row(), 3);
        form.sldInitVol(kVolListM).setValue(-8);
        form.cmdOK_Click();
    });
    PopupPick = 4;  // the music source popup's volume item
    imgMusic_MouseDown(g_MusicMng.Dtl[0].CtlIdx, 2);
    ASSERT_TRUE(seen);
    Reopen();
    EXPECT_EQ(gfn_ProjectRows("SELECT SFSlotNo,InitVol FROM amp_tbl ORDER BY SFSlotNo"),
              "1|0\n2|-15\n");
    EXPECT_EQ(g_KzUnitTbl[0].InitVol[2], -8);
}

}  // namespace
