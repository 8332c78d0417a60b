#include "platform/ProgressSink.h"

#include "platform/SeamRegistry.h"

namespace {
IProgressSink* g_ProgressSink = nullptr;

const SeamDecl kProgressSeam{kSeamAtStart, {"gsb_SetProgressSink", "gfn_ProgressSink"}, [] {
                                 return g_ProgressSink != nullptr;
                             }};
}  // namespace

void gsb_InitMainProgress(int32_t total, int16_t ownerId, int16_t captionIdx, int16_t stepMode) {
    if (g_ProgressSink != nullptr) {
        g_ProgressSink->Start(total, ownerId, captionIdx, stepMode);
    }
}

void gsb_UpdMainProgress(int32_t steps, int16_t ownerId, int16_t captionIdx) {
    if (g_ProgressSink != nullptr) {
        g_ProgressSink->Update(steps, ownerId, captionIdx);
    }
}

void gsb_EndMainProgress(int16_t captionIdx) {
    if (g_ProgressSink != nullptr) {
        g_ProgressSink->End(captionIdx);
    }
}

IProgressSink* gfn_ProgressSink() {
    return g_ProgressSink;
}

void gsb_SetProgressSink(IProgressSink* sink) {
    g_ProgressSink = sink;
}
