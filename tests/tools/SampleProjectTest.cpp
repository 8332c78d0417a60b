// The sample projects of teron_demoproject: each size is a project the program accepts in
// full (its file check, its load, a download to the simulated unit, the supervision-factor
// editor), and a shape past the unit's limits is refused without a row written.
#include <gmock/gmock.h>

#include "SampleProject.h"
#include "comm/CommEnd.h"
#include "comm/CommState.h"
#include "comm/SeqFixture.h"
#include "data/db/DbGlobals.h"
#include "data/model/ReadData.h"
#include "data/model/Topology.h"
#include "data/project/CreateDb.h"
#include "data/project/ProjectFileCheck.h"
#include "data/records/KzStatus.h"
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
        EXPECT_EQ(gfn_ProjectInt("SELECT COUNT(*) FROM amp_tbl"), sfTotal * shape.AmpSlots);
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
        EXPECT_EQ(gfn_ProjectInt("SELECT COUNT(*) FROM timerevent_tbl WHERE Function<>0"),
                  static_cast<int>(shape.SfPerKz.size()));

        ASSERT_TRUE(Run(kCommDownload));
        EXPECT_EQ(g_CommResult, kCommOk) << ::testing::PrintToString(Shown());
        EXPECT_FALSE(unit.Store.empty());

        clsSvFactModel factors;
        ASSERT_EQ(factors.Load(1), 0);
        EXPECT_EQ(factors.Work().SavPFCnt, 315) << "the editor opens enabled";
        EXPECT_EQ(factors.Work().RmCnt, shape.RmsFirstKz);
        EXPECT_EQ(factors.Work().AmpCnt, sfTotal * shape.AmpSlots);
        EXPECT_THAT(Shown(), ::testing::ElementsAre("msg0[2]")) << "the download's closing note";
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
