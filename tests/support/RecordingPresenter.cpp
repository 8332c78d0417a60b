#include "support/RecordingPresenter.h"

RecordingPresenter::RecordingPresenter() {
    gsb_SetPresenter(this);
}

RecordingPresenter::~RecordingPresenter() {
    gsb_SetPresenter(nullptr);
}

int RecordingPresenter::Show(const std::string& title, const std::string& text, int style) {
    Boxes.push_back({title, text, style, Beeps > m_BeepsAtLastBox});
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
