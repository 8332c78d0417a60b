#include "settings/timer/TimeEntryLayout.h"

#include <QFontMetrics>
#include <algorithm>

namespace {

// A line edit keeps 2 pixels a side between its contents rectangle and its text, and its
// text scrolls once the text and the cursor's pixel no longer fit between them.
constexpr int kLineEditMargin = 2;
constexpr int kCursorWidth = 1;

int fn_WidestTwoDigits(const QFontMetrics& fm) {
    int widest = 0;
    for (char d = '0'; d <= '9'; ++d) {
        widest = std::max(widest, fm.horizontalAdvance(QString(2, QChar(d))));
    }
    return widest;
}

// The pixels a line edit needs to show text of advance textWidth whole, without scrolling.
int fn_LineEditWidthFor(int textWidth) {
    return textWidth + kCursorWidth + 2 * kLineEditMargin;
}

}  // namespace

void gsb_LayoutTimeEntry(QWidget& overlay, const std::array<QLineEdit*, 4>& boxes,
                         const std::array<QLabel*, 4>& separators) {
    const int height = overlay.height();
    const int half = overlay.width() / 2;
    for (int pair = 0; pair < 2; ++pair) {
        QLineEdit& hour = *boxes[static_cast<size_t>(pair * 2)];
        QLineEdit& minute = *boxes[static_cast<size_t>(pair * 2 + 1)];
        QLabel& colon = *separators[static_cast<size_t>(pair * 2)];
        const int box = fn_LineEditWidthFor(fn_WidestTwoDigits(hour.fontMetrics()));
        const int colonWidth = colon.fontMetrics().horizontalAdvance(colon.text());
        const int left = half * pair + std::max(0, (half - 2 * box - colonWidth) / 2);
        hour.setGeometry(left, 0, box, height);
        colon.setGeometry(left + box, 0, colonWidth, height);
        minute.setGeometry(left + box + colonWidth, 0, box, height);
    }
    // The two halves of the divider stand one over the other on the border of the cells.
    for (int k : {1, 3}) {
        QLabel& bar = *separators[static_cast<size_t>(k)];
        const int width = bar.fontMetrics().horizontalAdvance(bar.text());
        bar.setGeometry(half - width / 2, k == 1 ? 0 : height / 3, width, height - height / 3);
    }
}
