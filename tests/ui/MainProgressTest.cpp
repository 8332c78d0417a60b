#include <gtest/gtest.h>

#include <QApplication>
#include <QWidget>
#include <string>
#include <vector>

#include "QtTestApp.h"
#include "data/db/DbGlobals.h"
#include "data/records/DspCtrlInf.h"
#include "support/MasterFixture.h"
#include "support/RecordingPresenter.h"
#include "support/TempFolder.h"
#include "ui/common/MainProgress.h"
#include "ui/common/ProgressBarBox.h"

namespace {

// Records what the bar is asked to show, as "text|percent of fill" lines.
class RecordingBar : public IProgressBarView {
  public:
    void Begin(const std::string& text) override { Log.push_back("begin " + text); }
    void Draw(const std::string& text, float ratio) override {
        Log.push_back(text + "|" + std::to_string(static_cast<int>(ratio * 100 + 0.5F)));
    }
    void Finish(const std::string& text) override { Log.push_back("finish " + text); }
    void Hide() override { Log.push_back("hide"); }
    std::vector<std::string> Log;
};

class MainProgressTest : public ::testing::Test {
  protected:
    void SetUp() override {
        g_MainProgress.PrgCaption = {"Saving", "Reading", "Filling", "Refresh", ""};
        gfn_WriteMasterFixture(Folder.File("Teron.mdb"), {{0, 102, "Failure in **//**", 0, 0}});
        ASSERT_EQ(g_MasterDb.OpenDB(Folder.File("Teron.mdb")), kTrue);
        gsb_SetProgressSink(&Progress);
    }
    void TearDown() override {
        gsb_SetProgressSink(nullptr);
        g_MasterDb.CloseDB();
        g_MainProgress = typMainProgress{};
    }
    TempFolder Folder;
    RecordingPresenter Presenter;
    RecordingBar Bar;
    clsMainProgress Progress{Bar, std::chrono::milliseconds(0)};
};

TEST_F(MainProgressTest, StepModeDrawsEachUnitAndLeavesTheHundredToTheEnd) {
    gsb_InitMainProgress(10, 2, 0, 1);
    gsb_UpdMainProgress(3, 2, 0);
    gsb_UpdMainProgress(7, 2, 1);
    gsb_EndMainProgress(0);
    EXPECT_EQ(Bar.Log, (std::vector<std::string>{
                           "begin Saving     0%", "Saving     10%|10", "Saving     20%|20",
                           "Saving     30%|30", "Reading     40%|40", "Reading     50%|50",
                           "Reading     60%|60", "Reading     70%|70", "Reading     80%|80",
                           "Reading     90%|90", "finish Saving     100%", "hide"}));
    EXPECT_EQ(g_MainProgress.PrgCount, 10);
    EXPECT_FALSE(Progress.Running());
}

TEST_F(MainProgressTest, WithoutStepModeAnAdvanceIsDrawnOnceAndCountsPastTheTotal) {
    gsb_InitMainProgress(10, 3, 0, 0);
    gsb_UpdMainProgress(10, 3, 0);
    gsb_UpdMainProgress(1, 3, 0);
    EXPECT_EQ(Bar.Log, (std::vector<std::string>{"begin Saving     0%", "Saving     100%|100"}));
    EXPECT_EQ(g_MainProgress.PrgCount, 11);
}

TEST_F(MainProgressTest, IdleBarsAndOtherOwnersChangeNothing) {
    gsb_UpdMainProgress(5, 3, 0);
    EXPECT_EQ(g_MainProgress.PrgCount, 0);
    gsb_InitMainProgress(100, 2, 0, 0);
    gsb_UpdMainProgress(1, 3, 0);  // a database write during a job of owner 2
    EXPECT_EQ(g_MainProgress.PrgCount, 0);
    gsb_UpdMainProgress(0, 2, 4);  // ratio 0; caption 4 is empty
    EXPECT_EQ(Bar.Log.back(), "     0%|0");
    EXPECT_TRUE(Presenter.Boxes.empty());
}

TEST_F(MainProgressTest, EndingWithoutAStartStillShowsTheFullBarAndHidesIt) {
    gsb_EndMainProgress(1);
    EXPECT_EQ(Bar.Log, (std::vector<std::string>{"finish Reading     100%", "hide"}));
}

// Mended: a total of 0 or less used to fail in the division; it now draws no advance.
TEST_F(MainProgressTest, AJobWithoutUnitsDrawsNothingAndReportsNothing) {
    for (int16_t stepMode : {0, 1}) {
        Bar.Log.clear();
        gsb_InitMainProgress(0, 2, 0, stepMode);
        gsb_UpdMainProgress(0, 2, 0);
        gsb_UpdMainProgress(3, 2, 0);
        gsb_InitMainProgress(-5, 2, 0, stepMode);
        gsb_UpdMainProgress(1, 2, 0);
        EXPECT_EQ(Bar.Log,
                  (std::vector<std::string>{"begin Saving     0%", "begin Saving     0%"}));
    }
    EXPECT_TRUE(Presenter.Boxes.empty());
}

// Mended: a step-mode advance above 32767 units used to overflow its 16-bit counter.
TEST_F(MainProgressTest, LargeStepModeAdvancesRunThrough) {
    gsb_InitMainProgress(100000, 2, 0, 1);
    gsb_UpdMainProgress(40000, 2, 0);
    EXPECT_EQ(g_MainProgress.PrgCount, 40000);
    EXPECT_EQ(Bar.Log.back(), "Saving     40%|40");
    EXPECT_TRUE(Presenter.Boxes.empty());
}

TEST_F(MainProgressTest, ACaptionIndexOutsideTheTableIsReportedUnderTheRoutine) {
    gsb_InitMainProgress(10, 2, 5, 0);
    gsb_InitMainProgress(10, 2, 0, 0);
    gsb_UpdMainProgress(1, 2, -1);
    gsb_EndMainProgress(7);
    ASSERT_EQ(Presenter.Boxes.size(), 3U);
    EXPECT_NE(Presenter.Boxes[0].Text.find("gsb_InitMainProgress"), std::string::npos);
    EXPECT_NE(Presenter.Boxes[1].Text.find("gsb_UpdMainProgress"), std::string::npos);
    EXPECT_NE(Presenter.Boxes[2].Text.find("gsb_EndMainProgress"), std::string::npos);
}

TEST_F(MainProgressTest, TheBarBoxIsShownOnlyWhileAJobRuns) {
    gfn_TestApp();
    ProgressBarBox box;
    clsMainProgress progress(box, std::chrono::milliseconds(0));
    gsb_SetProgressSink(&progress);
    EXPECT_TRUE(box.isHidden());
    gsb_InitMainProgress(4, 2, 0, 0);
    EXPECT_FALSE(box.isHidden());
    gsb_UpdMainProgress(1, 2, 0);
    EXPECT_EQ(box.ShownText(), "Saving     25%");
    EXPECT_FLOAT_EQ(box.ShownRatio(), 0.25F);
    gsb_EndMainProgress(0);
    EXPECT_TRUE(box.isHidden());
}

// A job of many units runs without returning to the event loop: the bar is painted when its
// text (the percentage) changes, not on every unit, and still ends on the right figures.
TEST_F(MainProgressTest, ALongJobPaintsTheBarOncePerPercentage) {
    gfn_TestApp();
    QWidget window;
    ProgressBarBox box(&window);
    box.setGeometry(10, 20, 300, 18);
    window.show();
    QApplication::processEvents();
    int paints = 0;
    box.Painted = [&] { ++paints; };
    clsMainProgress progress(box, std::chrono::milliseconds(0));
    gsb_SetProgressSink(&progress);
    gsb_InitMainProgress(2000, 2, 0, 1);
    for (int i = 0; i < 1999; ++i) {
        gsb_UpdMainProgress(1, 2, 0);
    }
    EXPECT_EQ(box.ShownText(), "Saving     100%");
    EXPECT_FLOAT_EQ(box.ShownRatio(), 0.9995F);
    // 0 %, then 1 % to 100 %: one paint each.
    EXPECT_EQ(paints, 101);
    QApplication::processEvents();
    EXPECT_GE(paints, 102) << "the last fill is painted when the loop runs";
    gsb_EndMainProgress(0);
    EXPECT_TRUE(box.isHidden());
}

}  // namespace
