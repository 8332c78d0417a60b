// The sample projects of teron_demoproject: each size is a project the program accepts in
// full (its file check, its load, a download to the simulated unit, the supervision-factor
// editor) and holds only what the program's windows could write; a shape past the unit's
// limits is refused without a row written.
#include <gmock/gmock.h>

#include <algorithm>
#include <map>

#include "SampleProject.h"
#include "SampleSettings.h"
#include "comm/CommEnd.h"
#include "comm/CommState.h"
#include "comm/SeqFixture.h"
#include "data/db/DbGlobals.h"
#include "data/model/ReadData.h"
#include "data/model/SvFactUpkeep.h"
#include "data/model/TableReaders.h"
#include "data/model/TextUtil.h"
#include "data/model/Topology.h"
#include "data/project/CreateDb.h"
#include "data/project/ProjectFileCheck.h"
#include "data/project/ProjectSchema.h"
#include "data/records/KzStatus.h"
#include "data/tables/CtrTables.h"
#include "data/tables/SystemUpdate.h"
#include "settings/sv/SvFactModel.h"
#include "support/ProjectQuery.h"

namespace {

class SampleProjectTest : public SeqTest {
  protected:
    // Writes the sample of size, then opens and loads it as the program opens a project.
    void OpenSample(demo::enmSampleSize size) {
        g_ProjectDb.CloseDB();
        const std::string path = Folder.File(demo::gfn_SampleSizeName(size) + ".md2");
        std::string error;
        ASSERT_TRUE(demo::gfn_WriteSample(path, size, error)) << error;
        std::string reason;
        ASSERT_TRUE(gfn_IsProjectFile(path, reason)) << reason;
        ASSERT_EQ(g_ProjectDb.OpenDB(path), kTrue);
        ASSERT_EQ(gfn_ReadData(), 0);
    }
};

TEST_F(SampleProjectTest, EverySizeLoadsDownloadsAndOpensTheSupervisionFactorsEnabled) {
    for (demo::enmSampleSize size : demo::gfn_SampleSizes()) {
        SCOPED_TRACE(demo::gfn_SampleSizeName(size));
        Presenter.Boxes.clear();
        OpenSample(size);
        const demo::typSampleShape shape = demo::gfn_SampleShape(size);
        int sfTotal = 0;
        for (int n : shape.SfPerKz) {
            sfTotal += n;
        }
        EXPECT_EQ(g_KzStatus.KzCnt, static_cast<int>(shape.SfPerKz.size()));
        EXPECT_EQ(g_KzStatus.SfCnt, sfTotal);
        EXPECT_EQ(gfn_ProjectText("SELECT MakeDate FROM system_tbl"), "20260304") << "today";
        EXPECT_EQ(gfn_ProjectInt("SELECT COUNT(*) FROM amp_tbl"), demo::gfn_SampleAmpCount(shape));
        EXPECT_LE(gfn_ProjectInt("SELECT COUNT(*) FROM zone_tbl"), 80);
        // Every sound source has its priority row, every microphone its keys.
        EXPECT_EQ(gfn_ProjectInt("SELECT COUNT(*) FROM rm_tbl r WHERE NOT EXISTS (SELECT 1 FROM "
                                 "pri_tbl p WHERE p.KZId=r.KZId AND p.KZSlotNo=r.KZSlotNo AND "
                                 "p.RMNo=r.RMNo AND p.EVNo=0)"),
                  0);
        EXPECT_EQ(gfn_ProjectInt("SELECT COUNT(*) FROM music_tbl m WHERE NOT EXISTS (SELECT 1 "
                                 "FROM pri_tbl p WHERE p.KZId=m.KZId AND p.KZSlotNo=m.KZSlotNo "
                                 "AND p.RMNo=0 AND p.EVNo=0)"),
                  0);
        EXPECT_EQ(gfn_ProjectInt("SELECT COUNT(*) FROM rm_tbl r WHERE NOT EXISTS (SELECT 1 FROM "
                                 "rmsw_tbl s WHERE s.KZId=r.KZId AND s.KZSlotNo=r.KZSlotNo AND "
                                 "s.RMNo=r.RMNo)"),
                  0);
        EXPECT_EQ(gfn_ProjectInt("SELECT COUNT(*) FROM emr_tbl"), 1);
        EXPECT_EQ(gfn_ProjectInt("SELECT COUNT(*) FROM baseptn_tbl WHERE Use=1"),
                  static_cast<int>(shape.SfPerKz.size()));
        // Every unit with the timer option runs base pattern 1 from its first day program.
        EXPECT_EQ(gfn_ProjectInt("SELECT COUNT(*) FROM timerevent_tbl WHERE Function=3 AND "
                                 "DayProgramID=1 AND Id=1"),
                  gfn_ProjectInt("SELECT COUNT(*) FROM kz_tbl WHERE TimerOption=1"));
        EXPECT_EQ(gfn_ProjectInt("SELECT COUNT(*) FROM timerevent_tbl t JOIN kz_tbl k ON "
                                 "k.KZId=t.KZId WHERE t.Function<>0 AND k.TimerOption=0"),
                  0);

        ASSERT_TRUE(Run(kCommDownload));
        EXPECT_EQ(g_CommResult, kCommOk) << ::testing::PrintToString(Shown());
        EXPECT_FALSE(unit.Store.empty());

        clsSvFactModel factors;
        ASSERT_EQ(factors.Load(1), 0);
        EXPECT_EQ(factors.Work().SavPFCnt, 315) << "the editor opens enabled";
        EXPECT_EQ(factors.Work().RmCnt, shape.RmsFirstKz);
        EXPECT_EQ(factors.Work().AmpCnt, demo::gfn_SampleAmpCount(shape));
        EXPECT_THAT(Shown(), ::testing::ElementsAre("msg0[2]")) << "the download's closing note";
    }
}

// The rules the setting windows keep on the columns they write, each as the query of the rows
// that break it.
struct typWindowRule {
    const char* What;
    const char* Sql;
};

// clang-format off
const typWindowRule kWindowRules[] = {
    // The supervision-factor dialog, opened on KZ unit 1: one row for the EV unit (with the
    // EV option) and one for the unit's internal bus, a row for each of its microphones, of
    // the SF units, of their DC supplies (two each) and of the SF units' standby amplifiers.
    {"svfact_tbl.EV holds bit 0 alone, and only while KZ unit 1 has the EV option",
     "SELECT SvFactID FROM svfact_tbl WHERE EV & ~1 <> 0 OR (EV <> 0 AND "
     "(SELECT EVOption FROM kz_tbl WHERE KZId = 1) = 0)"},
    {"svfact_tbl.KZ holds bit 0 alone", "SELECT SvFactID FROM svfact_tbl WHERE KZ & ~1 <> 0"},
    {"svfact_tbl.RM holds the bits of KZ unit 1's microphones",
     "SELECT SvFactID FROM svfact_tbl WHERE RM & ~((1 << (SELECT COUNT(*) FROM rm_tbl "
     "WHERE KZId = 1)) - 1) <> 0"},
    {"svfact_tbl.SF holds the bits of the SF units",
     "SELECT SvFactID FROM svfact_tbl WHERE SF & ~((1 << (SELECT COUNT(*) FROM sf_tbl)) - 1) <> 0"},
    {"svfact_tbl.SAmp holds the bits of the SF units with a standby amplifier",
     "SELECT SvFactID FROM svfact_tbl WHERE SAmp & ~(SELECT COALESCE(SUM(1 << (SFId - 1)), 0) "
     "FROM sf_tbl WHERE SAmpUse = 1) <> 0"},
    {"svfact_tbl.DS holds the bits of two DC supplies per SF unit",
     "SELECT SvFactID FROM svfact_tbl WHERE (DS1 | (DS2 << 8)) & ~((1 << (2 * (SELECT COUNT(*) "
     "FROM sf_tbl))) - 1) <> 0"},
    // The priority dialog keeps one rule for the sources of one value.
    {"pri_tbl holds one PriStyle per value of a KZ unit",
     "SELECT KZId, Pri FROM pri_tbl GROUP BY KZId, Pri HAVING COUNT(DISTINCT PriStyle) > 1"},
    // The RM property window: an RM-6400 (0) with up to 9 expansion units, business on any
    // KZ unit or emergency-and-business on KZ unit 1; an FM-6400 (1) on KZ unit 1 alone, with
    // up to 10 units, for emergencies (2) or emergencies and business (1); the emergency button
    // with any kind but business; at most five emergency microphones on a unit.
    {"rm_tbl.Device is an RM-6400 or, on KZ unit 1, an FM-6400",
     "SELECT KZId, KZSlotNo, RMNo FROM rm_tbl WHERE Device NOT IN (0, 1) OR "
     "(Device = 1 AND KZId <> 1)"},
    {"rm_tbl.Unit is 0 to 9 on an RM-6400, to 10 on an FM-6400",
     "SELECT KZId, KZSlotNo, RMNo FROM rm_tbl WHERE Unit < 0 OR Unit > 9 + Device"},
    {"rm_tbl.Kind is one the window offers for the model and the KZ unit",
     "SELECT KZId, KZSlotNo, RMNo FROM rm_tbl WHERE (Device = 1 AND Kind NOT IN (1, 2)) OR "
     "(Device = 0 AND Kind NOT IN (0, 1)) OR (KZId <> 1 AND Kind <> 0)"},
    {"rm_tbl.EmrBtn is set exactly on the microphones of a kind other than business",
     "SELECT KZId, KZSlotNo, RMNo FROM rm_tbl WHERE EmrBtn <> (Kind <> 0)"},
    {"a KZ unit has at most five emergency microphones",
     "SELECT KZId FROM rm_tbl WHERE Device = 1 OR Kind = 1 GROUP BY KZId HAVING COUNT(*) > 5"},
    {"rmsw_tbl holds keys 1 to 15 of an RM-6400 and 1 to 5 of an FM-6400, and ten per unit",
     "SELECT r.KZId, r.KZSlotNo, r.RMNo FROM rm_tbl r LEFT JOIN rmsw_tbl s ON s.KZId = r.KZId "
     "AND s.KZSlotNo = r.KZSlotNo AND s.RMNo = r.RMNo GROUP BY r.KZId, r.KZSlotNo, r.RMNo "
     "HAVING COUNT(s.SWNo) <> 15 - 10 * r.Device + 10 * r.Unit OR MIN(s.SWNo) <> 1 OR "
     "MAX(s.SWNo) <> COUNT(s.SWNo)"},
    {"a KZ unit has at most 315 keys",
     "SELECT KZId FROM rmsw_tbl GROUP BY KZId HAVING COUNT(*) > 315"},
    // The timer dialog refuses an end before the start of an event that has an end time.
    {"timerevent_tbl ends no event before its start",
     "SELECT KZId, DayProgramID, Id FROM timerevent_tbl WHERE Function NOT IN (0, 2, 3) AND "
     "StrTime > EndTime"},
};
// clang-format on

// Rows of external-fault marks that the supervision-factor dialog, opened on KZ unit 1, drops
// as marks of inputs of another purpose.
int ExtFaultMarksDropped() {
    std::vector<typSavPF> patterns;
    gfn_ReadSavPF(patterns, 0, 0);
    std::vector<typCIn> inputs;
    gfn_CtrInSelectRs(1, 0, 0, inputs, 0);
    const std::vector<bool> changed = gfn_MaskExtFaultCin(patterns, inputs);
    return static_cast<int>(std::count(changed.begin(), changed.end(), true));
}

// Timer events of base patterns and EV messages, which have no end time, whose end is not
// the one the timer dialog stores: the start plus one minute.
std::vector<std::string> TimerEndsNotDerived() {
    std::vector<std::string> wrong;
    for (const auto& row : gfn_ProjectQuery("SELECT KZId, DayProgramID, Id, StrTime, EndTime "
                                            "FROM timerevent_tbl WHERE Function IN (2, 3)")) {
        if (gfn_EdtTimeData(row[3]) != row[4]) {
            wrong.push_back(row[0] + "/" + row[1] + "/" + row[2] + ": " + row[3] + "-" + row[4]);
        }
    }
    return wrong;
}

// Every sample holds only what the setting windows could write, and the values those rules
// cover vary: the microphones' models and units, and in the large sample the factor masks,
// the external-fault inputs and the timer events without end time.
TEST_F(SampleProjectTest, EverySampleKeepsTheRulesOfTheWindows) {
    for (demo::enmSampleSize size : demo::gfn_SampleSizes()) {
        SCOPED_TRACE(demo::gfn_SampleSizeName(size));
        OpenSample(size);
        for (const typWindowRule& rule : kWindowRules) {
            EXPECT_EQ(gfn_ProjectRows(rule.Sql), "") << rule.What;
        }
        EXPECT_EQ(ExtFaultMarksDropped(), 0);
        EXPECT_THAT(TimerEndsNotDerived(), ::testing::IsEmpty());
        EXPECT_GE(gfn_ProjectInt("SELECT COUNT(*) FROM timerevent_tbl WHERE Function IN (2, 3)"),
                  1);
        EXPECT_EQ(gfn_ProjectInt("SELECT COUNT(DISTINCT Device) FROM rm_tbl"), 2);
        EXPECT_GE(gfn_ProjectInt("SELECT COUNT(DISTINCT Unit) FROM rm_tbl"), 2);
    }
    // The large sample's factor patterns use the masks, not only their first bits.
    EXPECT_GT(gfn_ProjectInt("SELECT COUNT(*) FROM svfact_tbl WHERE SAmp > 1"), 0);
    EXPECT_GT(gfn_ProjectInt("SELECT COUNT(*) FROM svfact_tbl WHERE ExtFaultCin3 <> 0"), 0);
    EXPECT_EQ(gfn_ProjectInt("SELECT COUNT(*) FROM cin_tbl WHERE Function = 28"), 4);
}

// The values of the one row of a table of the open project, quoted.
std::vector<std::string> RowOf(const std::string& table) {
    std::vector<std::string> row;
    for (const typFieldDef& f : gfn_ExpandColumns(gfn_ProjectTable(table).Columns)) {
        row.push_back(gfn_ProjectText("SELECT quote(\"" + f.Name + "\") FROM " + table));
    }
    return row;
}

// The rows of the tables of one row as a new project holds them: the system row of a new
// file, and the emergency row that the EV option brings (that of the small sample, which
// keeps every default).
std::map<std::string, std::vector<std::string>> NewProjectRows(const std::string& path,
                                                               const std::string& small) {
    std::map<std::string, std::vector<std::string>> rows;
    if (gfn_Newm_mdb(path, "", "") != kTrue) {
        return rows;
    }
    typSystem sys;
    gsb_InitSystem(sys);
    fnc_SystemUpdate(sys);
    rows["system_tbl"] = RowOf("system_tbl");
    g_ProjectDb.CloseDB();
    std::string error;
    if (demo::gfn_WriteSample(small, demo::enmSampleSize::Small, error) &&
        g_ProjectDb.OpenDB(small) == kTrue) {
        rows["emr_tbl"] = RowOf("emr_tbl");
        g_ProjectDb.CloseDB();
    }
    return rows;
}

// Every column of the large sample holds two values or more across its rows, so that an
// upload that loses a column, or a sample change that flattens one, shows; a table of one row
// differs from a new project's row instead. Only the columns the sample lists as fixed, with
// their reasons, hold one value, and each of them does.
TEST_F(SampleProjectTest, EveryColumnOfTheLargeSampleVaries) {
    g_ProjectDb.CloseDB();
    const auto fresh = NewProjectRows(Folder.File("new.md2"), Folder.File("plain.md2"));
    ASSERT_EQ(fresh.size(), 2U);
    OpenSample(demo::enmSampleSize::Large);
    std::vector<std::string> flat;
    std::vector<std::string> listedButVaried;
    for (const typTableDef& table : gfn_ProjectTables()) {
        const std::vector<typFieldDef> fields = gfn_ExpandColumns(table.Columns);
        const auto single = fresh.find(table.Name);
        for (size_t i = 0; i < fields.size(); ++i) {
            const std::string col = "\"" + fields[i].Name + "\"";
            const bool varies = single != fresh.end()
                                    ? gfn_ProjectText("SELECT quote(" + col + ") FROM " +
                                                      table.Name) != single->second[i]
                                    : gfn_ProjectInt("SELECT COUNT(*) FROM (SELECT DISTINCT " +
                                                     col + " FROM " + table.Name + ")") >= 2;
            const std::string name = table.Name + "." + fields[i].Name;
            if (demo::gfn_IsSampleFixedColumn(table.Name, fields[i].Name)) {
                if (varies) {
                    listedButVaried.push_back(name);
                }
            } else if (!varies) {
                flat.push_back(name);
            }
        }
    }
    EXPECT_THAT(flat, ::testing::IsEmpty());
    EXPECT_THAT(listedButVaried, ::testing::IsEmpty()) << "listed as fixed, but varies";
    // Every listed column is one of the file's, with a reason.
    for (const demo::typFixedColumn& f : demo::gfn_SampleFixedColumns()) {
        const std::string column = f.Column + (f.Last == 0 ? "" : std::to_string(f.Last));
        EXPECT_EQ(gfn_ProjectInt(std::string("SELECT COUNT(*) FROM pragma_table_info('") + f.Table +
                                 "') WHERE name='" + column + "'"),
                  1)
            << f.Table << "." << column;
        EXPECT_STRNE(f.Reason, "") << f.Table << "." << column;
    }
}

TEST_F(SampleProjectTest, AShapePastTheUnitsLimitsWritesNothing) {
    struct Case {
        const char* what;
        demo::typSampleShape shape;
    };
    for (const Case& c :
         {Case{"8 KZ units", {{1, 1, 1, 1, 1, 1, 1, 1}, 1, 1, 1}},
          Case{"9 SF units", {{5, 4}, 1, 1, 1}}, Case{"9 RMs on KZ unit 1", {{1}, 9, 0, 1}},
          Case{"11 amplifier slots", {{1}, 1, 0, 11}}}) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(demo::gfn_FillSample(c.shape), -2);
        EXPECT_EQ(gfn_ProjectInt("SELECT COUNT(*) FROM kz_tbl"), 0);
        EXPECT_EQ(gfn_ProjectInt("SELECT COUNT(*) FROM system_tbl"), 0);
    }
}

}  // namespace
