#include "platform/TypingBatch.h"

#include <utility>
#include <vector>

namespace {

// The program types on one thread.
int g_OpenBatches = 0;
std::vector<std::function<void()>> g_EndActions;

}  // namespace

clsTypingBatch::clsTypingBatch() {
    ++g_OpenBatches;
}

clsTypingBatch::~clsTypingBatch() {
    if (--g_OpenBatches > 0) {
        return;
    }
    // An action may itself type (a message box's own keys), so the list is taken first.
    std::vector<std::function<void()>> actions = std::exchange(g_EndActions, {});
    for (const std::function<void()>& action : actions) {
        action();
    }
}

void clsTypingBatch::AtEnd(std::function<void()> action) {
    if (g_OpenBatches == 0) {
        action();
        return;
    }
    g_EndActions.push_back(std::move(action));
}
