#pragma once
// The frame every on-line check dialog shares: the run state, the blinking status text, the
// timeout, the close rules and the way a request goes to the unit link. One table row per
// check kind says what differs between the five dialogs; the dialogs add only their buttons
// and results.
//
// A configuration check, for example (row: no hourglass, 60000 ms timeout ending on the
// third tick, enabled at start):
//
//     Request(false)     status text shown, blink 0, tmrDsp and tmrTimeout on, run state 1,
//                        tick count back to 1, gfn_CtrlComm(11, 1)
//     tmrDsp tick        text painted in the window background (blue first in frmSvIni)
//     tmrDsp tick        text painted blue again, and so on every second
//     (sequencer)        step texts arrive through the check display as SetComment
//     End()              run state 0, both timers off, text blue and empty, default pointer
//
// A request the link does not take up (the link is closed or busy) produces no end from the
// sequencer; the frame then runs the dialog's end routine itself and shows message 100/10,
// so the dialog never stays busy. Timers are made by the factory of gfn_CheckEnv(): QTimer in
// the forms, the virtual clock in tests.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/OleColor.h"

// 0 idle, 1 a start or stop is under way, 2 a continuous check runs on the unit.
extern uint8_t g_CheckRunState;

// A form timer: while started it calls tick every interval; starting it again restarts the
// interval.
class ICheckTimer {
  public:
    virtual ~ICheckTimer() = default;
    virtual void Start(int32_t intervalMs, std::function<void()> tick) = 0;
    virtual void Stop() = 0;
};

struct typCheckEnv {
    // Makes a dialog's timers; without it the timers keep only their enabled flag.
    std::function<std::unique_ptr<ICheckTimer>()> Timers;
    // The application's mouse pointer: true the hourglass, false the default.
    std::function<void(bool)> Hourglass;
};
typCheckEnv& gfn_CheckEnv();

// What differs between the check dialogs' frames.
struct typCheckFrameDesc {
    uint8_t Kind;
    const char* CaptionKey;
    bool HourglassAtStart;
    bool HourglassAtStop;
    // 0 when the dialog has no tmrTimeout.
    int32_t TimeoutMs;
    // The tick of tmrTimeout that ends the operation.
    int16_t TimeoutTicks;
    bool TimeoutAtStart;
    bool TimeoutAtStop;
    // The first blink tick after a request paints the text blue (else the background).
    bool BlueFirst;
    // Whether the dialog can stop a running check (its close box then sends the stop).
    bool HasStop;
    // The step text (CommInf group 0) the running routine shows; 0 when the check never runs
    // on the unit.
    uint8_t RunningStep;
};
// The row of a check kind (8 to 12).
const typCheckFrameDesc& gfn_CheckFrameDesc(uint8_t kind);

inline constexpr typOleColor kCheckBlue = gfn_RGB(0, 0, 255);

class CheckFrame {
  public:
    explicit CheckFrame(uint8_t kind);
    ~CheckFrame();
    CheckFrame(const CheckFrame&) = delete;
    CheckFrame& operator=(const CheckFrame&) = delete;

    const typCheckFrameDesc& Desc() const { return m_Desc; }

    // As the dialog loads: blink flag 0, tick count 1, status text hidden, timers off.
    void Load();
    // A start (stop false) or a stop or restart request. endRoutine is the dialog's end
    // routine, run when the link refuses the request. False when it was refused.
    bool Request(bool stop, const std::function<void()>& endRoutine);
    // The running routine's share: the running text in blue, run state 2, default pointer.
    void Running();
    // The end routines' share: run state 0, timers off, the text blue and empty, default
    // pointer.
    void End();
    // A close through the close box: true when it may go through. In run state 2 a dialog
    // with a stop runs stop and refuses.
    bool QueryClose(const std::function<void()>& stop);
    void SetComment(const std::string& text);

    // Timer ticks (also for tests that drive the frame directly).
    void DspTick();
    void TimeoutTick();

    // The status label lblComment.
    std::string Comment;
    bool CommentVisible = false;
    typOleColor CommentColor = kCheckBlue;
    int16_t Blink = 0;
    int16_t Ticks = 1;
    bool DspEnabled() const { return m_DspOn; }
    bool TimeoutEnabled() const { return m_TimeoutOn; }

    // Called after every change of the status text or the run state.
    std::function<void()> OnChanged;

  private:
    void SetDsp(bool on);
    void SetTimeout(bool on);
    void Changed();

    const typCheckFrameDesc& m_Desc;
    std::unique_ptr<ICheckTimer> m_Dsp;
    std::unique_ptr<ICheckTimer> m_Timeout;
    bool m_DspOn = false;
    bool m_TimeoutOn = false;
};
