// Writing the system information into a new project file: the rows of each SF count, names
// as typed, the progress job, a second write while the dialog stays open, and failed writes
// that leave the file and the model as they were.
#include <gtest/gtest.h>

#include "LifecycleTest.h"
#include "data/model/Topology.h"
#include "shell/lifecycle/SystemInfWriter.h"

namespace {

// Each test fills Work and Input, calls Write() once or more, then compares the file, the global
// model and the recorded progress job with what the write should leave.
class SystemInfWriterTest : public LifecycleTest {
  protected:
    // The base set-up runs first; Restart() is only for tests that need a further empty project
    // within one test.
    void SetUp() override {
        LifecycleTest::SetUp();
        Reset();
    }
    // A new empty project and the dialog's records as after its load.
    void Restart() {
        NewProjectFile();
        Reset();
    }
    // All three change flags are set, so a write after Reset() covers the system row, the units
    // and the names. The SF count stays as gsb_InitSystemInfWork leaves it unless the test calls
    // SetSfCount().
    void Reset() {
        Unloads = 0;
        gsb_InitSystemInfWork(Work);
        Work.DefTexts = {"System", "Explanation", "Warning"};
        Work.SysChanged = Work.CntChanged = Work.NameChanged = true;
        Input.MakeDate = "20261212";
        Input.ProjName = "Station";
        Input.MakePerson = "Ann";
        Input.VersionText = "V1.2.3";
        Input.KzNames[0] = "Main";
    }
    void SetSfCount(int16_t n) { Work.Status.KzSf[0].SfCnt = n; }
    // Returns 0 on success and -2 on a failed write. The callback counts its calls in Unloads: one
    // for a write that succeeds, none for one that fails.
    int16_t Write() {
        return sb_CtrlUpdate(Work, Input, [this] { ++Unloads; });
    }

    typSystemInfWork Work;
    typSystemInfInput Input;
    int Unloads = 0;
};

TEST_F(SystemInfWriterTest, EachSfCountWritesExactlyItsRows) {
    for (int16_t n = 1; n <= 8; ++n) {
        SCOPED_TRACE(n);
        Restart();
        SetSfCount(n);
        ASSERT_EQ(Write(), 0);
        // The typed "V1.2.3" is stored as three numbers, one to a column.
        EXPECT_EQ(Rows("SELECT MakeDate,ProjName,MakePerson,Version1,Version2,Version3,RunType,"
                       "SystemName,ApExpl,Warning FROM system_tbl"),
                  "20261212|Station|Ann|1|2|3|0|System|Explanation|Warning\n");
        EXPECT_EQ(Rows("SELECT KZId,Name FROM kz_tbl"), "1|Main\n");
        EXPECT_EQ(Int("SELECT COUNT(*) FROM kzslot_tbl"), 8);
        EXPECT_EQ(Int("SELECT COUNT(*) FROM sf_tbl"), n);
        // Together with the count above, this shows that all n rows belong to unit 1 and are named
        // after their own number, such as SF-3 for SFId 3.
        EXPECT_EQ(Int("SELECT COUNT(*) FROM sf_tbl WHERE KZId=1 AND Name='SF-'||SFId"), n);
        EXPECT_EQ(Int("SELECT COUNT(*) FROM sfslot_tbl"), 10 * n);
        EXPECT_EQ(Int("SELECT COUNT(*) FROM sfslot_tbl WHERE SFId>" + std::to_string(n)), 0);
        // The unit's own control outputs carry their default names, numbered from 1.
        EXPECT_EQ(Int("SELECT COUNT(*) FROM cout_tbl WHERE KZId=1 AND SFId=0 AND "
                      "Name='Cout-'||TermNo"),
                  16);
        // One job per write. Its total grows by 150 with each SF unit, from 450 for one unit to
        // 1500 for eight.
        EXPECT_EQ(Recorded.Totals, std::vector<int32_t>{150 * (2 + n)});
        EXPECT_EQ(Recorded.Advanced(), 150 * (2 + n));
        EXPECT_EQ(Recorded.StepMode, 1);
        EXPECT_EQ(g_KzStatus.SfCnt, n);
        EXPECT_EQ(g_SfUnitTbl.size(), static_cast<std::size_t>(n));
        EXPECT_EQ(Unloads, 1);
    }
}

TEST_F(SystemInfWriterTest, ProgressFollowsTheUnitWeights) {
    SetSfCount(3);
    ASSERT_EQ(Write(), 0);
    EXPECT_EQ(Recorded.Totals, std::vector<int32_t>{750});
    // The steps add up to the announced total: 150 + 200 + 50 + 50 + 150 + 150 = 750, which is 150
    // * (2 + 3).
    EXPECT_EQ(Recorded.Advances, (std::vector<int32_t>{150, 200, 50, 50, 150, 150}));
    EXPECT_EQ(Recorded.Owner, 2);
    EXPECT_EQ(Recorded.Ends, 1);
}

// An apostrophe ends a string literal in SQL, so a name put into a statement as it stands would
// break it. Both the file and the model must hold the plain name, without a doubled apostrophe.
TEST_F(SystemInfWriterTest, ANameWithAnApostropheIsKeptAsTyped) {
    Input.KzNames[0] = "Hall's";
    Input.ProjName = "O'Neil";
    ASSERT_EQ(Write(), 0);
    EXPECT_EQ(Rows("SELECT Name FROM kz_tbl"), "Hall's\n");
    EXPECT_EQ(Rows("SELECT ProjName FROM system_tbl"), "O'Neil\n");
    ASSERT_EQ(g_KzUnitTbl.size(), 1U);
    EXPECT_EQ(g_KzUnitTbl[0].Name, "Hall's");
}

TEST_F(SystemInfWriterTest, ALaterWriteOfTheSystemFieldsAloneUpdatesTheRow) {
    ASSERT_EQ(Write(), 0);
    Work.CntChanged = false;  // Apply clears it once the diagram is rebuilt
    // Drops the first write's record, so that the totals below are those of the second job alone.
    Recorded = RecordingProgress{};
    Work.SysChanged = true;
    Input.ProjName = "Depot";
    ASSERT_EQ(Write(), 0);
    EXPECT_EQ(Recorded.Totals, std::vector<int32_t>{150});
    EXPECT_EQ(Rows("SELECT ProjName FROM system_tbl"), "Depot\n");
    // The second write must change the existing row, not add another beside it.
    EXPECT_EQ(Int("SELECT COUNT(*) FROM system_tbl"), 1);
}

TEST_F(SystemInfWriterTest, ASecondRebuildRemovesTheUnitsOfTheFirst) {
    SetSfCount(5);
    ASSERT_EQ(Write(), 0);
    SetSfCount(2);
    Work.CntChanged = true;
    Input.KzNames[0] = "Renamed";
    ASSERT_EQ(Write(), 0);
    EXPECT_EQ(Rows("SELECT KZId,Name FROM kz_tbl"), "1|Renamed\n");
    EXPECT_EQ(Rows("SELECT SFId,Name FROM sf_tbl ORDER BY SFId"), "1|SF-1\n2|SF-2\n");
    // Ten slots for each of the two units. Slots left from units 3 to 5 of the first write would
    // add 30.
    EXPECT_EQ(Int("SELECT COUNT(*) FROM sfslot_tbl"), 20);
    EXPECT_EQ(g_SfUnitTbl.size(), 2U);
    EXPECT_EQ(g_KzStatus.SfCnt, 2);
}

TEST_F(SystemInfWriterTest, TheDisplayRecordKeepsWindowPositionStepModeAndUploadMode) {
    g_DspCtrlInf.g_MainLeft = 300;
    g_DspCtrlInf.g_MainTop = 200;
    g_DspCtrlInf.g_MainProgress.PrgStepMode = 1;
    g_DspCtrlInf.g_NewForUpload = 1;
    // The counterpart to the four values above: the write puts the zoom back to 1.0 while those
    // stay.
    g_DspCtrlInf.g_ZoomFactor = 1.5F;
    ASSERT_EQ(Write(), 0);
    EXPECT_EQ(g_DspCtrlInf.g_MainLeft, 300);
    EXPECT_EQ(g_DspCtrlInf.g_MainTop, 200);
    EXPECT_EQ(g_DspCtrlInf.g_MainProgress.PrgStepMode, 1);
    EXPECT_EQ(g_DspCtrlInf.g_NewForUpload, 1);
    EXPECT_FLOAT_EQ(g_DspCtrlInf.g_ZoomFactor, 1.0F);
}

TEST_F(SystemInfWriterTest, AFailedWriteLeavesFileAndModelAsTheyWere) {
    struct typCase {
        const char* trigger;
    };
    // The faults strike at different depths; the second lets SF units 1 and 2 in before it stops
    // the third. RAISE(ABORT) undoes only the failing statement and leaves the transaction open,
    // so the earlier rows go only if the writer rolls back.
    const typCase cases[] = {
        {"CREATE TRIGGER f BEFORE INSERT ON kz_tbl BEGIN SELECT RAISE(ABORT,'x'); END"},
        {"CREATE TRIGGER f BEFORE INSERT ON sf_tbl WHEN NEW.SFId=3 BEGIN SELECT "
         "RAISE(ABORT,'x'); END"},
        {"CREATE TRIGGER f BEFORE UPDATE ON kz_tbl BEGIN SELECT RAISE(ABORT,'x'); END"},
        {"CREATE TRIGGER f BEFORE INSERT ON svfact_tbl BEGIN SELECT RAISE(ABORT,'x'); END"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.trigger);
        Restart();
        // Three units are needed for the trigger on SFId 3 to fire.
        SetSfCount(3);
        // A value that differs from the 3 being written, so a model changed before the commit
        // would show.
        g_KzStatus.SfCnt = 7;
        Exec(c.trigger);
        // Taken after the trigger is made, so that only the write lies between the two dumps.
        const std::string before = Dump();
        const std::size_t logBefore = LogLines().size();
        EXPECT_EQ(Write(), -2);
        EXPECT_EQ(Dump(), before);
        EXPECT_FALSE(g_ProjectDb.InTransaction());
        EXPECT_EQ(LogLines().size(), logBefore + 1);
        ASSERT_EQ(Presenter.Boxes.size(), 1U);
        EXPECT_NE(Presenter.Boxes[0].Text.find("Writing failed"), std::string::npos);
        // The flags must survive a failure: the second Write() below relies on them to write
        // everything without a Reset().
        EXPECT_TRUE(Work.SysChanged && Work.CntChanged && Work.NameChanged);
        EXPECT_EQ(g_KzStatus.SfCnt, 7);
        EXPECT_TRUE(g_KzUnitTbl.empty());
        EXPECT_EQ(Unloads, 0);
        // The progress job has to be ended on the failing path too.
        EXPECT_EQ(Recorded.Ends, 1);
        // Without the fault the same records go in.
        Exec("DROP TRIGGER f");
        EXPECT_EQ(Write(), 0);
        EXPECT_EQ(Int("SELECT COUNT(*) FROM sf_tbl"), 3);
    }
}

TEST_F(SystemInfWriterTest, AFailedUpdateOfTheSystemRowIsReported) {
    ASSERT_EQ(Write(), 0);
    // Made only after the first write, which has to succeed so that there is a stored row to
    // compare with.
    Exec("CREATE TRIGGER f BEFORE UPDATE ON system_tbl BEGIN SELECT RAISE(ABORT,'x'); END");
    Work.SysChanged = true;
    Input.ProjName = "Depot";
    EXPECT_EQ(Write(), -2);
    EXPECT_TRUE(Work.SysChanged);
    EXPECT_EQ(Rows("SELECT ProjName FROM system_tbl"), "Station\n");
    ASSERT_EQ(Presenter.Boxes.size(), 1U);
    // rfind with position 0 can match only at the start, so this checks how the text begins.
    EXPECT_EQ(Presenter.Boxes[0].Text.rfind("Writing failed.", 0), 0U) << Presenter.Boxes[0].Text;
}

}  // namespace
