#pragma once
#include <cstdint>

// Receives the progress steps of database work. The main window's status-bar progress bar
// installs itself here; with nothing installed a step has no effect.
class IProgressSink {
  public:
    virtual ~IProgressSink() = default;
    virtual void Update(double steps, int16_t ownerId, int16_t captionIdx) = 0;
};

// Advances the status-bar progress of the given owner by the given steps.
void gsb_UpdMainProgress(double steps, int16_t ownerId, int16_t captionIdx);
// Installs the sink; nullptr removes it. The caller keeps ownership.
void gsb_SetProgressSink(IProgressSink* sink);
