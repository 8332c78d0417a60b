// The clearing of references to patterns taken out of use, run in one pass (PtnRefClear.h), leaves
// every project file as clearing them one pattern at a time leaves it, cell for cell: the three
// saves that take patterns out of use (the pattern dialog's OK, the EV message dialog's Apply,
// the emergency dialog's Apply), on the small, medium and large samples and on a File > New
// project, for some patterns and for all. Each case runs the save twice on copies of one seeded
// file, once as the program runs it and once with the per-pattern routine below in place of
// the one-pass clearing, and compares every cell of every table, types included (the values
// `sqlite3 FILE .dump` writes). The seeds refer to the patterns from control inputs, RM keys and
// timer events of every KZ unit, so that the confinement to the saved unit is compared too.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "SampleProject.h"
#include "data/db/DbGlobals.h"
#include "data/model/CompoundEdit.h"
#include "data/model/PtnRefClear.h"
#include "data/model/ReadData.h"
#include "data/model/Topology.h"
#include "data/model/UpdData.h"
#include "data/tables/EmrTables.h"
#include "settings/emergency/EmrSetModel.h"
#include "settings/emergency/EvMsgSetModel.h"
#include "settings/ptn/PtnSetModel.h"
#include "support/DataTest.h"
#include "support/FileNewProject.h"
#include "support/ProjectQuery.h"
#include "ui/common/GridPopup.h"

namespace {

// The reference: the clearing one pattern at a time, each run a scan of every referring table
// and a probe of each day program, as the program cleared them before the one-pass clearing.
int16_t RefPerPattern(int32_t id, const std::string& column, int16_t rmKeys, int16_t fnMask,
                      int16_t timer, int32_t KZId) {
    return gfn_CompoundEdit("gsb_UpdReldatPtn", kDbFailure, [&]() -> int16_t {
        gsb_Step(gsb_UpdDataAt("cin_tbl", column, id, fnMask + kUpdName + kUpdVolWidth, -1, KZId));
        if (rmKeys == 0) {
            gsb_Step(gsb_UpdDataAt("rmsw_tbl", column, id, fnMask + kUpdName, -1, KZId));
        }
        if (timer != 0) {
            return 0;
        }
        gsb_Step(gsb_UpdDataAt("timerevent_tbl", column, id,
                               kUpdFunction + kUpdVolWidth + kUpdTimes, -1, KZId));
        for (int32_t d = 1; d <= 10; ++d) {
            std::string where = "DayProgramID=" + std::to_string(d) + " AND Function<>0";
            if (KZId != 0) {
                where += " AND KZId=" + std::to_string(KZId);
            }
            const int16_t found = gfn_RowExists("timerevent_tbl", where);
            if (found == kDbFailure) {
                return kDbFailure;
            }
            if (found == kDbDone) {
                continue;
            }
            gsb_Step(
                gsb_UpdDataAt("dayprogram_tbl", "DayProgramID", d, kUpdName + kUpdUse, 0, KZId));
            gsb_Step(
                gsb_UpdDataAt("weekprogram_tbl", "DayProgramID", d, kUpdName + kUpdUse, -1, KZId));
            gsb_Step(gsb_UpdDataAt("holidayprogram_tbl", "DayProgramID", d, kUpdName + kUpdUse, -1,
                                   KZId));
        }
        return 0;
    });
}

int16_t RefPerPatternSets(const std::vector<typPtnRefs>& sets, int16_t fnMask) {
    for (const typPtnRefs& s : sets) {
        for (const int32_t id : s.Ids) {
            if (const int16_t r = RefPerPattern(id, s.Column, s.RmKeys, fnMask, s.Timer, s.KZId);
                r != 0) {
                return r;
            }
        }
    }
    return 0;
}

// Every cell of every table with its type, as `.dump` writes it (quote()), in stored order.
std::string TypedDump() {
    std::string out;
    for (const auto& t :
         gfn_ProjectQuery("SELECT name FROM sqlite_master WHERE type='table' ORDER BY name")) {
        std::string cells;
        for (const auto& c :
             gfn_ProjectQuery("SELECT name FROM pragma_table_info('" + t[0] + "')")) {
            cells += (cells.empty() ? "" : "||','||") + std::string("quote(\"") + c[0] + "\")";
        }
        out += "== " + t[0] + "\n" +
               gfn_ProjectRows("SELECT " + cells + " FROM \"" + t[0] + "\" ORDER BY rowid");
    }
    return out;
}

// The references of the seeds: control inputs, RM keys and timer events of every unit name
// patterns 1 + (key % n); every day program, week and holiday row is in use.
void SeedTimers() {
    gsb_ProjectExec("BEGIN");
    for (int day = 1; day <= 10; ++day) {
        for (int id = 1; id <= 3; ++id) {
            gsb_ProjectExec(
                "INSERT OR IGNORE INTO timerevent_tbl (KZId, DayProgramID, Id, Function) SELECT "
                "KZId, " +
                std::to_string(day) + ", " + std::to_string(id) + ", 0 FROM kz_tbl");
        }
    }
    gsb_ProjectExec("UPDATE dayprogram_tbl SET Name='Day', Use=1");
    gsb_ProjectExec("UPDATE weekprogram_tbl SET Name='Week', Use=1, DayProgramID=1+Id%10");
    gsb_ProjectExec("UPDATE holidayprogram_tbl SET Name='Hol', Use=1, DayProgramID=1+Id%10");
    gsb_ProjectExec("COMMIT");
}

void SeedPatterns() {
    SeedTimers();
    gsb_ProjectExec("BEGIN");
    for (const char* table :
         {"outptn_tbl", "intptn_tbl", "evptn_tbl", "baseptn_tbl", "volptn_tbl"}) {
        gsb_ProjectExec(std::string("UPDATE ") + table + " SET Use=1, Name='P'");
    }
    gsb_ProjectExec(
        "UPDATE cin_tbl SET Name='In', Function=1, VolWidth=2, CoutPtnID=1+TermNo%50, "
        "IntPtnID=1+TermNo%50, EVPtnID=1+TermNo%20, BasePtnID=1+TermNo%20, VolPtnID=1+TermNo%156");
    gsb_ProjectExec(
        "UPDATE rmsw_tbl SET Name='Key', Function=1, CoutPtnID=1+SWNo%50, BasePtnID=1+SWNo%20, "
        "VolPtnID=1+SWNo%156");
    // The events of day d name patterns d (and d + 10 for the EV patterns' twenty).
    gsb_ProjectExec(
        "UPDATE timerevent_tbl SET Function=1, VolWidth=3, StrTime='0800', EndTime='0900', "
        "CoutPtnID=DayProgramID, IntPtnID=DayProgramID, EVPtnID=DayProgramID+10*(Id%2), "
        "BasePtnID=DayProgramID, VolPtnID=DayProgramID");
    gsb_ProjectExec("COMMIT");
}

// The pattern dialog's OK on KZ unit 1 with the patterns whose row index i gives keep(i) false
// cleared.
bool PatternOk(const std::function<bool(int32_t)>& keep) {
    clsPtnSetModel model;
    if (model.Load(1) != 0) {
        return false;
    }
    for (int16_t kind = 0; kind < kPtnKinds; ++kind) {
        for (int32_t i = 0; i < model.Count(kind); ++i) {
            if (keep(i)) {
                continue;
            }
            model.LoadPopupState(kind);
            g_PopupGridRow = i + 1;
            gsb_CtrlGridMenu(kGridClear);
            model.GridCommand(kind, kGridClear, i);
        }
    }
    return model.Save() == 0;
}

// Sixteen business messages of KZ unit 1, each the message of its EV pattern (which timer
// events and control inputs name) and of RM keys; the Apply makes the first n alarms.
void SeedEvMessages() {
    SeedTimers();
    gsb_ProjectExec("BEGIN");
    gsb_ProjectExec("UPDATE kz_tbl SET EVOption=3 WHERE KZId=1");
    for (int n = 1; n <= 16; ++n) {
        const std::string ev = std::to_string(n);
        gsb_ProjectExec("INSERT OR IGNORE INTO evmsg_tbl (KZId, EVNo) VALUES (1, " + ev + ")");
        gsb_ProjectExec(
            "INSERT OR IGNORE INTO pri_tbl (KZId, KZSlotNo, RMNo, EVNo) VALUES (1, 0, 0, " + ev +
            ")");
    }
    gsb_ProjectExec("UPDATE evmsg_tbl SET Kind=1, Name='Business' WHERE KZId=1");
    gsb_ProjectExec("UPDATE pri_tbl SET Kind=1, Pri=63+EVNo, PriStyle=0 WHERE KZId=1 AND EVNo>0");
    gsb_ProjectExec(
        "UPDATE evptn_tbl SET Use=1, Name='E', EVNo=1+(EVPtnID-1)%16, Zone1=1 WHERE EVPtnID<=20");
    gsb_ProjectExec("UPDATE rmsw_tbl SET Function=3, Name='K', EVNo=1+SWNo%16");
    gsb_ProjectExec("UPDATE cin_tbl SET Name='In', Function=1, VolWidth=2, EVPtnID=1+TermNo%20");
    gsb_ProjectExec(
        "UPDATE timerevent_tbl SET Function=1, VolWidth=3, EVPtnID=DayProgramID+10*(Id%2)");
    gsb_ProjectExec("COMMIT");
}

bool EvApply(int32_t alarms) {
    if (g_KzUnitTbl.empty()) {
        return false;
    }
    g_KzUnitTbl[0].EVOption = 3;
    clsEvMsgSetModel model{nullptr};
    model.Load(1);
    for (int32_t idx = 0; idx < alarms; ++idx) {
        const int16_t list = idx < 8 ? 1 : 2;
        if (!model.SetKind(list, idx, clsEvMsgSetModel::OptionOfKind(list, 3))) {
            return false;
        }
    }
    return model.Save() == 0;
}

// The emergency sequence under alarm messages 1 (phase 1) and 2 (phase 2), patterns 1 to 50 in
// use with a phase-1 zone, those whose id is in twoPhases with a phase-2 zone as well, and every
// control input and RM key naming one of them; the Apply takes phase 1's message away.
void SeedEmergency(const std::function<bool(int32_t)>& twoPhases) {
    gsb_ProjectExec("BEGIN");
    gsb_ProjectExec(
        "INSERT OR IGNORE INTO evmsg_tbl (KZId, EVNo, Name, Kind) VALUES (1, 1, 'F', 3)");
    gsb_ProjectExec(
        "INSERT OR IGNORE INTO evmsg_tbl (KZId, EVNo, Name, Kind) VALUES (1, 2, 'G', 3)");
    gsb_ProjectExec("UPDATE evmsg_tbl SET Kind=3 WHERE KZId=1 AND EVNo IN (1,2)");
    gsb_ProjectExec("COMMIT");
    typEmr seq;
    seq.Id = 1;
    gfn_EmAddRs(seq);
    gsb_ProjectExec(
        "UPDATE emr_tbl SET Phase1_EVNo=1, Phase1_Continue=1, Phase2_EVNo=2, Phase2_Continue=0");
    for (int32_t id = 1; id <= kEmrPtnCount; ++id) {
        typEmrPtn ptn;
        ptn.EmrPtnID = id;
        gfn_EmPtnAddRs(ptn);
    }
    std::string two;
    for (int32_t id = 1; id <= 50; ++id) {
        if (twoPhases(id)) {
            two += (two.empty() ? "" : ",") + std::to_string(id);
        }
    }
    gsb_ProjectExec("UPDATE emrptn_tbl SET Use=1, Name='P', Phase1_Zone1=1 WHERE EmrPtnID<=50");
    gsb_ProjectExec("UPDATE emrptn_tbl SET Phase2_Zone1=2 WHERE EmrPtnID IN (" + two + ")");
    gsb_ProjectExec("UPDATE cin_tbl SET Name='In', Function=1, VolWidth=2, EmrPtnID=1+TermNo%50");
    gsb_ProjectExec("UPDATE rmsw_tbl SET Name='Key', Function=1, EmrPtnID=1+SWNo%50");
}

bool EmergencyApply() {
    if (g_KzUnitTbl.empty()) {
        return false;
    }
    g_KzUnitTbl[0].EVOption = 1;
    clsEmrSetModel model;
    return model.Load(1) == 0 && model.PickEv(0, 0) && model.Save() == 0;
}

struct SaveCase {
    const char* Name;
    std::function<void()> Seed;
    std::function<bool()> Save;
};

const SaveCase kCases[] = {
    {"pattern OK, every third pattern out of use", SeedPatterns,
     [] { return PatternOk([](int32_t i) { return i % 3 != 2; }); }},
    {"pattern OK, all out of use", SeedPatterns,
     [] { return PatternOk([](int32_t) { return false; }); }},
    {"EV Apply, twelve messages", SeedEvMessages, [] { return EvApply(12); }},
    {"EV Apply, all sixteen", SeedEvMessages, [] { return EvApply(16); }},
    {"emergency Apply, some patterns keep phase 2",
     [] { SeedEmergency([](int32_t id) { return id % 4 == 0; }); }, EmergencyApply},
    {"emergency Apply, all out of use", [] { SeedEmergency([](int32_t) { return false; }); },
     EmergencyApply},
};

class PtnRefClearFilesTest : public DataTest {
  protected:
    void TearDown() override {
        gsb_SetPtnRefClear(nullptr);
        DataTest::TearDown();
    }

    // The file after c's save on a seeded copy of project, with the clearing given.
    std::string SavedFile(const std::string& project, const SaveCase& c, PtnRefClearFn clear,
                          std::string& before) {
        const std::string copy = Folder.File("case.md2");
        g_ProjectDb.CloseDB();
        std::filesystem::copy_file(project, copy,
                                   std::filesystem::copy_options::overwrite_existing);
        EXPECT_EQ(g_ProjectDb.OpenDB(copy), kTrue);
        c.Seed();
        EXPECT_EQ(gfn_ReadData(), 0);
        before = TypedDump();
        gsb_SetPtnRefClear(clear);
        EXPECT_TRUE(c.Save()) << c.Name;
        gsb_SetPtnRefClear(nullptr);
        return TypedDump();
    }

    void CompareOn(const std::string& project) {
        for (const SaveCase& c : kCases) {
            SCOPED_TRACE(c.Name);
            std::string before;
            const std::string onePass = SavedFile(project, c, nullptr, before);
            std::string beforeRef;
            const std::string perPattern = SavedFile(project, c, RefPerPatternSets, beforeRef);
            ASSERT_EQ(before, beforeRef);
            EXPECT_TRUE(onePass != before);      // the save took patterns out of use
            EXPECT_TRUE(onePass == perPattern);  // the dumps are too long to print
        }
        g_ProjectDb.CloseDB();
    }
};

TEST_F(PtnRefClearFilesTest, EverySampleEndsAsThePerPatternClearingLeavesIt) {
    for (demo::enmSampleSize size : demo::gfn_SampleSizes()) {
        SCOPED_TRACE(demo::gfn_SampleSizeName(size));
        g_ProjectDb.CloseDB();
        const std::string path = Folder.File(demo::gfn_SampleSizeName(size) + ".md2");
        std::string error;
        ASSERT_TRUE(demo::gfn_WriteSample(path, size, error)) << error;
        CompareOn(path);
    }
}

TEST_F(PtnRefClearFilesTest, AFileNewProjectEndsAsThePerPatternClearingLeavesIt) {
    const std::string path = Folder.File("new.md2");
    ASSERT_NO_FATAL_FAILURE(gsb_WriteFileNewProject(path));
    CompareOn(path);
}

}  // namespace
