// No open of a project waits on what the file system hands it: a pipe under the project's
// name or under its journal's (where nothing will ever write) is refused at once, by the open
// check and by the database's own open, as are a device or a folder under the journal's name.
#include <sys/stat.h>

#include <filesystem>

#include "ProjectFileTest.h"
#include "data/db/clsDataBase.h"
#include "data/project/ProjectFileCheck.h"
#include "support/ForkAlone.h"

namespace {

enum class enmWhere { Project, Journal, JournalThroughALink };

struct typNoFileCase {
    const char* Name;
    enmWhere Where;
    // What the check says of the file; nullptr for the words on its journal.
    const char* Reason;
};

class ProjectFileWaitTest : public ProjectFileTest,
                            public ::testing::WithParamInterface<typNoFileCase> {};

TEST_P(ProjectFileWaitTest, APipeIsRefusedAtOnceByTheCheckAndByTheOpen) {
    const typNoFileCase& c = GetParam();
    std::string path = NewProjectFile("site.md2");
    const std::string journal = std::filesystem::canonical(path).string() + "-journal";
    if (c.Where == enmWhere::Project) {
        std::filesystem::remove(path);
        ASSERT_EQ(mkfifo(path.c_str(), 0600), 0);
    } else {
        ASSERT_EQ(mkfifo(journal.c_str(), 0600), 0);
    }
    if (c.Where == enmWhere::JournalThroughALink) {
        std::filesystem::create_directory(Folder.File("links"));
        std::filesystem::create_symlink(path, Folder.File("links/site.md2"));
        path = Folder.File("links/site.md2");
    }
    EXPECT_TRUE(gfn_EndsInTime([&] {
        const typProjectFileVerdict v = gfn_ExamineProjectFile(path);
        EXPECT_TRUE(v.Kind == enmProjectFileKind::NotProject ||
                    v.Kind == enmProjectFileKind::Unusable);
        EXPECT_EQ(v.Reason, c.Reason != nullptr
                                ? std::string(c.Reason)
                                : "Its journal " + journal +
                                      " is a pipe, not a file. Remove it or give it another "
                                      "name, then open the project again.");
        // The database's own open, as a file put there after the check would meet it.
        clsDataBase db;
        EXPECT_NE(db.OpenDB(path), kTrue);
    }));
}

const typNoFileCase kNoFileCases[] = {
    {"PipeAsTheProject", enmWhere::Project, "It is a pipe, not a file."},
    {"PipeAsTheJournal", enmWhere::Journal, nullptr},
    {"PipeAsTheJournalThroughALink", enmWhere::JournalThroughALink, nullptr},
};

INSTANTIATE_TEST_SUITE_P(Cases, ProjectFileWaitTest, ::testing::ValuesIn(kNoFileCases),
                         [](const ::testing::TestParamInfo<typNoFileCase>& p) {
                             return std::string(p.param.Name);
                         });

}  // namespace
