#pragma once
// Texts set in columns that share a fixed width, as a list or a report shows them when no
// text may be cut: the columns share the width by what they hold, and a text still wider than
// its column is broken into lines.
//
// Worked example: a width of 1000 for three columns whose widest texts are 150, 900 and 300
// wide. Together they want 1350. The 150 column keeps its 150 (less than a third of 1000),
// the 300 column its 300 (less than half of the 850 left), and the 900 column takes the 550
// that is left: a text 900 wide breaks there into two lines, at a blank where it has one
// ("KZ unit 1 "Hall" / Slot 4 ..."), anywhere in a word longer than the column, and between
// any two letters of a language written without blanks. Had the two wide columns wanted 900
// and 600, they would have shared the 850 as 900 : 600, 510 and 340.
#include <QFont>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

// The widths of columns that share room, each wanting wanted[i] (at least least each): all of
// what they want when it fits, the room left over shared in proportion to it; otherwise the
// columns that want less than an equal share keep it and the others share what is left in
// proportion to what they want, none below least. The widths add up to room (when room holds
// least for each).
std::vector<int32_t> gfn_ShareWidths(const std::vector<int32_t>& wanted, int32_t room,
                                     int32_t least);

// The lines of text in font within width (in the font's units: pixels, or twips for a report
// font sized in twips): each line of the text (split at line feeds) broken as above, without
// the blanks at a break. An empty text is one empty line.
QStringList gfn_WrapLines(const QFont& font, const QString& text, double width);
