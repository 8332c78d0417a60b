#pragma once
// The band slider of the EQ dialog without a widget: 13 knob positions from the top (0) to
// the bottom (12), Value = position × 2 - 12, so the host sees even values from -12 to 12
// only. Key, knob and track gestures step the knob one position at a time and raise the
// events Scroll (after each step), Change (a move ended) and DspValue (1 while the knob is
// held, 0 on its release); the widget turns its mouse, key and timer events into these
// calls and paints Pos(). Coordinates are in track units, one per position; the knob covers
// [Pos, Pos + 1).
//
//     press on the track below the knob   -> one step down, Scroll; repeat timer on
//     Tick1 every 100 ms                  -> one step toward the pressed point, Scroll
//     release                             -> timers off, Change (always)
//
// Writing Value raises nothing and keeps the knob on the track.
#include <cstdint>
#include <functional>

enum enmEqSliderKey : int16_t { kEqKeyUp, kEqKeyDown, kEqKeyOther };

class clsEqSliderLogic {
  public:
    static constexpr int16_t kMaxPos = 12;

    std::function<void()> Scroll;
    std::function<void()> Change;
    std::function<void(int16_t show)> DspValue;

    int32_t Value() const { return m_Pos * 2 - 12; }
    // The nearest position, halves to the even one; a value beyond -12..12 takes the end.
    void SetValue(int32_t value);
    int16_t Pos() const { return m_Pos; }
    bool Dragging() const { return m_Drag; }
    bool Holding() const { return m_Hold; }
    bool RepeatTimer() const { return m_Timer1; }
    bool QuickTimer() const { return m_Timer2; }

    // Up and Left step up, Down and Right step down.
    void KeyDown(enmEqSliderKey key);
    void KeyUp();

    // y relative to the knob's top edge.
    void KnobPress(double y);
    void KnobMove(double y);
    void KnobRelease();

    void TrackPress(double y);
    void TrackMove(double y);
    void RepeatTick();
    void QuickTick();
    void TrackRelease();

  private:
    bool Step(int16_t delta);
    bool StepToTarget();
    void Raise(const std::function<void()>& event) const;

    int16_t m_Pos = 6;
    int16_t m_StartPos = 6;
    bool m_Drag = false;
    bool m_Hold = false;
    bool m_Timer1 = false;
    bool m_Timer2 = false;
    double m_TargetY = 0.0;
    double m_KnobPressY = 0.0;
    int16_t m_Dir = 0;  // 0 up, 1 down
};
