/*
 * Passes progress calls from anywhere in the program to the one installed sink, which is looked up
 * anew on each call, so it can be exchanged or removed between calls.
 */
#include "platform/ProgressSink.h"

#include "platform/Seam.h"

namespace {
// Starts as a null pointer and counts as filled once it is not null.
clsSeam<IProgressSink*> g_ProgressSink{kSeamAtStart, {"gsb_SetProgressSink", "gfn_ProgressSink"}};
}  // namespace

void gsb_InitMainProgress(int32_t total, int16_t ownerId, int16_t captionIdx, int16_t stepMode) {
    if (IProgressSink* sink = g_ProgressSink.Get(); sink != nullptr) {
        sink->Start(total, ownerId, captionIdx, stepMode);
    }
}

void gsb_UpdMainProgress(int32_t steps, int16_t ownerId, int16_t captionIdx) {
    if (IProgressSink* sink = g_ProgressSink.Get(); sink != nullptr) {
        sink->Update(steps, ownerId, captionIdx);
    }
}

void gsb_EndMainProgress(int16_t captionIdx) {
    if (IProgressSink* sink = g_ProgressSink.Get(); sink != nullptr) {
        sink->End(captionIdx);
    }
}

IProgressSink* gfn_ProgressSink() {
    return g_ProgressSink.Get();
}

void gsb_SetProgressSink(IProgressSink* sink) {
    g_ProgressSink.Fill(sink);
}
