#pragma once
#include <QFrame>
#include <QString>
#include <QTimer>
#include <chrono>
#include <functional>
#include <utility>

#include "platform/OleColor.h"
#include "ui/common/MainProgress.h"
#include "ui/common/RepaintPace.h"

class QPainter;

// Paints a progress bar into rect: the text in window-text colour on the button face, and
// over the filled part (ratio of the width, from the left) the highlight colour with the
// same text in caption-text colour, so the text shows inverted where the fill has reached.
// The text starts 2 pixels from the left, vertically centred, unless the look centres it.
// Any bar of the program can use it.
struct typProgressBarLook {
    bool Centred = false;
    typOleColor Back = kSysButtonFace;
    typOleColor Text = kSysWindowText;
    typOleColor Fill = kSysHighlight;
    typOleColor FillText = kSysCaptionText;
};
void gsb_PaintProgressBar(QPainter& painter, const QRect& rect, const QString& text, float ratio,
                          const typProgressBarLook& look = {});

// Shows a bar that now holds text and ratio. The jobs run without returning to the event
// loop, so a bar that just appeared or whose text changed (its percentage or its step) is
// painted at once; a step that only moves the fill within the same percentage is left to
// the next paint, which costs nothing while the job runs.
void gsb_ShowProgressBar(QWidget& bar, bool textChanged);

// The status-bar progress bar: a box laid over status panel 2, hidden while no job runs and
// sunk into the panel while one does. The bar is painted at once when it appears and when it
// ends, and a new text in between when the pace allows (every kPaintInterval at most); every
// other change is left to the next paint. The text and fill are kept on every step.
class ProgressBarBox : public QFrame, public IProgressBarView {
    Q_OBJECT
  public:
    explicit ProgressBarBox(QWidget* parent = nullptr);

    void Begin(const std::string& text) override;
    void Draw(const std::string& text, float ratio) override;
    void Finish(const std::string& text) override;
    void Hide() override;
    void HoldThenHide(std::chrono::milliseconds hold) override;

    // Runs after every paint (for measurements).
    std::function<void()> Painted;

    const QString& ShownText() const { return m_Text; }
    float ShownRatio() const { return m_Ratio; }
    // The clock of the paint pace (tests step their own).
    void SetPaceClock(clsRepaintPace::Clock clock) { m_Pace.SetClock(std::move(clock)); }

    static constexpr std::chrono::milliseconds kPaintInterval{30};

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    void Show(const std::string& text, float ratio, bool now);

    QString m_Text;
    std::string m_TextBytes;  // m_Text as it was handed
    float m_Ratio = 0;
    clsRepaintPace m_Pace{kPaintInterval};
    QTimer* m_Hold = nullptr;  // the end of the full bar's hold
};
