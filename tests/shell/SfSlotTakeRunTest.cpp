// --take of SF slots' modules and station modules' zone counts, run as a process. The other
// file is the every-table sample changed in the SF unit window's model, as a user changes it:
// --take B A then gives A the same modules with the rows they bring (amplifiers, zones,
// control inputs, with their settings and names), renumbers what lists them by position, and
// A differs from B in names alone. What the window does not offer refuses the take and leaves
// A as it was.
#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QStringList>
#include <functional>
#include <string>
#include <vector>

#include "TakeRunFixture.h"
#include "data/db/DbGlobals.h"
#include "data/model/ReadData.h"
#include "data/model/SfModuleKinds.h"
#include "data/model/Topology.h"
#include "diagram/DgmLists.h"
#include "settings/sf/SfPropModel.h"
#include "support/MasterFixture.h"
#include "support/SfModules.h"
#include "support/TempFolder.h"
#include "ui/common/GridPopup.h"

// A namespace of its own: the shell's tests are compiled together.
namespace sf_slot_take {

// The lines of a comparison that differ in a name alone.
QStringList fn_Names(const std::string& text) {
    return gfn_TakeRunLines(text).filter(
        QRegularExpression(R"(\| (Name|Amplifier name|Zone name) \|)"));
}

using typSfEdit = std::function<void(clsSfPropModel&)>;

// Opens the file as the program reads it, edits SF unit sfId in its window's model and saves.
void sb_EditSf(const std::string& path, int32_t sfId, const typSfEdit& edit) {
    ASSERT_EQ(g_ProjectDb.OpenDB(path), kTrue);
    ASSERT_EQ(gfn_ReadData(), 0);
    gsb_BldUnitZoneLists();
    clsSfPropModel model(nullptr);
    ASSERT_EQ(model.Load(gfn_GetRelationKZID(sfId), sfId, 1), 0);
    edit(model);
    EXPECT_EQ(model.Save(), 0);
    g_ProjectDb.CloseDB();
}

// The module of kind chosen in slot's module list.
typSfEdit Choose(int32_t slot, int32_t kind) {
    return [=](clsSfPropModel& m) { EXPECT_EQ(m.SetModule(slot, fn_CnvData(kind, 1)), 0); };
}

// Zones selected by position, counted over every SF unit: KZ unit 2's interrupt pattern 1
// selects the zone of SF unit 3's slot 1 (which its list shows counted from KZ unit 2's
// first zone, so that a zone added or removed before it changes no text), KZ unit 1's that of
// SF unit 2's slot 1.
std::string fn_ZoneMapsSql(const std::string& path) {
    const auto position = [&](int sf, int slot) {
        return std::stoi(gfn_QueryText(path, "SELECT count(*) FROM zone_tbl WHERE SFId < " +
                                                 std::to_string(sf) +
                                                 " OR (SFId = " + std::to_string(sf) +
                                                 " AND SFSlotNo < " + std::to_string(slot) + ")"));
    };
    // Every other zone cleared: the pattern selects one zone.
    const auto bits = [](int p) {
        std::string set;
        for (int column = 1; column <= 13; ++column) {
            set += "Zone" + std::to_string(column) + " = " +
                   std::to_string(column == p / 8 + 1 ? 1 << (p % 8) : 0) + ", ";
        }
        return set + "Use = 1";
    };
    return "UPDATE intptn_tbl SET " + bits(position(3, 1)) + " WHERE KZId = 2 AND IntPtnID = 1;" +
           "UPDATE intptn_tbl SET " + bits(position(2, 1)) + " WHERE KZId = 1 AND IntPtnID = 1;";
}

// The zone (SFId, SFSlotNo, SSNo) a pattern's first selected zone is, read from the file.
std::string fn_SelectedZone(const std::string& path, int kz) {
    for (int column = 1; column <= 13; ++column) {
        const std::string bits = gfn_QueryText(
            path, "SELECT Zone" + std::to_string(column) +
                      " FROM intptn_tbl WHERE KZId = " + std::to_string(kz) + " AND IntPtnID = 1");
        const int value = bits.empty() ? 0 : std::stoi(bits);
        for (int bit = 0; bit < 8; ++bit) {
            if ((value & (1 << bit)) != 0) {
                const int p = (column - 1) * 8 + bit;
                return gfn_QueryText(path,
                                     "SELECT SFId || '/' || SFSlotNo || '/' || SSNo FROM zone_tbl "
                                     "ORDER BY SFId, SFSlotNo, SSNo LIMIT 1 OFFSET " +
                                         std::to_string(p));
            }
        }
    }
    return "";
}

// Every sample's patterns select zones after the slots the cases change.
class SfSlotTakeRunTest : public TakeRunFixture {
  protected:
    void Prepare(const std::string& sample) override {
        gsb_ExecRaw(sample, fn_ZoneMapsSql(sample));
    }
};

// An edit of one SF unit in its window's model.
struct typSfChange {
    int32_t SfId = 0;
    typSfEdit Edit;
};

void sb_EditSfs(const std::string& path, const std::vector<typSfChange>& changes) {
    for (const typSfChange& change : changes) {
        sb_EditSf(path, change.SfId, change.Edit);
    }
}

// --take B A gives A B's modules as the SF unit window sets them: A then differs from B in
// names alone, passes the check, and its patterns select the zones they selected before,
// renumbered where modules came or went before them. Where the window offers the way back,
// --take A B takes it back as well.
TEST_F(SfSlotTakeRunTest, TakeSetsTheModulesAsTheWindowDoes) {
    // The control inputs at their limit of 128 (16 of KZ unit 1's own, 7 modules): a module
    // of inputs comes only after another went.
    const typSfChange fullInputs = {4, [](clsSfPropModel& m) {
                                        for (int32_t slot = 5; slot <= 9; ++slot) {
                                            Choose(slot, 6)(m);
                                        }
                                    }};
    const struct {
        const char* What;
        std::vector<typSfChange> Edits;  // B's
        bool Back;                       // the window offers the module A holds
        const char* Sql = "";            // both files first
        std::vector<typSfChange> Both = {};
    } cases[] = {
        {"an amplifier on an empty slot", {{2, Choose(7, 2)}}, true},
        {"control inputs on an empty slot", {{2, Choose(8, 6)}}, true},
        {"an amplifier removed", {{1, Choose(10, 0)}}, true},
        {"control inputs made control outputs", {{2, Choose(5, 7)}}, true},
        {"an amplifier kind changed", {{1, Choose(1, 9)}}, true},
        {"a station module's zone count",
         {{1, [](clsSfPropModel& m) { EXPECT_EQ(m.SetZoneCount(8, 2), 0); }}},
         true},
        // With supervision, SF unit 2 hangs on SF unit 1's crossing module: its removal asks
        // question 2/14, which the other side has answered.
        {"modules the list does not offer cleared, the crossing module among them",
         {{1,
           [](clsSfPropModel& m) {
               m.AgreeCrossingRemoval();
               for (const int16_t slot : {6, 7, 9}) {
                   EXPECT_TRUE(m.GridAction(kGridClear, static_cast<int16_t>(slot - 1), {}));
               }
           }}},
         false,
         "UPDATE system_tbl SET Sv = 1; UPDATE sf_tbl SET Amp = 1, StandbyAmp = 1 "
         "WHERE SFId = 2;"},
        {"inputs moved from a later SF unit to an earlier one at their limit",
         {{3, Choose(5, 0)}, {1, Choose(10, 6)}},
         true,
         "",
         {fullInputs}},
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.What);
        for (const bool back : {false, true}) {
            if (back && !c.Back) {
                continue;
            }
            const std::string tag = std::to_string(++n);
            const std::string into = Sample("into" + tag + ".md2");
            const std::string from = Sample("from" + tag + ".md2");
            for (const std::string& path : {into, from}) {
                gsb_ExecRaw(path, c.Sql);
                sb_EditSfs(path, c.Both);
            }
            sb_EditSfs(back ? into : from, c.Edits);
            const typProgramOutput take = Take(from, into);
            EXPECT_EQ(take.ExitCode, 0) << (back ? "back: " : "") << take.Err;
            EXPECT_EQ(take.Err, "");
            const typProgramOutput after = Compare(into, from);
            if (after.ExitCode != 0) {
                EXPECT_EQ(gfn_TakeRunLines(after.Out).join('\n').toStdString(),
                          fn_Names(after.Out).join('\n').toStdString());
            }
            EXPECT_EQ(Run({"--check", QString::fromStdString(into)}).ExitCode, 0);
            EXPECT_EQ(fn_SelectedZone(into, 1), "2/1/1");
            EXPECT_EQ(fn_SelectedZone(into, 2), "3/1/1");
        }
    }
}

// Modules stored as an upload stores them, the kinds the module list does not offer among
// them.
void sb_PlaceModules(const std::string& path, int32_t sfId,
                     const std::vector<typSfModuleAt>& modules) {
    ASSERT_EQ(g_ProjectDb.OpenDB(path), kTrue);
    EXPECT_EQ(gfn_PlaceSfModules(sfId, modules), 0);
    g_ProjectDb.CloseDB();
}

// What the window does not offer refuses the whole take, naming the slot, and A keeps its
// bytes: a module kind the module list does not offer, and the zone count of an amplifier
// with a 5-station SS, which follows its kind.
TEST_F(SfSlotTakeRunTest, TakeRefusesWhatTheWindowDoesNotOffer) {
    const struct {
        const char* What;
        int32_t SfId;
        typSfModuleAt Module;
        const char* Refused;  // in the line of the difference refused
    } cases[] = {
        {"a 5-station SS module", 2, {7, 5, 3}, "Slot 7 | Module | None → 5 — "},
        {"an amplifier's zone count", 1, {7, 4, 3}, "Slot 7 | Zones | 2 → 3 — "},
    };
    const std::string a = Sample("a.md2");
    const std::string bytes = TempFolder::ReadAll(a);
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.What);
        const std::string b = Sample("b" + std::to_string(++n) + ".md2");
        sb_PlaceModules(b, c.SfId, {c.Module});
        const typProgramOutput take = Take(b, a);
        EXPECT_EQ(take.ExitCode, 2) << take.Out;
        EXPECT_EQ(take.Out, "");
        EXPECT_NE(take.Err.find(c.Refused), std::string::npos) << take.Err;
        EXPECT_EQ(TempFolder::ReadAll(a), bytes);
    }
}

}  // namespace sf_slot_take
