/*
 * Gives each data layer test a known global state and resets it afterwards. SetUp writes a master
 * database into the test's own folder and opens it as the global one; TearDown closes both
 * databases and resets the shared records. The topology is emptied at both ends.
 */
#include "support/DataTest.h"

#include "data/model/Topology.h"
#include "data/records/DspCtrlInf.h"

namespace {

// No project's units in memory: the model as a program that has opened nothing holds it.
void sb_ForgetTopology() {
    typTopology empty;
    // Counted before the move, which gives the local model's content away.
    gsb_CountTopology(empty);
    gsb_SetTopology(std::move(empty));
}

}  // namespace

std::vector<MsgRow> DataTest::StandardMessages() {
    return {
        {0, 102, "Failure in **.//(**) **", 0, 0},
        {0, 112, "The project file ** cannot be opened.//**", 2, 0},
        {0, 113, "The project file ** cannot be used.//**", 2, 0},
        {0, 114, "The project file ** cannot be read.//**", 2, 0},
        {0, 123, "The file ** beside ** was left as it is.", 3, 0},
        {99, 10, "Writing failed.//Table **", 2, 0},
        {99, 1001, "The file ** cannot be created.", 0, 0},
        {99, 1002, "The table ** cannot be created.", 0, 0},
        {99, 1003, "The fields of ** cannot be created.", 0, 0},
        {99, 1004, "The key ** cannot be set.", 0, 0},
        {99, 1005, "The relation ** cannot be set.", 0, 0},
    };
}

void DataTest::SetUp() {
    gsb_SetLanguage(kLangEng);
    g_MsgTitle = "Teron";
    gfn_WriteMasterFixture(Folder.File("Teron.mdb"), Messages());
    // A failure here ends SetUp and skips the test body, but TearDown still runs.
    ASSERT_EQ(g_MasterDb.OpenDB(Folder.File("Teron.mdb")), kTrue);
    gsb_SetProgressSink(&Progress);
    g_NewUploadFile = 0;
    g_NewUploadFileKeep = 0;
    sb_ForgetTopology();
}

void DataTest::TearDown() {
    // The sink is a member of the fixture, so the global pointer must be dropped before the
    // fixture is destroyed.
    gsb_SetProgressSink(nullptr);
    g_ProjectDb.CloseDB();
    g_MasterDb.CloseDB();
    sb_ForgetTopology();
    g_DspCtrlInf = typDspCtrlInf{};
    g_CommSetting = typCommSetting{};
}
