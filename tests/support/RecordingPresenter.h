#pragma once
// Records every message box and beep, and answers each box from a queue of results (the
// box's default button when the queue is empty). Installs itself while it lives.
//
// No box passes unseen: a box counts as looked at once the test reads it through Boxes (an
// index, front(), back() or a loop over all of them) or declared it beforehand with
// Expect(fragment of its text). When the presenter goes, a box nobody looked at fails the
// test, with its text in the failure; so does an Expect that no box matched. size() and
// empty() look at no box, and clear() does not either: a box it drops unseen still fails.
//
//     Presenter.Expect("(51)");             // a box with "(51)" in its text must come
//     form.Undo();                          // ...and comes: fine
//     ASSERT_EQ(Presenter.Boxes.size(), 2U);
//     EXPECT_EQ(Presenter.Boxes[1].Text, "Saved.");
//     // Boxes[0] was neither read nor expected: the test fails with its text.
#include <cstddef>
#include <deque>
#include <string>
#include <vector>

#include "platform/MessagePresenter.h"

class RecordingPresenter : public IMessagePresenter {
  public:
    struct Shown {
        std::string Title;
        std::string Text;
        int Style = 0;
        bool BeepedBefore = false;
    };

    // The boxes shown, in order, read like a vector; reading a box marks it looked at.
    class BoxList {
      public:
        size_t size() const { return m_Boxes.size(); }
        bool empty() const { return m_Boxes.empty(); }
        const Shown& operator[](size_t i) const;
        const Shown& front() const { return (*this)[0]; }
        const Shown& back() const { return (*this)[m_Boxes.size() - 1]; }
        // A loop over the boxes reads every one of them.
        std::vector<Shown>::const_iterator begin() const;
        std::vector<Shown>::const_iterator end() const { return m_Boxes.end(); }
        // Forgets the boxes; those not looked at are kept for the final check.
        void clear();

      private:
        friend class RecordingPresenter;
        std::vector<Shown> m_Boxes;
        mutable std::vector<bool> m_Seen;
        std::vector<Shown> m_DroppedUnseen;
    };

    RecordingPresenter();
    // Fails the current test for every box nobody looked at and every unmatched Expect.
    ~RecordingPresenter() override;
    RecordingPresenter(const RecordingPresenter&) = delete;
    RecordingPresenter& operator=(const RecordingPresenter&) = delete;

    int Show(const std::string& title, const std::string& text, int style) override;
    void Beep() override;

    // Declares that a box whose text contains fragment will be shown; every such box counts
    // as looked at, and at least one must come.
    void Expect(const std::string& fragment);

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
