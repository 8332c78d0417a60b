/*
 * Turns key, knob and track gestures into single steps of the knob and calls the host's callbacks.
 * Step alone guards the ends of the track for all gestures. Track gestures share a target, a
 * direction and two timer flags, which the ticks check before acting.
 */
#include "settings/eq/EqSliderLogic.h"

#include <algorithm>
#include <cmath>

void clsEqSliderLogic::SetValue(int32_t value) {
    // nearbyint rounds halves to even in the default rounding mode: 1 gives 6, 3 gives 8.
    const double pos = std::nearbyint(value / 2.0 + 6.0);
    // Clamped before the narrowing cast: 100 gives 56, held at 12.
    m_Pos = static_cast<int16_t>(std::clamp(pos, 0.0, static_cast<double>(kMaxPos)));
}

void clsEqSliderLogic::Raise(const std::function<void()>& event) const {
    if (event) {
        event();
    }
}

bool clsEqSliderLogic::Step(int16_t delta) {
    const int next = m_Pos + delta;
    if (next < 0 || next > kMaxPos) {
        return false;
    }
    m_Pos = static_cast<int16_t>(next);
    return true;
}

void clsEqSliderLogic::KeyDown(enmEqSliderKey key) {
    if (key != kEqKeyOther && Step(key == kEqKeyUp ? -1 : 1)) {
        Raise(Scroll);
    }
}

void clsEqSliderLogic::KeyUp() {
    Raise(Change);
}

void clsEqSliderLogic::KnobPress(double y) {
    m_Drag = true;
    m_KnobPressY = y;
    m_StartPos = m_Pos;
    if (DspValue) {
        DspValue(1);
    }
}

void clsEqSliderLogic::KnobMove(double y) {
    if (!m_Drag || y == m_KnobPressY) {
        return;
    }
    // The knob spans 0 to 1, so the pointer must leave it to cause a step.
    const bool stepped = (y < 0.0 && Step(-1)) || (y > 1.0 && Step(1));
    if (stepped) {
        if (DspValue) {
            DspValue(1);
        }
        Raise(Scroll);
    }
}

void clsEqSliderLogic::KnobRelease() {
    m_Drag = false;
    if (DspValue) {
        DspValue(0);
    }
    // Dragging away and back raises no Change.
    if (m_Pos != m_StartPos) {
        Raise(Change);
    }
}

void clsEqSliderLogic::TrackPress(double y) {
    m_TargetY = y;
    m_Hold = true;
    m_Timer1 = true;
    if (m_Pos > y) {
        m_Dir = 0;
        if (Step(-1)) {
            Raise(Scroll);
        }
    } else if (m_Pos + 1 < y) {
        // From position 6, a press at 8.5 steps to 7, the next tick to 8; there 9 < 8.5 fails and
        // the knob stops.
        m_Dir = 1;
        if (Step(1)) {
            Raise(Scroll);
        }
    }
}

bool clsEqSliderLogic::StepToTarget() {
    // The direction stays as pressed, so a target moved behind the knob does not reverse it.
    const bool stepped = (m_Pos > m_TargetY && m_Dir == 0 && Step(-1)) ||
                         (m_Pos + 1 < m_TargetY && m_Dir == 1 && Step(1));
    if (stepped) {
        Raise(Scroll);
    }
    return stepped;
}

void clsEqSliderLogic::RepeatTick() {
    if (m_Timer1) {
        StepToTarget();
    }
}

void clsEqSliderLogic::TrackMove(double y) {
    if (!m_Hold || y == m_TargetY) {
        return;
    }
    m_TargetY = y;
    // Movement swaps the repeat timer for the quick one, whose single tick swaps them back.
    m_Timer1 = false;
    m_Timer2 = true;
}

void clsEqSliderLogic::QuickTick() {
    if (!m_Timer2) {
        return;
    }
    StepToTarget();
    m_Timer2 = false;
    m_Timer1 = true;
}

void clsEqSliderLogic::TrackRelease() {
    m_Timer1 = false;
    m_Timer2 = false;
    m_Hold = false;
    Raise(Change);
}
