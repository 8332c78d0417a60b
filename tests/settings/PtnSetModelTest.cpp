// The pattern model on the project of the unit property tests (unit 1 with zones 1-20 on SF
// units 1 and 2, unit 2 with zones 21-23 on SF unit 3): use and name rules, row guards, the
// emptying of patterns without a zone, and the save with its reference clean-up and its
// all-or-nothing failure.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "DemoProject.h"
#include "KzPropTest.h"
#include "SettingFixture.h"
#include "data/db/DbGlobals.h"
#include "data/model/KzUnitEdits.h"
#include "data/model/Topology.h"
#include "settings/SavePlan.h"
#include "settings/ptn/PtnSetModel.h"
#include "support/ProjectQuery.h"
#include "ui/common/GridPopup.h"

namespace {

class PtnSetModelTest : public KzPropTest {
  protected:
    void SetUp() override {
        KzPropTest::SetUp();
        // Control-output pattern 3 of both units is in use, with output 1, and referred to by
        // a control input of each unit and by an RM key of unit 1.
        gsb_ProjectExec("UPDATE outptn_tbl SET Use=1, Name='Doors', Cout1=1 WHERE CoutPtnID=3");
        gsb_ProjectExec("UPDATE cin_tbl SET Function=1, CoutPtnID=3 WHERE SFId=0 AND TermNo=9");
        gsb_ProjectExec(
            "UPDATE rmsw_tbl SET Function=1, CoutPtnID=3 WHERE KZId=1 AND RMNo=1 AND "
            "SWNo=1");
    }
    void Load(int32_t kz = 1) { ASSERT_EQ(Ptn.Load(kz), 0); }
    clsPtnSetModel Ptn;
};

TEST_F(PtnSetModelTest, LoadsTheUnitsRowsAndItsListOfZones) {
    Load(1);
    const auto& w = Ptn.Work();
    EXPECT_EQ(w.Cnt[0], 50);
    EXPECT_EQ(w.Cnt[1], 50);
    EXPECT_EQ(w.Cnt[2], 20);
    EXPECT_EQ(w.Cnt[3], 20);
    EXPECT_EQ(w.Cnt[4], 160);
    EXPECT_EQ(w.Cnt[5], 156);
    EXPECT_EQ(w.Cnt[8], 23);
    EXPECT_EQ(w.ZoneAdj, 0);
    EXPECT_EQ(w.LoadUse[kPtnCout][2], 1);
    EXPECT_FALSE(Ptn.Dirty());

    Load(2);
    EXPECT_EQ(Ptn.Work().Cnt[8], 3);
    EXPECT_EQ(Ptn.Work().ZoneAdj, 20);
}

TEST_F(PtnSetModelTest, AFailedReadLeavesItsListEmptyAndTheSaveWritesNothingFromIt) {
    // The pattern tables' selects answer an unreadable table with 0 rows, as an empty one;
    // the dialog's reads still tell the two apart: the box names the list, the list stays
    // empty and the others load. A base pattern and its zone rows go together (the base
    // patterns' reader looks at their zone rows too).
    using V = std::vector<std::string>;
    struct Case {
        std::string Table;
        V Shown;
        std::vector<int16_t> Empty;  // Cnt indexes left at 0
    };
    const std::vector<Case> cases = {
        {"outptn_tbl", V{"read 330"}, {0}},     {"evptn_tbl", V{"read 310"}, {2}},
        {"baseptn_tbl", V{"read 320"}, {3, 4}}, {"basezone_tbl", V{"read 320", "read 380"}, {3, 4}},
        {"volptn_tbl", V{"read 340"}, {5}},     {"music_tbl", V{"read 120"}, {6}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Table);
        Presenter.Boxes.clear();
        gsb_ProjectExec("ALTER TABLE " + c.Table + " RENAME TO gone_tbl");
        const std::string before = gfn_ProjectDump();
        ASSERT_EQ(Ptn.Load(1), 0);
        EXPECT_EQ(Shown(), c.Shown);
        for (int16_t i = 0; i < 10; ++i) {
            const bool empty = std::find(c.Empty.begin(), c.Empty.end(), i) != c.Empty.end();
            EXPECT_EQ(Ptn.Work().Cnt[static_cast<std::size_t>(i)] == 0, empty) << i;
        }
        EXPECT_EQ(Ptn.Save(), 0);
        EXPECT_TRUE(gfn_ProjectDump() == before);
        gsb_ProjectExec("ALTER TABLE gone_tbl RENAME TO " + c.Table);
    }
    Load(1);
}

TEST_F(PtnSetModelTest, UseAndNameFollowTheContent) {
    UseEvMessage1(1);
    Load(1);
    struct Case {
        const char* what;
        std::function<void(clsPtnSetModel&)> edit;
        int16_t kind;
        int32_t idx;
        int32_t use;
        const char* name;
    };
    const std::vector<Case> cases = {
        {"first output", [](auto& m) { m.ToggleCoutRow(kPtnCout, 6, 2); }, kPtnCout, 6, 1,
         "OUTPTN-7"},
        {"typed name kept", [](auto& m) { m.ToggleCoutRow(kPtnCout, 2, 2); }, kPtnCout, 2, 1,
         "Doors"},
        {"last output",
         [](auto& m) { m.ToggleCoutRow(kPtnCout, 2, 1), m.ToggleCoutRow(kPtnCout, 2, 2); },
         kPtnCout, 2, 0, ""},
        {"source, then zone", [](auto& m) { m.SetIntSource(4, 4), m.ToggleZoneRow(kPtnInt, 4, 1); },
         kPtnInt, 4, 1, "INTPTN-5"},
        {"prefixed name renamed",
         [](auto& m) { m.SetName(kPtnInt, 4, "INTPTN-12"), m.ToggleZoneRow(kPtnInt, 4, 2); },
         kPtnInt, 4, 1, "INTPTN-5"},
        {"lower case kept",
         [](auto& m) { m.SetName(kPtnInt, 4, "intptn-12"), m.ToggleZoneRow(kPtnInt, 4, 2); },
         kPtnInt, 4, 1, "intptn-12"},
        {"none empties", [](auto& m) { m.SetIntSource(4, 0); }, kPtnInt, 4, 0, ""},
        {"clear all keeps the outputs",
         [](auto& m) {
             m.SetIntSource(6, 4), m.ToggleZoneRow(kPtnInt, 6, 1), m.ToggleCoutRow(kPtnInt, 6, 1);
             m.SetAllRows(kPtnInt, kListZone, 6, false);
         },
         kPtnInt, 6, 1, "INTPTN-7"},
        {"EV message alone", [](auto& m) { m.SetEvMsg(2, 1); }, kPtnEV, 2, 0, ""},
        {"EV message, then zone", [](auto& m) { m.ToggleZoneRow(kPtnEV, 2, 4); }, kPtnEV, 2, 1,
         "EVPTN-3"},
        {"EV none empties", [](auto& m) { m.SetEvMsg(2, 0); }, kPtnEV, 2, 0, ""},
        {"new volume to input", [](auto& m) { m.SetVolTarget(9, 0); }, kPtnVol, 9, 0, ""},
        {"volume source", [](auto& m) { m.SetVolSource(9, 4); }, kPtnVol, 9, 1, "VOLPTN-10"},
        {"volume to output", [](auto& m) { m.SetVolTarget(9, 1); }, kPtnVol, 9, 0, ""},
    };
    for (const auto& c : cases) {
        c.edit(Ptn);
        EXPECT_EQ(Ptn.UseOf(c.kind, c.idx), c.use) << c.what;
        EXPECT_EQ(Ptn.NameOf(c.kind, c.idx), c.name) << c.what;
        EXPECT_TRUE(Ptn.Changed(c.kind, c.idx)) << c.what;
    }
    EXPECT_TRUE(Ptn.Dirty());
}

TEST_F(PtnSetModelTest, RowsOutsideTheListChangeNothing) {
    Load(2);
    struct Case {
        int16_t kind;
        int32_t row;
        bool zone;
    };
    for (const Case c : {Case{kPtnInt, 0, true}, Case{kPtnInt, 4, true}, Case{kPtnEV, 99, true},
                         Case{kPtnCout, 0, false}, Case{kPtnCout, 17, false},
                         Case{kPtnVol, 1, false}, Case{kPtnCout, 1, true}}) {
        const int16_t r =
            c.zone ? Ptn.ToggleZoneRow(c.kind, 0, c.row) : Ptn.ToggleCoutRow(c.kind, 0, c.row);
        EXPECT_EQ(r, -1) << c.kind << " " << c.row;
    }
    EXPECT_EQ(Ptn.ToggleCoutRow(kPtnCout, 50, 1), -1);
    EXPECT_FALSE(Ptn.Dirty());
    // Unit 2's zone row 1 is bit 21 of the map.
    UseEvMessage1(2);
    Load(2);
    Ptn.SetEvMsg(0, 1);
    ASSERT_EQ(Ptn.ToggleZoneRow(kPtnEV, 0, 1), 0);
    EXPECT_EQ(Ptn.Work().EvPtn[0].Zone[2], 0x10);
}

TEST_F(PtnSetModelTest, ZoneRowsBeyondTheMapOrGreyedAreRefusedBeforeAnyChange) {
    // Unit 1 grows to 79 zones: unit 2's three zones are bits 80 to 82 of the maps, and only
    // the first of them lies within the 80 zone positions.
    for (int slot = 2; slot <= 7; ++slot) {
        for (int ss = 1; ss <= (slot == 7 ? 9 : 10); ++ss) {
            ASSERT_TRUE(demo::AddZone(1, slot, ss));
        }
    }
    gsb_LoadFixtureLists(3);
    UseEvMessage1(2);
    Load(2);
    ASSERT_EQ(Ptn.Work().ZoneAdj, 79);
    ASSERT_EQ(Ptn.Work().Cnt[8], 3);
    Ptn.SetEvMsg(0, 1);
    const auto& zone = Ptn.Work().EvPtn[0].Zone;
    EXPECT_EQ(Ptn.ToggleZoneRow(kPtnEV, 0, 2), -1);
    EXPECT_EQ(Ptn.UseOf(kPtnEV, 0), 0);
    EXPECT_EQ(Ptn.SetAllRows(kPtnEV, kListZone, 0, true), 1);
    EXPECT_EQ(std::vector<int>(zone.begin() + 9, zone.end()), (std::vector<int>{0x80, 0, 0, 0, 0}));
    EXPECT_EQ(Ptn.NameOf(kPtnEV, 0), "EVPTN-1");

    // Without an SF unit of its own, unit 2 lists every zone and each one is greyed.
    GiveSf3ToUnit1();
    Load(2);
    ASSERT_EQ(Ptn.Work().Cnt[8], 82);
    Ptn.SetEvMsg(0, 1);
    EXPECT_EQ(Ptn.SetAllRows(kPtnEV, kListZone, 0, true), 0);
    for (int32_t row : {1, 40, 80}) {
        EXPECT_EQ(Ptn.ToggleZoneRow(kPtnEV, 0, row), -1) << row;
    }
    const auto& all = Ptn.Work().EvPtn[0].Zone;
    EXPECT_EQ(std::vector<int>(all.begin(), all.end()), std::vector<int>(14, 0));
}

TEST_F(PtnSetModelTest, TheLastZoneTakesTheOutputsWithIt) {
    Load(1);
    Ptn.SetIntSource(0, 4);
    Ptn.ToggleZoneRow(kPtnInt, 0, 3);
    Ptn.ToggleCoutRow(kPtnInt, 0, 5);
    EXPECT_EQ(Ptn.Work().IntPtn[0].Cout[0], 0x10);
    Ptn.ToggleZoneRow(kPtnInt, 0, 3);
    EXPECT_EQ(Ptn.Work().IntPtn[0].Cout[0], 0);
    EXPECT_EQ(Ptn.UseOf(kPtnInt, 0), 0);
}

TEST_F(PtnSetModelTest, PlanCountsFlaggedRowsAndEverySlotOfTheCleanUp) {
    Load(1);
    Ptn.ToggleCoutRow(kPtnCout, 2, 1);  // pattern 3 out of use
    Ptn.ToggleCoutRow(kPtnCout, 4, 1);
    Ptn.SetName(kPtnVol, 0, "Quiet");
    const typSavePlan plan = Ptn.PlanSave();
    EXPECT_EQ(plan.Texts(),
              "gsb_WriteCoutPtn\ngsb_WriteIntPtn\ngsb_WriteEVPtn\ngsb_WriteBasePtn\n"
              "gsb_WriteVolPtn\ngsb_WriteBaseZone\ngsb_UpdReldatPtns(CoutPtnID,3)\n");
    EXPECT_EQ(plan.ProgressTotal, 3 + 296);
}

TEST_F(PtnSetModelTest, SaveWritesFlaggedRowsAndClearsTheUnitsReferencesOnce) {
    Load(1);
    ASSERT_EQ(gfn_ProjectInt("SELECT COUNT(*) FROM rmsw_tbl WHERE CoutPtnID=3"), 1);
    Ptn.ToggleCoutRow(kPtnCout, 2, 1);
    Ptn.ToggleCoutRow(kPtnCout, 4, 2);
    ASSERT_EQ(Ptn.Save(), 0);
    EXPECT_FALSE(Ptn.Dirty());
    // The bar counts the two rows and every pattern slot of the clean-up, and ends full.
    EXPECT_EQ(Progress.Total, 2 + 296);
    EXPECT_EQ(Progress.OwnerSteps, 2 + 296);
    EXPECT_EQ(gfn_ProjectRows("SELECT KZId,CoutPtnID,Use,Name,Cout1 FROM outptn_tbl "
                              "WHERE CoutPtnID IN (3,5) ORDER BY KZId,CoutPtnID"),
              "1|3|0|<null>|0\n1|5|1|OUTPTN-5|2\n2|3|1|Doors|1\n2|5|0|<null>|0\n");
    EXPECT_EQ(gfn_ProjectRows("SELECT KZId,CoutPtnID FROM cin_tbl WHERE TermNo=9 ORDER BY KZId"),
              "1|0\n2|3\n");
    EXPECT_EQ(gfn_ProjectInt("SELECT COUNT(*) FROM rmsw_tbl WHERE CoutPtnID=3"), 0);

    // Taken into use, applied, referred to again and taken out of use: cleaned again.
    Ptn.ToggleCoutRow(kPtnCout, 2, 1);
    ASSERT_EQ(Ptn.Save(), 0);
    gsb_ProjectExec("UPDATE cin_tbl SET CoutPtnID=3 WHERE TermNo=9");
    Ptn.ToggleCoutRow(kPtnCout, 2, 1);
    ASSERT_EQ(Ptn.Save(), 0);
    EXPECT_EQ(gfn_ProjectRows("SELECT KZId,CoutPtnID FROM cin_tbl WHERE TermNo=9 ORDER BY KZId"),
              "1|0\n2|3\n");
}

// The save compares each flagged row with the row as the file holds it at the save and writes
// the fields that differ, and no others (a trigger refuses any write of Cout1, which no row
// changes): a row changed in the file behind the dialog takes the dialog's values where the
// user edited the row and keeps the file's where not, and a second OK that puts a name back
// writes it, since the file then holds the first OK's name.
TEST_F(PtnSetModelTest, EachSaveWritesTheFieldsChangedSinceTheFileLastHeldThem) {
    Load(1);
    gsb_ProjectExec("UPDATE outptn_tbl SET Cout5=4 WHERE KZId=1 AND CoutPtnID IN (3,4)");
    gsb_ProjectExec(
        "CREATE TRIGGER keep_cout1 BEFORE UPDATE OF Cout1 ON outptn_tbl "
        "BEGIN SELECT RAISE(ABORT, 'Cout1 written'); END");
    Ptn.SetName(kPtnCout, 2, "Gates");
    Ptn.SetName(kPtnVol, 0, "Quiet");
    ASSERT_EQ(Ptn.Save(), 0);
    const char* kRows =
        "SELECT o.Name,o.Cout1,o.Cout5,f.Cout5,v.Name FROM outptn_tbl o, outptn_tbl f, "
        "volptn_tbl v WHERE o.KZId=1 AND o.CoutPtnID=3 AND f.KZId=1 AND f.CoutPtnID=4 AND "
        "v.KZId=1 AND v.VolPtnID=1";
    EXPECT_EQ(gfn_ProjectRows(kRows), "Gates|1|0|4|Quiet\n");
    Ptn.SetName(kPtnCout, 2, "Doors");
    Ptn.SetName(kPtnVol, 0, "");
    ASSERT_EQ(Ptn.Save(), 0);
    EXPECT_EQ(gfn_ProjectRows(kRows), "Doors|1|0|4|<null>\n");
}

// A write to the file between the plan and its run (another window's save behind the dialog):
// each of the six lists is read inside the save's transaction, so a flagged row takes the
// dialog's values in every field the file then holds otherwise, even one the user did not edit.
// A list read when the plan is made would miss the write and leave that field as written.
TEST_F(PtnSetModelTest, TheSaveComparesWithTheFileAsItStandsInsideTheSavesTransaction) {
    struct Case {
        const char* Table;
        const char* Row;     // the flagged row
        const char* Column;  // a field of it that the dialog leaves as it read it
        std::function<void()> Flag;
    };
    const Case cases[] = {
        {"outptn_tbl", "CoutPtnID=3", "Cout5", [this] { Ptn.SetName(kPtnCout, 2, "Gates"); }},
        {"intptn_tbl", "IntPtnID=1", "Cout16", [this] { Ptn.SetName(kPtnInt, 0, "I"); }},
        {"evptn_tbl", "EVPtnID=1", "Cout16", [this] { Ptn.SetName(kPtnEV, 0, "E"); }},
        {"baseptn_tbl", "BasePtnID=1", "Cout16", [this] { Ptn.SetName(kPtnBase, 0, "B"); }},
        {"volptn_tbl", "VolPtnID=4", "Amp13", [this] { Ptn.SetName(kPtnVol, 3, "Quiet"); }},
        {"basezone_tbl", "BasePtnID=2 AND KZSlotNo=4", "Zone13",
         [this] {
             auto r = Ptn.MatrixRequest(1, 4, 1, "");
             clsMatrixModel m(r);
             ASSERT_EQ(m.sb_CtrlDblClick(2, 0), 0);
             m.Save();
             Ptn.TakeMatrix(1, r);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Table);
        const std::string field =
            std::string("SELECT ") + c.Column + " FROM " + c.Table + " WHERE KZId=1 AND " + c.Row;
        const std::string read = gfn_ProjectRows(field);
        Load(1);
        c.Flag();
        const typSavePlan plan = Ptn.PlanSave();
        gsb_ProjectExec(std::string("UPDATE ") + c.Table + " SET " + c.Column + "=" + c.Column +
                        "+7 WHERE KZId=1 AND " + c.Row);
        ASSERT_NE(gfn_ProjectRows(field), read);
        ASSERT_EQ(gfn_RunSavePlan("sb_CtrlUpdDB", plan), 0);
        EXPECT_EQ(gfn_ProjectRows(field), read);
    }
}

TEST_F(PtnSetModelTest, InAndOutOfUseWithinOneSessionCleansNothing) {
    Load(1);
    Ptn.ToggleCoutRow(kPtnCout, 2, 1);
    Ptn.ToggleCoutRow(kPtnCout, 2, 1);
    EXPECT_EQ(Ptn.PlanSave().Texts().find("UpdReldat"), std::string::npos);
    Ptn.ToggleCoutRow(kPtnCout, 9, 1);
    Ptn.ToggleCoutRow(kPtnCout, 9, 1);
    EXPECT_EQ(Ptn.PlanSave().Texts().find("UpdReldat"), std::string::npos);
}

TEST_F(PtnSetModelTest, PatternsWithASourceButNoZoneAreEmptiedOnSave) {
    // Stored that way, and not shown: EV pattern 2 and interrupt pattern 7.
    gsb_ProjectExec(
        "UPDATE evptn_tbl SET EVNo=1, Use=1, Name='Alarm', Cout1=4 "
        "WHERE KZId=1 AND EVPtnID=2");
    gsb_ProjectExec(
        "UPDATE intptn_tbl SET KZSlotNo=4, Use=1, Name='Music', Cout2=1 "
        "WHERE KZId=1 AND IntPtnID=7");
    Load(1);
    Ptn.SetName(kPtnVol, 0, "Quiet");
    ASSERT_EQ(Ptn.Save(), 0);
    EXPECT_EQ(gfn_ProjectRows("SELECT Name,EVNo,Use,Cout1 FROM evptn_tbl WHERE KZId=1 AND "
                              "EVPtnID=2"),
              "<null>|0|0|4\n");
    EXPECT_EQ(gfn_ProjectRows("SELECT Name,KZSlotNo,Use,Cout2 FROM intptn_tbl WHERE KZId=1 AND "
                              "IntPtnID=7"),
              "<null>|0|0|1\n");
}

TEST_F(PtnSetModelTest, AFailedWriteOrCleanUpLeavesTheFileAsItWas) {
    gsb_ProjectExec(
        "UPDATE timerevent_tbl SET Function=1, CoutPtnID=3 WHERE KZId=1 AND DayProgramID=1 AND "
        "Id=1");
    // Every writer has a flagged row, and the clean-up of pattern 3 touches inputs, keys and
    // timer events.
    for (const char* table : {"outptn_tbl", "intptn_tbl", "evptn_tbl", "baseptn_tbl", "volptn_tbl",
                              "basezone_tbl", "cin_tbl", "rmsw_tbl", "timerevent_tbl"}) {
        SCOPED_TRACE(table);
        Load(1);
        Ptn.ToggleCoutRow(kPtnCout, 2, 1);
        Ptn.SetName(kPtnInt, 0, "I");
        Ptn.SetName(kPtnEV, 0, "E");
        Ptn.SetName(kPtnBase, 0, "B");
        Ptn.SetName(kPtnVol, 3, "Quiet");
        auto r = Ptn.MatrixRequest(1, 4, 1, "");
        clsMatrixModel m(r);
        ASSERT_EQ(m.sb_CtrlDblClick(2, 0), 0);
        m.Save();
        Ptn.TakeMatrix(1, r);
        const std::string before = gfn_ProjectDump();
        Inject(table, "UPDATE");
        EXPECT_EQ(Ptn.Save(), -2);
        EXPECT_TRUE(gfn_ProjectDump() == before);
        EXPECT_TRUE(Ptn.Dirty());
        EXPECT_TRUE(Ptn.Changed(kPtnCout, 2));
        EXPECT_TRUE(Ptn.Work().ChgBaseZone[11] != 0);
        EXPECT_EQ(Ptn.Work().LoadUse[kPtnCout][2], 1);
        gsb_ProjectExec(std::string("DROP TRIGGER fail_") + table + "_UPDATE");
    }
    // One report for each table that refused.
    EXPECT_EQ(Shown().size(), 9U);
    EXPECT_THAT(Shown(), testing::Each("Writing failed.\rTable " + g_ProjectDb.FileName()));
}

TEST_F(PtnSetModelTest, OutOfUseClearsOnlyTheUnitsReferencesOfEachKind) {
    struct Kind {
        int16_t kind;
        const char* table;
        const char* column;
        bool keys;  // RM keys hold references of this kind
    };
    const Kind kinds[] = {{kPtnInt, "intptn_tbl", "IntPtnID", false},
                          {kPtnEV, "evptn_tbl", "EVPtnID", false},
                          {kPtnBase, "baseptn_tbl", "BasePtnID", true},
                          {kPtnVol, "volptn_tbl", "VolPtnID", true}};
    for (const Kind& k : kinds) {
        SCOPED_TRACE(k.table);
        const std::string col = k.column;
        gsb_ProjectExec(std::string("UPDATE ") + k.table + " SET Use=1 WHERE " + col + "=2");
        gsb_ProjectExec("UPDATE cin_tbl SET Function=1, " + col + "=2 WHERE TermNo=10");
        gsb_ProjectExec("DELETE FROM timerevent_tbl");
        gsb_ProjectExec("INSERT INTO timerevent_tbl (KZId, DayProgramID, Id, Function, " + col +
                        ") VALUES (1, 1, 1, 1, 2), (2, 1, 1, 1, 2)");
        if (k.keys) {
            gsb_ProjectExec("UPDATE rmsw_tbl SET Function=1, " + col + "=2 WHERE SWNo=2");
        }
        const std::string keysBefore = gfn_ProjectRows("SELECT * FROM rmsw_tbl WHERE SWNo<>2");
        Load(1);
        Ptn.LoadPopupState(k.kind);
        g_PopupGridRow = 2;
        gsb_CtrlGridMenu(kGridClear);
        ASSERT_TRUE(Ptn.GridCommand(k.kind, kGridClear, 1));
        ASSERT_EQ(Ptn.Save(), 0);
        EXPECT_EQ(
            gfn_ProjectRows("SELECT KZId," + col + " FROM cin_tbl WHERE TermNo=10 ORDER BY KZId"),
            "1|0\n2|2\n");
        EXPECT_EQ(gfn_ProjectRows("SELECT KZId," + col + " FROM timerevent_tbl ORDER BY KZId"),
                  "1|0\n2|2\n");
        if (k.keys) {
            EXPECT_EQ(gfn_ProjectInt("SELECT COUNT(*) FROM rmsw_tbl WHERE " + col + "=2"), 0);
        }
        EXPECT_EQ(gfn_ProjectRows("SELECT * FROM rmsw_tbl WHERE SWNo<>2"), keysBefore);
        // A second save finds nothing more to clean.
        EXPECT_EQ(Ptn.PlanSave().Texts().find("UpdReldat"), std::string::npos);
    }
}

}  // namespace

namespace {

// Runs a popup command as the list's right click does: the list's state into the popup, the
// menu's own change of it (ui/common/GridPopup.h), then the command.
bool Popup(clsPtnSetModel& m, int16_t kind, int16_t action, int32_t row) {
    m.LoadPopupState(kind);
    g_PopupGridRow = row;
    g_PopupAction = action;
    gsb_CtrlGridMenu(action);
    return m.GridCommand(kind, action, g_PopupRecIdx);
}

TEST_F(PtnSetModelTest, GridCommandsKeepIdentityAndEachListItsOwnClipboard) {
    Load(1);
    // Copy used pattern 3, paste it on 8: contents and name rule, identity kept.
    EXPECT_FALSE(Popup(Ptn, kPtnCout, kGridCopy, 3));
    EXPECT_TRUE(Popup(Ptn, kPtnCout, kGridPaste, 8));
    const auto& w = Ptn.Work();
    EXPECT_EQ(w.CoutPtn[7].CoutPtnID, 8);
    EXPECT_EQ(w.CoutPtn[7].Cout[0], 1);
    EXPECT_EQ(Ptn.NameOf(kPtnCout, 7), "Doors");
    EXPECT_TRUE(Ptn.Changed(kPtnCout, 7));
    // The interrupt list has no clipboard of its own yet.
    Ptn.LoadPopupState(kPtnInt);
    EXPECT_EQ(g_GridClipFlag, kFalse);
    Ptn.LoadPopupState(kPtnCout);
    EXPECT_NE(g_GridClipFlag, kFalse);
    EXPECT_NE(g_GridUndoFlag, kFalse);
    // Undo once brings row 8 back as it was; a second Undo is not offered.
    EXPECT_TRUE(Popup(Ptn, kPtnCout, kGridUndo, 1));
    EXPECT_EQ(w.CoutPtn[7].Cout[0], 0);
    EXPECT_EQ(Ptn.UseOf(kPtnCout, 7), 0);
    Ptn.LoadPopupState(kPtnCout);
    EXPECT_EQ(g_GridUndoFlag, kFalse);
    // Cut empties pattern 3 to the kind's default and keeps it on the clipboard.
    EXPECT_TRUE(Popup(Ptn, kPtnCout, kGridCut, 3));
    EXPECT_EQ(w.CoutPtn[2].CoutPtnID, 3);
    EXPECT_EQ(w.CoutPtn[2].KZId, 1);
    EXPECT_EQ(Ptn.UseOf(kPtnCout, 2), 0);
    EXPECT_EQ(Ptn.NameOf(kPtnCout, 2), "");
    // A cleared volume pattern is the default output-side one.
    Ptn.SetVolTarget(4, 0);
    EXPECT_TRUE(Popup(Ptn, kPtnVol, kGridClear, 5));
    EXPECT_EQ(w.VolPtn[4].InOut, 1);
    EXPECT_EQ(w.VolPtn[4].VolPtnID, 5);
}

TEST_F(PtnSetModelTest, UndoReachesOnlyTheListsLastCommand) {
    Load(1);
    Ptn.SetIntSource(2, 4);
    Ptn.ToggleZoneRow(kPtnInt, 2, 5);
    const typIntPtn third = Ptn.Work().IntPtn[2];
    const typIntPtn fourth = Ptn.Work().IntPtn[3];
    EXPECT_TRUE(Popup(Ptn, kPtnInt, kGridCut, 3));
    EXPECT_TRUE(Popup(Ptn, kPtnInt, kGridPaste, 4));
    const auto& w = Ptn.Work();
    EXPECT_EQ(w.IntPtn[3].IntPtnID, 4);
    EXPECT_EQ(w.IntPtn[3].KZSlotNo, 4);
    EXPECT_EQ(w.IntPtn[3].Zone, third.Zone);
    EXPECT_EQ(Ptn.NameOf(kPtnInt, 3), "INTPTN-4");
    EXPECT_TRUE(Popup(Ptn, kPtnInt, kGridUndo, 1));
    EXPECT_EQ(w.IntPtn[3], fourth);
    EXPECT_EQ(w.IntPtn[2].Zone, typZoneMap{});  // the Cut stays
    EXPECT_EQ(w.IntPtn[2].IntPtnID, 3);
    EXPECT_TRUE(Ptn.Changed(kPtnInt, 3));
}

TEST_F(PtnSetModelTest, ABasePatternCarriesItsEightZoneRows) {
    Load(1);
    auto r = Ptn.MatrixRequest(0, 4, 1, "");
    clsMatrixModel m(r);
    ASSERT_EQ(m.sb_CtrlDblClick(2, 0), 0);
    m.Save();
    Ptn.TakeMatrix(0, r);
    EXPECT_FALSE(Popup(Ptn, kPtnBase, kGridCopy, 1));
    EXPECT_TRUE(Popup(Ptn, kPtnBase, kGridPaste, 6));
    EXPECT_EQ(Ptn.UseOf(kPtnBase, 5), 1);
    EXPECT_EQ(Ptn.NameOf(kPtnBase, 5), "BASEPTN-6");
    ASSERT_EQ(Ptn.Save(), 0);
    EXPECT_EQ(gfn_ProjectRows("SELECT BasePtnID,KZSlotNo,Zone1 FROM basezone_tbl WHERE KZId=1 "
                              "AND Zone1<>0 ORDER BY BasePtnID"),
              "1|4|2\n6|4|2\n");
}

}  // namespace

namespace {

TEST_F(PtnSetModelTest, AmplifiersOfTheUnitsOwnSfUnitWithoutStandbys) {
    ASSERT_TRUE(demo::AddAmp(1, 1) && demo::AddAmp(2, 1, true) && demo::AddAmp(3, 1) &&
                demo::AddAmp(3, 2));
    Load(1);
    EXPECT_EQ(Ptn.Work().Cnt[10], 3);
    // Unit 2 reads the amplifiers of its SF unit 3, not of the SF unit numbered like it.
    Load(2);
    ASSERT_EQ(Ptn.Work().Cnt[10], 2);
    EXPECT_EQ(Ptn.Work().Amp[0].SFId, 3);
    EXPECT_EQ(Ptn.ToggleAmpRow(0, 3), -1);
    EXPECT_EQ(Ptn.ToggleAmpRow(0, 2), 0);  // new volume patterns act on outputs
    EXPECT_EQ(Ptn.UseOf(kPtnVol, 0), 1);
    Ptn.SetVolTarget(0, 0);
    EXPECT_EQ(Ptn.ToggleAmpRow(0, 2), -1);
    EXPECT_EQ(Ptn.Work().VolPtn[0].Amp[0] | Ptn.Work().VolPtn[0].Amp[1], 0);
}

}  // namespace

namespace {

TEST_F(PtnSetModelTest, CheckListsActOnlyWhereTheirGuardsLetThem) {
    Load(1);
    // No source: the zone list is closed; no zone: the interrupt's outputs are closed; no base
    // pattern has a zone: every base pattern's outputs are closed.
    EXPECT_EQ(Ptn.SetAllRows(kPtnInt, kListZone, 0, true), 0);
    EXPECT_EQ(Ptn.ToggleZoneRow(kPtnInt, 0, 1), -1);
    Ptn.SetIntSource(0, 4);
    EXPECT_EQ(Ptn.ToggleCoutRow(kPtnInt, 0, 1), -1);
    EXPECT_EQ(Ptn.SetAllRows(kPtnBase, kListCout, 1, true), 0);
    EXPECT_FALSE(Ptn.Changed(kPtnBase, 1));

    // Select all marks the 23 zones of the installation, bits 1 to 23; again, nothing.
    EXPECT_EQ(Ptn.SetAllRows(kPtnInt, kListZone, 0, true), 23);
    const auto& zone = Ptn.Work().IntPtn[0].Zone;
    EXPECT_EQ(std::vector<int>(zone.begin(), zone.begin() + 4),
              (std::vector<int>{255, 255, 127, 0}));
    EXPECT_EQ(Ptn.NameOf(kPtnInt, 0), "INTPTN-1");
    Ptn.SetIntSource(1, 4);
    EXPECT_EQ(Ptn.SetAllRows(kPtnInt, kListZone, 1, false), 0);
    Ptn.SetName(kPtnCout, 7, "Kept");
    EXPECT_EQ(Ptn.SetAllRows(kPtnCout, kListCout, 7, true), 16);
    EXPECT_EQ(Ptn.NameOf(kPtnCout, 7), "Kept");

    // Once a base pattern has a zone, every base pattern's outputs open.
    auto r = Ptn.MatrixRequest(0, 4, 1, "");
    clsMatrixModel m(r);
    ASSERT_EQ(m.sb_CtrlDblClick(2, 0), 0);
    m.Save();
    Ptn.TakeMatrix(0, r);
    EXPECT_EQ(Ptn.ToggleCoutRow(kPtnBase, 1, 1), 0);
    EXPECT_EQ(Ptn.UseOf(kPtnBase, 1), 1);
    EXPECT_EQ(Ptn.NameOf(kPtnBase, 1), "BASEPTN-2");
}

TEST_F(PtnSetModelTest, SourceListsCarryTheIdsBehindTheirEntries) {
    gsb_ProjectExec("UPDATE intptn_tbl SET KZSlotNo=3 WHERE KZId=1 AND IntPtnID=6");
    Ptn.SetNoneText("(none)");
    Load(1);
    // Interrupts take audio inputs, volumes the control-input slot's source too, base patterns
    // the background music only.
    EXPECT_EQ(Ptn.Source(kSrcInt).Texts(), (std::vector<std::string>{"(none)", "Ain-4"}));
    EXPECT_EQ(Ptn.Source(kSrcVol).Texts(), (std::vector<std::string>{"(none)", "Ain-3", "Ain-4"}));
    EXPECT_EQ(Ptn.Source(kSrcBase).Texts(), (std::vector<std::string>{"Ain-4"}));
    EXPECT_EQ(Ptn.Work().BaseSlotNo, 4);
    EXPECT_EQ(Ptn.Work().BgmCnt, 1);

    EXPECT_TRUE(Ptn.PickSource(kSrcInt, 1));
    EXPECT_EQ(Ptn.Work().IntPtn[0].KZSlotNo, 4);
    EXPECT_TRUE(Ptn.Changed(kPtnInt, 0));
    EXPECT_FALSE(Ptn.PickSource(kSrcInt, 1));  // the same pick
    EXPECT_FALSE(Ptn.PickSource(kSrcInt, 2));  // no such entry
    // A stored source the list does not offer shows "none".
    Ptn.ShowPattern(kPtnInt, 5);
    EXPECT_EQ(Ptn.Source(kSrcInt).Index(), 0);
    EXPECT_EQ(Ptn.ShownIdx(kPtnInt), 5);
    EXPECT_FALSE(Ptn.Changed(kPtnInt, 5));
    // Volume: a source makes the pattern used; back to input shows "none".
    Ptn.SetVolTarget(0, 0);
    EXPECT_TRUE(Ptn.PickSource(kSrcVol, 1));
    EXPECT_EQ(Ptn.NameOf(kPtnVol, 0), "VOLPTN-1");
    Ptn.SetVolTarget(0, 1);
    Ptn.SetVolTarget(0, 0);
    EXPECT_EQ(Ptn.Source(kSrcVol).Index(), 0);
    // The base list only chooses the row shown.
    EXPECT_GE(Ptn.BaseZoneIdx(0), 0);
    EXPECT_FALSE(Ptn.Changed(kPtnBase, 0));

    // Unit 2 has no music source: one blank base entry, and no base-zone row to show.
    Load(2);
    EXPECT_EQ(Ptn.Source(kSrcBase).Texts(), (std::vector<std::string>{" "}));
    EXPECT_EQ(Ptn.Work().BgmCnt, 0);
    EXPECT_EQ(Ptn.BaseZoneIdx(0), -1);
    EXPECT_EQ(Ptn.Source(kSrcEv).Texts(), (std::vector<std::string>{"(none)"}));
}

}  // namespace

namespace {

// Either switch of a volume pattern's target leaves it unused and nameless, whatever it
// holds: the switch to output drops the source, the switch to input drops the amplifiers
// and keeps the source, which the user may pick again.
TEST_F(PtnSetModelTest, SwitchingAVolumePatternsTargetLeavesItUnusedAndNameless) {
    // Pattern 1: input with an amplifier bit left from before; pattern 2: output holding a
    // source.
    gsb_ProjectExec(
        "UPDATE volptn_tbl SET Use=1, Name='In', InOut=0, KZSlotNo=3, Amp1=1 "
        "WHERE KZId=1 AND VolPtnID=1");
    gsb_ProjectExec(
        "UPDATE volptn_tbl SET Use=1, Name='Out', InOut=1, KZSlotNo=3, Amp1=1 "
        "WHERE KZId=1 AND VolPtnID=2");
    Load(1);
    const auto& w = Ptn.Work();

    Ptn.SetVolTarget(0, 1);
    EXPECT_EQ(Ptn.UseOf(kPtnVol, 0), 0);
    EXPECT_EQ(Ptn.NameOf(kPtnVol, 0), "");
    EXPECT_EQ(w.VolPtn[0].KZSlotNo, 0);
    EXPECT_EQ(w.VolPtn[0].Amp[0], 1) << "the amplifiers stay on the switch to output";
    EXPECT_TRUE(Ptn.Changed(kPtnVol, 0));

    Ptn.SetVolTarget(1, 0);
    EXPECT_EQ(Ptn.UseOf(kPtnVol, 1), 0);
    EXPECT_EQ(Ptn.NameOf(kPtnVol, 1), "");
    EXPECT_EQ(w.VolPtn[1].KZSlotNo, 3);
    EXPECT_EQ(w.VolPtn[1].Amp[0], 0);
}

}  // namespace
