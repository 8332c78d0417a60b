/*
 * Lets environment variables replace message boxes by lines in a file and shorten the hand-over
 * waits. The variable naming the record file switches the hook on; without it the presenter is
 * null and the normal wait stays, whatever the other variables hold.
 */
#include "shell/TestHook.h"

#include <cstdlib>
#include <fstream>

#include "platform/LineBreaks.h"
#include "platform/qt/QtMessagePresenter.h"

namespace {

// The variable's value, or nullptr when it is unset or empty.
const char* fn_SetVariable(const char* name) {
    const char* value = std::getenv(name);
    return (value != nullptr && *value != '\0') ? value : nullptr;
}

const char* fn_RecordPath() {
    return fn_SetVariable("TERON_TEST_RECORD");
}

// The text on one line as a user reads it, each of its line breaks written as "\n".
std::string fn_OneLine(const std::string& text) {
    std::string out;
    for (char c : gfn_WithoutPathJoiners(gfn_ShownLineBreaks(text))) {
        if (c == '\n') {
            out += "\\n";
        } else {
            out += c;
        }
    }
    return out;
}

}  // namespace

int RecordingFilePresenter::Show(const std::string& title, const std::string& text, int style) {
    // Opened for appending at each box and closed on return, so earlier lines stay and the new one
    // is written out before the caller goes on.
    std::ofstream out(m_Path, std::ios::app);
    out << fn_OneLine(title) << '\t' << fn_OneLine(text) << '\t' << style;
    if (m_Buttons) {
        for (const std::string& button : gfn_BoxButtonTexts(style)) {
            out << '\t' << button;
        }
    }
    out << '\n';
    return gfn_DefaultButton(style);
}

std::unique_ptr<IMessagePresenter> gfn_TestHookPresenter() {
    if (const char* path = fn_RecordPath()) {
        return std::make_unique<RecordingFilePresenter>(
            path, fn_SetVariable("TERON_TEST_RECORD_BUTTONS") != nullptr);
    }
    return nullptr;
}

bool gfn_TestHookOn() {
    return fn_RecordPath() != nullptr;
}

int gfn_TestHookHandOverMs(int normal) {
    const char* value = fn_SetVariable("TERON_TEST_HANDOVER_MS");
    if (!gfn_TestHookOn() || value == nullptr) {
        return normal;
    }
    char* end = nullptr;
    const long ms = std::strtol(value, &end, 10);
    // The whole value must be a number from 1 to normal: with normal 5000, 200 gives 200, while 0,
    // 9000 and 20x give 5000. The upper bound also keeps the cast to int in range.
    return *end == '\0' && ms > 0 && ms <= normal ? static_cast<int>(ms) : normal;
}
