// A box that a test posts to the event loop and never runs itself: the test's recorder runs
// it before it checks the boxes, and the end of the test runs it when no recorder is left,
// so the box fails the test that posted it.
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

}  // namespace
