// The display-control and serial-settings records and their resets.
#include <gtest/gtest.h>

#include "data/records/DspCtrlInf.h"
#include "support/DataTest.h"

namespace {

class DspCtrlInfTest : public DataTest {};

TEST_F(DspCtrlInfTest, AResetKeepsLanguageTitleCaptionsAndWindowPosition) {
    // The values set here for fields the reset clears all differ from the values expected
    // afterwards, so a field the reset skips makes the test fail.
    gsb_SetLanguage(kLangFra);
    g_MsgTitle = "Title";
    g_MainProgress.PrgCaption = {"a", "b", "c", "d", "e"};
    g_MainProgress.PrgStepMode = 1;
    g_MainProgress.PrgOwner = 5;
    g_MainProgress.PrgCount = 7;
    g_MainProgress.PrgTotal = 9;
    g_DspCtrlInf.g_MainLeft = 120;
    g_DspCtrlInf.g_NewForUpload = 1;
    g_ZoomFactor = 1.5F;
    g_DspCtrlInf.g_DgmFontSize = 13.5F;
    g_SetMode = kModeOperation;
    g_DspCtrlInf.g_RmCnt[7] = 3;
    g_DspCtrlInf.g_NameSetFlag = 4;
    g_DspCtrlInf.g_EqCurveMode = 1;
    g_DspCtrlInf.g_MultiKz = 1;

    gsb_InitDspCtrlInf(g_DspCtrlInf);

    const typDspCtrlInf& d = g_DspCtrlInf;
    EXPECT_EQ(d.g_LangIdx, kLangFra);
    EXPECT_EQ(d.g_NameCol, "Name_Fra");
    EXPECT_EQ(d.g_DatCol, "Dat_Fra");
    EXPECT_EQ(d.g_MsgTitle, "Title");
    EXPECT_EQ(d.g_MainProgress.PrgCaption[4], "e");
    EXPECT_EQ(d.g_MainProgress.PrgStepMode, 1);
    // The progress record is only partly reset: captions and step mode stay, while the owner goes
    // from 5 to 3, the count from 7 to 0 and the total from 9 to 1.
    EXPECT_EQ(d.g_MainProgress.PrgOwner, 3);
    EXPECT_EQ(d.g_MainProgress.PrgCount, 0);
    EXPECT_EQ(d.g_MainProgress.PrgTotal, 1);
    EXPECT_EQ(d.g_MainLeft, 120);
    EXPECT_EQ(d.g_NewForUpload, 1);
    // Exact comparison of floats works here because 1.0, 9.0 and 7.5 have exact binary forms.
    EXPECT_EQ(d.g_ZoomFactor, 1.0F);
    EXPECT_EQ(d.g_DgmFontSize, 9.0F);
    EXPECT_EQ(d.g_NavScale, 7.5F);
    EXPECT_EQ(d.g_SetMode, kModeConfig);
    EXPECT_EQ(d.g_RmCnt[7], 0);
    EXPECT_EQ(d.g_NameSetFlag, 0);
    EXPECT_EQ(d.g_EqCurveMode, 0);
    EXPECT_EQ(d.g_MultiKz, 0);
}

TEST_F(DspCtrlInfTest, AWorkingCopyTakesTheGlobalLanguage) {
    gsb_SetLanguage(kLangGer);
    // A record other than the global one keeps its own window position, but its language fields
    // are overwritten: the Japanese index and column give way to the German ones set globally.
    typDspCtrlInf copy;
    copy.g_NameCol = "Name_Jap";
    copy.g_LangIdx = kLangJap;
    copy.g_MainTop = 44;
    gsb_InitDspCtrlInf(copy);
    EXPECT_EQ(copy.g_NameCol, "Name_Ger");
    EXPECT_EQ(copy.g_LangIdx, kLangGer);
    EXPECT_EQ(copy.g_MainTop, 44);
}

// An unknown index such as 7 or -1 selects the English columns, but g_LangIdx keeps the index as
// given. Code that uses it as an array index must therefore check its range first.
TEST_F(DspCtrlInfTest, LanguageColumns) {
    const std::pair<int16_t, const char*> cases[] = {
        {0, "Jap"}, {1, "Eng"}, {2, "Ger"}, {3, "Fra"}, {4, "Other"}, {7, "Eng"}, {-1, "Eng"}};
    for (const auto& [idx, suffix] : cases) {
        gsb_SetLanguage(idx);
        EXPECT_EQ(g_MsgCol, std::string("Msg_") + suffix);
        EXPECT_EQ(g_PrnCol, std::string("Prn_") + suffix);
        EXPECT_EQ(g_LangIdx, idx);
    }
}

TEST_F(DspCtrlInfTest, CommDefaults) {
    // All four start away from their defaults, so each check shows that the field was really
    // written.
    typCommSetting c{9, 6, 3, 3};
    gsb_InitComm(c);
    EXPECT_EQ(c.Port, 1);
    EXPECT_EQ(c.Baud_Rate, 3);
    EXPECT_EQ(c.Parity, 1);
    EXPECT_EQ(c.Stop_Bit, 1);
}

}  // namespace
