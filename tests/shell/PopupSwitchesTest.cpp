// Use as BGM and EQ on or off: one transaction each.
#include <sqlite3.h>

#include <vector>

#include "ShellTest.h"
#include "data/db/DbGlobals.h"
#include "data/model/TableReaders.h"
#include "data/records/DeviceRecords.h"
#include "data/records/DiagramLists.h"
#include "data/tables/AmpZoneTables.h"
#include "data/tables/MusicEqTables.h"
#include "shell/PopupSwitches.h"
#include "support/ProjectQuery.h"

namespace {

// Tests the two switches against a real project database holding one music row and one amplifier
// row, both at unit 1, slot 1. Each test flips a switch, then reads the row back and checks what
// was kept in step with it: the diagram's element for EQ, the two upkeep callbacks for BGM.
// Failures are forced either by a callback that returns false or by a trigger that breaks updates,
// and the row must then hold its old values.
class PopupSwitchesTest : public ShellTest {
  protected:
    void SetUp() override {
        ShellTest::SetUp();
        ASSERT_EQ(g_ProjectDb.OpenDB(NewProject("site.md2")), kTrue);
        typMusic music;
        gsb_InitMusic(music);
        music.KZId = 1;
        music.KZSlotNo = 1;
        music.BGM = 1;
        ASSERT_EQ(gfn_MusicAddRs(music), kDbDone);
        typAmp amp;
        gsb_InitAmp(amp);
        amp.SFId = 1;
        amp.SFSlotNo = 1;
        // Bands of 3 and a bypass of 1 differ from the flat state, so the tests can tell a reset
        // row from an untouched one.
        amp.EQBand.fill(3);
        amp.EQBypass = 1;
        ASSERT_EQ(gfn_AmpAddRs(amp), kDbDone);
        // The tests read this element as Dtl[0]; its keys 1/1 and control index 4 match the
        // arguments they pass to gfn_CtrlAmpEq.
        typSfDtl element;
        element.Key1 = 1;
        element.Key2 = 1;
        element.CtlIdx = 4;
        g_AmpMng.Dtl.push_back(element);
        g_AmpMng.Cnt = 1;
        gfn_BgmUpkeep() = {};
    }
    void TearDown() override {
        // The callbacks capture this fixture, so they must go before it is destroyed.
        gfn_BgmUpkeep() = {};
        ShellTest::TearDown();
    }
    static typMusic Music() {
        std::vector<typMusic> rows;
        EXPECT_EQ(gfn_ReadMusic(rows, 1, 1, 120), 1);
        // A missing row fails the expectation above but does not end the helper, so front() must
        // not be reached on an empty list.
        return rows.empty() ? typMusic{} : rows.front();
    }
    static typAmp Amp() {
        std::vector<typAmp> rows;
        EXPECT_EQ(gfn_ReadAmp(rows, 1, 1, 100), 1);
        return rows.empty() ? typAmp{} : rows.front();
    }
    // Every later update of the table fails inside the engine.
    static void BreakUpdates(const char* table) {
        // SQLite accepts a trigger that names a missing table and reports the error only when an
        // update has to run it.
        const std::string sql = std::string("CREATE TRIGGER broken BEFORE UPDATE ON ") + table +
                                " BEGIN SELECT * FROM no_such_table; END";
        ASSERT_EQ(sqlite3_exec(g_ProjectDb.Handle(), sql.c_str(), nullptr, nullptr, nullptr),
                  SQLITE_OK);
    }
    std::vector<std::string> Calls;
    void Upkeep(bool reldatOk, bool priOk) {
        gfn_BgmUpkeep().UpdReldatMusic = [this, reldatOk](int32_t kz, int32_t slot) {
            // Recorded before the result is returned, so a step that fails is listed too.
            Calls.push_back("reldat " + std::to_string(kz) + "/" + std::to_string(slot));
            return reldatOk;
        };
        gfn_BgmUpkeep().UpdPri = [this, priOk](int16_t kind, int32_t, int32_t) {
            Calls.push_back("pri " + std::to_string(kind));
            return priOk;
        };
    }
};

TEST_F(PopupSwitchesTest, EqFlipsWithFlatBandsAndTellsTheDiagram) {
    EXPECT_TRUE(gfn_CtrlAmpEq(1, 1, 0, 4));
    typAmp amp = Amp();
    EXPECT_EQ(amp.EQ, 1);
    EXPECT_EQ(amp.EQBand, (std::array<int32_t, 10>{}));
    EXPECT_EQ(amp.EQBypass, 0);
    EXPECT_EQ(g_AmpMng.Dtl[0].Key5, 1);
    EXPECT_TRUE(gfn_CtrlAmpEq(1, 1, 0, 4));
    EXPECT_EQ(Amp().EQ, 0);
    EXPECT_EQ(g_AmpMng.Dtl[0].Key5, 0);
    EXPECT_FALSE(gfn_CtrlAmpEq(1, 2, 0, 4));  // no amplifier there
}

TEST_F(PopupSwitchesTest, AFailedEqWriteIsLoggedShownAndChangesNothing) {
    BreakUpdates("amp_tbl");
    // A value that neither switch position gives, so that any write to the element would show.
    g_AmpMng.Dtl[0].Key5 = 7;
    EXPECT_FALSE(gfn_CtrlAmpEq(1, 1, 0, 4));
    EXPECT_EQ(Amp().EQBypass, 1);
    EXPECT_EQ(g_AmpMng.Dtl[0].Key5, 7);
    EXPECT_NE(TempFolder::ReadAll(Folder.File("Teron.log")).find("cannot be updated"),
              std::string::npos);
    ASSERT_EQ(Presenter.Boxes.size(), 1U);
    EXPECT_EQ(Presenter.Boxes[0].Text, gfn_WriteFailedText());
}

TEST_F(PopupSwitchesTest, UseAsBgmKeepsPatternsAndPriorityInStep) {
    EXPECT_FALSE(gfn_BgmUpkeepReady());
    Upkeep(true, true);
    EXPECT_TRUE(gfn_CtrlMusicBgm(1, 1));  // BGM off: patterns, then the business range
    EXPECT_EQ(Music().BGM, 0);
    EXPECT_TRUE(gfn_CtrlMusicBgm(1, 1));  // BGM on: the BGM range, no pattern change
    EXPECT_EQ(Music().BGM, 1);
    // Switching off adds the first two entries, switching on only "pri 0".
    EXPECT_EQ(Calls, (std::vector<std::string>{"reldat 1/1", "pri 1", "pri 0"}));
}

TEST_F(PopupSwitchesTest, UseAsBgmStopsAndRollsBackAtTheFirstFailure) {
    Upkeep(true, false);
    EXPECT_FALSE(gfn_CtrlMusicBgm(1, 1));  // the priority step fails: the flag goes back
    EXPECT_EQ(Music().BGM, 1);
    ASSERT_EQ(Presenter.Boxes.size(), 1U);
    EXPECT_NE(Presenter.Boxes[0].Text.find("cannot be updated"), std::string::npos);
    // The first attempt has already recorded its calls, and the emptiness check below must see
    // only the second one's.
    Calls.clear();
    BreakUpdates("music_tbl");
    EXPECT_FALSE(gfn_CtrlMusicBgm(1, 1));  // the write fails: nothing else runs
    EXPECT_TRUE(Calls.empty());
    EXPECT_EQ(Music().BGM, 1);
    ASSERT_EQ(Presenter.Boxes.size(), 2U);
    EXPECT_EQ(Presenter.Boxes[1].Text, gfn_WriteFailedText());
}

}  // namespace
