// The check that no message box passes a test unseen: which reads of the recorder's boxes
// count as looking at a box, and the guard that serves while no recorder is installed.
#include <gmock/gmock.h>
#include <gtest/gtest-spi.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "support/RecordingPresenter.h"
#include "support/StrayBoxGuard.h"

namespace {

using testing::_;
using testing::Contains;
using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

// Shows "first", "second" and "third", lets the test read them, and ends the recorder.
void fn_ThreeBoxes(const std::function<void(RecordingPresenter&)>& read) {
    // The recorder is a local so that its end, after the read, falls inside this function. That is
    // where the unseen boxes are reported, and so a caller can catch the failure around the call.
    RecordingPresenter presenter;
    for (const char* text : {"first", "second", "third"}) {
        // The boxes go through the global presenter, which hands them to the recorder while it
        // lives, just as boxes shown by program code would arrive.
        gfn_Presenter().Show("Teron", text, kStyleOkOnly);
    }
    read(presenter);
}

// One way of reading the three boxes, with the boxes it should leave unseen. An empty Unseen means
// that the recorder must end without a failure.
struct typReadCase {
    const char* Name;
    // Runs once for each failure expected, each time on a fresh recorder, so it must not keep
    // state from one run to the next.
    std::function<void(RecordingPresenter&)> Read;
    std::vector<std::string> Unseen;  // the texts the failure must name
};

// Runs a read of the three boxes and checks which boxes the recorder reports unseen.
void fn_ExpectUnseen(const typReadCase& c) {
    SCOPED_TRACE(c.Name);
    // EXPECT_NONFATAL_FAILURE itself fails when no failure comes, so a read that leaves nothing
    // unseen has to run bare. A report from the recorder then fails the test directly.
    if (c.Unseen.empty()) {
        fn_ThreeBoxes(c.Read);
        return;
    }
    // The failure names exactly the unseen boxes: each of them, and "N message box(es)".
    const std::string count = std::to_string(c.Unseen.size()) + " message box(es)";
    // The macro wants exactly one failure, holding the given text. A failed EXPECT inside the read
    // would be a second one, so the read's own checks are enforced here too.
    EXPECT_NONFATAL_FAILURE(fn_ThreeBoxes(c.Read), count);
    // One failure can be searched for one text at a time, so the read is repeated per box. With
    // three unseen boxes it runs four times: once for the count and once for each name.
    for (const std::string& text : c.Unseen) {
        EXPECT_NONFATAL_FAILURE(fn_ThreeBoxes(c.Read), "\"" + text + "\"");
    }
}

TEST(BoxCheckTest, OnlyTheBoxesReadOrMatchedCountAsLookedAt) {
    const std::vector<typReadCase> cases = {
        {"nothing read", [](RecordingPresenter&) {}, {"first", "second", "third"}},
        {"size and empty",
         [](RecordingPresenter& p) {
             // Counting the boxes says nothing about what they told the user, so all three stay
             // unseen.
             EXPECT_EQ(p.Texts().size(), 3U);
             EXPECT_FALSE(p.Texts().empty());
             EXPECT_EQ(p.Boxes.size(), 3U);
         },
         {"first", "second", "third"}},
        {"back of the texts",
         [](RecordingPresenter& p) { EXPECT_EQ(p.Texts().back(), "third"); },
         {"first", "second"}},
        {"index of the texts",
         [](RecordingPresenter& p) { EXPECT_EQ(p.Texts()[1], "second"); },
         {"first", "third"}},
        {"index of the boxes",
         [](RecordingPresenter& p) { EXPECT_EQ(p.Boxes[0].Style, kStyleOkOnly); },
         {"second", "third"}},
        {"contains marks only the box it found",
         [](RecordingPresenter& p) { EXPECT_THAT(p.Texts(), Contains(HasSubstr("eco"))); },
         {"first", "third"}},
        {"contains of a text",
         [](RecordingPresenter& p) { EXPECT_THAT(p.Texts(), Contains("third")); },
         {"first", "second"}},
        {"a negated contains marks none",
         [](RecordingPresenter& p) { EXPECT_THAT(p.Texts(), Not(Contains("fourth"))); },
         {"first", "second", "third"}},
        {"elements in order",
         [](RecordingPresenter& p) {
             // The wildcard accepts "third" whatever it says, yet the box counts as read, because
             // the match as a whole went over every element.
             EXPECT_THAT(p.Texts(), ElementsAre("first", HasSubstr("eco"), _));
         },
         {}},
        {"each",
         [](RecordingPresenter& p) { EXPECT_THAT(p.Texts(), Each(Not(HasSubstr("x")))); },
         {}},
        {"equal to the list of texts",
         [](RecordingPresenter& p) {
             EXPECT_EQ(p.Texts(), (std::vector<std::string>{"first", "second", "third"}));
         },
         {}},
        {"the view since a mark",
         [](RecordingPresenter& p) { EXPECT_THAT(p.Texts().Since(1), ElementsAre("second", _)); },
         {"first"}},
        {"a loop over the texts reads those it reaches",
         [](RecordingPresenter& p) {
             for (const std::string& text : p.Texts()) {
                 // The loop has reached "first" and "second" when it breaks, so only "third" is
                 // left.
                 if (text == "second") {
                     break;
                 }
             }
         },
         {"third"}},
        {"a helper that picks boxes out reads those it picks",
         [](RecordingPresenter& p) {
             EXPECT_EQ(p.Texts().Matching(HasSubstr("ir")),
                       (std::vector<std::string>{"first", "third"}));
             // "first" was already read by the line above and is found again: FirstMatching does
             // not skip seen boxes, unlike NextUnseen.
             EXPECT_EQ(p.Texts().FirstMatching(HasSubstr("ir")), "first");
             // No match gives an empty string and marks nothing, so "second" stays unseen.
             EXPECT_EQ(p.Texts().FirstMatching(HasSubstr("none")), "");
         },
         {"second"}},
        {"the next unseen match reads one box more each call",
         [](RecordingPresenter& p) {
             EXPECT_EQ(p.Texts().NextUnseen(HasSubstr("ir")), "first");
             // The first call marked "first", so the same pattern now moves on to "third". The
             // third call finds no unseen match left and gives an empty string, although two boxes
             // contain "ir".
             EXPECT_EQ(p.Texts().NextUnseen(HasSubstr("ir")), "third");
             EXPECT_EQ(p.Texts().NextUnseen(HasSubstr("ir")), "");
         },
         {"second"}},
        {"parts equal to the whole list read every box",
         [](RecordingPresenter& p) {
             EXPECT_EQ(p.Texts().Parts([](const std::string& t) { return t.substr(0, 1); }),
                       (std::vector<std::string>{"f", "s", "t"}));
         },
         {}},
        {"parts unequal to a list read none",
         [](RecordingPresenter& p) {
             // Compared with == inside EXPECT_FALSE, so that the mismatch of three parts against
             // two is the wanted result and adds no failure of its own.
             EXPECT_FALSE(p.Texts().Parts([](const std::string& t) { return t.substr(0, 1); }) ==
                          (std::vector<std::string>{"f", "t"}));
         },
         {"first", "second", "third"}},
        {"a loop over the boxes reads those it reaches",
         [](RecordingPresenter& p) {
             for (const auto& box : p.Boxes) {
                 if (box.Text == "second") {
                     break;
                 }
             }
         },
         {"third"}},
        {"a view taken before clear() stays valid, clear() reads none",
         [](RecordingPresenter& p) {
             const BoxTexts before = p.Texts();
             // Clearing empties the list but does not excuse the boxes: "second" and "third" are
             // still reported at the end, while "first" is read through the earlier view.
             p.Boxes.clear();
             EXPECT_TRUE(p.Boxes.empty());
             EXPECT_EQ(before[0], "first");
         },
         {"second", "third"}},
    };
    for (const typReadCase& c : cases) {
        fn_ExpectUnseen(c);
    }
}

TEST(BoxCheckTest, AnExpectAccountsForOneBoxItMatchesAndMustBeMet) {
    EXPECT_NONFATAL_FAILURE(
        {
            RecordingPresenter presenter;
            presenter.Expect("never");
        },
        "An expected message box never came: \"never\"");
    // A failure reported twice where the test expects it once: the second box is unseen.
    EXPECT_NONFATAL_FAILURE(
        {
            RecordingPresenter presenter;
            presenter.Expect("Failure in gfn_Probe.");
            for (int i = 0; i < 2; ++i) {
                gfn_Presenter().Show("Teron", "Failure in gfn_Probe.", kStyleCritical);
            }
        },
        "1 message box(es) shown that the test never looked at");
    // Two expectations of one text: the one box that came meets the first only.
    EXPECT_NONFATAL_FAILURE(
        {
            RecordingPresenter presenter;
            presenter.Expect("Saved.");
            presenter.Expect("Saved.");
            gfn_Presenter().Show("Teron", "Saved.", kStyleOkOnly);
        },
        "An expected message box never came: \"Saved.\"");
    // This recorder stands outside the failure macros, so an unmet expectation or an unseen box
    // would fail the test itself when it ends.
    RecordingPresenter presenter;
    // An expectation matches a part of the text: "cond" lies within "second". Each of the two
    // accounts for one of the two equal boxes, so nothing is left over.
    presenter.Expect("cond");
    presenter.Expect("cond");
    gfn_Presenter().Show("Teron", "second", kStyleOkOnly);
    gfn_Presenter().Show("Teron", "second", kStyleOkOnly);
}

TEST(BoxCheckTest, AFailureReportedTwiceFailsATestThatAsksForItOnce) {
    EXPECT_NONFATAL_FAILURE(
        {
            RecordingPresenter presenter;
            for (int i = 0; i < 2; ++i) {
                gfn_Presenter().Show("Teron", "Failure in gfn_Probe.", kStyleCritical);
            }
            EXPECT_EQ(presenter.Texts().NextUnseen(testing::StartsWith("Failure in gfn_Probe.")),
                      "Failure in gfn_Probe.");
        },
        "1 message box(es)");
}

TEST(BoxCheckTest, AFailedMatchPrintsTheTextsWithoutReadingThem) {
    RecordingPresenter presenter;
    gfn_Presenter().Show("Teron", "only", kStyleOkOnly);
    EXPECT_NONFATAL_FAILURE(EXPECT_THAT(presenter.Texts(), ElementsAre("other")), "{ \"only\" }");
    EXPECT_EQ(testing::PrintToString(presenter.Texts()), "{ \"only\" }");
    // Reads the box, so that the recorder ends with nothing to report.
    EXPECT_EQ(presenter.Texts()[0], "only");
}

TEST(BoxCheckTest, ABoxShownWithoutARecorderFailsTheTestThroughTheGuard) {
    // Fatal, because the rest of the test compares with the guard and puts it back at the end.
    ASSERT_NE(gfn_StrayBoxGuard(), nullptr) << "the test programs' main installs the guard";
    EXPECT_EQ(&gfn_Presenter(), gfn_StrayBoxGuard());
    int answer = 0;
    EXPECT_NONFATAL_FAILURE(answer = gfn_Presenter().Show("Teron", "stray", kStyleYesNo),
                            "no test presenter was installed: \"Teron\": \"stray\"");
    // The guard still answers after recording the failure, here with Yes to a yes/no box, so the
    // calling code can go on.
    EXPECT_EQ(answer, kResultYes);
    {
        // A recorder takes the boxes while it lives, and hands back to the guard.
        RecordingPresenter presenter;
        gfn_Presenter().Show("Teron", "recorded", kStyleOkOnly);
        // The box must be read before the scope closes, or the recorder would report it.
        EXPECT_EQ(presenter.Texts()[0], "recorded");
    }
    EXPECT_EQ(&gfn_Presenter(), gfn_StrayBoxGuard());
    // Without a fallback of its own, as in the program, the console answers.
    gsb_SetFallbackPresenter(nullptr);
    // The type is looked at without showing a box, and the result is kept for later. The fallback
    // is shared by the whole program, so the guard goes back first and the check follows.
    const bool console = dynamic_cast<ConsolePresenter*>(&gfn_Presenter()) != nullptr;
    gsb_SetFallbackPresenter(gfn_StrayBoxGuard());
    EXPECT_TRUE(console);
}

}  // namespace
