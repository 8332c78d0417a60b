// teron_compound_edits on each sample: its series deletes only what the diagram offers to
// delete, so it ends with code 0 and leaves a file that the open check takes as a current
// project, with KZ unit 1 and an SF unit on every KZ unit.
#include <gmock/gmock.h>

#include <QProcess>

#include "SampleProject.h"
#include "data/project/ProjectFileCheck.h"
#include "support/DataTest.h"
#include "support/ProcessWait.h"
#include "support/ProjectQuery.h"

namespace {

class CompoundEditsTest : public DataTest {};

TEST_F(CompoundEditsTest, EverySampleComesOutAProjectTheProgramOpens) {
    for (demo::enmSampleSize size : demo::gfn_SampleSizes()) {
        SCOPED_TRACE(demo::gfn_SampleSizeName(size));
        g_ProjectDb.CloseDB();
        const std::string path = Folder.File(demo::gfn_SampleSizeName(size) + ".md2");
        std::string error;
        ASSERT_TRUE(demo::gfn_WriteSample(path, size, error)) << error;

        QProcess program;
        program.setWorkingDirectory(QString::fromStdString(Folder.Path()));
        program.start(TERON_COMPOUND_EDITS, {QString::fromStdString(path)});
        ASSERT_TRUE(gfn_WaitForExit(program));
        EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(program.exitCode(), 0) << program.readAllStandardError().toStdString()
                                         << program.readAllStandardOutput().toStdString();

        const typProjectFileVerdict verdict = gfn_ExamineProjectFile(path);
        EXPECT_EQ(verdict.Kind, enmProjectFileKind::Current) << verdict.Reason;
        EXPECT_EQ(verdict.Reason, "");
        ASSERT_EQ(g_ProjectDb.OpenDB(path), kTrue);
        EXPECT_EQ(gfn_ProjectInt("SELECT COUNT(*) FROM kz_tbl WHERE KZId=1"), 1);
        EXPECT_EQ(gfn_ProjectInt("SELECT COUNT(*) FROM kz_tbl k WHERE NOT EXISTS (SELECT 1 FROM "
                                 "sf_tbl s WHERE s.KZId=k.KZId)"),
                  0);
        g_ProjectDb.CloseDB();
    }
}

}  // namespace
