#pragma once
// Texts of a project file as every line the comparison and the listing print, save or show:
// one line each, whatever a name holds. A name is typed by a user or written by another
// program, so it may hold a line break, a tab or a terminal's escape sequence; printed raw, one
// difference would span several lines (and read as others), and an escape would reach the
// terminal. Each character that moves the output instead of being shown is written visibly, and
// the backslash that starts such a writing is doubled, so that two texts never print alike:
//
//     LF, CR, TAB                 \n  \r  \t
//     a backslash                 \\ (two)
//     other C0 controls, DEL      \x00 .. \x1f, \x7f
//     C1 controls (U+0080-009F)   \u0080 .. \u009f   (U+009B is a terminal's CSI)
//     line and paragraph          \u2028  \u2029
//       separators
//     bidirectional overrides     \u202a .. \u202e, \u2066 .. \u2069   (they make a line
//       and isolates                read in another order than it is stored)
//     a byte that is no UTF-8     \xNN
//
// Everything else, Japanese and accented letters included, is copied as it is, a run at a time.
#include <string>
#include <string_view>

// Appends text to out with each of those characters written visibly.
void gfn_AppendVisible(std::string& out, std::string_view text);
// The text with each of those characters written visibly.
std::string gfn_VisibleText(std::string_view text);
