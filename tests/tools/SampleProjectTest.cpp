// The sample projects of teron_demoproject: each size is a project the program accepts in
// full (its file check, its load, a download to the simulated unit, the supervision-factor
// editor), and a shape past the unit's limits is refused without a row written.
#include <gmock/gmock.h>

#include <map>

#include "SampleProject.h"
#include "SampleSettings.h"
#include "comm/CommEnd.h"
#include "comm/CommState.h"
#include "comm/SeqFixture.h"
#include "data/db/DbGlobals.h"
#include "data/model/ReadData.h"
#include "data/model/Topology.h"
#include "data/project/CreateDb.h"
#include "data/project/ProjectFileCheck.h"
#include "data/project/ProjectSchema.h"
#include "data/records/KzStatus.h"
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
