#pragma once
#include <chrono>
#include <cstdint>
#include <string>

#include "platform/ProgressSink.h"

// What the status-bar progress bar draws. The main window's bar widget implements it.
class IProgressBarView {
  public:
    virtual ~IProgressBarView() = default;
    // The job starts: the bar shows, sunk into its panel, empty, with the text.
    virtual void Begin(const std::string& text) = 0;
    // The filled part covers ratio (0 to 1) of the bar; the text shows over both parts.
    virtual void Draw(const std::string& text, float ratio) = 0;
    // The full bar with the text, on screen before the call returns.
    virtual void Finish(const std::string& text) = 0;
    // The bar is cleared and hidden, and its panel flat again.
    virtual void Hide() = 0;
    // The full bar stays on screen for hold, then hides as Hide() does, unless a new job
    // begins first; the call returns at once. A view without a clock hides at once.
    virtual void HoldThenHide(std::chrono::milliseconds hold) {
        (void)hold;
        Hide();
    }
};

// The progress bar's job state in g_MainProgress (typMainProgress of g_DspCtrlInf) and the
// text it shows: caption PrgCaption(captionIdx), five spaces and the percentage.
//
// Example: Start(10, 2, 0, 1) shows "Saving     0%". Update(3, 2, 0) in step mode draws
// "Saving     10%", "...20%", "...30%" one unit at a time; Update(1, 3, 0) names another
// owner and changes nothing. Update(7, 2, 0) draws 40 % to 90 % and stops at the tenth
// unit: 100 % is shown only by End, which leaves the full bar on screen for the hold time and
// returns at once (the view hides it, HoldThenHide). Without step mode an advance is drawn once,
// and an advance past the total draws nothing but still counts.
//
// A total of 0 or less draws no advance (the job still runs, and End ends it). Counts are
// 32-bit and saturate; a caption index outside 0 to 4 is reported as a run-time failure of
// the routine that was called.
class clsMainProgress : public IProgressSink {
  public:
    clsMainProgress(IProgressBarView& view, std::chrono::milliseconds holdTime);

    void Start(int32_t total, int16_t ownerId, int16_t captionIdx, int16_t stepMode) override;
    void Update(int32_t steps, int16_t ownerId, int16_t captionIdx) override;
    void End(int16_t captionIdx) override;

    bool Running() const { return m_Running; }
    void SetHoldTime(std::chrono::milliseconds holdTime) { m_HoldTime = holdTime; }

  private:
    void DrawRatio(const std::string& caption);

    IProgressBarView& m_View;
    std::chrono::milliseconds m_HoldTime;
    bool m_Running = false;
    // The text last drawn, with the percentage and caption it was made of.
    std::string m_Text;
    long m_TextPercent = -1;
    std::string m_TextCaption;
};

// The text of the bar for a caption and a percentage text.
std::string gfn_ProgressText(const std::string& caption, const std::string& percent);
