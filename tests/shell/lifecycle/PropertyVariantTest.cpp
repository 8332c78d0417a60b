// The system information variant with editable counts over the state it expects: a project
// just made by gfn_Newm_mdb, open, and named in g_NewFilePath. Layouts, the first write with
// the standard file, a later showing over the same project, several KZ units, and a failed
// write that leaves no standard file.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>

#include "../ShellTest.h"
#include "LifecycleTest.h"
#include "data/db/DbGlobals.h"
#include "data/model/Topology.h"
#include "data/project/CreateDb.h"
#include "platform/Twips.h"
#include "shell/lifecycle/CtrlNew.h"
#include "shell/lifecycle/frmProperty.h"
#include "support/ProjectQuery.h"
#include "support/TwipsRect.h"
#include "ui/QtTestApp.h"

namespace {

// Drives frmProperty over a real project file, clicking its controls and then comparing
// g_DlgResult, the unit tables, the recorded progress and the standard file. The dialog shares its
// state with the tests through globals: g_NewFilePath and g_FirstUnitsAdded go in, g_KzStatus and
// the result come out. SetUp has to create the project before a dialog is constructed, and display
// switches are set before construction too. TearDown puts the globals back before the base class
// cleans up.
class PropertyVariantTest : public ShellTest {
  protected:
    void SetUp() override {
        gfn_TestApp();
        ShellTest::SetUp();
        // Installed before the project is made, yet the first Apply expects a single total of 900,
        // so creating a project must announce no total of its own.
        gsb_SetProgressSink(&Progress);
        g_NewFilePath = Folder.File("new.md2");
        g_FirstUnitsAdded = -1;  // as an earlier project would have left it
        // A fatal failure here makes GoogleTest skip the test body, so no dialog runs without a
        // project; TearDown still runs.
        ASSERT_EQ(gfn_Newm_mdb(g_NewFilePath, ";LANGID=0x0409;CP=1252;COUNTRY=0", "66"), kTrue);
    }
    void TearDown() override {
        // Progress is a member of the fixture, so the global sink has to let go of it before the
        // fixture is destroyed.
        gsb_SetProgressSink(nullptr);
        g_NewFilePath.clear();
        g_FirstUnitsAdded = 0;
        g_KzStatus = typKzStatus{};
        g_KzUnitTbl.clear();
        g_SfUnitTbl.clear();
        ShellTest::TearDown();
    }
    static int64_t Int(const std::string& sql) { return gfn_ProjectInt(sql); }
    static std::string Rows(const std::string& sql) { return gfn_ProjectRows(sql); }
    // A query on the standard file.
    std::string StandardRows(const std::string& sql) const {
        sqlite3* db = nullptr;
        std::string out;
        // Opened read-only without the create flag: a missing standard file gives an empty string
        // and is not created by the query itself.
        if (sqlite3_open_v2(gfn_StandardFilePath().c_str(), &db, SQLITE_OPEN_READONLY, nullptr) ==
            SQLITE_OK) {
            sqlite3_exec(
                db, sql.c_str(),
                [](void* o, int n, char** v, char**) {
                    auto& s = *static_cast<std::string*>(o);
                    for (int i = 0; i < n; ++i) {
                        // Columns are joined by a bar and NULL becomes empty text, so one row
                        // reads like "1|KZ-8400" and a line end.
                        s += std::string(i > 0 ? "|" : "") + (v[i] != nullptr ? v[i] : "");
                    }
                    s += "\n";
                    // Any other value would make sqlite3_exec stop after this row.
                    return 0;
                },
                &out, nullptr);
        }
        // Outside the condition because SQLite usually hands out a handle even when the open
        // fails; closing a null handle does nothing.
        sqlite3_close(db);
        return out;
    }

    RecordingProgress Progress;
};

TEST_F(PropertyVariantTest, NormalAndCompactLayouts) {
    g_DspCtrlInf.g_NewForUpload = 0;
    {
        // The first dialog lives in its own block, so it is gone before the switch changes and the
        // second one is built.
        frmProperty d;
        EXPECT_EQ(g_DlgResult, -3);
        EXPECT_EQ(d.size(), QSize(gfn_TwipsToPixels(6375), gfn_TwipsToPixels(3465)));
        EXPECT_EQ(d.OkButton()->geometry(), gfn_TwipsRect(2220, 2880, 1215, 375));
        EXPECT_EQ(d.CancelButton()->geometry(), gfn_TwipsRect(3600, 2880, 1215, 375));
        EXPECT_EQ(d.ApplyButton()->geometry(), gfn_TwipsRect(4920, 2880, 1215, 375));
        EXPECT_EQ(d.TabStrip()->height(), gfn_TwipsToPixels(2775));
        EXPECT_EQ(d.Page(0)->height(), gfn_TwipsToPixels(2420));
        EXPECT_EQ(d.Page(1)->height(), gfn_TwipsToPixels(2420));
        EXPECT_EQ(d.SfCntFrame(0)->geometry(), gfn_TwipsRect(360, 600, 5415, 1575));
        EXPECT_EQ(d.Tabs()->count(), 2);
        // The dialog is never shown, so isVisible() would be false for every child; isHidden()
        // tells which ones were hidden on purpose.
        EXPECT_TRUE(d.KzCntFrame()->isHidden() && d.KzTypeFrame()->isHidden());
        // Option indexes are the count less one, so this is the choice of six SF units. It is
        // hidden although the maximum in the status, checked below, is 8.
        EXPECT_TRUE(d.SfCntOptions(0).Element(5)->isHidden());
        EXPECT_TRUE(d.ApplyButton()->isEnabled());
        EXPECT_EQ(d.Work().Status.KzSf[0].SfMax, 8);
    }
    g_DspCtrlInf.g_NewForUpload = 1;
    frmProperty d;
    EXPECT_EQ(d.size(), QSize(gfn_TwipsToPixels(6000), gfn_TwipsToPixels(2600)));
    EXPECT_EQ(d.OkButton()->geometry(), gfn_TwipsRect(2940, 1720, 1215, 375));
    EXPECT_TRUE(d.TabStrip()->isHidden() && d.ApplyButton()->isHidden());
}

TEST_F(PropertyVariantTest, TheFirstApplyWritesTheStandardFileWithTheFirstUnitsOnly) {
    // SetUp left -1 here, so creating the project must have set it to 0, meaning that the first
    // units are still to be added.
    EXPECT_EQ(g_FirstUnitsAdded, 0);
    frmProperty d;
    d.SystemBox(0)->SetText("Hall");
    d.KzNameBox(0)->SetText("Main's");
    d.Tabs()->setCurrentIndex(1);
    // Index 3 means four SF units, hence the four rows expected in sf_tbl.
    d.SfCntOptions(0).Element(3)->click();
    d.ApplyButton()->click();
    EXPECT_EQ(g_DlgResult, 0);
    EXPECT_EQ(g_FirstUnitsAdded, -1);
    // The apostrophe shows that names reach the SQL properly quoted or bound.
    EXPECT_EQ(Rows("SELECT KZId,Name FROM kz_tbl"), "1|Main's\n");
    EXPECT_EQ(Rows("SELECT SFId,KZId,Name FROM sf_tbl"),
              "1|1|SF-1\n2|1|SF-2\n3|1|SF-3\n4|1|SF-4\n");
    EXPECT_EQ(Progress.Totals, std::vector<int32_t>{900});
    // The steps must add up to the total: 150 + 200 + 50 + 50 + 3 * 150 = 900, which is also 150
    // for the system row, one KZ unit and four SF units each.
    EXPECT_EQ(Progress.Advances, (std::vector<int32_t>{150, 200, 50, 50, 150, 150, 150}));
    // The standard file: the project right after KZ unit 1 and SF unit 1 were added.
    const std::string standard = gfn_StandardFilePath();
    ASSERT_TRUE(std::filesystem::exists(standard));
    EXPECT_FALSE(std::filesystem::exists(standard + ".part"));
    // Compares for equality, so a write or execute bit left on the file fails as well.
    EXPECT_EQ(std::filesystem::status(standard).permissions() & std::filesystem::perms::all,
              std::filesystem::perms::owner_read | std::filesystem::perms::group_read |
                  std::filesystem::perms::others_read);
    // The default name, not "Main's", while ProjName below is already "Hall": the system row is
    // written before the copy is taken, the chosen unit name and SF units 2 to 4 after it.
    EXPECT_EQ(StandardRows("SELECT KZId,Name FROM kz_tbl"), "1|KZ-8400\n");
    EXPECT_EQ(StandardRows("SELECT COUNT(*) FROM sf_tbl"), "1\n");
    EXPECT_EQ(StandardRows("SELECT COUNT(*) FROM sfslot_tbl"), "10\n");
    EXPECT_EQ(StandardRows("SELECT ProjName FROM system_tbl"), "Hall\n");
    // Making the standard file must leave the project itself as the open database.
    EXPECT_EQ(g_ProjectDb.FileName(), g_NewFilePath);
    EXPECT_EQ(Host.TitleHidden, 1);
}

TEST_F(PropertyVariantTest, ALaterShowingReplacesTheUnitsAndKeepsTheStandardFile) {
    {
        frmProperty d;
        d.Tabs()->setCurrentIndex(1);
        d.SfCntOptions(0).Element(4)->click();
        d.OkButton()->click();
        EXPECT_EQ(g_DlgResult, -4);
    }
    const auto standardTime = std::filesystem::last_write_time(gfn_StandardFilePath());
    frmProperty d;
    d.Tabs()->setCurrentIndex(1);
    // Two units after five: rows 3 to 5 must disappear, and the slot count of 20, ten for each
    // unit, shows that their slots go with them.
    d.SfCntOptions(0).Element(1)->click();
    d.OkButton()->click();
    EXPECT_EQ(g_DlgResult, -4);
    EXPECT_EQ(Int("SELECT COUNT(*) FROM kz_tbl"), 1);
    EXPECT_EQ(Rows("SELECT SFId FROM sf_tbl"), "1\n2\n");
    EXPECT_EQ(Int("SELECT COUNT(*) FROM sfslot_tbl"), 20);
    EXPECT_EQ(std::filesystem::last_write_time(gfn_StandardFilePath()), standardTime);
    EXPECT_EQ(g_KzStatus.SfCnt, 2);
}

TEST_F(PropertyVariantTest, SeveralKzUnitsWithTheMultiUnitSwitch) {
    // Set before the dialog is built, as its constructor decides which KZ counts are offered.
    g_DspCtrlInf.g_MultiKz = 1;
    frmProperty d;
    EXPECT_FALSE(d.KzCntOptions().Element(3)->isHidden());
    d.KzCntOptions().Element(1)->click();
    ASSERT_EQ(d.Tabs()->count(), 3);
    EXPECT_EQ(d.Tabs()->tabText(2), "Local1");
    EXPECT_FALSE(d.KzTypeOptions().Element(1)->isEnabled());
    d.Tabs()->setCurrentIndex(2);
    d.SfCntOptions(1).Element(1)->click();
    d.ApplyButton()->click();
    EXPECT_EQ(g_DlgResult, 0);
    EXPECT_EQ(Rows("SELECT KZId,Name FROM kz_tbl"), "1|KZ-8400\n2|Local1\n");
    // SF ids run on across KZ units: the first keeps its one unit, the second gets ids 2 and 3.
    EXPECT_EQ(Rows("SELECT SFId,KZId FROM sf_tbl"), "1|1\n2|2\n3|2\n");
    EXPECT_EQ(g_KzStatus.KzCnt, 2);
    EXPECT_EQ(g_KzStatus.SfCnt, 3);
    // Going back to one KZ unit removes the tab at once, but the rows of unit 2 stay until OK
    // writes.
    d.KzCntOptions().Element(0)->click();
    EXPECT_EQ(d.Tabs()->count(), 2);
    d.OkButton()->click();
    EXPECT_EQ(g_DlgResult, -4);
    EXPECT_EQ(Rows("SELECT KZId FROM kz_tbl"), "1\n");
    EXPECT_EQ(Rows("SELECT SFId,KZId FROM sf_tbl"), "1|1\n");
}

TEST_F(PropertyVariantTest, AFailedWriteLeavesNoStandardFile) {
    // Only the second SF unit is refused, so the failure comes after the first units went in, the
    // point at which a standard file could already exist.
    gsb_ProjectExec(
        "CREATE TRIGGER f BEFORE INSERT ON sf_tbl WHEN NEW.SFId=2 "
        "BEGIN SELECT RAISE(ABORT,'x'); END");
    frmProperty d;
    d.Tabs()->setCurrentIndex(1);
    d.SfCntOptions(0).Element(1)->click();
    d.ApplyButton()->click();
    EXPECT_EQ(g_DlgResult, -3);
    // Still 0, so the next Apply adds the first units again and makes the standard file; -1 would
    // mean that this was done.
    EXPECT_EQ(g_FirstUnitsAdded, 0);
    // The KZ row went in before the refused SF row, so an empty table shows that the whole write
    // was undone.
    EXPECT_EQ(Int("SELECT COUNT(*) FROM kz_tbl"), 0);
    EXPECT_FALSE(std::filesystem::exists(gfn_StandardFilePath()));
    EXPECT_FALSE(std::filesystem::exists(gfn_StandardFilePath() + ".part"));
    ASSERT_EQ(Presenter.Boxes.size(), 1U);
    EXPECT_EQ(Presenter.Boxes[0].Text, gfn_WriteFailedText());
    // The same dialog is used again, which shows that a failed write leaves its entries fit for
    // another try.
    gsb_ProjectExec("DROP TRIGGER f");
    d.ApplyButton()->click();
    EXPECT_EQ(g_DlgResult, 0);
    EXPECT_TRUE(std::filesystem::exists(gfn_StandardFilePath()));
}

}  // namespace
