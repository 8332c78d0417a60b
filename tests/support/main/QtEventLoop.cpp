// The test programs that link Qt run what a test posted to the application's event loop:
// the posted events and deferred calls, the deferred deletes, and the timers already due.
#include <QCoreApplication>
#include <QEvent>

#include "support/PostedWork.h"

namespace {

// What runs may post more (a deferred call that posts the box, a delete that posts a call):
// a few rounds, and no more, so that work that posts itself again cannot hold the test.
constexpr int kRounds = 4;

void fn_RunPosted() {
    if (QCoreApplication::instance() == nullptr) {
        return;
    }
    for (int round = 0; round < kRounds; ++round) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
}

}  // namespace

void gsb_InstallPostedWorkRunner() {
    gsb_SetPostedWorkRunner(&fn_RunPosted);
}
