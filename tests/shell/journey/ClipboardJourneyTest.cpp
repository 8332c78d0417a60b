// The RM clipboard belongs to the project it was copied from: opening another project or a
// new one empties it, so a paste cannot carry the other project's ids.
#include "JourneyTest.h"
#include "diagram/edit/RmClipboard.h"
#include "shell/ShellGlobals.h"

namespace {

using ClipboardJourneyTest = JourneyTest;

TEST_F(ClipboardJourneyTest, AnotherProjectStartsWithAnEmptyRmClipboard) {
    Start();
    const std::string first = NewThroughFileMenu("first", 1);
    ASSERT_EQ(g_ProjectPath, first);
    // A copy as the RM popup leaves it: the row, its keys and the paste offered.
    g_RmClipRec = {typRm{}};
    g_RmClipRec[0].KZId = 1;
    g_RmClipRec[0].KZSlotNo = 1;
    g_RmSwClipRec = std::vector<typRmSw>(5);
    m_RmSwClipCnt = 5;
    g_RmClipFlag = -1;

    const std::string second = NewThroughFileMenu("second", 1);
    ASSERT_EQ(g_ProjectPath, second);
    EXPECT_EQ(g_RmClipFlag, 0);
    EXPECT_TRUE(g_RmClipRec.empty());
    EXPECT_EQ(m_RmSwClipCnt, 0);

    g_RmClipRec = {typRm{}};
    g_RmClipFlag = -1;
    Dialog.Choose(first);
    Window->ItemAction(kMenuFile, 1)->trigger();
    QApplication::processEvents();
    ASSERT_EQ(g_ProjectPath, first);
    EXPECT_EQ(g_RmClipFlag, 0);
    EXPECT_TRUE(g_RmClipRec.empty());
}

}  // namespace
