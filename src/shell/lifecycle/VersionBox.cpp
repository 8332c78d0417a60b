#include "shell/lifecycle/VersionBox.h"

#include <algorithm>

namespace {

constexpr int16_t kVersionKeyBack = 8;
constexpr int16_t kKeyV = 86;
constexpr int32_t kMaxLen = 12;
constexpr int32_t kFieldDigits = 3;

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// The text as it would be without the selection.
std::string WithoutSelection(const typVersionBox& box) {
    const auto len = static_cast<int32_t>(box.Text.size());
    const int32_t start = std::clamp(box.SelStart, 0, len);
    const int32_t end = std::clamp(start + std::max(box.SelLength, 0), start, len);
    return box.Text.substr(0, start) + box.Text.substr(end);
}

// The length of the number the caret stands in (a leading "V" is not part of it).
int32_t CaretFieldLen(const std::string& s, int32_t caret) {
    const auto dot1 = s.find('.');
    const auto dot2 = dot1 == std::string::npos ? std::string::npos : s.find('.', dot1 + 1);
    std::size_t from = (!s.empty() && s[0] == 'V') ? 1 : 0;
    std::size_t to = s.size();
    // Positions count from 1, so the caret is before a dot at position p while caret < p.
    if (dot1 == std::string::npos || caret < static_cast<int32_t>(dot1) + 1) {
        to = dot1 == std::string::npos ? s.size() : dot1;
    } else if (dot2 == std::string::npos || caret < static_cast<int32_t>(dot2) + 1) {
        from = dot1 + 1;
        to = dot2 == std::string::npos ? s.size() : dot2;
    } else {
        from = dot2 + 1;
    }
    return static_cast<int32_t>(to > from ? to - from : 0);
}

std::string Selected(const typVersionBox& box) {
    const auto len = static_cast<int32_t>(box.Text.size());
    const int32_t start = std::clamp(box.SelStart, 0, len);
    return box.Text.substr(start, std::clamp(box.SelLength, 0, len - start));
}

// Whether a deletion at the caret may go ahead; dotIdx is the index of the character it would
// remove when there is no selection (-1 or past the end when there is none to remove).
bool DeletionAllowed(const typVersionBox& box, int32_t dotIdx, bool leadingDotFree) {
    if (box.SelStart <= 0) {
        return true;
    }
    if (box.SelLength > 0) {
        return Selected(box).find('.') == std::string::npos;
    }
    const auto len = static_cast<int32_t>(box.Text.size());
    if (dotIdx < 0 || dotIdx >= len || box.Text[dotIdx] != '.') {
        return true;
    }
    // A dot may go when no number follows it (another dot or the end), or when it only
    // separates the "V" from the first number.
    if (dotIdx + 1 >= len || box.Text[dotIdx + 1] == '.') {
        return true;
    }
    if (dotIdx == 0) {
        return leadingDotFree;
    }
    return box.Text[dotIdx - 1] == 'V';
}

}  // namespace

void sb_ChkInpKeyValidity(char prevChar, int16_t& keyAscii, int32_t fieldLen, int32_t dotCount) {
    const bool digit = keyAscii >= '0' && keyAscii <= '9';
    const bool dot = keyAscii == '.';
    if (prevChar == ' ') {
        if (keyAscii == 'v' || keyAscii == 'V') {
            keyAscii = kKeyV;
        } else if (!digit && !dot) {
            keyAscii = 0;
        }
    } else if (IsDigit(prevChar) || prevChar == '.') {
        const bool dotOk = dot && dotCount < 2;
        const bool ok = fieldLen < kFieldDigits ? (digit || dotOk) : dotOk;
        if (!ok) {
            keyAscii = 0;
        }
    } else if (prevChar == 'V') {
        if (!digit && !dot) {
            keyAscii = 0;
        }
    }
}

void sb_CtrlKeyPress(const typVersionBox& box, int16_t& keyAscii) {
    if (keyAscii == kVersionKeyBack) {
        sb_CtrlKeyBack(box, keyAscii);
        return;
    }
    const std::string s = WithoutSelection(box);
    if (static_cast<int32_t>(s.size()) >= kMaxLen) {
        keyAscii = 0;
        return;
    }
    const int32_t caret = std::clamp(box.SelStart, 0, static_cast<int32_t>(s.size()));
    const int32_t fieldLen = CaretFieldLen(s, caret);
    const auto dots = static_cast<int32_t>(std::count(s.begin(), s.end(), '.'));
    char prev = ' ';
    if (caret == 0) {
        if (fieldLen >= kFieldDigits || (!s.empty() && s[0] == 'V')) {
            keyAscii = 0;
            return;
        }
    } else {
        if (caret == 1 && fieldLen >= kFieldDigits) {
            keyAscii = 0;
            return;
        }
        prev = s[caret - 1];
    }
    sb_ChkInpKeyValidity(prev, keyAscii, fieldLen, dots);
}

void sb_CtrlKeyBack(const typVersionBox& box, int16_t& keyAscii) {
    if (!DeletionAllowed(box, box.SelStart - 1, box.LeadingDotBack)) {
        keyAscii = 0;
    }
}

void sb_CtrlKeyDelete(const typVersionBox& box, int16_t& keyCode) {
    if (!DeletionAllowed(box, box.SelStart, false)) {
        keyCode = 0;
    }
}

int16_t fn_ChkVersion(std::string& text) {
    const auto vPos = text.find('V');
    const std::size_t firstV = vPos == std::string::npos ? 0 : vPos + 1;
    if (text.size() > 11 + firstV) {
        return -2;
    }
    int32_t digits = 0;
    int32_t dots = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == 'V' && i == 0) {
            continue;
        }
        if (IsDigit(c) && digits < kFieldDigits) {
            ++digits;
        } else if (c == '.' && dots < 2) {
            ++dots;
            digits = 0;
        } else {
            return -2;
        }
    }
    std::string built;
    bool fieldCopied = false;
    for (const char c : text) {
        if (c == 'V') {
            built += 'V';
        } else if (c == '.') {
            if (!fieldCopied) {
                built += '0';
            }
            built += '.';
            fieldCopied = false;
        } else if (c != '0' || fieldCopied) {
            built += c;
            fieldCopied = true;
        }
    }
    if (built.empty()) {
        return 0;
    }
    if (built == "V" || built.back() == '.') {
        built += '0';
    }
    for (auto n = std::count(built.begin(), built.end(), '.'); n < 2; ++n) {
        built += ".0";
    }
    if (built[0] != 'V') {
        built.insert(built.begin(), 'V');
    }
    text = built;
    return 0;
}

void gsb_SplitVersion(const std::string& text, std::array<int32_t, 4>& version) {
    std::array<int32_t, 3> fields{};
    std::size_t field = 0;
    for (const char c : text) {
        if (field >= fields.size()) {
            break;
        }
        if (IsDigit(c)) {
            // At most three digits reach a checked text; the bound keeps any text in range.
            fields[field] = std::min(fields[field] * 10 + (c - '0'), 99'999'999);
        } else if (c == '.') {
            ++field;
        }
    }
    for (std::size_t i = 0; i < fields.size(); ++i) {
        version[i] = fields[i];
    }
}
