// --take of the installation's units, run as a process: the other file is the project with
// units appended or deleted, or its operating type changed, through the program's own edits
// (the diagram's and the KZ unit window's). The take adds and deletes the same units as those
// edits do, with every row and upkeep, and gives the rows the program makes for a new unit the
// other file's values; an SF unit on another KZ unit moves by going with the units after it
// and coming back. What the diagram would not do (an SF unit behind a watari module deleted)
// refuses the whole take and leaves the file as it was.
#include <gtest/gtest.h>

#include <QStringList>
#include <functional>
#include <string>
#include <vector>

#include "SampleProject.h"
#include "TakeRunFixture.h"
#include "data/db/DbGlobals.h"
#include "data/model/LastUnitEdits.h"
#include "data/model/ReadData.h"
#include "data/model/Topology.h"
#include "settings/kz/KzPropModel.h"
#include "support/MasterFixture.h"
#include "support/SfModules.h"
#include "support/TempFolder.h"

namespace {

// Runs edit on the project at path as the program holds it open: the model read first.
void sb_EditProject(const std::string& path, const std::function<void()>& edit) {
    ASSERT_EQ(g_ProjectDb.OpenDB(path), kTrue);
    ASSERT_EQ(gfn_ReadData(), 0);
    edit();
    g_ProjectDb.CloseDB();
}

// The operating type as the KZ unit window of unit 1 saves it, and the units the diagram
// then deletes (leaving the system type) or adds (coming back).
void sb_SaveRunType(int16_t type) {
    const bool leaving = g_System.RunType == 0 && type != 0;
    clsKzPropModel model(nullptr);
    ASSERT_EQ(model.Load(1, 1), 0);
    model.SetRunType(type);
    ASSERT_EQ(model.Save(), 0);
    if (!leaving) {
        ASSERT_EQ(fnc_SfUnitAppend(), 0);
        return;
    }
    while (g_KzUnitTbl.size() > 1) {
        ASSERT_EQ(fnc_LastKzUnitDelete(g_KzUnitTbl.back().KZId), 0);
    }
    while (!g_SfUnitTbl.empty()) {
        ASSERT_EQ(fnc_LastSfUnitDelete(g_SfUnitTbl.back().SFId), 0);
    }
}

// The sample's units (KZ 1: SF 1, SF 2; KZ 2: SF 3, SF 4) laid out otherwise through the
// diagram's edits: KZ unit 2 and SF unit 2 deleted (SF unit 2 as the KZ unit dialog's sweep
// deletes it, whatever links it), then units appended.
void sb_Relay(const std::function<void()>& append) {
    ASSERT_EQ(fnc_LastKzUnitDelete(2), 0);
    ASSERT_EQ(fnc_LastSfUnitDelete(2), 0);
    append();
}

// SF unit 2 on a KZ unit 2 of its own, before SF units 3 and 4.
void sb_MoveSfTwo() {
    sb_Relay([] {
        ASSERT_EQ(fnc_KzUnitAppend(), 0);
        ASSERT_EQ(fnc_SfUnitAppend(), 0);
        ASSERT_EQ(fnc_SfUnitAppend(), 0);
    });
}

class UnitTakeRunTest : public TakeRunFixture {
  protected:
    // --take other file: it prints each difference as --compare file other printed it, and
    // afterwards the two files differ in nothing and the file passes the check.
    void ExpectTaken(const std::string& other, const std::string& file) const {
        const typProgramOutput before = Compare(file, other);
        ASSERT_EQ(before.ExitCode, 1) << before.Err;
        const typProgramOutput take = Take(other, file);
        EXPECT_EQ(take.ExitCode, 0) << take.Err;
        EXPECT_EQ(take.Err, "");
        EXPECT_EQ(Lines(take.Out), Lines(before.Out));
        const typProgramOutput after = Compare(file, other);
        EXPECT_EQ(after.ExitCode, 0) << after.Out;
        EXPECT_EQ(Run({"--check", QString::fromStdString(file)}).ExitCode, 0);
    }
};

// The medium sample, whose SF units hold no watari module: each of them may go.
class SfMoveTakeRunTest : public TakeRunFixture {
  protected:
    std::string MakeSample(const std::string& path) override {
        return WriteSample(path, demo::enmSampleSize::Medium);
    }

    // --take other file: afterwards the files differ in nothing and the file passes the
    // check. The take prints the differences --compare printed but the names: those of the
    // units that come back it gives as it gives a new unit's, without listing them.
    void ExpectMoved(const std::string& other, const std::string& file) const {
        const QStringList before = Lines(Compare(file, other).Out);
        const typProgramOutput take = Take(other, file);
        EXPECT_EQ(take.ExitCode, 0) << take.Err;
        EXPECT_EQ(take.Err, "");
        for (const QString& line : Lines(take.Out)) {
            EXPECT_TRUE(before.contains(line)) << line.toStdString();
        }
        const typProgramOutput after = Compare(file, other);
        EXPECT_EQ(after.ExitCode, 0) << after.Out;
        EXPECT_EQ(Run({"--check", QString::fromStdString(file)}).ExitCode, 0);
    }
};

}  // namespace

// Units the other file holds after the project's last are added in their ids' order: an SF
// unit on the last KZ unit, then a KZ unit with its first SF unit and a further SF unit on
// it. The new rows then get the other file's values and names (a new KZ unit's timer switch
// and name, a new SF unit's name).
TEST_F(UnitTakeRunTest, UnitsAppendedOnTheOtherSideAreAddedWithTheirValues) {
    const std::string a = Sample("a.md2");
    const std::string b = Sample("b.md2");
    sb_EditProject(b, [] {
        ASSERT_EQ(fnc_SfUnitAppend(), 0);  // SF unit 5 on KZ unit 2
        ASSERT_EQ(fnc_KzUnitAppend(), 0);  // KZ unit 3 with SF unit 6
        ASSERT_EQ(fnc_SfUnitAppend(), 0);  // SF unit 7 on KZ unit 3
    });
    gsb_ExecRaw(b,
                "UPDATE kz_tbl SET TimerOption = 1, Name = 'Annex' WHERE KZId = 3;"
                "UPDATE sf_tbl SET Name = 'Annex rack' WHERE SFId = 7;");
    ExpectTaken(b, a);
    EXPECT_EQ(gfn_QueryText(a, "SELECT Name || TimerOption FROM kz_tbl WHERE KZId = 3"), "Annex1");
}

// Units the other file lacks are deleted from the end as the diagram deletes them, modules,
// zones, inputs and outputs with their upkeep: the file ends as the other one.
TEST_F(UnitTakeRunTest, UnitsDeletedOnTheOtherSideAreDeletedFromTheEnd) {
    const struct {
        const char* What;
        std::function<void()> Edit;
    } cases[] = {
        {"the last SF unit", [] { ASSERT_EQ(fnc_LastSfUnitDelete(4), 0); }},
        {"the last KZ unit with its SF units", [] { ASSERT_EQ(fnc_LastKzUnitDelete(2), 0); }},
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.What);
        const std::string a = Sample("a" + std::to_string(++n) + ".md2");
        const std::string b = Sample("b" + std::to_string(n) + ".md2");
        sb_EditProject(b, c.Edit);
        ExpectTaken(b, a);
    }
}

// The operating type taken as the KZ unit window saves it, with the units that go (leaving
// the system type: every unit but KZ unit 1) and come (back to it: an SF unit, then a KZ
// unit with its own). Both files made by those edits from the sample: the system-type one
// holds new units only, whose deletion renames no pattern (a name is the project's own, which
// a take of a file keeps).
TEST_F(UnitTakeRunTest, TheOperatingTypeTakesItsUnitsWithIt) {
    const std::string bgm = Sample("bgm.md2");
    sb_EditProject(bgm, [] { sb_SaveRunType(1); });
    const std::string system = Copy(bgm, "system.md2");
    sb_EditProject(system, [] {
        sb_SaveRunType(0);
        ASSERT_EQ(fnc_KzUnitAppend(), 0);
    });
    const std::string left = Copy(system, "left.md2");
    {
        SCOPED_TRACE("leaving the system type");
        ExpectTaken(bgm, left);
    }
    SCOPED_TRACE("coming back to it");
    ExpectTaken(system, bgm);
}

// What the diagram would not do refuses the whole take and leaves the file's bytes: an SF
// unit moved to another KZ unit, or the last SF unit deleted, while the SF unit before it
// holds a watari module (the diagram deletes neither).
TEST_F(UnitTakeRunTest, AUnitTheDiagramWouldNotAddOrDeleteRefusesTheTake) {
    const struct {
        const char* What;
        std::function<void()> Both;   // on both files first
        std::function<void()> Other;  // then on the other one
        const char* Refused;          // in the line of a difference refused
    } cases[] = {
        // The sample's SF unit 1 holds a watari module: SF unit 2 cannot go to move.
        {"an SF unit moved behind a watari module", [] {}, sb_MoveSfTwo,
         "| SF unit 2 \"SF-2\" | KZ unit | 1 \"KZ-1\" → 2 \"Local1\" — "},
        {"an SF unit behind a watari module",
         [] {
             ASSERT_EQ(gfn_PlaceSfModules(3, {{9, 8}}), 0);
         },
         [] { ASSERT_EQ(fnc_LastSfUnitDelete(4), 0); },
         "| SF unit 4 \"SF-4\" | Removed | (there) → (not there) — "},
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.What);
        const std::string a = Sample("a" + std::to_string(++n) + ".md2");
        const std::string b = Sample("b" + std::to_string(n) + ".md2");
        sb_EditProject(a, c.Both);
        sb_EditProject(b, c.Both);
        sb_EditProject(b, c.Other);
        const std::string bytes = TempFolder::ReadAll(a);
        const typProgramOutput take = Take(b, a);
        EXPECT_EQ(take.ExitCode, 2) << take.Out;
        EXPECT_EQ(take.Out, "");
        EXPECT_NE(take.Err.find(c.Refused), std::string::npos) << take.Err;
        EXPECT_EQ(TempFolder::ReadAll(a), bytes);
    }
}

// An SF unit that hangs on another KZ unit in the other file moves: it and the units after it
// go and come back on the other file's KZ units, with their modules, settings and names. Each
// way round: into the sample, the units come back empty (their KZ unit 2 too, whose patterns
// and timer the sample uses); back, from the sample with KZ unit 2 added anew, SF unit 2 and
// those after it come back with the modules of both.
TEST_F(SfMoveTakeRunTest, AnSfUnitOnAnotherKzUnitMovesWithTheUnitsAfterIt) {
    const struct {
        const char* What;
        std::function<void()> Other;
    } cases[] = {
        {"SF unit 2 onto KZ unit 2, before SF units 3 and 4",
         [] {
             sb_MoveSfTwo();
             ASSERT_EQ(gfn_PlaceSfModules(2, {{1, 10}, {4, 6}}), 0);
         }},
        {"SF unit 3 onto KZ unit 1",
         [] {
             ASSERT_EQ(fnc_LastKzUnitDelete(2), 0);
             ASSERT_EQ(fnc_SfUnitAppend(), 0);
             ASSERT_EQ(fnc_KzUnitAppend(), 0);
         }},
        {"every SF unit on a KZ unit of its own",
         [] {
             sb_Relay([] {
                 for (int n = 0; n < 3; ++n) {
                     ASSERT_EQ(fnc_KzUnitAppend(), 0);
                 }
             });
         }},
    };
    const std::string sample = Sample("relaid.md2");
    sb_EditProject(sample, [] {
        ASSERT_EQ(fnc_LastKzUnitDelete(2), 0);
        ASSERT_EQ(fnc_KzUnitAppend(), 0);
        ASSERT_EQ(fnc_SfUnitAppend(), 0);
        ASSERT_EQ(gfn_PlaceSfModules(3, {{1, 10}, {2, 6}}), 0);
    });
    gsb_ExecRaw(sample, "UPDATE kz_tbl SET TimerOption = 1 WHERE KZId = 2;");
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.What);
        const std::string into = Sample("s" + std::to_string(++n) + ".md2");
        const std::string other = Sample("o" + std::to_string(n) + ".md2");
        sb_EditProject(other, c.Other);
        gsb_ExecRaw(other, "UPDATE sf_tbl SET Name = 'Moved rack' WHERE SFId = 3;");
        const std::string back = Copy(other, "b" + std::to_string(n) + ".md2");
        {
            SCOPED_TRACE("into the sample");
            ExpectMoved(other, into);
        }
        SCOPED_TRACE("back from the sample");
        ExpectMoved(sample, back);
    }
}

// A setting no window can give (an interrupt pattern's source that its window's list does not
// offer: slot 1 holds no audio input) refuses the take, said as the user knows the files: a
// setting of a unit the project holds as --compare lists it, under the project's names, and
// a setting of a unit the take would add under the other file's name of it. What only follows
// from the refused one in the same row (the pattern left out of use when a unit that comes
// back cannot have that source) is no difference of the files and is not listed; where both
// files hold that source, the refusal says what the unit that comes back would get, under the
// project's names.
TEST_F(SfMoveTakeRunTest, ARefusalSaysTheSettingsAsTheFilesHoldThem) {
    const struct {
        const char* What;
        std::function<void()> Other;
        const char* Sql;       // on the other file
        const char* Both;      // on both files
        const char* Unlisted;  // how a refusal --compare does not list names its unit; nullptr:
                               // none is unlisted
    } cases[] = {
        {"in KZ unit 2, which the take deletes and adds again", sb_MoveSfTwo,
         "UPDATE intptn_tbl SET Use = 1, KZSlotNo = 1 WHERE KZId = 2 AND IntPtnID = 1;", "",
         nullptr},
        {"in KZ unit 2 added again, both files holding it", sb_MoveSfTwo, "",
         "UPDATE intptn_tbl SET Use = 1, KZSlotNo = 1 WHERE KZId = 2 AND IntPtnID = 1;",
         "KZ unit 2 \"KZ-2\""},
        {"in a KZ unit 3 the take adds", [] { ASSERT_EQ(fnc_KzUnitAppend(), 0); },
         "UPDATE kz_tbl SET Name = 'Annex' WHERE KZId = 3;"
         "UPDATE intptn_tbl SET Use = 1, KZSlotNo = 1 WHERE KZId = 3 AND IntPtnID = 1;",
         "", "KZ unit 3 \"Annex\""},
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.What);
        const std::string a = Sample("a" + std::to_string(++n) + ".md2");
        const std::string b = Sample("b" + std::to_string(n) + ".md2");
        sb_EditProject(b, c.Other);
        gsb_ExecRaw(b, std::string(c.Sql) + c.Both);
        gsb_ExecRaw(a, c.Both);
        const QStringList listed = Lines(Compare(a, b).Out);
        const std::string bytes = TempFolder::ReadAll(a);
        const typProgramOutput take = Take(b, a);
        EXPECT_EQ(take.ExitCode, 2) << take.Err;
        EXPECT_EQ(take.Out, "");
        EXPECT_EQ(TempFolder::ReadAll(a), bytes);
        const QStringList refused = Lines(take.Err).mid(1);
        EXPECT_FALSE(refused.filter("Interrupt Broadcast Pattern 1").isEmpty()) << take.Err;
        for (const QString& line : refused) {
            const QString setting = line.left(line.lastIndexOf(" — "));
            const bool unlisted = c.Unlisted != nullptr && setting.contains(c.Unlisted);
            EXPECT_TRUE(listed.contains(setting) || unlisted) << line.toStdString();
        }
    }
}
