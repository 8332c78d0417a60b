#pragma once
#include <deque>
#include <string>
#include <vector>

#include "platform/MessagePresenter.h"

// Records every message box and beep, and answers each box from a queue of results
// (the box's default button when the queue is empty). Installs itself while it lives.
class RecordingPresenter : public IMessagePresenter {
  public:
    struct Shown {
        std::string Title;
        std::string Text;
        int Style = 0;
        bool BeepedBefore = false;
    };

    RecordingPresenter();
    ~RecordingPresenter() override;

    int Show(const std::string& title, const std::string& text, int style) override;
    void Beep() override;

    std::vector<Shown> Boxes;
    int Beeps = 0;
    std::deque<int> Answers;

  private:
    int m_BeepsAtLastBox = 0;
};
