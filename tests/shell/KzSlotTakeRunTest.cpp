// --take of KZ slots, RMs and music sources, run as a process, on the medium sample and copies
// of it changed through the windows' models as a user changes them: a slot given another kind
// (its RMs with their devices and keys, an audio module), RMs appended to and removed from a
// chain's end, RMs' devices and expansion units with their keys, a source's BGM switch and
// links and a key's zone and output maps. Each is taken from B into A, and then back from the
// sample into A; the files then differ in names alone and A passes the check. What the take
// cannot write so (an RM in the middle of a chain, an upkeep that changes more) is refused and
// leaves A as it was.
#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QStringList>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "SampleProject.h"
#include "TakeRunFixture.h"
#include "data/db/DbGlobals.h"
#include "data/model/KzSlotKinds.h"
#include "data/model/ReadData.h"
#include "data/model/RmChainEdits.h"
#include "diagram/DgmLists.h"
#include "settings/kz/KzPropModel.h"
#include "settings/rm/RmPropModel.h"
#include "settings/take/TakeRmSelect.h"
#include "support/MasterFixture.h"
#include "support/ProjectQuery.h"
#include "support/TempFolder.h"

namespace {

namespace fs = std::filesystem;

QStringList fn_Lines(const std::string& text) {
    return QString::fromStdString(text).split('\n', Qt::SkipEmptyParts);
}

// The lines of a comparison that name a difference of a name.
QStringList fn_Names(const QStringList& lines) {
    return lines.filter(QRegularExpression(R"(\| [^|]*[Nn]ame \|)"));
}

// The project at path opened and read as the program reads it, edit run on it, closed.
void sb_EditByModel(const std::string& path, const std::function<void()>& edit) {
    ASSERT_EQ(g_ProjectDb.OpenDB(path), kTrue);
    ASSERT_EQ(gfn_ReadData(), 0);
    gsb_BldUnitZoneLists();
    edit();
    g_ProjectDb.CloseDB();
}

// The KZ unit property window opened on unit kzId, edit, then OK.
void sb_KzWindow(int32_t kzId, const std::function<void(clsKzPropModel&)>& edit) {
    clsKzPropModel model(nullptr);
    ASSERT_EQ(model.Load(kzId, 1), 0);
    edit(model);
    ASSERT_EQ(model.Save(), 0);
}

// The RM property window opened on RM (kzId, slot, rmNo) from the diagram, edit, then OK.
void sb_RmWindow(int32_t kzId, int32_t slot, int32_t rmNo,
                 const std::function<void(clsRmPropModel&)>& edit) {
    ASSERT_TRUE(gfn_SelectTakenRm({kzId, slot, rmNo}));
    clsRmPropModel model(nullptr);
    ASSERT_EQ(model.Load(0, true), 0);
    edit(model);
    ASSERT_EQ(model.Save(), 0);
}

// Add RM and Delete RM of the diagram's popup on a slot's chain.
void sb_AppendRm(int32_t kzId, int32_t slot, int32_t rmNo) {
    std::vector<typRm> rows;
    int16_t n = 0;
    gsb_TakenRmList(kzId);
    ASSERT_EQ(fnc_RmAppend(kzId, slot, rmNo, rows, n), 0);
}

void sb_RemoveRm(int32_t kzId, int32_t slot, int32_t rmNo) {
    std::vector<typRm> rows;
    int16_t n = 0;
    gsb_TakenRmList(kzId);
    ASSERT_EQ(fnc_RmRemoveLast(kzId, slot, rmNo, rows, n), 0);
}

class KzSlotTakeRunTest : public TakeRunFixture {
  protected:
    // The medium sample: unit 1 has RMs on slots 1 and 2 (two each, the first of slot 2 an
    // FM-6400), sources on 3 and 4 (4 BGM), slots 5 to 8 empty; unit 2 one RM on slots 1 and 2
    // and sources on 3 and 4.
    std::string MakeSample(const std::string& path) override {
        return WriteSample(path, demo::enmSampleSize::Medium);
    }

    // --take other file prints each setting difference --compare file other lists; the files
    // then differ in names alone and file passes the check.
    void ExpectTaken(const std::string& other, const std::string& file) const {
        const typProgramOutput before = Compare(file, other);
        ASSERT_EQ(before.ExitCode, 1) << before.Err;
        QStringList settings = fn_Lines(before.Out);
        const QStringList names = fn_Names(settings);
        settings.removeIf([&](const QString& line) { return names.contains(line); });
        const typProgramOutput take = Take(other, file);
        EXPECT_EQ(take.ExitCode, 0) << take.Err;
        EXPECT_EQ(take.Err, "");
        EXPECT_EQ(fn_Lines(take.Out), settings) << take.Out << "\n---\n" << before.Out;
        const typProgramOutput after = Compare(file, other);
        if (after.ExitCode != 0) {
            const QStringList left = fn_Lines(after.Out);
            EXPECT_EQ(fn_Names(left), left) << "only names differ:\n" << after.Out;
        }
        EXPECT_EQ(Run({"--check", QString::fromStdString(file)}).ExitCode, 0);
    }
};

}  // namespace

// Each change of B taken into A, then the sample's settings taken back into A.
TEST_F(KzSlotTakeRunTest, TakeGivesSlotsRmsAndSourcesAsTheWindowsDo) {
    const struct {
        const char* What;
        std::function<void()> Edit;   // of B
        std::function<void()> Start;  // of A, before
    } cases[] = {
        {"an empty slot made an RM input with a chain of RMs and keys, another an audio input",
         [] {
             sb_KzWindow(1, [](clsKzPropModel& m) {
                 ASSERT_EQ(m.SetSlotKind(5, kKzOptRm), 0);
                 ASSERT_EQ(m.SetSlotKind(6, kKzOptAudio), 0);
                 m.ShowSlot(6);
                 ASSERT_TRUE(m.SetModule(6, 4));
             });
             sb_AppendRm(1, 5, 2);
             sb_AppendRm(1, 5, 3);
             sb_RmWindow(1, 5, 2, [](clsRmPropModel& m) {
                 ASSERT_EQ(m.SetDevice(1), 0);
                 m.SetUnit(1);
             });
             sb_RmWindow(1, 5, 3, [](clsRmPropModel& m) { m.SetUnit(2); });
             gsb_ProjectExec(
                 "UPDATE rmsw_tbl SET Zone1 = 6, Cout1 = 1 "
                 "WHERE KZId = 1 AND KZSlotNo = 5 AND RMNo = 3 AND SWNo = 20");
         }},
        {"an RM appended to a chain, another chain's last removed",
         [] {
             sb_AppendRm(1, 1, 3);
             sb_RemoveRm(1, 2, 2);
         }},
        // A unit holds 8 RMs: the slot made an RM input takes the place of the RM removed.
        {"a chain's last removed for a slot made an RM input",
         [] {
             for (int32_t rm = 3; rm <= 5; ++rm) {
                 sb_AppendRm(1, 1, rm);
             }
             sb_KzWindow(1, [](clsKzPropModel& m) { ASSERT_EQ(m.SetSlotKind(5, kKzOptRm), 0); });
         },
         [] {
             for (int32_t rm = 3; rm <= 6; ++rm) {
                 sb_AppendRm(1, 1, rm);
             }
         }},
        {"RMs' devices and expansion units with their keys",
         [] {
             sb_RmWindow(1, 2, 1, [](clsRmPropModel& m) { ASSERT_EQ(m.SetDevice(0), 0); });
             sb_RmWindow(2, 1, 1, [](clsRmPropModel& m) { m.SetUnit(2); });
         }},
        {"a source made BGM with its links; a key's maps",
         [] {
             sb_KzWindow(1, [](clsKzPropModel& m) {
                 m.SetBgm(3, true);
                 m.ToggleLink(3, kKzLinkZone, 1);
                 m.ToggleLink(3, kKzLinkZone, 3);
                 m.ToggleLink(3, kKzLinkCout, 2);
             });
             gsb_ProjectExec(
                 "UPDATE rmsw_tbl SET Zone1 = 5, Cout1 = 2 "
                 "WHERE KZId = 1 AND KZSlotNo = 1 AND RMNo = 1 AND SWNo = 3");
         }},
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.What);
        const std::string tag = std::to_string(++n);
        const std::string a = Sample("a" + tag + ".md2");
        const std::string b = Sample("b" + tag + ".md2");
        if (c.Start) {
            sb_EditByModel(a, c.Start);
        }
        sb_EditByModel(b, c.Edit);
        ExpectTaken(b, a);
        ExpectTaken(Sample("sample" + tag + ".md2"), a);
    }
}

// What the take cannot write as B has it refuses the take, and A keeps its bytes. A has RMs 1,
// 2 and 3 on slot 1 of unit 1.
TEST_F(KzSlotTakeRunTest, TakeRefusesWhatItCannotWriteAsTheOtherHasIt) {
    const struct {
        const char* What;
        std::function<void(const std::string&)> Edit;  // of B
        const char* Named;                             // in what the refusal says
    } cases[] = {
        // Removing RM 2 would renumber RM 3 and give it RM 2's settings.
        {"B's chain 1, 3",
         [](const std::string& b) {
             gsb_ExecRaw(b,
                         "DELETE FROM rmsw_tbl WHERE KZId = 1 AND KZSlotNo = 1 AND RMNo = 2;"
                         "DELETE FROM pri_tbl WHERE KZId = 1 AND KZSlotNo = 1 AND RMNo = 2;"
                         "DELETE FROM rm_tbl WHERE KZId = 1 AND KZSlotNo = 1 AND RMNo = 2;");
         },
         "/ Remote microphone 2 \"RM-2\" | Removed |"},
        // The switch turned off takes the source out of the base pattern it alone zoned, which
        // then loses its name as well: a change of its own.
        {"a BGM source made business",
         [](const std::string& b) {
             sb_EditByModel(b,
                            [] { sb_KzWindow(2, [](clsKzPropModel& m) { m.SetBgm(4, false); }); });
         },
         "| Name | BASEPTN-1 → (none)"},
    };
    const std::string a = Sample("a.md2");
    sb_EditByModel(a, [] { sb_AppendRm(1, 1, 3); });
    const std::string bytes = TempFolder::ReadAll(a);
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.What);
        const std::string b = m_Files.File("b" + std::to_string(++n) + ".md2");
        fs::copy_file(a, b);
        c.Edit(b);
        const typProgramOutput take = Take(b, a);
        EXPECT_EQ(take.ExitCode, 2) << take.Out;
        EXPECT_EQ(take.Out, "");
        EXPECT_NE(take.Err.find(c.Named), std::string::npos) << take.Err;
        EXPECT_EQ(TempFolder::ReadAll(a), bytes);
    }
}
