// The control input model on the control-line project (CioTest.h). Rows asserted with SQL.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CioTest.h"
#include "DemoProject.h"
#include "data/tables/CtrTables.h"
#include "settings/cio/CinSetModel.h"
#include "support/ProjectQuery.h"
#include "ui/common/GridPopup.h"

namespace {

const typCinTexts kTexts{"(no output)", "(no pattern)"};

const char* const kCinRows =
    "SELECT TermNo,Name,Function,VolWidth,IntPtnID,BasePtnID,VolPtnID,CoutTermNo FROM cin_tbl "
    "WHERE KZId=1 AND TermNo IN (1,2,3,9,12) ORDER BY TermNo";

class CinSetTest : public CioTest {
  protected:
    void Open(int32_t kz = 1) { ASSERT_EQ(Model.Load(kz, kTexts), 0); }
    clsCinSetModel::List& Rows() { return Model.Rows(); }
    const typCIn& Row(int32_t r) { return Model.Rows().RowAt(r); }
    std::vector<std::string> Items(int16_t list) { return Model.Choice(list).Items; }

    clsCinSetModel Model;
};

}  // namespace

TEST_F(CinSetTest, StoredPurposesShowTheirOptionPanelAndItems) {
    Open();
    ASSERT_EQ(Rows().Count(), 16);
    struct Case {
        int32_t row;
        int16_t option, panel, list, index;
    };
    // A stored id no item carries shows item 0; a value the list cannot show, no item.
    const Case cases[] = {
        {1, 16, 0, -1, -1},               // external fault
        {2, 1, 1, kCinListIntPtn, 1},     // Int-3, the second pattern in use
        {3, 6, 6, kCinListVUpPtn, 1},     // Vol-2
        {3, 6, 6, kCinListVUpW, 3},       // 12 dB
        {4, 14, 0, -1, -1},               // base stop: code 3 without a pattern
        {5, 0, 0, -1, -1},                // an unknown code shows "none"
        {6, 8, 9, kCinListCout, -1},      // output 99 of 16
        {7, 10, 8, kCinListEmrPtn, 0},    // pattern 60 lies outside EV option 1's window
        {8, 5, 5, kCinListVoiceZone, 1},  // SF 1 slot 1 zone 2
        {9, 0, 0, kCinListIntPtn, -1},    // a list of another panel shows nothing
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("row " + std::to_string(c.row) + " list " + std::to_string(c.list));
        EXPECT_EQ(Model.Option(c.row), c.option);
        EXPECT_EQ(Model.Panel(c.row), c.panel);
        if (c.list >= 0) {
            EXPECT_EQ(Model.ParamIndex(c.row, c.list), c.index);
        }
    }
    EXPECT_EQ(Model.EmrType(7), 1);
    EXPECT_EQ(Items(kCinListIntPtn), (std::vector<std::string>{"Int-1", "Int-3"}));
    EXPECT_EQ(Model.Choice(kCinListIntPtn).Ids, (std::vector<int32_t>{1, 3}));
    EXPECT_EQ(Items(kCinListVDownPtn), Items(kCinListVUpPtn));
    EXPECT_EQ(Items(kCinListVUpW),
              (std::vector<std::string>{"3", "6", "9", "12", "15", "18", "21"}));
    EXPECT_EQ(Items(kCinListEmrPtn), (std::vector<std::string>{"(no pattern)", "Emr-3"}));
    EXPECT_EQ(Items(kCinListCout).size(), 17U);
    EXPECT_EQ(Items(kCinListCout)[0], "(no output)");
    EXPECT_EQ(Items(kCinListCout)[3], "Door");
    EXPECT_EQ(Items(kCinListBasePtn), (std::vector<std::string>{"Base-4"}));
    EXPECT_FALSE(Rows().Dirty());
}

// What a paste of a whole record may bring: only what the dialog's options and lists offer.
TEST_F(CinSetTest, OffersOnlyPurposesAndParametersItsListsHold) {
    Open();
    const auto with = [this](int32_t row, auto change) {
        typCIn rec = Row(row);
        change(rec);
        return rec;
    };
    const struct {
        const char* What;
        typCIn Rec;
        bool Offered;
    } cases[] = {
        {"a pattern in use", Row(2), true},
        {"a pattern and width of the lists", Row(3), true},
        {"a zone listed", Row(8), true},
        {"no purpose", with(2, [](typCIn& r) { r.Function = 0; }), true},
        {"a pattern not in use", with(2, [](typCIn& r) { r.IntPtnID = 2; }), false},
        {"an output past the list", Row(6), false},
        {"an emergency pattern outside the unit's window", Row(7), false},
        {"a zone not listed", with(8, [](typCIn& r) { r.Monitor_SFID = 9; }), false},
        {"a width the list cannot show", with(3, [](typCIn& r) { r.VolWidth = 4; }), false},
        {"a purpose whose list is empty", with(2, [](typCIn& r) { r.Function = 2, r.EVPtnID = 1; }),
         false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Model.Offers(c.Rec), c.Offered) << c.What;
    }
}

TEST_F(CinSetTest, OptionsFollowTheListsAndTheUnit) {
    Open();
    // No EV pattern and no control-output pattern is in use.
    EXPECT_EQ(Items(kCinListEVPtn), (std::vector<std::string>{" "}));
    EXPECT_EQ(Model.Choice(kCinListEVPtn).Ids, (std::vector<int32_t>{-1}));
    for (int16_t option = 0; option < kCinOptions; ++option) {
        const bool off = option == 2 || option == 4 || option == 13;
        EXPECT_EQ(Model.OptionEnabled(option), !off) << option;
    }
    EXPECT_FALSE(Model.fn_CtrlChgAbility(9, 2));
    EXPECT_FALSE(Rows().Changed(9));

    // Without a volume pattern in use a stored volume-up row shows no width.
    gsb_ProjectExec("UPDATE volptn_tbl SET Use=0");
    Open();
    EXPECT_FALSE(Model.OptionEnabled(6) || Model.OptionEnabled(7));
    EXPECT_EQ(Items(kCinListVUpW), (std::vector<std::string>{" "}));
    EXPECT_EQ(Model.ParamIndex(3, kCinListVUpW), -1);
    EXPECT_EQ(Model.ParamIndex(3, kCinListVUpPtn), 0);

    SetEvOption(3);
    Open();
    EXPECT_EQ(Items(kCinListEmrPtn), (std::vector<std::string>{"(no pattern)", "Emr-60"}));
    EXPECT_EQ(Model.ParamIndex(7, kCinListEmrPtn), 1);

    // Unit 2 has no SF unit: every zone; no emergency purposes, and a stored one shows no item.
    ASSERT_EQ(gfn_CtrInAddRs(typCIn{.KZId = 2, .TermNo = 1, .Name = "In", .Function = 10}), 0);
    Open(2);
    ASSERT_EQ(Rows().Count(), 1);
    EXPECT_FALSE(Model.OptionEnabled(10));
    EXPECT_FALSE(Model.OptionEnabled(11));
    EXPECT_TRUE(Items(kCinListEmrPtn).empty());
    EXPECT_EQ(Model.Option(1), 10);
    EXPECT_EQ(Model.ParamIndex(1, kCinListEmrPtn), -1);
    EXPECT_EQ(Items(kCinListVoiceZone).size(), 2U);
}

TEST_F(CinSetTest, ChoosingAPurposeClearsEveryParameterAndSetsItsDefaults) {
    Open();
    struct Case {
        int32_t row;
        int16_t option;
        int32_t function, volWidth, volPtn, basePtn, intPtn, emrPtn, monitorSs;
    };
    const Case cases[] = {
        {3, 7, 7, 3, 1, 0, 0, 0, 0},   // volume down: first pattern, 3 dB, whatever was stored
        {2, 14, 3, 0, 0, 0, 0, 0, 0},  // base stop
        {4, 3, 3, 0, 0, 4, 0, 0, 0},   // base pattern: the first in use
        {7, 16, 28, 0, 0, 0, 0, 0, 0},
        {9, 10, 10, 0, 0, 0, 0, 0, 0},  // emergency start: no pattern, pulse
        {10, 5, 5, 0, 0, 0, 0, 0, 1},
        {11, 1, 1, 0, 0, 0, 1, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        ASSERT_TRUE(Model.fn_CtrlChgAbility(c.row, c.option));
        const typCIn& r = Row(c.row);
        EXPECT_EQ(r.Function, c.function);
        EXPECT_EQ(r.VolWidth, c.volWidth);
        EXPECT_EQ(r.VolPtnID, c.volPtn);
        EXPECT_EQ(r.BasePtnID, c.basePtn);
        EXPECT_EQ(r.IntPtnID, c.intPtn);
        EXPECT_EQ(r.EmrPtnID, c.emrPtn);
        EXPECT_EQ(r.Monitor_SSNo, c.monitorSs);
        EXPECT_EQ(r.TermNo, c.row);
        EXPECT_TRUE(Rows().Changed(c.row));
        EXPECT_EQ(Model.Option(c.row), c.option);
    }
    EXPECT_FALSE(Model.fn_CtrlChgAbility(12, 0)) << "the purpose it has already";
    EXPECT_FALSE(Rows().Changed(12));
}

TEST_F(CinSetTest, ChoosingAnItemStoresItsValueUnlessItIsShownAlready) {
    Open();
    EXPECT_FALSE(Model.SetParam(3, kCinListVUpW, 3)) << "12 dB is shown";
    EXPECT_FALSE(Rows().Changed(3));
    ASSERT_TRUE(Model.SetParam(3, kCinListVUpW, 4));
    EXPECT_EQ(Row(3).VolWidth, 15);
    ASSERT_TRUE(Model.SetParam(3, kCinListVUpPtn, 2));
    EXPECT_EQ(Row(3).VolPtnID, 3);
    ASSERT_TRUE(Model.SetParam(6, kCinListCout, 3));  // from no item shown
    EXPECT_EQ(Row(6).CoutTermNo, 3);
    ASSERT_TRUE(Model.SetParam(8, kCinListVoiceZone, 0));
    EXPECT_EQ(Row(8).Monitor_SSNo, 1);
    ASSERT_TRUE(Model.SetParam(2, kCinListIntPtn, 0));
    EXPECT_EQ(Row(2).IntPtnID, 1);
    EXPECT_FALSE(Model.SetParam(2, kCinListVUpW, 1)) << "not a list of the row's purpose";
    EXPECT_FALSE(Model.SetParam(2, kCinListIntPtn, 5)) << "past the list";
    // A width of 0 shows no item; any choice then stores its width.
    ASSERT_TRUE(Model.fn_CtrlChgAbility(9, 6));
    ASSERT_TRUE(Model.SetParam(9, kCinListVUpW, 1));
    gsb_ProjectExec("UPDATE cin_tbl SET Function=7, VolWidth=0, VolPtnID=1 WHERE TermNo=10");
    Open();
    EXPECT_EQ(Model.ParamIndex(10, kCinListVDownW), -1);
    ASSERT_TRUE(Model.SetParam(10, kCinListVDownW, 0));
    EXPECT_EQ(Row(10).VolWidth, 3);
}

TEST_F(CinSetTest, PasteCarriesTheWholeSettingAndEveryRowKeepsItsKeys) {
    Open();
    Rows().SetName(2, "Bell");
    EXPECT_FALSE(Rows().GridAction(kGridCopy, 2, {}));
    EXPECT_TRUE(Rows().GridAction(kGridPaste, 9, {}));
    EXPECT_EQ(Row(9).Name, "Bell");
    EXPECT_EQ(Row(9).Function, 1);
    EXPECT_EQ(Row(9).IntPtnID, 3);
    EXPECT_EQ(Row(9).TermNo, 9);
    EXPECT_TRUE(Rows().GridAction(kGridUndo, 9, {}));
    EXPECT_EQ(Row(9).Name, "Cin");
    EXPECT_EQ(Row(9).Function, 0);
    EXPECT_TRUE(Rows().Changed(9)) << "an undone row stays changed";
    EXPECT_TRUE(Rows().GridAction(kGridCut, 3, {}));
    EXPECT_EQ(Row(3).Function, 0);
    EXPECT_EQ(Row(3).VolPtnID, 0);
    EXPECT_EQ(Row(3).Name, "");
    EXPECT_EQ(Row(3).KZId, 1);
    EXPECT_EQ(Row(3).TermNo, 3);
    EXPECT_TRUE(Rows().GridAction(kGridPaste, 12, {}));
    EXPECT_EQ(Row(12).Function, 6);
    EXPECT_EQ(Row(12).VolWidth, 12);
    EXPECT_EQ(Row(12).TermNo, 12);
}

TEST_F(CinSetTest, SaveNamesInputsByPurposeAndWritesOnlyMarkedRows) {
    Open();
    ASSERT_TRUE(Model.fn_CtrlChgAbility(12, 12));  // a purpose, no name
    Rows().SetName(12, "");
    Rows().SetName(9, "Typed but no purpose");
    Rows().SetName(2, "Gate's bell");
    EXPECT_EQ(Model.Apply(), 0);
    EXPECT_EQ(gfn_ProjectRows(kCinRows),
              "1|Cin|28|0|0|0|0|0\n2|Gate's bell|1|0|3|0|0|0\n3|Cin|6|12|0|0|2|0\n"
              "9|<null>|0|0|0|0|0|0\n12|Cin-12|12|0|0|0|0|0\n");
    EXPECT_EQ(Row(12).Name, "Cin-12");
    EXPECT_FALSE(Rows().Dirty());
    // Saved again, the apostrophe stays as typed.
    Rows().SetName(2, Row(2).Name);
    EXPECT_EQ(Model.Apply(), 0);
    EXPECT_EQ(gfn_ProjectRows("SELECT Name FROM cin_tbl WHERE KZId=1 AND TermNo=2"),
              "Gate's bell\n");
    // Nothing marked: nothing to write.
    EXPECT_EQ(Model.PlanSave().Texts(), "");
}

TEST_F(CinSetTest, UnitOnesSaveMasksTheFaultMapsAndRetiresFactorsLeftUnused) {
    Open();
    ASSERT_TRUE(Model.fn_CtrlChgAbility(1, 0));
    // Bits of inputs 1 (no longer a fault input), 2 and 3 (never were) go; factor 2 keeps
    // its RM; factors 1 and 3 fall out of use with their names and RM keys.
    EXPECT_EQ(Model.PlanSave().Texts(),
              "gsb_WriteCIn(16,1)\ngsb_WriteSavPF(3)\ngsb_UpdReldatSvFact\n");
    ASSERT_EQ(Model.Apply(), 0);
    EXPECT_EQ(gfn_ProjectRows(kSvFact), "1|0|<null>|0|0\n2|1|Fault-2|0|1\n3|0|<null>|0|0\n");
    EXPECT_EQ(gfn_ProjectRows(kRmKeys), "1|0|0|<null>\n3|0|0|<null>\n");
    // A later save masks nothing more.
    Rows().SetName(4, "Stop");
    EXPECT_EQ(Model.PlanSave().Texts(), "gsb_WriteCIn(16,1)\n");
}

// A save that writes nothing leaves the editor's copy of the patterns as the file holds them,
// stale fault bits and all: the next save that writes an input still clears those bits.
TEST_F(CinSetTest, ASaveThatWritesNothingLeavesTheStaleFaultBitsForTheNextSave) {
    gsb_ProjectExec("UPDATE cin_tbl SET Name=NULL WHERE Function=0");  // no name to clear
    Open();
    const std::string before = gfn_ProjectDump();
    ASSERT_EQ(Model.Apply(), 0);
    EXPECT_EQ(gfn_ProjectDump(), before) << "nothing was written";
    Rows().SetName(4, "Stop");
    EXPECT_EQ(Model.PlanSave().Texts(),
              "gsb_WriteCIn(16,1)\ngsb_WriteSavPF(2)\ngsb_UpdReldatSvFact\n");
    ASSERT_EQ(Model.Apply(), 0);
    // Input 1 is still a fault input; the bits of inputs 2 and 3 go, and factor 3 with them.
    EXPECT_EQ(gfn_ProjectRows(kSvFact), "1|1|Fault-1|1|0\n2|1|Fault-2|1|1\n3|0|<null>|0|0\n");
}

TEST_F(CinSetTest, AnotherUnitsSaveLeavesTheFaultMapsOfUnitOne) {
    for (int t = 1; t <= 3; ++t) {
        ASSERT_EQ(gfn_CtrInAddRs(typCIn{.KZId = 2, .TermNo = t, .Name = "In"}), 0);
    }
    Open(2);
    ASSERT_TRUE(Model.fn_CtrlChgAbility(1, 9));
    const std::string factors = gfn_ProjectRows(kSvFact);
    ASSERT_EQ(Model.Apply(), 0);
    EXPECT_EQ(gfn_ProjectRows(kSvFact), factors);
    EXPECT_EQ(gfn_ProjectRows("SELECT Name,Function FROM cin_tbl WHERE KZId=2 AND TermNo=1"),
              "In|9\n");
}

TEST_F(CinSetTest, FailureAnywhereInTheSaveChangesNothing) {
    for (const char* table : {"cin_tbl", "svfact_tbl", "rmsw_tbl"}) {
        SCOPED_TRACE(table);
        Open();
        ASSERT_TRUE(Model.fn_CtrlChgAbility(1, 0));
        Rows().SetName(2, "Gate");
        Inject(table);
        const std::string before = gfn_ProjectDump();
        Presenter.Boxes.clear();
        EXPECT_EQ(Model.Apply(), -2);
        EXPECT_EQ(gfn_ProjectDump(), before);
        EXPECT_TRUE(Rows().Dirty());
        EXPECT_TRUE(Rows().Changed(1) && Rows().Changed(2));
        ASSERT_EQ(Presenter.Boxes.size(), 1U);
        EXPECT_EQ(Presenter.Boxes[0].Text, "Writing failed.\rTable " + g_ProjectDb.FileName());
        gsb_ProjectExec(std::string("DROP TRIGGER fail_") + table);
    }
}

TEST_F(CinSetTest, AFailedReadOpensWithThatListEmpty) {
    // The inputs come from a select that reads a failed query as no rows. The box names the
    // list; the dialog opens all the same, without inputs when they could not be read.
    for (const char* table : {"svfact_tbl", "cin_tbl", "intptn_tbl"}) {
        SCOPED_TRACE(table);
        gsb_ProjectExec(std::string("ALTER TABLE ") + table + " RENAME TO gone_tbl");
        Presenter.Boxes.clear();
        EXPECT_EQ(Model.Load(1, kTexts), 0);
        ASSERT_EQ(Presenter.Boxes.size(), 1U);
        const std::string t = table;
        EXPECT_EQ(Presenter.Boxes[0].Text,
                  t == "cin_tbl"      ? "The control input settings cannot be read."
                  : t == "svfact_tbl" ? "The supervision factor patterns cannot be read."
                                      : "The interrupt broadcast patterns cannot be read.");
        EXPECT_EQ(Model.Rows().Count() == 0, t == "cin_tbl");
        if (t == "intptn_tbl") {
            EXPECT_FALSE(Model.OptionEnabled(1));
        }
        gsb_ProjectExec(std::string("ALTER TABLE gone_tbl RENAME TO ") + table);
    }
}

TEST_F(CinSetTest, AFullUnitNamesItsLastRowCin128) {
    for (int slot = 2; slot <= 8; ++slot) {
        ASSERT_TRUE(demo::AddCin(1, slot));
    }
    Open();
    ASSERT_EQ(Rows().Count(), 128);
    ASSERT_TRUE(Model.fn_CtrlChgAbility(128, 9));
    Rows().SetName(128, "");
    ASSERT_EQ(Model.Apply(), 0);
    EXPECT_EQ(gfn_ProjectRows("SELECT Name FROM cin_tbl WHERE SFId=1 AND SFSlotNo=8 AND TermNo=16"),
              "Cin-128\n");
}
