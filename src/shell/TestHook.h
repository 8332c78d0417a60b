#pragma once
// A hook for the process tests only: when the environment variable TERON_TEST_RECORD names a
// file, every message box is appended to that file (title, text and style, tab-separated,
// with "\n" for line breaks) and answered with its default button instead of being shown,
// and the main window closes itself as soon as it has been shown. When TERON_TEST_RECORD_BUTTONS
// is set and not empty as well, each line goes on with the texts of the box's buttons as Qt
// would show them (tab-separated, in the order of the style's button set), so that a test sees
// the language of Qt's own texts. With the hook on, TERON_TEST_HANDOVER_MS sets how long a
// second start waits for the running copy (shell/ProjectHandOver.h), so that a test of a copy
// that does not answer ends in a moment.
#include <memory>
#include <string>

#include "platform/MessagePresenter.h"

class RecordingFilePresenter : public IMessagePresenter {
  public:
    // With buttons, each line goes on with the texts of the box's buttons.
    explicit RecordingFilePresenter(std::string path, bool buttons = false)
        : m_Path(std::move(path)), m_Buttons(buttons) {}
    int Show(const std::string& title, const std::string& text, int style) override;
    void Beep() override {}

  private:
    std::string m_Path;
    bool m_Buttons;
};

// The presenter of the hook, or nullptr when the hook is off.
std::unique_ptr<IMessagePresenter> gfn_TestHookPresenter();
bool gfn_TestHookOn();

// How long a second start waits for the running copy, in milliseconds: normal, or the hook's.
int gfn_TestHookHandOverMs(int normal);
