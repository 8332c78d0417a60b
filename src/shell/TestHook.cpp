#include "shell/TestHook.h"

#include <cstdlib>
#include <fstream>

#include "platform/LineBreaks.h"

namespace {

const char* fn_RecordPath() {
    const char* path = std::getenv("TERON_TEST_RECORD");
    return (path != nullptr && *path != '\0') ? path : nullptr;
}

// The text on one line, each of its line breaks written as "\n".
std::string fn_OneLine(const std::string& text) {
    std::string out;
    for (char c : gfn_ShownLineBreaks(text)) {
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
    std::ofstream out(m_Path, std::ios::app);
    out << fn_OneLine(title) << '\t' << fn_OneLine(text) << '\t' << style << '\n';
    return gfn_DefaultButton(style);
}

std::unique_ptr<IMessagePresenter> gfn_TestHookPresenter() {
    if (const char* path = fn_RecordPath()) {
        return std::make_unique<RecordingFilePresenter>(path);
    }
    return nullptr;
}

bool gfn_TestHookOn() {
    return fn_RecordPath() != nullptr;
}
