#pragma once
// Records every message box and beep, and answers each box from a queue of results (the
// box's default button when the queue is empty). Installs itself while it lives.
//
// No box passes unseen: a box counts as looked at once the test reads that box through Boxes
// (an index, front(), back(), or a loop that reaches it), matches it through Texts() (see
// BoxList.h) or declared it beforehand with Expect(fragment of its text). When the presenter
// goes, it first runs what the test posted to the event loop (support/PostedWork.h), so a
// box shown from there is recorded too; then a box nobody looked at fails the test, with its
// text in the failure; so does an Expect that no box matched. size() and empty() look at no box,
// and clear() does not either: a box it drops unseen still fails.
//
//     Presenter.Expect("(51)");             // a box with "(51)" in its text must come
//     form.Undo();                          // ...and comes: fine
//     ASSERT_EQ(Presenter.Boxes.size(), 2U);
//     EXPECT_EQ(Presenter.Boxes[1].Text, "Saved.");
//     // Boxes[0] was neither read nor expected: the test fails with its text.
#include <deque>
#include <string>
#include <vector>

#include "platform/MessagePresenter.h"
#include "support/BoxList.h"

class RecordingPresenter : public IMessagePresenter {
  public:
    using Shown = ShownBox;
    using BoxList = ::BoxList;

    RecordingPresenter();
    // Runs what the test posted, then fails the current test for every box nobody looked at
    // and every unmatched Expect.
    ~RecordingPresenter() override;
    RecordingPresenter(const RecordingPresenter&) = delete;
    RecordingPresenter& operator=(const RecordingPresenter&) = delete;

    int Show(const std::string& title, const std::string& text, int style) override;
    void Beep() override;

    // Declares that a box whose text contains fragment will be shown: the first such box
    // not accounted for yet counts as looked at, and it must come. Each call accounts for one
    // box, so a box shown twice needs two calls; a second one that was not expected fails.
    void Expect(const std::string& fragment);

    // The texts of the boxes shown so far; a box counts as looked at when it is read or
    // matched (BoxList.h).
    BoxTexts Texts() const { return Boxes.Texts(); }

    BoxList Boxes;
    int Beeps = 0;
    std::deque<int> Answers;

  private:
    struct typExpected {
        std::string Fragment;
        bool Matched = false;
    };
    std::vector<typExpected> m_Expected;
    int m_BeepsAtLastBox = 0;
};
