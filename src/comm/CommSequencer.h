#pragma once
// The operation sequencer: starts an operation of one of fourteen kinds and drives it, one
// step per notice of the link driver, to its end through gsb_EndComm or gsb_ErrComm.
//
// A clock read (kind 14), for example: the start sends 'P' 'T' (state 2); the mode reply
// is checked and the version request follows at the unit's EOT (37, 38); the six
// preparatory commands go out one per turn, each acknowledged (5, 6); then the clock
// request (35), its reply is parsed into the options dialog (36), and the unit's last EOT
// ends the operation with result 0 (21). The driver calls EvtDrvNotice synchronously from
// its receive handling; a step may send the next text from inside the notice.
#include <cstdint>
#include <string>
#include <vector>

#include "comm/CommLink.h"
#include "platform/Seam.h"

// Starts an operation; unit is always 1. Returns after the start for kinds 1 and 8 to 14;
// for kinds 2 to 7 the dialog's modal wait belongs to the Qt side.
void gsb_CtrlComm(uint8_t kind, int32_t unit);
// gsb_CtrlComm telling whether the link took the request up: false when it made no change
// (the link is not open, another operation runs, or a running check is in no state for a
// user command), so no end will follow; true when the operation has started or already
// ended through gsb_EndComm.
bool gfn_CtrlComm(uint8_t kind, int32_t unit);
// One step of the state table: notice 0 a frame of the unit, 1 the unit's EOT.
void gsb_EvtDrvNotice(uint8_t notice, const std::vector<uint8_t>& text, int16_t length);

// The sequencer as the driver's notice and error sink.
class clsCommSequencer : public ICommNoticeSink, public ICommErrorSink {
  public:
    void EvtDrvNotice(uint8_t notice, const std::vector<uint8_t>& text, int16_t length) override;
    void ErrComm(uint8_t code, uint8_t DrvStaH, uint8_t DrvStaL, uint8_t RcvDat) override;
};
extern clsCommSequencer g_CommSequencer;

// The port and timers the driver is attached to when the link is opened (kind 1); the main
// window fills them (SequencerLink::SetPort).
struct typCommDrvPort {
    ICommPort* Port = nullptr;
    ICommTimers* Timers = nullptr;
};
extern clsSeam<typCommDrvPort> g_CommDrvPort;
// Whether the unit's EVOption is above 1 (the larger download total).
bool g_KzEvOptionAboveOne();
