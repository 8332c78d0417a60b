#include "support/RecordingPresenter.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

void fn_Describe(std::ostringstream& out, const RecordingPresenter::Shown& box) {
    out << "\n  \"" << box.Title << "\": \"" << box.Text << "\" (style " << box.Style << ")";
}

}  // namespace

const RecordingPresenter::Shown& RecordingPresenter::BoxList::operator[](size_t i) const {
    m_Seen.at(i) = true;
    return m_Boxes[i];
}

std::vector<RecordingPresenter::Shown>::const_iterator RecordingPresenter::BoxList::begin() const {
    m_Seen.assign(m_Seen.size(), true);
    return m_Boxes.begin();
}

void RecordingPresenter::BoxList::clear() {
    for (size_t i = 0; i < m_Boxes.size(); ++i) {
        if (!m_Seen[i]) {
            m_DroppedUnseen.push_back(m_Boxes[i]);
        }
    }
    m_Boxes.clear();
    m_Seen.clear();
}

RecordingPresenter::RecordingPresenter() {
    gsb_SetPresenter(this);
}

RecordingPresenter::~RecordingPresenter() {
    gsb_SetPresenter(nullptr);
    std::ostringstream unseen;
    size_t count = Boxes.m_DroppedUnseen.size();
    for (const Shown& box : Boxes.m_DroppedUnseen) {
        fn_Describe(unseen, box);
    }
    for (size_t i = 0; i < Boxes.m_Boxes.size(); ++i) {
        if (!Boxes.m_Seen[i]) {
            fn_Describe(unseen, Boxes.m_Boxes[i]);
            ++count;
        }
    }
    if (count > 0) {
        ADD_FAILURE() << count << " message box(es) shown that the test never looked at:"
                      << unseen.str();
    }
    for (const typExpected& expected : m_Expected) {
        if (!expected.Matched) {
            ADD_FAILURE() << "An expected message box never came: \"" << expected.Fragment
                          << "\"";
        }
    }
}

int RecordingPresenter::Show(const std::string& title, const std::string& text, int style) {
    bool expected = false;
    for (typExpected& e : m_Expected) {
        if (text.find(e.Fragment) != std::string::npos) {
            e.Matched = true;
            expected = true;
        }
    }
    Boxes.m_Boxes.push_back({title, text, style, Beeps > m_BeepsAtLastBox});
    Boxes.m_Seen.push_back(expected);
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
