// A box that a test posts to the event loop or a timer it starts and never runs itself: the
// test's recorder runs what was posted before it checks the boxes, and the end of the test runs
// it and waits for the test's timers when no recorder is left, so the box fails the test that
// posted it.
#include <gmock/gmock.h>
#include <gtest/gtest-spi.h>

#include <QObject>
#include <QTimer>

#include "QtTestApp.h"
#include "support/PostedWork.h"
#include "support/RecordingPresenter.h"
#include "support/StrayBoxGuard.h"

namespace {

class PostedBoxTest : public ::testing::Test {
  protected:
    void SetUp() override { gfn_TestApp(); }

    // Shows a box once the event loop runs the deferred call.
    static void PostBox(const char* text) {
        QTimer::singleShot(0, [text] { gfn_Presenter().Show("Teron", text, kStyleOkOnly); });
    }
    // Shows a box when a deferred delete takes the object.
    static void BoxOnDeferredDelete(const char* text) {
        auto* owner = new QObject;
        QObject::connect(owner, &QObject::destroyed,
                         [text] { gfn_Presenter().Show("Teron", text, kStyleOkOnly); });
        owner->deleteLater();
    }
};

TEST_F(PostedBoxTest, ARecorderRunsWhatWasPostedAndFailsOnAnUnexpectedBox) {
    EXPECT_NONFATAL_FAILURE(
        {
            RecordingPresenter presenter;
            PostBox("posted");
        },
        "1 message box(es) shown that the test never looked at");
    EXPECT_NONFATAL_FAILURE(
        {
            RecordingPresenter presenter;
            BoxOnDeferredDelete("deleted later");
        },
        "\"deleted later\"");
}

TEST_F(PostedBoxTest, APostedBoxThatTheTestExpectsPasses) {
    RecordingPresenter presenter;
    presenter.Expect("posted");
    PostBox("posted");
}

TEST_F(PostedBoxTest, TheEndOfATestRunsWhatItPostedWithoutARecorder) {
    ASSERT_EQ(&gfn_Presenter(), gfn_StrayBoxGuard());
    PostedWorkListener* end = gfn_PostedWorkListener();
    ASSERT_NE(end, nullptr) << "the test programs' main appends the listener";
    PostBox("stray");
    // The listener run on this test as the run will run it when the test ends.
    EXPECT_NONFATAL_FAILURE(end->OnTestEnd(*testing::UnitTest::GetInstance()->current_test_info()),
                            "no test presenter was installed: \"Teron\": \"stray\"");
}

// A timer the test started: its box comes at the test's end, which waits for it while the
// test is still the current one, and a timer that would never end fails the test.
TEST_F(PostedBoxTest, TheEndOfATestWaitsForItsTimersAndFailsOnOneLeftRunning) {
    PostedWorkListener* end = gfn_PostedWorkListener();
    ASSERT_NE(end, nullptr);
    const testing::TestInfo& test = *testing::UnitTest::GetInstance()->current_test_info();
    QTimer::singleShot(300, [] { gfn_Presenter().Show("Teron", "timed", kStyleOkOnly); });
    EXPECT_NONFATAL_FAILURE(end->OnTestEnd(test),
                            "no test presenter was installed: \"Teron\": \"timed\"");

    QTimer repeating;
    repeating.setObjectName("tick");
    repeating.start(1000);
    EXPECT_NONFATAL_FAILURE(end->OnTestEnd(test), "The test left a timer running: QTimer \"tick\"");
    repeating.stop();
    // A timer stopped in time is none.
    QTimer once;
    once.setSingleShot(true);
    once.start(60000);
    once.stop();
    end->OnTestEnd(test);
}

}  // namespace
