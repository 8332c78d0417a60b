// Take over and Undo in the result window of File > Compare with file..., through the running
// main window with every dialog registered as the program registers it, on a sample project:
// the ticked settings get the other file's values after the user agrees, the others and the
// names stay, the list shows what is left; No, a refusal and a file saved since leave the
// file as it was; Undo puts every cell back.
#include <gmock/gmock.h>

#include <QApplication>
#include <QTest>
#include <algorithm>
#include <random>
#include <set>

#include "CompareFixture.h"
#include "data/compare/ProjectFileRead.h"
#include "data/compare/ProjectRows.h"
#include "data/compare/SettingViews.h"
#include "data/db/DbGlobals.h"
#include "data/model/LastUnitEdits.h"
#include "data/model/ReadData.h"
#include "data/project/ProjectFileCheck.h"
#include "data/project/ProjectSchema.h"
#include "platform/Clock.h"
#include "platform/MessagePresenter.h"
#include "platform/ProgressSink.h"
#include "settings/take/TakePlan.h"
#include "settings/take/TakeRules.h"
#include "settings/take/TakeRun.h"
#include "shell/compare/CmpResultModel.h"
#include "support/ProjectQuery.h"

namespace {

// Settings of the impedance, timer and initial volume windows, and a name, changed in the
// other file.
constexpr const char* kOtherChanges =
    "UPDATE system_tbl SET ImpIntv = 5, ImpTime = '0730', SmrTmEnabled = 1 - SmrTmEnabled;"
    "UPDATE kz_tbl SET InitVol11 = -7, Name = 'Taken elsewhere' WHERE KZId = 1;";

// Every cell of every table of the open project with its kind of value, rows by key.
std::string fn_KeyedCells() {
    std::string text;
    for (const typTableDef& table : gfn_ProjectTables()) {
        std::string cells;
        for (const typFieldDef& field : gfn_ExpandColumns(table.Columns)) {
            cells += (cells.empty() ? "quote(\"" : " || '|' || quote(\"") + field.Name + "\")";
        }
        std::string keys;
        for (const std::string& key : table.Keys) {
            keys += (keys.empty() ? "\"" : ", \"") + key + "\"";
        }
        text += table.Name + "\n" +
                gfn_ProjectRows("SELECT " + cells + " FROM " + table.Name + " ORDER BY " + keys);
    }
    return text;
}

// The grid row of the difference of table and column; 0 when the list does not show it.
int32_t fn_RowOf(frmCmpResult& w, const std::string& table, const std::string& column,
                 const std::vector<int64_t>& key = {}) {
    for (int32_t r = 1; r < w.Grid()->Model().Rows(); ++r) {
        const typSettingDiff* d = w.DiffAt(r);
        if (d != nullptr && d->Table == table && d->Column == column &&
            (key.empty() || d->Key == key)) {
            return r;
        }
    }
    return 0;
}

// Ticks a grid row as the user does: the row made current, then Space.
void fn_Tick(frmCmpResult& w, int32_t row) {
    ASSERT_GT(row, -1);
    w.Grid()->Model().SetRow(row);
    w.Grid()->Model().UserKeyDown(' ', 0);
}

// The tables and columns the list shows.
std::vector<std::string> fn_Listed(const frmCmpResult& w) {
    std::vector<std::string> listed;
    for (const typSettingDiff& d : w.Model().Diffs()) {
        listed.push_back(d.Table + "." + d.Column);
    }
    return listed;
}

// Notes the progress jobs the program runs, and passes them on to the main window's bar.
class clsProgressNotes : public IProgressSink {
  public:
    clsProgressNotes() : m_Bar(gfn_ProgressSink()) { gsb_SetProgressSink(this); }
    ~clsProgressNotes() override { gsb_SetProgressSink(m_Bar); }
    clsProgressNotes(const clsProgressNotes&) = delete;
    clsProgressNotes& operator=(const clsProgressNotes&) = delete;
    void Start(int32_t total, int16_t ownerId, int16_t captionIdx, int16_t stepMode) override {
        Notes.push_back("start " + std::to_string(total));
        m_Bar->Start(total, ownerId, captionIdx, stepMode);
    }
    void Update(int32_t steps, int16_t ownerId, int16_t captionIdx) override {
        Notes.push_back("step " + std::to_string(steps));
        m_Bar->Update(steps, ownerId, captionIdx);
    }
    void End(int16_t captionIdx) override {
        Notes.push_back("end");
        m_Bar->End(captionIdx);
    }
    std::vector<std::string> Notes;

  private:
    IProgressSink* m_Bar;
};

}  // namespace

// Two settings and a name ticked and taken over: the file holds the other file's values of
// those settings, the other differences and the name are as they were and still listed, the
// saved text lists what was taken and when, and Undo puts every cell of the file back (and the
// saved text no longer says it was taken).
TEST_F(CompareJourneyTest, TakeOverWritesTheTickedSettingsAndUndoPutsEveryCellBack) {
    const std::string site = Site();
    const std::string other = Other(site, kOtherChanges);
    const std::string otherBytes = TempFolder::ReadAll(other);
    StartWith(site);
    const std::string before = fn_KeyedCells();
    const CmpStoppedClock clock;
    gsb_SetClock(&clock);
    std::string saved;
    std::string savedUndone;
    bool shown = false;
    AnswerModal<frmCmpResult>([&](frmCmpResult& w) {
        shown = true;
        EXPECT_TRUE(w.TakeButton()->isVisible());
        EXPECT_FALSE(w.TakeButton()->isEnabled()) << "nothing ticked";
        EXPECT_FALSE(w.UndoButton()->isEnabled()) << "nothing taken";
        const size_t all = w.Model().Diffs().size();
        ASSERT_EQ(all, 5U) << ::testing::PrintToString(fn_Listed(w));
        fn_Tick(w, fn_RowOf(w, "system_tbl", "ImpIntv"));
        fn_Tick(w, fn_RowOf(w, "kz_tbl", "InitVol11"));
        fn_Tick(w, fn_RowOf(w, "kz_tbl", "Name"));
        EXPECT_EQ(w.TickedLabel()->text(), "Ticked: 3 of 5");
        EXPECT_EQ(w.Grid()->Model().TextMatrix(fn_RowOf(w, "kz_tbl", "Name"), 0), "\u25A0");
        EXPECT_EQ(w.Grid()->Model().TextMatrix(fn_RowOf(w, "system_tbl", "ImpTime"), 0), "\u25A1");
        Presenter.Answers.push_back(kResultYes);
        {
            // The main window's status bar shows the take's progress: a step per window
            // that writes (impedance, initial volume) and one for the file read back.
            ASSERT_NE(gfn_ProgressSink(), nullptr);
            const clsProgressNotes progress;
            w.TakeButton()->click();
            EXPECT_EQ(progress.Notes,
                      (std::vector<std::string>{"start 3", "step 1", "step 1", "end"}));
        }
        ASSERT_EQ(Presenter.Boxes.size(), 1U);
        EXPECT_EQ(Presenter.Boxes[0].Text,
                  "Settings to be taken over from other.md2 into this project: 2.\r\r"
                  "Ticked differences that are names, which stay this project's: 1.\r\r"
                  "Take them over?");
        Presenter.Boxes.clear();
        // Taken: the list is made again, nothing ticked, the rest still there.
        EXPECT_THAT(fn_Listed(w),
                    ::testing::UnorderedElementsAre("system_tbl.ImpTime", "system_tbl.SmrTmEnabled",
                                                    "kz_tbl.Name"));
        EXPECT_EQ(w.TickedLabel()->text(), "Ticked: 0 of 3");
        EXPECT_EQ(gfn_ProjectText("SELECT ImpIntv || ' ' || ImpTime FROM system_tbl"), "5 0000");
        EXPECT_EQ(gfn_ProjectInt("SELECT InitVol11 FROM kz_tbl WHERE KZId = 1"), -7);
        EXPECT_EQ(gfn_ProjectText("SELECT Name FROM kz_tbl WHERE KZId = 1"), "KZ-1");
        ASSERT_TRUE(w.UndoButton()->isEnabled());
        Dialog.Choose(Folder.File("taken.txt"));
        w.SaveButton()->click();
        saved = TempFolder::ReadAll(Folder.File("taken.txt"));

        w.UndoButton()->click();
        EXPECT_EQ(fn_KeyedCells(), before);
        EXPECT_EQ(fn_Listed(w).size(), all);
        EXPECT_FALSE(w.UndoButton()->isEnabled());
        Dialog.Choose(Folder.File("undone.txt"));
        w.SaveButton()->click();
        savedUndone = TempFolder::ReadAll(Folder.File("undone.txt"));
        w.CloseButton()->click();
    });
    CompareWithFile(other);
    gsb_SetClock(nullptr);
    EXPECT_TRUE(shown);
    EXPECT_EQ(TempFolder::ReadAll(other), otherBytes) << "the other file is only read";
    // The differences left, then those taken, each marked with the time of its take.
    EXPECT_THAT(saved, ::testing::HasSubstr(
                           "\nTaken over 2025/06/01 14:05: Impedance Supervision Settings | "
                           "System | Interval | 5 → 24\n"));
    EXPECT_THAT(saved, ::testing::HasSubstr("\nTaken over 2025/06/01 14:05: Initial Volume "
                                            "Setting | KZ unit 1 \"KZ-1\" / No. 11 |"));
    EXPECT_THAT(saved, ::testing::HasSubstr("\nKZ Unit Properties | KZ unit 1 \"KZ-1\" | Unit "
                                            "name | Taken elsewhere → KZ-1\n"));
    EXPECT_EQ(savedUndone.find("Taken over"), std::string::npos) << savedUndone;
    EXPECT_TRUE(Presenter.Boxes.empty()) << ::testing::PrintToString(Shown());
}

// Every shown difference ticked from the list's head, with one no window takes yet: the box
// names it with its window and nothing is written. The rest ticked and No at the question:
// the file is byte for byte as it was.
TEST_F(CompareJourneyTest, ARefusedDifferenceOrNoAtTheQuestionWritesNothing) {
    const std::string site = Site();
    const std::string other =
        Other(site, std::string(kOtherChanges) + "UPDATE kz_tbl SET LockOut = 1 - LockOut;");
    StartWith(site);
    const std::string bytes = BytesOfOpen(site);
    AnswerModal<frmCmpResult>([&](frmCmpResult& w) {
        fn_Tick(w, 0);
        EXPECT_EQ(w.Model().TickedCount(), w.Model().Diffs().size());
        w.TakeButton()->click();
        ASSERT_EQ(Presenter.Boxes.size(), 1U);
        const std::string& refused = Presenter.Boxes[0].Text;
        EXPECT_THAT(refused, ::testing::StartsWith("Nothing was taken over into the project file "
                                                   "site.md2: the differences below cannot be "
                                                   "taken over here.\r"));
        EXPECT_THAT(refused, ::testing::HasSubstr("| Lock out | "));
        EXPECT_THAT(refused, ::testing::HasSubstr("cannot be taken over: no window of the "
                                                  "program changes it."));
        Presenter.Boxes.clear();
        EXPECT_EQ(BytesOfOpen(site), bytes);

        // The lock-out unticked; the question answered No.
        fn_Tick(w, fn_RowOf(w, "kz_tbl", "LockOut"));
        Presenter.Answers.push_back(kResultNo);
        w.TakeButton()->click();
        ASSERT_EQ(Presenter.Boxes.size(), 1U);
        EXPECT_THAT(Presenter.Boxes[0].Text, ::testing::HasSubstr("Take them over?"));
        Presenter.Boxes.clear();
        EXPECT_EQ(BytesOfOpen(site), bytes);
        EXPECT_FALSE(w.UndoButton()->isEnabled());
        EXPECT_EQ(w.Model().TickedCount(), w.Model().Diffs().size() - 1) << "ticks stay";
        w.CloseButton()->click();
    });
    CompareWithFile(other);
    EXPECT_EQ(gfn_ProjectText("SELECT ImpIntv FROM system_tbl"), "24");
}

// A setting no window can give (an interrupt pattern's source on a slot without an audio
// input), in a unit the project holds and in one the take would add: the box says the first as
// the list shows it and names the second unit as the other file does, never by the name the
// program gives a new unit before the take gives it the other file's; nothing is written.
TEST_F(CompareJourneyTest, ARefusalNamesAUnitTheTakeWouldAddAsTheOtherFileDoes) {
    const std::string site = Site();
    const std::string other = Folder.File("other.md2");
    std::string error;
    ASSERT_TRUE(demo::gfn_WriteSample(other, demo::enmSampleSize::Medium, error)) << error;
    EditFile(other,
             "UPDATE kz_tbl SET Name = 'Annex' WHERE KZId = 2;"
             "UPDATE intptn_tbl SET Use = 1, KZSlotNo = 1 WHERE IntPtnID = 1;");
    StartWith(site);
    const std::string bytes = BytesOfOpen(site);
    AnswerModal<frmCmpResult>([&](frmCmpResult& w) {
        fn_Tick(w, 0);
        w.TakeButton()->click();
        ASSERT_EQ(Presenter.Boxes.size(), 1U);
        const std::string& refused = Presenter.Boxes[0].Text;
        const int32_t source = fn_RowOf(w, "intptn_tbl", "KZSlotNo");
        ASSERT_GT(source, 0);
        EXPECT_THAT(refused, ::testing::HasSubstr(gfn_DiffText(*w.DiffAt(source))));
        EXPECT_THAT(refused,
                    ::testing::HasSubstr("| KZ unit 2 \"Annex\" / Interrupt Broadcast Pattern 1 "));
        EXPECT_THAT(refused, ::testing::Not(::testing::HasSubstr("Local")));
        Presenter.Boxes.clear();
        EXPECT_EQ(BytesOfOpen(site), bytes);
        w.CloseButton()->click();
    });
    CompareWithFile(other);
}

// A save after the take (a window opened from the list, say) is never undone: Undo says so and
// leaves the file with the take and the save.
TEST_F(CompareJourneyTest, UndoAfterASaveSinceIsRefused) {
    const std::string site = Site();
    const std::string other = Other(site, kOtherChanges);
    StartWith(site);
    AnswerModal<frmCmpResult>([&](frmCmpResult& w) {
        fn_Tick(w, fn_RowOf(w, "system_tbl", "ImpIntv"));
        EXPECT_EQ(TakeOver(w, kResultYes),
                  "Settings to be taken over from other.md2 into this project: 1.\r"
                  "Take them over?");
        gsb_ProjectExec("UPDATE kz_tbl SET Name = 'Saved since' WHERE KZId = 1");
        w.UndoButton()->click();
        ASSERT_EQ(Presenter.Boxes.size(), 1U);
        EXPECT_EQ(Presenter.Boxes[0].Text,
                  "The take-over cannot be undone: the project file site.md2 was saved after "
                  "it.\rUndoing it now would lose what was saved, so nothing was changed.");
        Presenter.Boxes.clear();
        EXPECT_FALSE(w.UndoButton()->isEnabled());
        w.CloseButton()->click();
    });
    CompareWithFile(other);
    EXPECT_EQ(gfn_ProjectText("SELECT ImpIntv FROM system_tbl"), "5");
    EXPECT_EQ(gfn_ProjectText("SELECT Name FROM kz_tbl WHERE KZId = 1"), "Saved since");
}

// The ticks of the list: one, a group's shown differences, every shown one; a set ticked
// whole is unticked, any other ticked whole; a tick the filter hides stays.
TEST(CmpResultTicksTest, ASetTickedWholeIsUntickedAnyOtherTickedWhole) {
    std::vector<typSettingDiff> diffs(4);
    const char* windows[] = {"A", "A", "B", "B"};
    const char* places[] = {"hall", "foyer", "hall", "stage"};
    for (size_t i = 0; i < diffs.size(); ++i) {
        diffs[i].Window = windows[i];
        diffs[i].Place = places[i];
    }
    clsCmpResultModel model(diffs);
    model.Toggle({1});
    const std::vector<typCmpListRow> rows = model.Rows("");
    ASSERT_EQ(rows.size(), 6U);
    EXPECT_EQ(rows[0].Members, (std::vector<int>{0, 1}));
    model.Toggle(rows[0].Members);  // some ticked: ticks the whole group
    EXPECT_TRUE(model.AllTicked({0, 1}));
    model.Toggle(rows[0].Members);  // all ticked: unticks it
    EXPECT_EQ(model.TickedCount(), 0U);

    // "hall" shows differences 0 and 2: the head ticks those, the hidden ones stay as they are.
    model.Toggle({3});
    model.Toggle(model.ShownIndexes("hall"));
    EXPECT_EQ(model.TickedCount(), 3U);
    EXPECT_FALSE(model.Ticked(1));
    EXPECT_EQ(model.TickedDiffs().back().Place, "stage");
    model.Reset(diffs);
    EXPECT_EQ(model.TickedCount(), 0U);
}

// Random sets of ticked differences, each taken and then undone in one window: after a take
// the list holds exactly the differences that were not ticked (and the ticked names, which
// stay), the file passes the open's checks, and Undo brings the whole list back.
TEST_F(CompareJourneyTest, RandomTicksTakeThoseAndLeaveTheRest) {
    const std::string site = Site();
    const std::string other =
        Other(site, std::string(kOtherChanges) +
                        "UPDATE system_tbl SET ImpUnit = 1 - ImpUnit;"
                        "UPDATE kz_tbl SET InitVol1 = -3, InitVol2 = -5 WHERE KZId = 1;"
                        "UPDATE amp_tbl SET InitVol = -9, Name = 'Stage' WHERE rowid = "
                        "(SELECT min(rowid) FROM amp_tbl WHERE StandbyFlg = 0);"
                        "UPDATE sf_tbl SET SAmpUse = 1 - SAmpUse WHERE SFId = 1;");
    StartWith(site);
    const auto key = [](const typSettingDiff& d) {
        return d.Table + ::testing::PrintToString(d.Key) + d.Column;
    };
    AnswerModal<frmCmpResult>([&](frmCmpResult& w) {
        std::vector<std::string> all;
        for (const typSettingDiff& d : w.Model().Diffs()) {
            all.push_back(key(d));
        }
        ASSERT_GE(all.size(), 10U);
        std::mt19937 random(20261216);
        for (int round = 0; round < 4; ++round) {
            std::set<std::string> ticked;
            for (int32_t r = 1; r < w.Grid()->Model().Rows(); ++r) {
                const typSettingDiff* d = w.DiffAt(r);
                if (d != nullptr && random() % 2 == 0) {
                    fn_Tick(w, r);
                    ticked.insert(key(*d));
                }
            }
            if (ticked.empty()) {
                continue;
            }
            EXPECT_THAT(TakeOver(w, kResultYes), ::testing::EndsWith("Take them over?"));
            std::vector<std::string> left;
            for (const typSettingDiff& d : w.Model().Diffs()) {
                left.push_back(key(d));
                EXPECT_TRUE(ticked.count(key(d)) == 0 || d.Column == "Name")
                    << "taken and still listed: " << gfn_DiffText(d);
            }
            for (const std::string& k : all) {
                const bool name = k.size() > 4 && k.compare(k.size() - 4, 4, "Name") == 0;
                EXPECT_EQ(std::count(left.begin(), left.end(), k), ticked.count(k) == 0 || name)
                    << k;
            }
            w.UndoButton()->click();
            std::vector<std::string> again;
            for (const typSettingDiff& d : w.Model().Diffs()) {
                again.push_back(key(d));
            }
            EXPECT_EQ(again, all) << "round " << round;
        }
        w.CloseButton()->click();
    });
    CompareWithFile(other);
    g_ProjectDb.CloseDB();
    EXPECT_EQ(gfn_ExamineProjectFile(site).Kind, enmProjectFileKind::Current);
    EXPECT_TRUE(Presenter.Boxes.empty()) << ::testing::PrintToString(Shown());
}

// The other file changed after it was compared: Take over takes nothing (the values listed are
// no longer the file's), says so, and lists the differences of the file as it is now; a take
// from that list gets the values it shows, not those of the copy compared first.
TEST_F(CompareJourneyTest, AnOtherFileChangedSinceTheComparisonIsNotTakenFrom) {
    const std::string site = Site();
    const std::string other = Other(site, kOtherChanges);
    StartWith(site);
    const std::string bytes = BytesOfOpen(site);
    AnswerModal<frmCmpResult>([&](frmCmpResult& w) {
        fn_Tick(w, fn_RowOf(w, "system_tbl", "ImpIntv"));
        EditFile(other, "UPDATE system_tbl SET ImpIntv = 6;");
        w.TakeButton()->click();
        ASSERT_EQ(Presenter.Boxes.size(), 1U);
        EXPECT_EQ(Presenter.Boxes[0].Text,
                  "The file other.md2 was changed after it was compared, so nothing was taken "
                  "over. The list is made again from the file as it is now.");
        Presenter.Boxes.clear();
        EXPECT_EQ(BytesOfOpen(site), bytes);
        const int32_t row = fn_RowOf(w, "system_tbl", "ImpIntv");
        ASSERT_GT(row, 0);
        EXPECT_EQ(w.DiffAt(row)->ValueA, "6");
        EXPECT_EQ(w.Model().TickedCount(), 0U);
        fn_Tick(w, row);
        TakeOver(w, kResultYes);
        w.CloseButton()->click();
    });
    CompareWithFile(other);
    EXPECT_EQ(gfn_ProjectText("SELECT ImpIntv FROM system_tbl"), "6");
}

namespace {

// The interrupt pattern 1 of the sample on the audio input of slot 4, which its source list
// offers; zone 1 and no output.
constexpr const char* kInterruptOnInput =
    "UPDATE intptn_tbl SET KZSlotNo = 4 WHERE KZId = 1 AND IntPtnID = 1;";

}  // namespace

// A pattern's zones ticked, its outputs not: the pattern gets the other file's zones and keeps
// its own outputs, its name and its use; the outputs are still listed.
TEST_F(CompareJourneyTest, TakeOverOfAPatternsZonesKeepsItsOutputs) {
    const std::string site = Site();
    EditFile(site, kInterruptOnInput);
    const std::string other =
        Other(site, "UPDATE intptn_tbl SET Zone1 = 6, Cout1 = 1 WHERE KZId = 1 AND IntPtnID = 1;");
    StartWith(site);
    AnswerModal<frmCmpResult>([&](frmCmpResult& w) {
        ASSERT_THAT(fn_Listed(w),
                    ::testing::UnorderedElementsAre("intptn_tbl.Zone", "intptn_tbl.Cout"));
        fn_Tick(w, fn_RowOf(w, "intptn_tbl", "Zone"));
        EXPECT_EQ(TakeOver(w, kResultYes),
                  "Settings to be taken over from other.md2 into this project: 1.\r"
                  "Take them over?");
        EXPECT_THAT(fn_Listed(w), ::testing::ElementsAre("intptn_tbl.Cout"));
        w.CloseButton()->click();
    });
    CompareWithFile(other);
    EXPECT_EQ(gfn_ProjectText("SELECT Zone1 || ' ' || Cout1 || ' ' || Use || ' ' || Name FROM "
                              "intptn_tbl WHERE KZId = 1 AND IntPtnID = 1"),
              "6 0 1 INTPTN-1");
    EXPECT_TRUE(Presenter.Boxes.empty()) << ::testing::PrintToString(Shown());
}

// A base pattern taken out of use: its save would clear the timer event that starts it, which
// the other file still has. The question lists that besides the settings, and No leaves the
// file as it was.
TEST_F(CompareJourneyTest, TakeOverThatClearsAPatternsReferencesAsksFirst) {
    const std::string site = Site();
    const std::string other =
        Other(site,
              "UPDATE basezone_tbl SET Zone1 = 0 WHERE KZId = 1 AND BasePtnID = 1;"
              "UPDATE baseptn_tbl SET Use = 0, Name = NULL WHERE KZId = 1 AND BasePtnID = 1;");
    StartWith(site);
    const std::string bytes = BytesOfOpen(site);
    AnswerModal<frmCmpResult>([&](frmCmpResult& w) {
        fn_Tick(w, 0);
        Presenter.Answers.push_back(kResultNo);
        w.TakeButton()->click();
        ASSERT_EQ(Presenter.Boxes.size(), 1U);
        const std::string& question = Presenter.Boxes[0].Text;
        EXPECT_THAT(question, ::testing::HasSubstr("These settings change with them:\r"));
        EXPECT_THAT(question,
                    ::testing::HasSubstr("Timer event 1 | Function | Base Pattern → None"));
        EXPECT_THAT(question, ::testing::EndsWith("Take them over?"));
        Presenter.Boxes.clear();
        EXPECT_EQ(BytesOfOpen(site), bytes);
        w.CloseButton()->click();
    });
    CompareWithFile(other);
    EXPECT_EQ(gfn_ProjectInt("SELECT Function FROM timerevent_tbl WHERE KZId = 1 AND "
                             "DayProgramID = 1 AND Id = 1"),
              3);
}

namespace {

// Both files: alarm messages 1 and 2 on unit 1, the first phase on message 1, emergency
// pattern 1 with a phase-1 zone and factor pattern 1 with an RM, in use under their default
// names.
constexpr const char* kEmergencyBoth =
    "UPDATE evmsg_tbl SET Kind = 3 WHERE KZId = 1 AND EVNo IN (1, 2);"
    "UPDATE emr_tbl SET Phase1_EVNo = 1;"
    "UPDATE emrptn_tbl SET Use = 1, Name = 'EMRPTN-1', Phase1_Zone1 = 1 WHERE EmrPtnID = 1;"
    "UPDATE svfact_tbl SET Use = 1, Name = 'SAVPF-1', RM = 1 WHERE SvFactID = 1;";

// The other file: two maps of each pattern, and the sequence's message taken away.
constexpr const char* kEmergencyOther =
    "UPDATE emrptn_tbl SET Phase1_Zone1 = 6, Phase1_Cout1 = 1 WHERE EmrPtnID = 1;"
    "UPDATE svfact_tbl SET RM = 2, Amp1 = 1 WHERE SvFactID = 1;"
    "UPDATE emr_tbl SET Phase1_EVNo = 0;";

}  // namespace

// The zones of an emergency pattern and the amplifiers of a factor pattern ticked: they are
// taken, the outputs and the RM of the same rows keep the project's bits. The sequence's message
// ticked: taking it away would take pattern 1 out of use, which the question lists; No leaves
// the file as it was.
TEST_F(CompareJourneyTest, TicksOfOnePatternsMapsTakeThoseAndAskForTheUpkeep) {
    const std::string site = Site();
    EditFile(site, kEmergencyBoth);
    const std::string other = Other(site, kEmergencyOther);
    StartWith(site);
    bool shown = false;
    AnswerModal<frmCmpResult>([&](frmCmpResult& w) {
        shown = true;
        fn_Tick(w, fn_RowOf(w, "emrptn_tbl", "Phase1_Zone"));
        fn_Tick(w, fn_RowOf(w, "svfact_tbl", "Amp"));
        EXPECT_EQ(TakeOver(w, kResultYes),
                  "Settings to be taken over from other.md2 into this project: 2.\r"
                  "Take them over?");
        EXPECT_EQ(gfn_ProjectText("SELECT Phase1_Zone1 || ' ' || Phase1_Cout1 || ' ' || Use || "
                                  "' ' || Name FROM emrptn_tbl WHERE EmrPtnID = 1"),
                  "6 0 1 EMRPTN-1");
        EXPECT_EQ(gfn_ProjectText("SELECT Amp1 || ' ' || RM || ' ' || Use || ' ' || Name FROM "
                                  "svfact_tbl WHERE SvFactID = 1"),
                  "1 1 1 SAVPF-1");

        const std::string bytes = BytesOfOpen(site);
        fn_Tick(w, fn_RowOf(w, "emr_tbl", "Phase1_EVNo"));
        Presenter.Answers.push_back(kResultNo);
        w.TakeButton()->click();
        ASSERT_EQ(Presenter.Boxes.size(), 1U);
        const std::string& question = Presenter.Boxes[0].Text;
        EXPECT_THAT(question,
                    ::testing::HasSubstr("| Emergency pattern 1 | Use | Used → Not used"));
        EXPECT_THAT(question, ::testing::HasSubstr("| Emergency pattern 1 | Phase 1 zones |"));
        EXPECT_THAT(question, ::testing::EndsWith("Take them over?"));
        Presenter.Boxes.clear();
        EXPECT_EQ(BytesOfOpen(site), bytes);
        w.CloseButton()->click();
    });
    CompareWithFile(other);
    EXPECT_TRUE(shown);
    EXPECT_TRUE(Presenter.Boxes.empty()) << ::testing::PrintToString(Shown());
}

// An EV message ticked alone, on the other side only, cannot come without its unit's EV
// option: the window names what it needs and asks. No writes nothing; Yes takes both, and the
// option's save brings every message the other file holds, so the list is left without them.
TEST_F(CompareJourneyTest, ARowTickedWithoutWhatBringsItAsksToTakeBoth) {
    const std::string other = Site();
    const std::string site = Folder.File("site-no-ev.md2");
    std::filesystem::copy_file(other, site);
    EditFile(site,
             "UPDATE kz_tbl SET EVOption = 0 WHERE KZId = 1; DELETE FROM evmsg_tbl;"
             "DELETE FROM pri_tbl WHERE EVNo > 0;");
    StartWith(site);
    const std::string bytes = BytesOfOpen(site);
    AnswerModal<frmCmpResult>([&](frmCmpResult& w) {
        int32_t message = 0;
        for (int32_t r = 1; r < w.Grid()->Model().Rows() && message == 0; ++r) {
            const typSettingDiff* d = w.DiffAt(r);
            message = d != nullptr && d->Table == "evmsg_tbl" ? r : 0;
        }
        ASSERT_GT(message, 0);
        fn_Tick(w, message);
        ASSERT_EQ(w.Model().TickedCount(), 1U);

        const std::string asked = TakeOver(w, kResultNo);
        EXPECT_THAT(asked, ::testing::StartsWith("Some ticked differences cannot be taken over "
                                                 "without others:\r"));
        EXPECT_THAT(asked, ::testing::HasSubstr("| EV use |"));
        EXPECT_EQ(BytesOfOpen(site), bytes);

        // Yes to both questions: what it needs, then the take.
        EXPECT_THAT(TakeWithNeeds(w, asked),
                    ::testing::StartsWith("Settings to be taken over from site.md2 into this "
                                          "project: 2.\r"));
        EXPECT_EQ(gfn_ProjectText("SELECT EVOption FROM kz_tbl WHERE KZId = 1"), "1");
        for (const typSettingDiff& d : w.Model().Diffs()) {
            EXPECT_TRUE(d.Table != "evmsg_tbl" && d.Table != "pri_tbl" && d.Table != "kz_tbl")
                << gfn_DiffText(d);
        }
        w.CloseButton()->click();
    });
    CompareWithFile(other);
}

// A setting ticked alone that its window would not take without another, which the other file
// changed too: a holiday's start date past the end date the project keeps (the timer window
// saves no holiday that ends before it starts; its end date alone is taken, as
// TimerTakeJourneyTest shows), an amplifier's EQ band while the project's EQ switch is off (the
// window shows no band then), an EV message's priority, which follows its kind (the priority
// window does not move it), a timer event's start past the end the project keeps, a setting
// the window shows only for a function the project's row lacks, a pattern's use (which
// follows what the pattern holds), a pattern the project does not use (the event window
// offers only those in use). The window asks for the other setting; No writes nothing, Yes
// takes both.
TEST_F(CompareJourneyTest, ASettingTickedWithoutTheOneItNeedsAsksForIt) {
    constexpr const char* kFirstAmp =
        " WHERE rowid = (SELECT min(rowid) FROM amp_tbl WHERE StandbyFlg = 0)";
    const struct {
        const char* What;
        std::string Other;                 // the other file's changes
        const char *Table, *Ticked;        // the ticked setting
        const char *NeededTable, *Needed;  // the setting it needs
        std::string Query, Taken;          // the two settings after Yes
        std::string Both;                  // both files' changes
        std::vector<int64_t> NeededKey;    // the needed setting's row, where the table has more
    } cases[] = {
        {"a holiday's start date",
         "UPDATE holidayprogram_tbl SET StrDate = '20270110', EndDate = '20270112' "
         "WHERE KZId = 1 AND Id = 1;",
         "holidayprogram_tbl", "StrDate", "holidayprogram_tbl", "EndDate",
         "SELECT StrDate || EndDate FROM holidayprogram_tbl WHERE KZId = 1 AND Id = 1",
         "2027011020270112"},
        {"an amplifier's EQ band",
         std::string("UPDATE amp_tbl SET EQ = 1, EQBand3 = -4") + kFirstAmp, "amp_tbl", "EQBand3",
         "amp_tbl", "EQ", std::string("SELECT EQ || ' ' || EQBand3 FROM amp_tbl") + kFirstAmp,
         "1 -4"},
        {"an EV message's priority",
         "UPDATE evmsg_tbl SET Kind = 3, Name = 'Alarm' WHERE KZId = 1 AND EVNo = 2;"
         "UPDATE pri_tbl SET Pri = 50 WHERE KZId = 1 AND EVNo = 2;",
         "pri_tbl", "Pri", "evmsg_tbl", "Kind",
         "SELECT e.Kind || ' ' || p.Pri FROM evmsg_tbl e JOIN pri_tbl p ON p.KZId = e.KZId AND "
         "p.EVNo = e.EVNo WHERE e.KZId = 1 AND e.EVNo = 2",
         "3 50"},
        {"a timer event's start",
         "UPDATE timerevent_tbl SET StrTime = '1300', EndTime = '1330' WHERE KZId = 1 AND "
         "DayProgramID = 1 AND Id = 2;",
         "timerevent_tbl", "StrTime", "timerevent_tbl", "EndTime",
         "SELECT StrTime || EndTime FROM timerevent_tbl WHERE KZId = 1 AND DayProgramID = 1 AND "
         "Id = 2",
         "13001330",
         "UPDATE timerevent_tbl SET Function = 1, IntPtnID = 1, StrTime = '1200', "
         "EndTime = '1230' WHERE KZId = 1 AND DayProgramID = 1 AND Id = 2;"},
        {"a timer event's pattern, hidden for the project's function",
         "UPDATE timerevent_tbl SET Function = 1, IntPtnID = 1 WHERE KZId = 1 AND "
         "DayProgramID = 1 AND Id = 2;",
         "timerevent_tbl", "IntPtnID", "timerevent_tbl", "Function",
         "SELECT Function || ' ' || IntPtnID FROM timerevent_tbl WHERE KZId = 1 AND "
         "DayProgramID = 1 AND Id = 2",
         "1 1"},
        {"a timer event's start, the project's event without a function",
         "UPDATE timerevent_tbl SET Function = 1, IntPtnID = 1, StrTime = '1200', EndTime = '1215' "
         "WHERE KZId = 1 AND DayProgramID = 1 AND Id = 3;",
         "timerevent_tbl", "StrTime", "timerevent_tbl", "Function",
         "SELECT Function || ' ' || StrTime || EndTime FROM timerevent_tbl WHERE KZId = 1 AND "
         "DayProgramID = 1 AND Id = 3",
         "1 12001215"},
        {"an RM key's EV message of another kind",
         "UPDATE evmsg_tbl SET Kind = 1, Name = 'Business' WHERE KZId = 1 AND EVNo = 5;"
         "UPDATE pri_tbl SET Kind = 3, Pri = 64 WHERE KZId = 1 AND EVNo = 5;"
         "UPDATE rmsw_tbl SET Function = 18, EVNo = 5, Name = 'SW-1-1-10' WHERE KZId = 1 AND "
         "KZSlotNo = 1 AND "
         "RMNo = 1 AND SWNo = 10;",
         "rmsw_tbl", "EVNo", "evmsg_tbl", "Kind",
         "SELECT s.Function || ' ' || s.EVNo || ' ' || e.Kind FROM rmsw_tbl s JOIN evmsg_tbl e "
         "ON e.KZId = s.KZId AND e.EVNo = 5 WHERE s.KZId = 1 AND s.KZSlotNo = 1 AND s.RMNo = 1 "
         "AND s.SWNo = 10",
         "18 5 1"},
        {"a same-priority rule, which the sources at its value share",
         "UPDATE pri_tbl SET PriStyle = 1 WHERE KZId = 1 AND Pri = 32;",
         "pri_tbl",
         "PriStyle",
         "pri_tbl",
         "PriStyle",
         "SELECT group_concat(PriStyle, ' ') FROM pri_tbl WHERE KZId = 1 AND Pri = 32",
         "1 1",
         "",
         {1, 2, 1, 0}},
        {"a pattern's use",
         "UPDATE outptn_tbl SET Use = 1, Name = 'OUTPTN-2', Cout1 = 1 WHERE KZId = 1 AND CoutPtnID "
         "= 2;",
         "outptn_tbl", "Use", "outptn_tbl", "Cout",
         "SELECT Use || ' ' || Cout1 FROM outptn_tbl WHERE KZId = 1 AND CoutPtnID = 2", "1 1"},
        {"a timer event's pattern the project does not use",
         "UPDATE outptn_tbl SET Use = 1, Name = 'OUTPTN-2', Cout1 = 1 WHERE KZId = 1 AND CoutPtnID "
         "= 2;"
         "UPDATE timerevent_tbl SET Function = 4, CoutPtnID = 2 WHERE KZId = 1 AND "
         "DayProgramID = 1 AND Id = 3;",
         "timerevent_tbl", "CoutPtnID", "outptn_tbl", "Use",
         "SELECT t.Function || ' ' || t.CoutPtnID || ' ' || o.Use || ' ' || o.Cout1 FROM "
         "timerevent_tbl t JOIN outptn_tbl o ON o.KZId = t.KZId AND o.CoutPtnID = 2 WHERE "
         "t.KZId = 1 AND t.DayProgramID = 1 AND t.Id = 3",
         "4 2 1 1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.What);
        const std::string site = Site();
        EditFile(site, c.Both);
        const std::string other = Other(site, c.Other);
        if (Window) {
            Open(site);
        } else {
            StartWith(site);
        }
        const std::string bytes = BytesOfOpen(site);
        AnswerModal<frmCmpResult>([&](frmCmpResult& w) {
            const int32_t needed = fn_RowOf(w, c.NeededTable, c.Needed, c.NeededKey);
            ASSERT_GT(needed, 0);
            const std::string neededText = gfn_DiffText(*w.DiffAt(needed));
            fn_Tick(w, fn_RowOf(w, c.Table, c.Ticked));
            ASSERT_EQ(w.Model().TickedCount(), 1U);
            const std::string asked = TakeOver(w, kResultNo);
            EXPECT_THAT(asked, ::testing::StartsWith("Some ticked differences cannot be taken "
                                                     "over without others:\r"));
            EXPECT_THAT(asked, ::testing::HasSubstr(neededText));
            EXPECT_EQ(BytesOfOpen(site), bytes);
            EXPECT_THAT(TakeWithNeeds(w, asked), ::testing::EndsWith("Take them over?"));
            EXPECT_EQ(gfn_ProjectText(c.Query), c.Taken);
            w.CloseButton()->click();
        });
        CompareWithFile(other);
        g_ProjectDb.CloseDB();
        std::filesystem::remove(site);
        std::filesystem::remove(other);
    }
}

// Units come and go at the end only. A slot of the second of two KZ units the other file adds,
// ticked alone, needs that unit, and the unit the units before it; back the other way, the
// first of the two ticked to go needs the second to go too. Each question lists them, and Yes takes
// them all.
TEST_F(CompareJourneyTest, AUnitTickedAloneAsksForTheUnitsBeforeItAsTheyComeAndGo) {
    const std::string fewer = Site();
    const std::string more = Folder.File("more.md2");
    std::filesystem::copy_file(fewer, more);
    ASSERT_EQ(g_ProjectDb.OpenDB(more), kTrue);
    ASSERT_EQ(gfn_ReadData(), 0);
    const int64_t kz = gfn_ProjectInt("SELECT count(*) FROM kz_tbl");
    ASSERT_EQ(fnc_KzUnitAppend(), 0);
    ASSERT_EQ(fnc_KzUnitAppend(), 0);
    g_ProjectDb.CloseDB();
    // Each way takes into a copy, so that the other way still finds the units apart.
    const std::string fewerTaken = Folder.File("fewer-taken.md2");
    const std::string moreTaken = Folder.File("more-taken.md2");
    std::filesystem::copy_file(fewer, fewerTaken);
    std::filesystem::copy_file(more, moreTaken);
    const std::vector<int64_t> first = {kz + 1};
    const std::vector<int64_t> second = {kz + 2};
    struct typWay {
        std::string Site, Other;
        const char* Table;                    // of the row ticked
        std::vector<int64_t> Ticked, Needed;  // KZ units
        int64_t After;                        // KZ units after Yes
    };
    for (const typWay& way : {typWay{fewerTaken, more, "kzslot_tbl", second, first, kz + 2},
                              typWay{moreTaken, fewer, "kz_tbl", first, second, kz}}) {
        SCOPED_TRACE(way.Site);
        if (Window) {
            Open(way.Site);
        } else {
            StartWith(way.Site);
        }
        const std::string bytes = BytesOfOpen(way.Site);
        AnswerModal<frmCmpResult>([&](frmCmpResult& w) {
            int32_t slot = 0;
            const typSettingDiff* needed = nullptr;
            for (int32_t r = 1; r < w.Grid()->Model().Rows(); ++r) {
                const typSettingDiff* d = w.DiffAt(r);
                if (d != nullptr && d->Table == way.Table && d->Key.front() == way.Ticked[0] &&
                    d->Column.empty()) {
                    slot = slot == 0 ? r : slot;
                } else if (d != nullptr && d->Table == "kz_tbl" && d->Key == way.Needed &&
                           d->Column.empty()) {
                    needed = d;
                }
            }
            ASSERT_GT(slot, 0);
            ASSERT_NE(needed, nullptr);
            fn_Tick(w, slot);
            const std::string asked = TakeOver(w, kResultNo);
            EXPECT_THAT(asked, ::testing::StartsWith("Some ticked differences cannot be taken "
                                                     "over without others:\r"));
            EXPECT_THAT(asked, ::testing::HasSubstr(gfn_DiffText(*needed)));
            EXPECT_EQ(BytesOfOpen(way.Site), bytes);
            EXPECT_THAT(TakeWithNeeds(w, asked), ::testing::EndsWith("Take them over?"));
            EXPECT_EQ(gfn_ProjectInt("SELECT count(*) FROM kz_tbl"), way.After);
            w.CloseButton()->click();
        });
        CompareWithFile(way.Other);
    }
}

// The large sample's KZ unit 3 ticked alone into the medium one: its patterns' zones and
// outputs come with it, and the same bits name the large sample's zones only once every unit
// and module stands as there (a map taken while the two sides list other zones is refused). So
// it names every unit and module that differs, the last KZ unit too, and Yes takes them all.
TEST_F(CompareJourneyTest, AUnitWhoseMapsComeWithItAsksForEveryUnitAndModuleThatDiffers) {
    const std::string site = Site(demo::enmSampleSize::Medium);
    const std::string other = Folder.File("other.md2");
    std::string error;
    ASSERT_TRUE(demo::gfn_WriteSample(other, demo::enmSampleSize::Large, error)) << error;
    StartWith(site);
    const std::string bytes = BytesOfOpen(site);
    AnswerModal<frmCmpResult>([&](frmCmpResult& w) {
        int32_t third = 0;
        const typSettingDiff* last = nullptr;
        for (int32_t r = 1; r < w.Grid()->Model().Rows(); ++r) {
            const typSettingDiff* d = w.DiffAt(r);
            if (d != nullptr && d->Table == "kz_tbl" && d->Column.empty()) {
                third = d->Key == std::vector<int64_t>{3} ? r : third;
                last = d;
            }
        }
        ASSERT_GT(third, 0);
        ASSERT_NE(last, nullptr);
        ASSERT_NE(last->Key, std::vector<int64_t>{3});
        const std::string lastText = gfn_DiffText(*last);
        fn_Tick(w, third);
        const std::string asked = TakeOver(w, kResultNo);
        EXPECT_THAT(asked, ::testing::StartsWith("Some ticked differences cannot be taken over "
                                                 "without others:\r"));
        EXPECT_THAT(asked, ::testing::HasSubstr(lastText));
        EXPECT_EQ(BytesOfOpen(site), bytes);
        EXPECT_THAT(TakeWithNeeds(w, asked), ::testing::EndsWith("Take them over?"));
        EXPECT_EQ(gfn_ProjectInt("SELECT count(*) FROM kz_tbl"), 7);
        w.CloseButton()->click();
    });
    CompareWithFile(other);
}

// SF unit 2 on KZ unit 2 in the other file, which holds no SF unit 4: SF unit 2 moves only with
// the units after it, which go and come back as the other file holds them. Ticked alone, it
// names what comes with it (SF unit 4 going, KZ unit 2's timer and its modules as the other
// file has them), and Yes takes them all.
TEST_F(CompareJourneyTest, AnSfUnitTickedToMoveNamesTheUnitsThatComeBackWithIt) {
    const std::string site = Site(demo::enmSampleSize::Medium);
    const std::string other = OtherByEdits(site, [] {
        EXPECT_EQ(fnc_LastKzUnitDelete(2), 0);
        EXPECT_EQ(fnc_LastSfUnitDelete(2), 0);
        EXPECT_EQ(fnc_KzUnitAppend(), 0);  // KZ unit 2 with SF unit 2
        EXPECT_EQ(fnc_SfUnitAppend(), 0);  // SF unit 3 on it
    });
    StartWith(site);
    const std::string bytes = BytesOfOpen(site);
    const std::string units = "SELECT group_concat(SFId || ':' || KZId, ' ') FROM sf_tbl";
    AnswerModal<frmCmpResult>([&](frmCmpResult& w) {
        fn_Tick(w, fn_RowOf(w, "sf_tbl", "KZId"));
        ASSERT_EQ(w.Model().TickedCount(), 1U);
        const std::string asked = TakeOver(w, kResultNo);
        EXPECT_THAT(asked, ::testing::StartsWith("Some ticked differences cannot be taken over "
                                                 "without others:\r"));
        for (const char* line : {"| SF unit 4 \"SF-4\" | Added | (not there) → (there)",
                                 "| KZ unit 2 \"KZ-2\" | Timer | Off → On"}) {
            EXPECT_THAT(asked, ::testing::HasSubstr(line));
        }
        EXPECT_EQ(BytesOfOpen(site), bytes);
        EXPECT_THAT(TakeWithNeeds(w, asked), ::testing::EndsWith("Take them over?"));
        EXPECT_EQ(gfn_ProjectText(units), "1:1 2:2 3:2");
        for (const typSettingDiff& d : w.Model().Diffs()) {
            EXPECT_NE(d.Table, "sf_tbl") << gfn_DiffText(d);
        }
        w.CloseButton()->click();
    });
    CompareWithFile(other);
}

// KZ unit 2 ticked to go, where the other file holds its SF units 3 and 4 on KZ unit 1: they
// go with it, so the take names their moves as what it needs, and Yes takes them all. Before,
// the take deleted the SF units with the unit and then failed on them without a reason.
TEST_F(CompareJourneyTest, AKzUnitTickedToGoNamesItsSfUnitsTheOtherFileKeepsElsewhere) {
    const std::string site = Site(demo::enmSampleSize::Medium);
    const std::string other = OtherByEdits(site, [] {
        EXPECT_EQ(fnc_LastKzUnitDelete(2), 0);
        EXPECT_EQ(fnc_SfUnitAppend(), 0);  // SF unit 3 on KZ unit 1
        EXPECT_EQ(fnc_SfUnitAppend(), 0);  // SF unit 4
    });
    StartWith(site);
    const std::string units = "SELECT group_concat(SFId || ':' || KZId, ' ') FROM sf_tbl";
    ASSERT_EQ(gfn_ProjectText(units), "1:1 2:1 3:2 4:2");
    AnswerModal<frmCmpResult>([&](frmCmpResult& w) {
        int32_t unit = 0;
        std::vector<const typSettingDiff*> moves;
        for (int32_t r = 1; r < w.Grid()->Model().Rows(); ++r) {
            const typSettingDiff* d = w.DiffAt(r);
            if (d != nullptr && d->Table == "kz_tbl" && d->Column.empty()) {
                unit = r;
            } else if (d != nullptr && d->Table == "sf_tbl" && d->Column == "KZId") {
                moves.push_back(d);
            }
        }
        ASSERT_GT(unit, 0);
        ASSERT_EQ(moves.size(), 2U);
        fn_Tick(w, unit);
        const std::string asked = TakeOver(w, kResultNo);
        EXPECT_THAT(asked, ::testing::StartsWith("Some ticked differences cannot be taken over "
                                                 "without others:\r"));
        for (const typSettingDiff* move : moves) {
            EXPECT_THAT(asked, ::testing::HasSubstr(gfn_DiffText(*move)));
        }
        EXPECT_THAT(TakeWithNeeds(w, asked), ::testing::EndsWith("Take them over?"));
        EXPECT_EQ(gfn_ProjectText(units), "1:1 2:1 3:1 4:1");
        EXPECT_EQ(gfn_ProjectInt("SELECT count(*) FROM kz_tbl"), 1);
        w.CloseButton()->click();
    });
    CompareWithFile(other);
}

// The large sample's control input 8 sends control output 3; the medium one's is not used.
// The two files list other outputs, yet "no output" names none on either side: ticked, it
// needs only the input's purpose, and not every unit and module that differs.
TEST_F(CompareJourneyTest, AnOutputTakenAsNoneNeedsNoOtherOutputs) {
    const std::string other = StartWithLargeAgainstMedium();
    const std::string input =
        "SELECT Function || ' ' || CoutTermNo FROM cin_tbl WHERE KZId = 1 AND SFId = 0 AND "
        "TermNo = 8";
    ASSERT_EQ(gfn_ProjectText(input), "8 3");
    AnswerModal<frmCmpResult>([&](frmCmpResult& w) {
        const int32_t purpose = fn_RowOf(w, "cin_tbl", "Function", {1, 0, 0, 8});
        ASSERT_GT(purpose, 0);
        const std::string purposeText = gfn_DiffText(*w.DiffAt(purpose));
        fn_Tick(w, fn_RowOf(w, "cin_tbl", "CoutTermNo", {1, 0, 0, 8}));
        const std::string asked = TakeOver(w, kResultNo);
        EXPECT_THAT(asked, ::testing::HasSubstr("needs:\r    " + purposeText + "\r"));
        EXPECT_EQ(std::count(asked.begin(), asked.end(), '\r'), 3) << asked;
        // The window clears the name of an input it takes out of use, and the question says so.
        EXPECT_EQ(TakeWithNeeds(w, asked),
                  "Settings to be taken over from other.md2 into this project: 2.\r\r"
                  "These settings change with them:\r"
                  "Control Input Settings | KZ unit 1 \"KZ-1\" / Control input 8 | Name | Cin-8 "
                  "→ (none)\r\rTake them over?");
        EXPECT_EQ(gfn_ProjectText(input), "0 0");
        w.CloseButton()->click();
    });
    CompareWithFile(other);
}

// In the large sample RM 2 shares its priority with sources the medium one lacks: the RMs 3
// and 4 of its slot, and the inputs of the modules in slots 5 and 7. The rule is one for every
// source at the value, so its rule ticked names those going as well, and Yes takes them all.
TEST_F(CompareJourneyTest, ARuleTickedNamesTheSourcesAtItsValueThatGo) {
    const std::string other = StartWithLargeAgainstMedium();
    const std::string rule =
        "SELECT PriStyle FROM pri_tbl WHERE KZId = 1 AND KZSlotNo = 1 AND RMNo = 2 AND EVNo = 0";
    ASSERT_EQ(gfn_ProjectText(rule), "1");
    AnswerModal<frmCmpResult>([&](frmCmpResult& w) {
        std::vector<std::string> going;
        for (const auto& [table, key] : std::vector<std::pair<std::string, std::vector<int64_t>>>{
                 {"rm_tbl", {1, 1, 3}}, {"kzslot_tbl", {1, 5}}, {"kzslot_tbl", {1, 7}}}) {
            const int32_t row = fn_RowOf(w, table, table == "rm_tbl" ? "" : "Module", key);
            ASSERT_GT(row, 0) << table;
            going.push_back(gfn_DiffText(*w.DiffAt(row)));
        }
        fn_Tick(w, fn_RowOf(w, "pri_tbl", "PriStyle", {1, 1, 2, 0}));
        const std::string asked = TakeOver(w, kResultNo);
        for (const std::string& line : going) {
            EXPECT_THAT(asked, ::testing::HasSubstr(line));
        }
        EXPECT_THAT(TakeWithNeeds(w, asked), ::testing::EndsWith("Take them over?"));
        EXPECT_EQ(gfn_ProjectText(rule), "0");
        w.CloseButton()->click();
    });
    CompareWithFile(other);
}

// RMs come and go at their chain's end: the large sample's RM 3 of slot 1, which the medium
// one lacks, goes only after RM 4, which its tick names; Yes takes both.
TEST_F(CompareJourneyTest, AnRmTickedToGoNamesTheRmsAfterIt) {
    const std::string other = StartWithLargeAgainstMedium();
    const std::string rms =
        "SELECT group_concat(RMNo, ' ') FROM rm_tbl WHERE KZId = 1 AND KZSlotNo = 1";
    ASSERT_EQ(gfn_ProjectText(rms), "1 2 3 4");
    AnswerModal<frmCmpResult>([&](frmCmpResult& w) {
        const int32_t last = fn_RowOf(w, "rm_tbl", "", {1, 1, 4});
        ASSERT_GT(last, 0);
        const std::string lastText = gfn_DiffText(*w.DiffAt(last));
        fn_Tick(w, fn_RowOf(w, "rm_tbl", "", {1, 1, 3}));
        const std::string asked = TakeOver(w, kResultNo);
        EXPECT_THAT(asked, ::testing::HasSubstr("needs:\r    " + lastText));
        EXPECT_THAT(TakeWithNeeds(w, asked), ::testing::EndsWith("Take them over?"));
        EXPECT_EQ(gfn_ProjectText(rms), "1 2");
        w.CloseButton()->click();
    });
    CompareWithFile(other);
}

// A window's model that refuses a take without a box of its own: the take says which window
// and which settings it was given. Here the SF unit whose slot is taken went after the list
// was made, so the SF unit window's model finds no unit to load.
TEST_F(CompareJourneyTest, AWindowThatRefusesWithoutABoxIsNamedWithItsSettings) {
    const std::string site = Site(demo::enmSampleSize::Medium);
    const std::string other = Folder.File("other.md2");
    std::string error;
    ASSERT_TRUE(demo::gfn_WriteSample(other, demo::enmSampleSize::Large, error)) << error;
    ASSERT_EQ(g_ProjectDb.OpenDB(site), kTrue);
    ASSERT_EQ(gfn_ReadData(), 0);
    const clsProjectFileRead read(other);
    ASSERT_FALSE(read.Refused());
    clsProjectRows otherRows(read.Handle());
    std::vector<typSettingDiff> taken;
    {
        clsProjectRows mine(g_ProjectDb.Handle());
        for (const typSettingDiff& d : gfn_PlanTake(gfn_FromTheOtherSide(gfn_CompareRows(
                                                        mine, otherRows, gfn_SettingViews())),
                                                    mine, otherRows)
                                           .Taken) {
            if (d.Table == "sfslot_tbl" && d.Key.front() == 4 && d.Column == "Module") {
                taken.push_back(d);
            }
        }
    }
    ASSERT_FALSE(taken.empty());
    g_ProjectDb.CloseDB();
    EditFile(site, "PRAGMA foreign_keys = ON; DELETE FROM sf_tbl WHERE SFId = 4");
    ASSERT_EQ(g_ProjectDb.OpenDB(site), kTrue);
    ASSERT_EQ(gfn_ReadData(), 0);
    const std::string bytes = BytesOfOpen(site);
    clsProjectRows before(g_ProjectDb.Handle());
    const typTakeOutcome outcome = gfn_RunTake(taken, otherRows, before, [] {});
    EXPECT_EQ(outcome.Result, -2);
    EXPECT_TRUE(outcome.Boxes.empty());
    ASSERT_EQ(outcome.Failed.size(), taken.size());
    EXPECT_EQ(outcome.Failed.front().Window, "SF Unit Properties");
    EXPECT_EQ(outcome.Failed.front().Table, "sfslot_tbl");
    EXPECT_EQ(BytesOfOpen(site), bytes);
}

// A source's BGM switch ticked with the priority it moves, its links not: the source gets the
// other file's switch and priority and keeps its own links, which are still listed.
TEST_F(CompareJourneyTest, TakeOverOfASourcesBgmSwitchKeepsItsLinks) {
    const std::string site = Site();
    const std::string other =
        Other(site,
              "UPDATE music_tbl SET BGM = 1, Zone1 = 1 WHERE KZId = 1 AND KZSlotNo = 3;"
              "UPDATE pri_tbl SET Pri = 208 WHERE KZId = 1 AND KZSlotNo = 3 AND RMNo = 0;");
    StartWith(site);
    AnswerModal<frmCmpResult>([&](frmCmpResult& w) {
        ASSERT_THAT(fn_Listed(w), ::testing::UnorderedElementsAre("music_tbl.BGM", "music_tbl.Zone",
                                                                  "pri_tbl.Pri"));
        fn_Tick(w, fn_RowOf(w, "music_tbl", "BGM"));
        fn_Tick(w, fn_RowOf(w, "pri_tbl", "Pri"));
        EXPECT_EQ(TakeOver(w, kResultYes),
                  "Settings to be taken over from other.md2 into this project: 2.\r"
                  "Take them over?");
        EXPECT_THAT(fn_Listed(w), ::testing::ElementsAre("music_tbl.Zone"));
        w.CloseButton()->click();
    });
    CompareWithFile(other);
    EXPECT_EQ(gfn_ProjectText("SELECT BGM || ' ' || Zone1 FROM music_tbl WHERE KZId = 1 AND "
                              "KZSlotNo = 3"),
              "1 0");
    EXPECT_TRUE(Presenter.Boxes.empty()) << ::testing::PrintToString(Shown());
}

// Everything one sample holds taken into another through the result window: the units,
// modules and RMs the project lacks come in rounds while the diagram is built again for the
// windows' models, those it holds beyond the other go, the list made again shows names alone,
// and Undo puts every cell back.
TEST_F(CompareJourneyTest, TakeOverOfUnitsAndModulesLeavesNamesAndUndoesCellForCell) {
    using enmSize = demo::enmSampleSize;
    struct typPair {
        enmSize Site, Other;
        int64_t KzUnits;  // after the take
    };
    for (const typPair& pair :
         {typPair{enmSize::Small, enmSize::Medium, 2}, typPair{enmSize::Medium, enmSize::Large, 7},
          typPair{enmSize::Large, enmSize::Medium, 2}}) {
        const std::string name = std::to_string(static_cast<int>(pair.Site)) +
                                 std::to_string(static_cast<int>(pair.Other));
        SCOPED_TRACE(name);
        const std::string site = Folder.File("site" + name + ".md2");
        const std::string other = Folder.File("other" + name + ".md2");
        std::string error;
        ASSERT_TRUE(demo::gfn_WriteSample(site, pair.Site, error)) << error;
        ASSERT_TRUE(demo::gfn_WriteSample(other, pair.Other, error)) << error;
        if (Window) {
            Open(site);
        } else {
            StartWith(site);
        }
        const std::string before = fn_KeyedCells();
        AnswerModal<frmCmpResult>([&](frmCmpResult& w) {
            fn_Tick(w, 0);
            EXPECT_THAT(TakeOver(w, kResultYes), ::testing::HasSubstr("Take them over?"));
            for (const typSettingDiff& d : w.Model().Diffs()) {
                const typTakeRule* rule =
                    d.Kind == typDiffKind::Changed ? gfn_TakeRuleOf(d.Table, d.Column) : nullptr;
                EXPECT_TRUE(rule != nullptr && rule->Rule == enmTakeRule::Name) << gfn_DiffText(d);
            }
            EXPECT_EQ(gfn_ProjectInt("SELECT count(*) FROM kz_tbl"), pair.KzUnits);
            w.UndoButton()->click();
            EXPECT_EQ(fn_KeyedCells(), before);
            w.CloseButton()->click();
        });
        CompareWithFile(other);
        EXPECT_TRUE(Presenter.Boxes.empty()) << ::testing::PrintToString(Shown());
        Presenter.Boxes.clear();
    }
}
