/*
 * Breaks label texts into lines and pads single ones to the middle of their box. gfn_LabelMetrics
 * turns a line height into the limits that gfn_PrepareLabel applies to each text. Texts that need
 * fitting pass character by character through a Fitter, made anew for each text, which carries the
 * line's width, the break count and a held slash from call to call until the text ends or the line
 * limit cuts it.
 */
#include "print/labels/LabelText.h"

#include <algorithm>

#include "data/app/Guard.h"
#include "platform/AnsiText.h"

namespace {

constexpr const char* kBreak = "\r\n";

// The length in bytes of the UTF-8 character that starts at text[at].
size_t Utf8Length(const std::string& text, size_t at) {
    const auto lead = static_cast<unsigned char>(text[at]);
    // A stray continuation byte counts as one character, so the caller's loop still advances; the
    // min below keeps a truncated sequence inside the text.
    const size_t n = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
    return std::min(n, text.size() - at);
}

// The state of one fitting run.
class Fitter {
  public:
    Fitter(int16_t w, int16_t l) : m_W(w), m_L(l) {}

    // Takes one character; false once the line limit is reached and the text is cut.
    bool Take(const std::string& c) {
        if (c == "/") {
            if (!m_Slash) {
                // Held back: only the next character tells a plain slash from a forced break.
                m_Slash = true;
                ++m_Count;
            } else {
                Break(0);
                m_Slash = false;
            }
        } else {
            if (m_Slash) {
                if (m_Count >= m_W + 1) {
                    Break(0);
                }
                m_Text += '/';
                ++m_Count;
                m_Slash = false;
            }
            if (gfn_TextWidth(c) <= 1) {
                m_Count += 1;
            } else {
                // With W = 10, a wide character at count 9 adds 1 and still ends the line; at
                // count 10 it adds 2 and wraps.
                m_Count += m_Count == m_W - 1 ? 1 : 2;
            }
            // Tested before the append, so the overflowing character opens the next line, which
            // starts at count 1.
            if (m_Count >= m_W + 1) {
                Break(1);
            }
            m_Text += c;
        }
        if (m_Breaks >= m_L) {
            // The break that began line L + 1 and what follows it go: the text ends with
            // line L, and Lines counts the lines kept.
            m_Text.erase(m_CutAt);
            m_Breaks = m_L - 1;
            return false;
        }
        return true;
    }

    std::string Finish() {
        // A slash ending the text has no successor to release it.
        if (m_Slash) {
            m_Text += '/';
        }
        return m_Text;
    }
    int16_t Lines() const { return static_cast<int16_t>(m_Breaks + 1); }

  private:
    void Break(int32_t count) {
        // One call can break twice; only the break that would begin line L + 1 sets the cut.
        if (m_Breaks + 1 == m_L) {
            m_CutAt = m_Text.size();
        }
        m_Text += kBreak;
        ++m_Breaks;
        m_Count = count;
    }

    int32_t m_W, m_L;
    std::string m_Text;
    int32_t m_Breaks = 0;
    int32_t m_Count = 0;
    bool m_Slash = false;
    size_t m_CutAt = 0;
};

}  // namespace

typLabelMetrics gfn_LabelMetrics(int16_t lineHeight, int16_t widthLimit) {
    typLabelMetrics m;
    m.H = lineHeight;
    m.W = widthLimit;
    // Leaves before the division below, with M and L at their default of 1.
    if (lineHeight <= 0) {
        return m;
    }
    // A height of 300 gives M = 1 (900 > 670) but L = 2; a height of 700 divides to 0 and is
    // clamped to 1.
    m.M = 3 * lineHeight <= kLabelMaxHeight ? 3 : 1;
    m.L = static_cast<int16_t>(std::clamp(kLabelMaxHeight / lineHeight, 1, 3));
    return m;
}

std::string fn_CnvNmData(const std::string& text, typLabelText& label, int16_t W, int16_t L) {
    return gfn_Guard("fn_CnvNmData", std::string(), [&] {
        Fitter fit(W, L);
        for (size_t at = 0; at < text.size();) {
            const size_t n = Utf8Length(text, at);
            const bool more = fit.Take(text.substr(at, n));
            at += n;
            if (!more) {
                break;
            }
        }
        std::string result = fit.Finish();
        label.Lines = fit.Lines();
        return result;
    });
}

typLabelText gfn_PrepareLabel(const std::string& text, const typLabelMetrics& metrics) {
    typLabelText label;
    if (text.find("//") != std::string::npos ||
        gfn_TextWidth(text) > static_cast<size_t>(std::max<int16_t>(metrics.W, 0))) {
        label.Text = fn_CnvNmData(text, label, metrics.W, metrics.L);
    } else {
        label.Text = text;
        label.Lines = 1;
    }
    // Three lines keep the label in the odd box. An empty text is padded too, so it no longer
    // counts as empty.
    if (label.Lines == 1 && metrics.M == 3) {
        label.Text = std::string(" ") + kBreak + label.Text + kBreak + " ";
        label.Lines = 3;
    }
    return label;
}
