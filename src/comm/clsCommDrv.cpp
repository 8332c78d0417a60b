#include "comm/clsCommDrv.h"

#include "comm/CommFrame.h"
#include "comm/CommSettings.h"
#include "data/app/Guard.h"
#include "data/db/DbGlobals.h"
#include "platform/RuntimeFault.h"

int16_t g_CommDlgLoaded = 0;
clsCommDrv g_CommDrv;

namespace {

enum enmTimerNo : int16_t {
    kTmrEnq = 0,
    kTmrDat = 1,
    kTmrUnitEnq = 2,
    kTmrFrameStart = 3,
    kTmrFrameEnd = 4,
    kTmrNextFrame = 5,
};

}  // namespace

void clsCommDrv::Attach(ICommPort* port, ICommTimers* timers, ICommNoticeSink* notices,
                        ICommErrorSink* errors) {
    m_Port = port;
    m_Timers = timers;
    m_Notices = notices;
    m_Errors = errors;
}

void clsCommDrv::Detach(const ICommPort* port, const ICommTimers* timers) {
    if (m_Port == port) {
        m_Port = nullptr;
    }
    if (m_Timers == timers) {
        m_Timers = nullptr;
    }
}

int16_t clsCommDrv::InitMSComm() {
    return gfn_Guard("InitMSComm", static_cast<int16_t>(kFalse), [&] {
        const typPortSettings settings = gfn_CommPortSettings(g_CommSetting);
        if (m_Port == nullptr) {
            throw RuntimeFault(kFaultPortOpen, "No serial port");
        }
        m_PortSettings = settings;
        m_bPortLost = true;
        m_Port->Open(settings);
        m_bPortLost = false;
        return static_cast<int16_t>(kTrue);
    });
}

// The settings are those of the first opening: settings changed in the options dialog since
// still wait for the next start of the program.
void clsCommDrv::ReopenPort() {
    gsb_Guard("ReopenPort", [&] {
        if (!m_bPortLost || m_Port == nullptr) {
            return;
        }
        try {
            m_Port->Open(m_PortSettings);
        } catch (const RuntimeFault& fault) {
            if (fault.Number() != kFaultPortOpen) {
                throw;
            }
            return;
        }
        m_bPortLost = false;
    });
}

void clsCommDrv::Evt_PortFault(const std::string& cause) {
    m_bPortLost = true;
    m_PortFault = cause;
    Err_Comm(kErrNotSent);
}

void clsCommDrv::Replace(const ICommPort* oldPort, const ICommTimers* oldTimers,
                         const ICommPort* port, const ICommTimers* timers) {
    if (oldPort != nullptr && oldPort != port && m_Port == oldPort) {
        m_Port = nullptr;
    }
    if (oldTimers != nullptr && oldTimers != timers && m_Timers == oldTimers) {
        m_Timers = nullptr;
    }
}

void clsCommDrv::InitData(uint8_t byType) {
    m_byType = byType;
    m_bySndState = kSndIdle;
    m_byRcvState = kRcvOutside;
    m_bySndBuf.clear();
    m_iSndLen = 0;
    m_byRcvChar = 0;
    m_byRcvBuf.clear();
    m_iRcvCnt = 0;
    m_byBcc = 0;
    m_iEnqRetry = 0;
    m_iDatRetry = 0;
    m_iBadFrameCnt = 0;
    m_bRcvOverflow = false;
    m_bRcvDleDropped = false;
    m_PortFault.clear();
    m_bSentAny = false;
}

void clsCommDrv::Evt_Rcv() {
    gsb_Guard("Evt_Rcv", [&] {
        while (m_Port != nullptr && m_Port->InBufferCount() != 0) {
            Evt_RcvByte(m_Port->Input());
        }
    });
}

void clsCommDrv::Evt_RcvByte(uint8_t c) {
    m_byRcvChar = c;
    // After a DLE in the text only DLE and ETX have a meaning; any other byte is dropped
    // and the DLE stays pending.
    if (m_byRcvState == kRcvTextDle && c != kDLE && c != kETX) {
        m_bRcvDleDropped = true;
        return;
    }
    switch (c) {
        case kSTX:
            Evt_RcvStx();
            break;
        case kETX:
            Evt_RcvEtx();
            break;
        case kEOT:
            Evt_RcvEot();
            break;
        case kENQ:
            Evt_RcvEnq();
            break;
        case kACK:
            Evt_RcvAck();
            break;
        case kDLE:
            Evt_RcvDle();
            break;
        case kNAK:
            Evt_RcvNak();
            break;
        default:
            Evt_RcvDat();
            break;
    }
}

// Inside a text every byte but DLE is text, and after DLE ETX every byte is the check
// byte. True when the byte was taken that way.
bool clsCommDrv::fn_TakenByFrame() {
    if (m_byRcvState == kRcvText) {
        Set_RcvData();
        return true;
    }
    if (m_byRcvState == kRcvCheck) {
        Evt_RcvSum();
        return true;
    }
    return false;
}

void clsCommDrv::Evt_RcvDle() {
    switch (m_byRcvState) {
        case kRcvOutside:
            m_byRcvState = kRcvDle;
            break;
        case kRcvText:
            m_byRcvState = kRcvTextDle;
            m_bRcvDleDropped = false;
            break;
        case kRcvTextDle:
            // Only a DLE right after a DLE is a doubled DLE of the text. After a stray DLE
            // and the bytes dropped behind it, the DLE opens the frame's DLE ETX, so the
            // frame still ends there and its check byte decides: a frame that lost bytes
            // is refused with NAK and the unit sends it again, instead of the rest of the
            // frame being taken as text until the frame timer ends the operation.
            if (m_bRcvDleDropped) {
                m_bRcvDleDropped = false;
                break;
            }
            Set_RcvData();
            if (m_byRcvState == kRcvTextDle) {
                m_byRcvState = kRcvText;
            }
            break;
        case kRcvCheck:
            Evt_RcvSum();
            break;
        default:
            break;
    }
}

void clsCommDrv::Evt_RcvStx() {
    if (fn_TakenByFrame() || m_byRcvState != kRcvDle) {
        return;
    }
    Set_Timer(kTmrFrameStart, kFalse);
    Set_Timer(kTmrNextFrame, kFalse);
    sb_ClrRcvText();
    m_byRcvState = kRcvText;
    Set_Timer(kTmrFrameEnd, kTrue);
}

void clsCommDrv::Evt_RcvEtx() {
    if (fn_TakenByFrame() || m_byRcvState != kRcvTextDle) {
        return;
    }
    m_byBcc ^= kETX;
    m_byRcvState = kRcvCheck;
}

void clsCommDrv::Evt_RcvEnq() {
    if (fn_TakenByFrame() || m_byRcvState == kRcvTextDle) {
        return;
    }
    sb_ClrRcvText();
    m_byRcvState = kRcvOutside;
    Rcv_Enq();
}

void clsCommDrv::Evt_RcvEot() {
    if (!fn_TakenByFrame() && m_byRcvState == kRcvOutside) {
        Rcv_Eot();
    }
}

void clsCommDrv::Evt_RcvAck() {
    if (!fn_TakenByFrame() && m_byRcvState == kRcvOutside) {
        Rcv_Ack();
    }
}

void clsCommDrv::Evt_RcvNak() {
    if (!fn_TakenByFrame() && m_byRcvState == kRcvOutside) {
        Rcv_Nak();
    }
}

void clsCommDrv::Evt_RcvDat() {
    fn_TakenByFrame();
}

void clsCommDrv::Evt_RcvSum() {
    Set_Timer(kTmrFrameEnd, kFalse);
    if (m_byRcvChar == m_byBcc && !m_bRcvOverflow) {
        m_iBadFrameCnt = 0;
        Rcv_Dat();
        m_byRcvState = kRcvOutside;
        return;
    }
    sb_ClrRcvText();
    m_byRcvState = kRcvOutside;
    // The unit resends a damaged frame after the NAK; a frame that stays damaged ends the
    // operation as a missing frame would.
    if (++m_iBadFrameCnt > kBadFrameNakMax) {
        Err_Comm(kErrNoFrameStart);
        return;
    }
    if (!Snd_Link(kNAK)) {
        return;
    }
    Set_Timer(kTmrFrameStart, kTrue);
}

void clsCommDrv::Set_RcvData() {
    // A text longer than any unit message is a damaged frame.
    // The rest of the frame is discarded up to its DLE ETX and check byte, and the frame is
    // then refused as damaged; its bytes are never read as control bytes.
    if (m_byRcvBuf.size() >= kMaxRcvText) {
        m_bRcvOverflow = true;
        return;
    }
    m_byRcvBuf.push_back(m_byRcvChar);
    m_iRcvCnt = static_cast<int16_t>(m_byRcvBuf.size());
    m_byBcc ^= m_byRcvChar;
}

void clsCommDrv::sb_ClrRcvText() {
    m_bRcvOverflow = false;
    m_iRcvCnt = 0;
    m_byRcvBuf.clear();
    m_byBcc = 0;
}

void clsCommDrv::Rcv_Enq() {
    switch (m_bySndState) {
        case kSndIdle:
            Set_Timer(kTmrUnitEnq, kFalse);
            if (!Snd_Link(kACK)) {
                return;
            }
            Set_Timer(kTmrFrameStart, kTrue);
            m_bySndState = kSndUnitTurn;
            break;
        case kSndUnitTurn:
            if (!Snd_Link(kACK)) {
                return;
            }
            Set_Timer(kTmrFrameStart, kTrue);
            break;
        case kSndWaitEnqAck:
            // Contention: the PC keeps its bid unless told to yield.
            if (m_byType == 1) {
                Set_Timer(kTmrEnq, kFalse);
                if (!Snd_Link(kACK)) {
                    return;
                }
                Set_Timer(kTmrFrameStart, kTrue);
                m_bySndState = kSndUnitTurn;
            }
            break;
        default:
            break;
    }
}

void clsCommDrv::Rcv_Ack() {
    if (m_bySndState == kSndWaitEnqAck) {
        Set_Timer(kTmrEnq, kFalse);
        if (!Snd_Frame()) {
            return;
        }
        Set_Timer(kTmrDat, kTrue);
        m_bySndState = kSndWaitDatAck;
    } else if (m_bySndState == kSndWaitDatAck) {
        Set_Timer(kTmrDat, kFalse);
        if (!Snd_Link(kEOT)) {
            return;
        }
        Set_Timer(kTmrUnitEnq, kTrue);
        m_bySndState = kSndIdle;
    }
}

void clsCommDrv::Rcv_Nak() {
    if (m_bySndState == kSndWaitEnqAck) {
        Snd_EnqRetry(kErrEnqNak);
    } else if (m_bySndState == kSndWaitDatAck) {
        Snd_DatRetry(kErrDatNak);
    }
}

void clsCommDrv::Rcv_Eot() {
    if (m_bySndState != kSndUnitTurn) {
        return;
    }
    Set_Timer(kTmrFrameStart, kFalse);
    Set_Timer(kTmrNextFrame, kFalse);
    m_bySndState = kSndIdle;
    m_iBadFrameCnt = 0;
    Evt_RcvNotice(kNoticeEot);
}

void clsCommDrv::Rcv_Dat() {
    if (m_bySndState != kSndUnitTurn) {
        return;
    }
    if (!Snd_Link(kACK)) {
        return;
    }
    Evt_RcvNotice(kNoticeFrame);
    Set_Timer(kTmrNextFrame, kTrue);
}

int16_t clsCommDrv::Snd_Dat(const uint8_t* bySnd, int16_t iSndCnt) {
    return gfn_Guard("Snd_Dat", static_cast<int16_t>(kFalse), [&] {
        if (m_bySndState != kSndIdle) {
            return static_cast<int16_t>(kFalse);
        }
        // A text that does not fit is not sent at all: no ENQ goes out, so the frame of an
        // earlier text can never be sent in its place.
        if (Set_SndData(bySnd, iSndCnt) != kTrue) {
            return static_cast<int16_t>(kFalse);
        }
        // An ENQ the port does not take is a text not sent: the caller ends the operation
        // with its send failure, and the driver stays idle without a timer.
        if (!Snd_Cmd(kENQ)) {
            return static_cast<int16_t>(kFalse);
        }
        Set_Timer(kTmrEnq, kTrue);
        m_bySndState = kSndWaitEnqAck;
        return static_cast<int16_t>(kTrue);
    });
}

int16_t clsCommDrv::Snd_Dat(const std::vector<uint8_t>& text) {
    if (text.size() > static_cast<size_t>(INT16_MAX)) {
        return Snd_Dat(text.data(), -1);
    }
    return Snd_Dat(text.data(), static_cast<int16_t>(text.size()));
}

int16_t clsCommDrv::Set_SndData(const uint8_t* text, int16_t count) {
    return gfn_Guard("Set_SndData", static_cast<int16_t>(kFalse), [&] {
        if (count < 0 || (count > 0 && text == nullptr)) {
            throw RuntimeFault(kFaultSubscript, "Subscript out of range");
        }
        std::vector<uint8_t> frame;
        if (!gfn_BuildFrame(text, static_cast<size_t>(count), frame)) {
            throw RuntimeFault(kFaultSubscript, "Subscript out of range");
        }
        m_bySndBuf = std::move(frame);
        m_iSndLen = static_cast<int16_t>(m_bySndBuf.size());
        return static_cast<int16_t>(kTrue);
    });
}

void clsCommDrv::Snd_EnqRetry(uint8_t code) {
    Set_Timer(kTmrEnq, kFalse);
    if (++m_iEnqRetry > kEnqRetryMax) {
        Err_Comm(code);
        return;
    }
    if (!Snd_Link(kENQ)) {
        return;
    }
    Set_Timer(kTmrEnq, kTrue);
}

void clsCommDrv::Snd_DatRetry(uint8_t code) {
    Set_Timer(kTmrDat, kFalse);
    if (++m_iDatRetry > kDatRetryMax) {
        Err_Comm(code);
        return;
    }
    if (!Snd_Frame()) {
        return;
    }
    Set_Timer(kTmrDat, kTrue);
}

bool clsCommDrv::Snd_Cmd(uint8_t c) {
    return Out_Port(&c, 1) == kTrue;
}

bool clsCommDrv::Snd_Link(uint8_t c) {
    if (Snd_Cmd(c)) {
        return true;
    }
    Err_Comm(kErrNotSent);
    return false;
}

bool clsCommDrv::Snd_Frame() {
    if (Out_Port(m_bySndBuf.data(), static_cast<size_t>(m_iSndLen)) == kTrue) {
        return true;
    }
    Err_Comm(kErrNotSent);
    return false;
}

// The bytes are queued as one block behind what the port still holds; nothing queued is
// ever discarded. A port that takes no bytes (not open, or failed) gives False without a
// report of its own: the first such write ends the running operation with one message
// instead of a report per write and the retries running into the time-out. The port's
// description of the refusal is kept for that message, and the port is opened again at the
// start of the next operation.
int16_t clsCommDrv::Out_Port(const uint8_t* bytes, size_t count) {
    return gfn_Guard("Out_Port", static_cast<int16_t>(kFalse), [&] {
        if (m_Port == nullptr) {
            return static_cast<int16_t>(kFalse);
        }
        try {
            m_Port->Output(bytes, count);
        } catch (const RuntimeFault& fault) {
            if (fault.Number() != kFaultPortIo) {
                throw;
            }
            m_PortFault = fault.what();
            m_bPortLost = true;
            return static_cast<int16_t>(kFalse);
        }
        m_PortFault.clear();
        m_bSentAny = true;
        return static_cast<int16_t>(kTrue);
    });
}

void clsCommDrv::Set_Timer(int16_t iTimerNo, int16_t bMode) {
    if (g_CommDlgLoaded == 0) {
        return;
    }
    gsb_Guard("Set_Timer", [&] {
        if (iTimerNo < 0 || iTimerNo >= kLinkTimerCount) {
            throw RuntimeFault(kFaultSubscript, "Subscript out of range");
        }
        if (m_Timers == nullptr) {
            return;
        }
        m_Timers->StopTimer(iTimerNo);
        if (bMode != kFalse) {
            m_Timers->StartTimer(iTimerNo, kLinkTimerMs[static_cast<size_t>(iTimerNo)]);
        }
    });
}

void clsCommDrv::StopAllTimers() {
    if (m_Timers == nullptr) {
        return;
    }
    for (int16_t n = 0; n < kLinkTimerCount; ++n) {
        m_Timers->StopTimer(n);
    }
}

void clsCommDrv::WaitUnitBid() {
    if (m_bySndState == kSndIdle) {
        Set_Timer(kTmrUnitEnq, kTrue);
    }
}

void clsCommDrv::Err_Timeout(int16_t iTimerNo) {
    if (g_CommDlgLoaded == 0) {
        return;
    }
    Set_Timer(iTimerNo, kFalse);
    switch (iTimerNo) {
        case kTmrEnq:
            Snd_EnqRetry(kErrEnqTimeout);
            break;
        case kTmrDat:
            Snd_DatRetry(kErrDatTimeout);
            break;
        case kTmrUnitEnq:
            Err_Comm(kErrNoUnitEnq);
            break;
        case kTmrFrameStart:
            Err_Comm(kErrNoFrameStart);
            break;
        case kTmrFrameEnd:
            Err_Comm(kErrFrameIncomplete);
            break;
        case kTmrNextFrame:
            Err_Comm(kErrNoNextFrame);
            break;
        default:
            break;
    }
}

void clsCommDrv::Evt_RcvNotice(uint8_t notice) {
    if (m_Notices != nullptr) {
        m_Notices->EvtDrvNotice(notice, m_byRcvBuf, m_iRcvCnt);
    }
}

void clsCommDrv::Err_Comm(uint8_t code) {
    if (m_Errors != nullptr) {
        m_Errors->ErrComm(code, m_bySndState, m_byRcvState, m_byRcvChar);
    }
}

void gsb_EvtHdl(clsCommDrv& drv, int16_t CommEvent) {
    if (CommEvent == kCommEvReceive) {
        drv.Evt_Rcv();
    }
}

void gsb_EvtHdl(int16_t CommEvent) {
    gsb_EvtHdl(g_CommDrv, CommEvent);
}
