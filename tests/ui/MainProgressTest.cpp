#include <gtest/gtest.h>

#include <QTest>

#include <QApplication>
#include <QWidget>
#include <chrono>
#include <memory>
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
        gfn_WriteMasterFixture(Folder.File("Teron.mdb"),
                               {{0, 102, "Failure in **//(**) **", 0, 0}});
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

// The text is kept while the percentage stays, but not past a change of caption or job.
TEST_F(MainProgressTest, ATextWithinOnePercentageFollowsTheCaption) {
    gsb_InitMainProgress(1000, 2, 0, 1);
    gsb_UpdMainProgress(1, 2, 0);
    gsb_UpdMainProgress(1, 2, 1);
    gsb_InitMainProgress(4, 2, 1, 0);
    gsb_UpdMainProgress(0, 2, 1);
    EXPECT_EQ(Bar.Log, (std::vector<std::string>{"begin Saving     0%", "Saving     0%|0",
                                                 "Reading     0%|0", "begin Reading     0%",
                                                 "Reading     0%|0"}));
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

// The end of a job with a hold returns at once and leaves the full bar up until the hold is
// over; a job begun meanwhile keeps its bar.
TEST_F(MainProgressTest, TheFullBarIsHeldWithoutHoldingTheCaller) {
    gfn_TestApp();
    ProgressBarBox box;
    clsMainProgress progress(box, std::chrono::milliseconds(50));
    gsb_SetProgressSink(&progress);
    gsb_InitMainProgress(4, 2, 0, 0);
    gsb_EndMainProgress(0);
    EXPECT_FALSE(progress.Running());
    EXPECT_FALSE(box.isHidden());
    EXPECT_EQ(box.ShownText(), "Saving     100%");
    EXPECT_TRUE(QTest::qWaitFor([&] { return box.isHidden(); }, 5000));

    gsb_InitMainProgress(4, 2, 0, 0);
    gsb_EndMainProgress(0);
    gsb_InitMainProgress(4, 2, 1, 0);
    QTest::qWait(150);
    EXPECT_FALSE(box.isHidden()) << "the new job's bar stays";
    EXPECT_EQ(box.ShownText(), "Reading     0%");
    gsb_EndMainProgress(0);
}

// A bar on a shown window, counting its paints, on a clock the test steps.
class PacedBarTest : public MainProgressTest {
  protected:
    void SetUp() override {
        MainProgressTest::SetUp();
        gfn_TestApp();
        Window = std::make_unique<QWidget>();
        Box = new ProgressBarBox(Window.get());
        Box->setGeometry(10, 20, 300, 18);
        Window->show();
        QApplication::processEvents();
        Box->Painted = [this] { ++Paints; };
        Box->SetPaceClock([this] { return Now; });
        BoxProgress = std::make_unique<clsMainProgress>(*Box, std::chrono::milliseconds(0));
        gsb_SetProgressSink(BoxProgress.get());
    }
    void TearDown() override {
        MainProgressTest::TearDown();
        BoxProgress.reset();
        Window.reset();
    }
    // Runs count units of one step each, the clock moving by step before each.
    void Steps(int count, std::chrono::microseconds step) {
        for (int i = 0; i < count; ++i) {
            Now += step;
            gsb_UpdMainProgress(1, 2, 0);
        }
    }
    std::unique_ptr<QWidget> Window;
    ProgressBarBox* Box = nullptr;  // owned by Window
    std::unique_ptr<clsMainProgress> BoxProgress;
    std::chrono::steady_clock::time_point Now{};
    int Paints = 0;
};

// A job of many quick units runs without returning to the event loop: the bar is painted when
// it appears, then once per paint interval while its percentage moves, and at its end; text
// and fill follow every unit, and the last fill is painted when the loop runs.
TEST_F(PacedBarTest, AQuickLongJobPaintsAtThePaceOfTheEyeAndEndsFull) {
    gsb_InitMainProgress(2000, 2, 0, 1);
    EXPECT_EQ(Paints, 1);
    Steps(1999, std::chrono::microseconds(100));  // 200 ms, a new percentage every 2 ms
    EXPECT_EQ(Box->ShownText(), "Saving     100%");
    EXPECT_FLOAT_EQ(Box->ShownRatio(), 0.9995F);
    EXPECT_EQ(Paints, 1 + 6) << "0 %, then one paint per 30 ms";
    QApplication::processEvents();
    EXPECT_EQ(Paints, 8) << "the last fill is painted when the loop runs";
    gsb_EndMainProgress(0);
    EXPECT_EQ(Paints, 9) << "the full bar is on screen before the end returns";
    EXPECT_TRUE(Box->isHidden());
}

// Units slower than the interval paint every new percentage at once; a unit that leaves the
// percentage as it was paints nothing.
TEST_F(PacedBarTest, ASlowJobPaintsEveryNewPercentage) {
    gsb_InitMainProgress(10, 2, 0, 1);
    Steps(9, std::chrono::milliseconds(50));
    EXPECT_EQ(Paints, 1 + 9);
    EXPECT_EQ(Box->ShownText(), "Saving     90%");
    gsb_InitMainProgress(1000, 2, 0, 1);
    const int started = Paints;
    Steps(4, std::chrono::milliseconds(50));  // 0.1 % to 0.4 %: still "0%"
    EXPECT_EQ(Paints, started);
    gsb_EndMainProgress(0);
    EXPECT_EQ(Paints, started + 1);
}

}  // namespace
