#include "ui/common/KeyFilters.h"

#include <algorithm>
#include <string>

#include "data/app/Guard.h"
#include "data/db/TextChars.h"
#include "platform/AnsiText.h"
#include "platform/ControlFaces.h"

namespace {

constexpr int32_t kKeyBack = 8;
constexpr int32_t kKeyEnter = 13;
constexpr std::size_t kNameLimit = 60;

// The text that stays in the box when a typed key replaces its selection, before and after
// the key.
struct typRemaining {
    std::string Head;
    std::string Tail;
};
typRemaining fn_Remaining(const ITextBox& box) {
    const std::string text = box.Text();
    const std::size_t length = gfn_CharCount(text);
    const auto start = std::min(static_cast<std::size_t>(std::max(box.SelStart(), 0)), length);
    const auto end = start + static_cast<std::size_t>(std::max(box.SelLength(), 0));
    const std::size_t tail = end < length ? length - end : 0;
    return {gfn_CharMid(text, 1, start), gfn_CharMid(text, length - tail + 1, tail)};
}

std::string fn_RemainingText(const ITextBox& box) {
    const typRemaining r = fn_Remaining(box);
    return r.Head + r.Tail;
}

// Backspace passes and Enter is dropped by both filters; true when the key is settled.
bool fn_BackOrEnter(int32_t& key) {
    if (key == kKeyBack) {
        return true;
    }
    if (key == kKeyEnter) {
        key = 0;
        return true;
    }
    return false;
}

std::string fn_CharText(int32_t code) {
    const char32_t ch = static_cast<char32_t>(code);
    std::string out;
    if (ch < 0x80) {
        out.push_back(static_cast<char>(ch));
    } else if (ch < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (ch >> 6)));
        out.push_back(static_cast<char>(0x80 | (ch & 0x3F)));
    } else if (ch < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (ch >> 12)));
        out.push_back(static_cast<char>(0x80 | ((ch >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (ch & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (ch >> 18)));
        out.push_back(static_cast<char>(0x80 | ((ch >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((ch >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (ch & 0x3F)));
    }
    return out;
}

// Control characters (C0, DEL, C1) and the line and paragraph separators have no place in a
// one-line name.
bool fn_IsControl(int32_t code) {
    return code < 0x20 || (code >= 0x7F && code < 0xA0) || code == 0x2028 || code == 0x2029;
}

}  // namespace

void gsb_CtrlKeyPress(ITextBox& Box, int32_t& KeyAscii) {
    gsb_Guard("gsb_CtrlKeyPress", [&] {
        if (fn_BackOrEnter(KeyAscii)) {
            return;
        }
        if (fn_IsControl(KeyAscii)) {
            KeyAscii = 0;
            return;
        }
        // A full name takes no further letter; an accent that joins the letter before it
        // widens nothing and passes.
        const typRemaining r = fn_Remaining(Box);
        const std::size_t width = gfn_TextWidth(r.Head + r.Tail);
        if (width >= kNameLimit && gfn_TextWidth(r.Head + fn_CharText(KeyAscii) + r.Tail) > width) {
            KeyAscii = 0;
        }
    });
}

void gsb_CtrlKeyPressNumEX(ITextBox& Box, int32_t& KeyAscii, int16_t MaxLength, int16_t Lowest,
                           int16_t Highest) {
    gsb_Guard("gsb_CtrlKeyPressNumEX", [&] {
        if (fn_BackOrEnter(KeyAscii)) {
            return;
        }
        if (gfn_CharCount(fn_RemainingText(Box)) >=
            static_cast<std::size_t>(std::max<int16_t>(MaxLength, 0))) {
            KeyAscii = 0;
            return;
        }
        // UTF-8 texts compare byte by byte in the order of their character codes.
        const std::string key = fn_CharText(KeyAscii);
        if (key < std::to_string(Lowest) || key > std::to_string(Highest)) {
            KeyAscii = 0;
        }
    });
}

void gsb_SetSel(ITextBox& Box) {
    gsb_Guard("gsb_SetSel", [&] {
        Box.SetSelStart(0);
        Box.SetSelLength(static_cast<int32_t>(gfn_CharCount(Box.Text())));
    });
}

int16_t gfn_GetOptIndex(const IOptionArray& Options, int16_t Count) {
    return gfn_Guard("gfn_GetOptIndex", int16_t{0}, [&]() -> int16_t {
        for (int16_t i = 0; i < Count; ++i) {
            if (Options.Value(i)) {
                return i;
            }
        }
        return 0;
    });
}
