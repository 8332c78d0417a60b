#pragma once
#include <cstdint>

// The status-bar progress bar as the rest of the program sees it. A job is started with a
// total, an owner id and a step mode, advanced by steps that name an owner (only the job's
// own owner counts), and ended. The database class advances every job of owner 3 by one
// step per successful write. The main window installs the bar here; with nothing installed
// the calls have no effect.
class IProgressSink {
  public:
    virtual ~IProgressSink() = default;
    virtual void Start(int32_t total, int16_t ownerId, int16_t captionIdx, int16_t stepMode) = 0;
    virtual void Update(int32_t steps, int16_t ownerId, int16_t captionIdx) = 0;
    virtual void End(int16_t captionIdx) = 0;
};

// Starts a job: the bar shows at 0 %.
void gsb_InitMainProgress(int32_t total, int16_t ownerId, int16_t captionIdx, int16_t stepMode);
// Advances the running job of the given owner by the given steps.
void gsb_UpdMainProgress(int32_t steps, int16_t ownerId, int16_t captionIdx);
// Shows 100 %, holds it briefly and hides the bar.
void gsb_EndMainProgress(int16_t captionIdx);
// Installs the sink; nullptr removes it. The caller keeps ownership.
void gsb_SetProgressSink(IProgressSink* sink);
// The installed sink, nullptr when none is.
IProgressSink* gfn_ProgressSink();
