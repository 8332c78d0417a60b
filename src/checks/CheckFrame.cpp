/*
 * Runs what the check dialogs have in common: the blinking comment, the timeout, the hourglass and
 * the run state. Request starts the timers and hands the check to the sequencer, Running marks it
 * as under way, and End puts everything back to idle. What differs between the kinds comes from
 * the kFrames table. Each change is reported through OnChanged.
 */
#include "checks/CheckFrame.h"

#include <array>

#include "comm/CommEnd.h"
#include "comm/CommSequencer.h"
#include "data/app/DspMsg.h"
#include "data/db/DbGlobals.h"
#include "data/master/MasterInfTexts.h"
#include "platform/Seam.h"

// 0 is idle, 1 requested and 2 running. All frames share this one value, so a request in one
// dialog also affects whether another may close.
uint8_t g_CheckRunState = 0;

namespace {

// Kind, caption key, hourglass at start / stop, timeout interval and ending tick, timeout at
// start / stop, blue first, stop, running text.
constexpr std::array<typCheckFrameDesc, 5> kFrames = {{
    {8, "SvIni", true, false, 60000, 3, true, false, true, false, 0},
    {9, "GenChk", false, true, 0, 0, false, false, false, true, 17},
    {10, "SvChk", true, true, 30000, 1, false, true, false, true, 20},
    {11, "CnfgChk", false, false, 60000, 3, true, false, false, false, 0},
    {12, "CnctChk", true, true, 30000, 1, false, true, false, true, 25},
}};

void sb_Hourglass(bool on) {
    if (gfn_CheckEnv().Hourglass) {
        gfn_CheckEnv().Hourglass(on);
    }
}

}  // namespace

namespace {

// The check commands install the Qt timers and pointer (gsb_InstallQtCheckEnv).
static_assert(gfn_MemberCount<typCheckEnv>() == 2, "probe the new member of typCheckEnv here");
clsSeam<typCheckEnv> g_CheckEnv{kSeamAtStart,
                                {"gfn_CheckEnv", "gsb_InstallQtCheckEnv"},
                                [](const typCheckEnv& env) { return env.Timers && env.Hourglass; }};

}  // namespace

typCheckEnv& gfn_CheckEnv() {
    return g_CheckEnv.Edit();
}

// An unknown kind gets the first row, so the Kind a frame reports is always one of the table's.
const typCheckFrameDesc& gfn_CheckFrameDesc(uint8_t kind) {
    for (const typCheckFrameDesc& d : kFrames) {
        if (d.Kind == kind) {
            return d;
        }
    }
    return kFrames[0];
}

CheckFrame::CheckFrame(uint8_t kind) : m_Desc(gfn_CheckFrameDesc(kind)) {
    // Timers are made only here: a frame built before the environment is installed never blinks or
    // times out.
    if (gfn_CheckEnv().Timers) {
        m_Dsp = gfn_CheckEnv().Timers();
        if (m_Desc.TimeoutMs > 0) {
            m_Timeout = gfn_CheckEnv().Timers();
        }
    }
}

// The timer callbacks hold this, so both timers must stop before the frame goes.
CheckFrame::~CheckFrame() {
    SetDsp(false);
    SetTimeout(false);
}

void CheckFrame::Load() {
    Blink = 0;
    Ticks = 1;
    CommentVisible = false;
    SetDsp(false);
    SetTimeout(false);
    Changed();
}

bool CheckFrame::Request(bool stop, const std::function<void()>& endRoutine) {
    if (stop ? m_Desc.HourglassAtStop : m_Desc.HourglassAtStart) {
        sb_Hourglass(true);
    }
    CommentVisible = true;
    Blink = 0;
    // Every run gets the whole timeout: a count left by an earlier run would end it early.
    Ticks = 1;
    SetDsp(true);
    if (stop ? m_Desc.TimeoutAtStop : m_Desc.TimeoutAtStart) {
        SetTimeout(true);
    }
    // Set before gfn_CtrlComm, so that a Running or End reached from inside that call is not
    // overwritten afterwards.
    g_CheckRunState = 1;
    Changed();
    if (gfn_CtrlComm(m_Desc.Kind, 1)) {
        return true;
    }
    // The sequencer will not end a request it did not take up: end it here.
    endRoutine();
    gfn_DspMsg(100, 10, kTrue, gfn_GetCommInf(2, m_Desc.Kind), "", "");
    return false;
}

// The blink timer keeps running, so the blue set here lasts only until the next DspTick.
void CheckFrame::Running() {
    CommentColor = kCheckBlue;
    Comment = gfn_GetCommInf(0, m_Desc.RunningStep);
    g_CheckRunState = 2;
    sb_Hourglass(false);
    Changed();
}

void CheckFrame::End() {
    g_CheckRunState = 0;
    SetDsp(false);
    SetTimeout(false);
    CommentColor = kCheckBlue;
    Comment.clear();
    sb_Hourglass(false);
    Changed();
}

// A pending request blocks closing. A running check that can be stopped is asked to stop, but the
// dialog still stays open; closing works once End has set the state to 0.
bool CheckFrame::QueryClose(const std::function<void()>& stop) {
    if (g_CheckRunState == 1) {
        return false;
    }
    if (g_CheckRunState == 2 && m_Desc.HasStop) {
        stop();
        return false;
    }
    return true;
}

void CheckFrame::SetComment(const std::string& text) {
    Comment = text;
    Changed();
}

void CheckFrame::DspTick() {
    const typOleColor first = m_Desc.BlueFirst ? kCheckBlue : kSysWindow;
    const typOleColor second = m_Desc.BlueFirst ? kSysWindow : kCheckBlue;
    if (Blink == 0) {
        Blink = 1;
        CommentColor = first;
    } else {
        Blink = 0;
        CommentColor = second;
    }
    Changed();
}

// Ticks starts at 1, so with TimeoutTicks 3 and 60000 ms the third tick ends the communication,
// after 180 seconds; with 1 the first tick does.
void CheckFrame::TimeoutTick() {
    if (Ticks >= m_Desc.TimeoutTicks) {
        Ticks = 1;
        gsb_EndComm(3, "");
        return;
    }
    ++Ticks;
}

void CheckFrame::SetDsp(bool on) {
    m_DspOn = on;
    if (m_Dsp) {
        if (on) {
            m_Dsp->Start(1000, [this] { DspTick(); });
        } else {
            m_Dsp->Stop();
        }
    }
}

void CheckFrame::SetTimeout(bool on) {
    // A kind with interval 0 has no timeout timer, so the flag stays false even when asked for.
    m_TimeoutOn = on && m_Desc.TimeoutMs > 0;
    if (m_Timeout) {
        if (m_TimeoutOn) {
            m_Timeout->Start(m_Desc.TimeoutMs, [this] { TimeoutTick(); });
        } else {
            m_Timeout->Stop();
        }
    }
}

void CheckFrame::Changed() {
    if (OnChanged) {
        OnChanged();
    }
}
