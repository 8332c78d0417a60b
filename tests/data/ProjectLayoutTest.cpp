// The version of a project file's layout: what a new file records, what the declaration of the
// columns must keep for a step to bring a file forward, and the one place that brings a file of
// an earlier layout forward, step by step, all or nothing.
#include <algorithm>

#include "ProjectFileTest.h"
#include "data/db/clsDataBase.h"
#include "data/project/ProjectLayout.h"
#include "data/project/ProjectSchema.h"

namespace {

// What the steps of the test's history did, in order.
std::vector<int> s_Ran;

int16_t fn_AddKz(clsDataBase& db, int id) {
    s_Ran.push_back(id);
    return db.RunSchemaScript("INSERT INTO kz_tbl (KZId) VALUES (" + std::to_string(id) + ")");
}

int16_t fn_StepTwo(clsDataBase& db) {
    return fn_AddKz(db, 2);
}
int16_t fn_StepThree(clsDataBase& db) {
    return fn_AddKz(db, 3);
}
int16_t fn_FailingStepThree(clsDataBase& db) {
    fn_AddKz(db, 3);
    return kFalse;
}

class ProjectLayoutTest : public ProjectFileTest {
  protected:
    void TearDown() override {
        gsb_SetProjectLayout(nullptr);
        s_Ran.clear();
        ProjectFileTest::TearDown();
    }

    // The program's history with the steps to layouts 2 and 3 after it.
    void UseLaterSteps(int16_t (*three)(clsDataBase&)) {
        m_Layout = gfn_ProjectLayout();
        m_Layout.Steps.push_back({2, "fn_StepTwo", fn_StepTwo});
        m_Layout.Steps.push_back({3, "fn_StepThree", three});
        gsb_SetProjectLayout(&m_Layout);
    }

    static std::vector<std::vector<std::string>> Record(const std::string& path) {
        return gfn_QueryRaw(path, "SELECT Version FROM teron_layout");
    }

  private:
    typProjectLayout m_Layout;
};

}  // namespace

TEST_F(ProjectLayoutTest, ANewFileRecordsTheProgramsLayout) {
    const std::string path = NewProjectFile("new.md2");
    EXPECT_EQ(gfn_CurrentLayout(), 1);
    EXPECT_EQ(Record(path), (std::vector<std::vector<std::string>>{{"1"}}));
    EXPECT_EQ(gfn_QueryRaw(path, "SELECT sql FROM sqlite_master WHERE name='teron_layout'"),
              (std::vector<std::vector<std::string>>{{gfn_LayoutTableDeclaration()}}));
    UseLaterSteps(fn_StepThree);
    EXPECT_EQ(Record(NewProjectFile("later.md2")), (std::vector<std::vector<std::string>>{{"3"}}));
    EXPECT_TRUE(s_Ran.empty()) << "a new file is made in the layout, not brought to it";
}

// A step adds a layout's fields with the engine's ADD COLUMN, which puts a field at the end of
// its table: the fields of each table stand in the order of the layouts that brought them, and
// every layout up to the program's has its one step.
TEST_F(ProjectLayoutTest, EachTablesFieldsStandInTheOrderOfTheirLayoutsAndEachLayoutHasAStep) {
    const auto& steps = gfn_ProjectLayout().Steps;
    for (size_t i = 0; i < steps.size(); ++i) {
        EXPECT_EQ(steps[i].To, static_cast<int16_t>(i + 1)) << steps[i].Name;
    }
    for (const typTableDef& t : gfn_ProjectTables()) {
        int16_t last = 0;
        for (const typFieldDef& f : gfn_ExpandColumns(t.Columns)) {
            EXPECT_GE(f.Layout, last) << t.Name << "." << f.Name;
            EXPECT_LE(f.Layout, gfn_CurrentLayout()) << t.Name << "." << f.Name;
            last = f.Layout;
        }
    }
}

TEST_F(ProjectLayoutTest, BringingForwardRunsEveryLaterStepInOrderAndRecordsTheLastLayout) {
    const std::string path = NewProjectFile("site.md2");
    UseLaterSteps(fn_StepThree);
    ASSERT_EQ(g_ProjectDb.OpenDB(path), kTrue);
    ASSERT_EQ(gfn_FileLayout(g_ProjectDb), 1);

    EXPECT_EQ(gfn_BringLayoutForward(g_ProjectDb, 1), kTrue);

    EXPECT_EQ(s_Ran, (std::vector<int>{2, 3}));
    EXPECT_EQ(gfn_FileLayout(g_ProjectDb), 3);
    EXPECT_FALSE(g_ProjectDb.InTransaction());
    g_ProjectDb.CloseDB();
    EXPECT_EQ(gfn_QueryRaw(path, "SELECT KZId FROM kz_tbl ORDER BY rowid"),
              (std::vector<std::vector<std::string>>{{"2"}, {"3"}}));
    EXPECT_TRUE(Presenter.Boxes.empty());
}

// A step that fails undoes the steps before it and the record: the file is as it was, byte for
// byte.
TEST_F(ProjectLayoutTest, AStepThatFailsLeavesTheFileAsItWas) {
    const std::string path = NewProjectFile("site.md2");
    const std::string before = TempFolder::ReadAll(path);
    UseLaterSteps(fn_FailingStepThree);
    ASSERT_EQ(g_ProjectDb.OpenDB(path), kTrue);

    EXPECT_EQ(gfn_BringLayoutForward(g_ProjectDb, 1), kFalse);

    EXPECT_EQ(s_Ran, (std::vector<int>{2, 3}));
    EXPECT_FALSE(g_ProjectDb.InTransaction());
    EXPECT_EQ(gfn_FileLayout(g_ProjectDb), 1);
    g_ProjectDb.CloseDB();
    EXPECT_TRUE(TempFolder::ReadAll(path) == before);
}
