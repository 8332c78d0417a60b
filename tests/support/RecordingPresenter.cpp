#include "support/RecordingPresenter.h"

#include <gtest/gtest.h>

#include <sstream>

#include "support/PostedWork.h"

namespace {

void fn_Describe(std::ostringstream& out, const RecordingPresenter::Shown& box) {
    out << "\n  \"" << box.Title << "\": \"" << box.Text << "\" (style " << box.Style << ")";
}

}  // namespace

RecordingPresenter::RecordingPresenter() {
    gsb_SetPresenter(this);
}

RecordingPresenter::~RecordingPresenter() {
    // A box the test posted to the event loop comes here, not in the next test.
    gsb_RunPostedWork();
    gsb_SetPresenter(nullptr);
    std::ostringstream unseen;
    const std::vector<Shown> never = Boxes.Unseen();
    for (const Shown& box : never) {
        fn_Describe(unseen, box);
    }
    if (!never.empty()) {
        ADD_FAILURE() << never.size() << " message box(es) shown that the test never looked at"
                      << " (read a box by index, match it, or Expect it):" << unseen.str();
    }
    for (const typExpected& expected : m_Expected) {
        if (!expected.Matched) {
            ADD_FAILURE() << "An expected message box never came: \"" << expected.Fragment << "\"";
        }
    }
}

int RecordingPresenter::Show(const std::string& title, const std::string& text, int style) {
    // One expectation accounts for one box: a box shown once more than the test expected it
    // stays unseen and fails the test.
    bool expected = false;
    for (typExpected& e : m_Expected) {
        if (!e.Matched && text.find(e.Fragment) != std::string::npos) {
            e.Matched = true;
            expected = true;
            break;
        }
    }
    Boxes.Add({title, text, style, Beeps > m_BeepsAtLastBox}, expected);
    m_BeepsAtLastBox = Beeps;
    if (Answers.empty()) {
        return gfn_DefaultButton(style);
    }
    int answer = Answers.front();
    Answers.pop_front();
    return answer;
}

void RecordingPresenter::Beep() {
    ++Beeps;
}

void RecordingPresenter::Expect(const std::string& fragment) {
    m_Expected.push_back({fragment, false});
}
