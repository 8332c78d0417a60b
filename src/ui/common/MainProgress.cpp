#include "ui/common/MainProgress.h"

#include <cmath>
#include <limits>

#include "data/app/Guard.h"
#include "data/records/DspCtrlInf.h"
#include "platform/RuntimeFault.h"

namespace {

const std::string& fn_Caption(int16_t captionIdx) {
    if (captionIdx < 0 || static_cast<size_t>(captionIdx) >= g_MainProgress.PrgCaption.size()) {
        throw RuntimeFault(kFaultSubscript, "Subscript out of range");
    }
    return g_MainProgress.PrgCaption[static_cast<size_t>(captionIdx)];
}

int32_t fn_Add(int32_t count, int32_t steps) {
    const int64_t sum = static_cast<int64_t>(count) + steps;
    if (sum > std::numeric_limits<int32_t>::max()) {
        return std::numeric_limits<int32_t>::max();
    }
    if (sum < std::numeric_limits<int32_t>::min()) {
        return std::numeric_limits<int32_t>::min();
    }
    return static_cast<int32_t>(sum);
}

}  // namespace

std::string gfn_ProgressText(const std::string& caption, const std::string& percent) {
    return caption + "     " + percent;
}

clsMainProgress::clsMainProgress(IProgressBarView& view, std::chrono::milliseconds holdTime)
    : m_View(view), m_HoldTime(holdTime) {}

void clsMainProgress::Start(int32_t total, int16_t ownerId, int16_t captionIdx, int16_t stepMode) {
    gsb_Guard("gsb_InitMainProgress", [&] {
        typMainProgress& p = g_MainProgress;
        p.PrgCount = 0;
        p.PrgTotal = total;
        p.PrgOwner = ownerId;
        p.PrgStepMode = stepMode;
        const std::string text = gfn_ProgressText(fn_Caption(captionIdx), "0%");
        m_Running = true;
        m_View.Begin(text);
    });
}

void clsMainProgress::DrawRatio(const std::string& caption) {
    const typMainProgress& p = g_MainProgress;
    // A job without units has no ratio to show.
    if (p.PrgTotal <= 0) {
        return;
    }
    const float ratio = static_cast<float>(p.PrgCount) / static_cast<float>(p.PrgTotal);
    // The percentage is rounded as the number format rounds: halves away from zero.
    const long percent = std::lround(static_cast<double>(ratio) * 100.0);
    // A step within the same percentage keeps the text: it is made once per percentage.
    if (percent != m_TextPercent || caption != m_TextCaption) {
        m_Text = gfn_ProgressText(caption, std::to_string(percent) + "%");
        m_TextPercent = percent;
        m_TextCaption = caption;
    }
    m_View.Draw(m_Text, ratio);
}

void clsMainProgress::Update(int32_t steps, int16_t ownerId, int16_t captionIdx) {
    gsb_Guard("gsb_UpdMainProgress", [&] {
        typMainProgress& p = g_MainProgress;
        if (!m_Running || ownerId != p.PrgOwner) {
            return;
        }
        const std::string& caption = fn_Caption(captionIdx);
        if (p.PrgStepMode != 0) {
            for (int32_t unit = 0; unit < steps; ++unit) {
                p.PrgCount = fn_Add(p.PrgCount, 1);
                if (p.PrgCount >= p.PrgTotal) {
                    return;
                }
                DrawRatio(caption);
            }
            return;
        }
        p.PrgCount = fn_Add(p.PrgCount, steps);
        if (p.PrgCount > p.PrgTotal) {
            return;
        }
        DrawRatio(caption);
    });
}

void clsMainProgress::End(int16_t captionIdx) {
    gsb_Guard("gsb_EndMainProgress", [&] {
        const std::string text = gfn_ProgressText(fn_Caption(captionIdx), "100%");
        m_View.Finish(text);
        // The full bar stays on screen for a moment. The job is over: the caller's work returns
        // at once and takes input again while the bar still shows.
        m_Running = false;
        if (m_HoldTime.count() > 0) {
            m_View.HoldThenHide(m_HoldTime);
        } else {
            m_View.Hide();
        }
    });
}
