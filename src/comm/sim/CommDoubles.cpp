/*
 * Provides test partners for the link driver: one logs failures and shuts the operation down, the
 * other feeds queued texts. SendNext starts the script, and each notice other than a frame sends
 * the next text.
 */
#include "comm/sim/CommDoubles.h"

#include "data/db/DbGlobals.h"

void RecordingCommErrors::ErrComm(uint8_t code, uint8_t DrvStaH, uint8_t DrvStaL, uint8_t RcvDat) {
    // The port fault is read before InitData resets the driver.
    Errors.push_back({code, DrvStaH, DrvStaL, RcvDat, Clock ? Clock() : 0,
                      m_Drv != nullptr ? m_Drv->PortFault() : std::string()});
    if (m_Drv != nullptr) {
        g_CommDlgLoaded = 0;
        m_Drv->InitData(0);
        for (int16_t n = 0; n < kLinkTimerCount; ++n) {
            m_Timers->StopTimer(n);
        }
    }
}

bool ScriptedSequencer::SendNext() {
    if (ToSend.empty()) {
        Done = true;
        if (OnDone) {
            OnDone();
        }
        return true;
    }
    std::vector<uint8_t> text = std::move(ToSend.front());
    // The text leaves the queue before sending, so a refused one is not retried.
    ToSend.pop_front();
    return m_Drv.Snd_Dat(text) == kTrue;
}

void ScriptedSequencer::EvtDrvNotice(uint8_t notice, const std::vector<uint8_t>& text,
                                     int16_t length) {
    if (notice == kNoticeFrame) {
        Frames.emplace_back(text.begin(), text.begin() + length);
        return;
    }
    ++Eots;
    SendNext();
}
