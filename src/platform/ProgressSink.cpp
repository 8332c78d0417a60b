#include "platform/ProgressSink.h"

namespace {
IProgressSink* g_ProgressSink = nullptr;
}

void gsb_UpdMainProgress(double steps, int16_t ownerId, int16_t captionIdx) {
    if (g_ProgressSink != nullptr) {
        g_ProgressSink->Update(steps, ownerId, captionIdx);
    }
}

void gsb_SetProgressSink(IProgressSink* sink) {
    g_ProgressSink = sink;
}
