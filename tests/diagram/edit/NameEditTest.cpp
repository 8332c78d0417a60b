// Renaming on the diagram: exactly the rows each box stores, nothing for an untouched box or
// for the program's own writes, and a failed store showing the stored name again.
#include "EditTest.h"
#include "data/model/KzSlotEdits.h"
#include "data/model/KzUnitEdits.h"
#include "data/model/SfEdits.h"
#include "data/model/Topology.h"
#include "diagram/DgmLists.h"
#include "diagram/edit/NameEdit.h"
#include "support/ProjectQuery.h"

namespace {

class NameEditTest : public EditTest {
  protected:
    // KZ 1 with RM 1-1-1; SF 1 with amplifiers on slots 1 (two zones) and 2 (one zone), a
    // watari module on slot 3; SF 2 with an SS module of one zone on slot 1.
    void SetUp() override {
        EditTest::SetUp();
        AddSystem();
        typKz kz{1};
        ASSERT_EQ(fnc_KzAdd(kz), 0);
        for (int32_t sf : {1, 2}) {
            typSf rec;
            rec.SFId = sf;
            rec.KZId = 1;
            rec.Name = "SF-" + std::to_string(sf);
            ASSERT_EQ(fnc_SfAdd(rec), 0);
        }
        typRm rm;
        rm.KZId = 1;
        rm.KZSlotNo = 1;
        rm.RMNo = 1;
        rm.Name = "RM-1";
        ASSERT_EQ(fnc_RmUpdate(rm, 1), 0);
        for (const auto& [slot, zones] : {std::pair{1, 2}, {2, 1}}) {
            typAmp amp;
            amp.SFId = 1;
            amp.SFSlotNo = slot;
            amp.Name = "Zone-" + std::to_string(slot);
            ASSERT_EQ(fnc_AmpAdd(amp, zones, 4), 0);
        }
        ASSERT_EQ(fnc_WatariAdd(typWatari{1, 3, "W"}), 0);
        ASSERT_EQ(fnc_SSAdd(typSS{2, 1, "SS-2-1", 1}, 3), 0);
        gsb_ProjectExec("UPDATE zone_tbl SET Name='Z' || SFId || SFSlotNo || SSNo");
        Draw();
    }
    // Edits a box as the user does: focus, typed text, focus away.
    static void Rename(enmNameBox kind, int16_t index, const std::string& text) {
        gfn_NameBoxGotFocus(kind, index, false);
        gsb_NameBoxChange(kind, index, text, true);
        gsb_NameBoxLostFocus(kind, index);
    }
    static int16_t Ctl(const typSfMng& list, int32_t sf, int32_t slot, int32_t ss = -1) {
        for (const typSfDtl& e : list.Dtl) {
            if (e.Key1 == sf && e.Key2 == slot && (ss < 0 || e.Key7 == ss)) {
                return e.CtlIdx;
            }
        }
        return 0;
    }
    static std::string Rows(const std::string& sql) { return gfn_ProjectRows(sql); }
};

TEST_F(NameEditTest, EachBoxStoresExactlyItsRows) {
    Rename(enmNameBox::RM, g_RmMng.Dtl[0].CtlIdx, "Desk");
    EXPECT_EQ(Rows("SELECT Name,MicCheck FROM rm_tbl"), "Desk|1\n");
    EXPECT_EQ(m_EditState, 0);
    EXPECT_FALSE(m_TxtChgFlg);
    // An amplifier: its row and the zone with station 1 of its slot.
    Rename(enmNameBox::Amp, Ctl(g_AmpMng, 1, 1), "Hall");
    EXPECT_EQ(Rows("SELECT SFSlotNo,Name FROM amp_tbl ORDER BY SFSlotNo"), "1|Hall\n2|Zone-2\n");
    EXPECT_EQ(Rows("SELECT SFSlotNo,SSNo,Name FROM zone_tbl WHERE SFId=1 ORDER BY SFSlotNo,SSNo"),
              "1|1|Hall\n1|2|Z112\n2|1|Z121\n");
    // A zone with station 2: its row and the amplifier of its slot.
    Rename(enmNameBox::Zone, Ctl(g_ZoneMng, 1, 1, 2), "Lobby");
    EXPECT_EQ(Rows("SELECT Name FROM amp_tbl WHERE SFSlotNo=1"), "Lobby\n");
    EXPECT_EQ(Rows("SELECT SSNo,Name FROM zone_tbl WHERE SFId=1 AND SFSlotNo=1 ORDER BY SSNo"),
              "1|Hall\n2|Lobby\n");
    // A zone in a slot without an amplifier: the zone row alone.
    Rename(enmNameBox::Zone, Ctl(g_ZoneMng, 2, 1), "Yard");
    EXPECT_EQ(Rows("SELECT Name FROM zone_tbl WHERE SFId=2"), "Yard\n");
    EXPECT_EQ(Rows("SELECT COUNT(*) FROM amp_tbl WHERE Name='Yard'"), "0\n");
    // The standby amplifier's name is kept in memory and in its SF row.
    gsb_ProjectExec("UPDATE sf_tbl SET SAmpUse=1 WHERE SFId=1");
    Draw();
    Rename(enmNameBox::SAmp, g_SAmpMng.Dtl.at(0).CtlIdx, "Spare");
    EXPECT_EQ(Rows("SELECT SAmpName FROM sf_tbl WHERE SFId=1"), "Spare\n");
    EXPECT_EQ(g_SfUnitTbl[0].SAmpName, "Spare");
}

TEST_F(NameEditTest, AnUntouchedBoxOrTheProgramsOwnWritesStoreNothing) {
    const std::string before = gfn_ProjectDump();
    const int16_t amp = Ctl(g_AmpMng, 1, 1);
    // The program writes a different text into the box: no change of the user's.
    gsb_NameBoxChange(enmNameBox::Amp, amp, "Other", false);
    gfn_NameBoxGotFocus(enmNameBox::Amp, amp, true);
    EXPECT_EQ(m_EditState, 9);
    EXPECT_FALSE(g_MainChild.txtAmp(amp).Flat) << "input look";
    EXPECT_EQ(g_MainChild.txtAmp(amp).Alignment, 0);
    gsb_NameBoxLostFocus(enmNameBox::Amp, amp);
    EXPECT_TRUE(g_MainChild.txtAmp(amp).Flat);
    EXPECT_EQ(g_MainChild.txtAmp(amp).Alignment, 2);
    EXPECT_EQ(gfn_ProjectDump(), before);
}

TEST_F(NameEditTest, ABoxWhoseItemWentMeanwhileStoresNothing) {
    const std::string before = gfn_ProjectDump();
    const int16_t rm = g_RmMng.Dtl[0].CtlIdx;
    gfn_NameBoxGotFocus(enmNameBox::RM, rm, false);
    gsb_NameBoxChange(enmNameBox::RM, rm, "Desk", true);
    g_MainChild.txtRM.Unload(rm);
    gsb_NameBoxLostFocus(enmNameBox::RM, rm);
    EXPECT_EQ(gfn_ProjectDump(), before);
    EXPECT_TRUE(Presenter.Boxes.empty());
    EXPECT_FALSE(m_TxtChgFlg);
    EXPECT_EQ(m_EditState, 0);
}

TEST_F(NameEditTest, OnlyTheLastAmplifierOfItsUnitRecaptionsTheWatariLabels) {
    auto watari = [] {
        std::string text;
        for (int16_t i = 1; i <= g_MainChild.lblWatariA.UBound(); ++i) {
            if (g_MainChild.lblWatariA.IsLoaded(i)) {
                text += g_MainChild.lblWatariA(i).Caption;
            }
        }
        return text;
    };
    const std::string labels = watari();
    Rename(enmNameBox::Amp, Ctl(g_AmpMng, 1, 1), "First");
    EXPECT_EQ(watari(), labels);
    Rename(enmNameBox::Amp, Ctl(g_AmpMng, 1, 2), "Last");
    EXPECT_NE(watari().find("Last"), std::string::npos) << watari();
}

TEST_F(NameEditTest, AFailedStoreShowsTheStoredNameAgain) {
    gsb_ProjectExec(
        "CREATE TRIGGER fail BEFORE UPDATE ON zone_tbl BEGIN SELECT "
        "RAISE(ABORT, 'injected'); END");
    const std::string before = gfn_ProjectDump();
    const int16_t amp = Ctl(g_AmpMng, 1, 1);
    Rename(enmNameBox::Amp, amp, "Hall");
    gsb_ProjectExec("DROP TRIGGER fail");
    EXPECT_EQ(gfn_ProjectDump(), before) << "the amplifier row went back with the zone's";
    EXPECT_EQ(g_MainChild.txtAmp(amp).Caption, "Zone-1");
    ASSERT_EQ(Presenter.Boxes.size(), 1U);
    EXPECT_EQ(Presenter.Boxes[0].Text, "Writing failed.\rTable " + g_ProjectDb.FileName());
    EXPECT_FALSE(m_TxtChgFlg) << "not stored again by the next focus change";
}

}  // namespace
