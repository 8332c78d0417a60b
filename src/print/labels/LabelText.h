#pragma once
// Key names and LED captions fitted to the labels of the key-label sheet. A label box is
// 1700 twips wide and at most 670 high; it holds at most three lines. "//" in a name is a
// forced line break; a longer name wraps by its printed width, counted in narrow letters (a
// wide one counts 2, platform/AnsiText.h) against the width limit W.
//
// Example with W = 10 and a label font of H = 200 twips: 3 x 200 <= 670, so every box is
// three lines high (m = 3) and a label may use three lines (L = 3).
//
//   "Hall"          -> " \r\nHall\r\n "            Lines 3, odd box (centred on line 2)
//   "Hall//Stage"   -> "Hall\r\nStage"             Lines 2, even box
//   "Main entrance" -> "Main entran\r\nce"        Lines 2 (a line may hold W + 1 narrow letters)
//
// Both boxes of a place are centred on it, so a label of any line count comes out centred.
#include <cstdint>
#include <string>

struct typLabelText {
    int16_t Lines = 1;  // 1 to 3
    std::string Text;   // the lines joined by CR LF
};

// The sizes of one sheet's labels.
struct typLabelMetrics {
    int16_t H = 0;  // twips of one line of the label font
    int16_t M = 1;  // lines of the odd box: 3 when three lines fit into 670 twips, else 1
    int16_t L = 1;  // the most lines of a label, 1 to 3
    int16_t W = 0;  // the width limit of a line, in narrow letters
};

inline constexpr int32_t kLabelMaxHeight = 670;

// The metrics for a line height and a width limit. A line height of 0 or less (it could not
// be measured) is taken as one label line per box.
typLabelMetrics gfn_LabelMetrics(int16_t lineHeight, int16_t widthLimit);

// Fits a text into lines of at most W (+ 1) narrow letters and at most L lines; sets label.Lines to
// the number of lines kept and returns the text.
std::string fn_CnvNmData(const std::string& text, typLabelText& label, int16_t W, int16_t L);

// The label of a key name or LED caption: fitted when it holds "//" or is wider than W, and
// a one-line label padded to the middle of three lines when the boxes are three lines high.
typLabelText gfn_PrepareLabel(const std::string& text, const typLabelMetrics& metrics);

// 1 for the odd-line box (1 or 3 lines), 0 for the even-line box (2 lines): the suffix of
// the work-table field that prints the label.
inline int16_t gfn_LabelBox(const typLabelText& label) {
    return static_cast<int16_t>(label.Lines % 2);
}
