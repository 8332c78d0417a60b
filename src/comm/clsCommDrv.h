#pragma once
// The serial link driver: basic-mode transmission control with the main unit. A side bids
// for the line with ENQ, the other accepts with ACK, each frame is acknowledged, and EOT
// gives the line back. The driver does no I/O of its own: bytes come from and go to an
// ICommPort, the six link timers are an ICommTimers, the sequencer hears its notices
// through an ICommNoticeSink and failures go to an ICommErrorSink.
#include <cstdint>
#include <string>
#include <vector>

#include "comm/CommLink.h"

class clsCommDrv {
  public:
    // Connects the driver to its port, timers, sequencer and error sink (any may be null).
    void Attach(ICommPort* port, ICommTimers* timers, ICommNoticeSink* notices,
                ICommErrorSink* errors);
    // Forgets the port and the timers when they are these: their owner calls it as it goes,
    // so that no later end of an operation stops a timer that no longer exists.
    void Detach(const ICommPort* port, const ICommTimers* timers);
    // An owner gives its port and timers over to others (null: takes them away): the driver
    // forgets whichever of the old ones it holds and has been replaced; the next
    // initialisation attaches the new ones.
    void Replace(const ICommPort* oldPort, const ICommTimers* oldTimers, const ICommPort* port,
                 const ICommTimers* timers);
    const ICommPort* Port() const { return m_Port; }
    const ICommTimers* Timers() const { return m_Timers; }

    // Configures and opens the port from g_CommSetting, repairing codes out of range.
    // True (-1) when the port is open, else False (0) after the common failure report.
    int16_t InitMSComm();
    // Stores byType and resets every other member: both states idle, buffers empty and the
    // retry counters of the operation cleared.
    void InitData(uint8_t byType);
    // Reads and handles every byte waiting at the port.
    void Evt_Rcv();
    // The port failed by itself (the device went away) and has closed: cause names the port
    // and why. The running operation ends as one whose text could not be sent, and the port
    // is opened again at the start of the next operation (ReopenPort).
    void Evt_PortFault(const std::string& cause);
    // At the start of an operation: opens the port again, with the settings of its first
    // opening, when it failed since or never opened. A port that still does not open is not
    // reported here; the operation's first write reports it, naming the port and the cause.
    void ReopenPort();
    // Starts sending one text. True (-1) when started; False (0) when the send state is not
    // idle or the text does not fit in a frame, and then nothing is sent.
    int16_t Snd_Dat(const uint8_t* bySnd, int16_t iSndCnt);
    int16_t Snd_Dat(const std::vector<uint8_t>& text);
    // Stops link timer iTimerNo and, when bMode is True, starts it again for its interval.
    void Set_Timer(int16_t iTimerNo, int16_t bMode);
    // Stops all six link timers whatever the timer gate says, so that none of an ended
    // operation fires into the next one.
    void StopAllTimers();
    // After the unit's EOT when the PC has nothing to send: waits for the unit's next bid
    // as after the PC's own EOT, so a unit that falls silent is reported (106).
    void WaitUnitBid();
    // Handles the expiry of link timer iTimerNo.
    void Err_Timeout(int16_t iTimerNo);
    // Why the port refused the last write or failed (which port and the cause, as the port
    // describes it); empty after a write it took and after InitData.
    const std::string& PortFault() const { return m_PortFault; }
    // True once a write of the running operation went out; InitData clears it.
    bool SentAny() const { return m_bSentAny; }
    // True while the port is to be opened again: it failed, or did not open.
    bool PortLost() const { return m_bPortLost; }

    uint8_t m_byType = 0;
    uint8_t m_bySndState = kSndIdle;
    uint8_t m_byRcvState = kRcvOutside;
    std::vector<uint8_t> m_bySndBuf;
    int16_t m_iSndLen = 0;
    uint8_t m_byRcvChar = 0;
    std::vector<uint8_t> m_byRcvBuf;
    int16_t m_iRcvCnt = 0;
    uint8_t m_byBcc = 0;
    int16_t m_iEnqRetry = 0;
    int16_t m_iDatRetry = 0;
    // Damaged frames of the unit answered with NAK in a row.
    int16_t m_iBadFrameCnt = 0;
    // The frame being received outgrew the largest unit text; it is refused at its end.
    bool m_bRcvOverflow = false;
    // Bytes were dropped after a DLE in the text (a stray DLE): the next DLE opens DLE ETX.
    bool m_bRcvDleDropped = false;

  private:
    int16_t Out_Port(const uint8_t* bytes, size_t count);
    void Evt_RcvByte(uint8_t c);
    bool fn_TakenByFrame();
    void Evt_RcvEnq();
    void Evt_RcvDle();
    void Evt_RcvStx();
    void Evt_RcvDat();
    void Evt_RcvEtx();
    void Evt_RcvEot();
    void Evt_RcvAck();
    void Evt_RcvNak();
    void Evt_RcvSum();
    void Rcv_Enq();
    void Rcv_Ack();
    void Rcv_Nak();
    void Rcv_Eot();
    void Rcv_Dat();
    // Snd_Cmd writes one control byte; true when the port took it. Snd_Link and Snd_Frame
    // write a control byte or the prepared frame inside an exchange: a byte the port does
    // not take ends the operation (kErrNotSent) and they return false, after which the
    // caller changes no state and starts no timer.
    bool Snd_Cmd(uint8_t c);
    bool Snd_Link(uint8_t c);
    bool Snd_Frame();
    int16_t Set_SndData(const uint8_t* text, int16_t count);
    void Set_RcvData();
    void Snd_EnqRetry(uint8_t code);
    void Snd_DatRetry(uint8_t code);
    void Evt_RcvNotice(uint8_t notice);
    void Err_Comm(uint8_t code);
    void sb_ClrRcvText();

    ICommPort* m_Port = nullptr;
    ICommTimers* m_Timers = nullptr;
    ICommNoticeSink* m_Notices = nullptr;
    ICommErrorSink* m_Errors = nullptr;
    std::string m_PortFault;
    bool m_bSentAny = false;
    // The port state outlives operations, so InitData leaves these two alone.
    bool m_bPortLost = false;
    typPortSettings m_PortSettings;
};

// The program's one driver, kept for the whole run.
extern clsCommDrv g_CommDrv;

// The port's event entry: event 2 (bytes received) makes the driver read them; every other
// event (transmit, line changes, line errors) is ignored.
void gsb_EvtHdl(clsCommDrv& drv, int16_t CommEvent);
void gsb_EvtHdl(int16_t CommEvent);

inline constexpr int16_t kCommEvReceive = 2;
