#pragma once
// A hook for the process tests only: when the environment variable TERON_TEST_RECORD names a
// file, every message box is appended to that file (title, text and style, tab-separated,
// with "\n" for line breaks) and answered with its default button instead of being shown,
// and the main window closes itself as soon as it has been shown.
#include <memory>
#include <string>

#include "platform/MessagePresenter.h"

class RecordingFilePresenter : public IMessagePresenter {
  public:
    explicit RecordingFilePresenter(std::string path) : m_Path(std::move(path)) {}
    int Show(const std::string& title, const std::string& text, int style) override;
    void Beep() override {}

  private:
    std::string m_Path;
};

// The presenter of the hook, or nullptr when the hook is off.
std::unique_ptr<IMessagePresenter> gfn_TestHookPresenter();
bool gfn_TestHookOn();
