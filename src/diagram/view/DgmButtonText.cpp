#include "diagram/view/DgmButtonText.h"

#include <QFontMetrics>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <algorithm>
#include <climits>

namespace {

constexpr QChar kEllipsis(0x2026);

// The width the button's style gives its text.
int fn_TextRoom(const QPushButton& b, const QString& text) {
    QStyleOptionButton opt;
    opt.initFrom(&b);
    opt.text = text;
    return b.style()->subElementRect(QStyle::SE_PushButtonContents, &opt, &b).width();
}

int fn_TextWidth(const QFont& font, const QString& text) {
    const QFontMetrics fm(font);
    return fm.boundingRect(QRect(0, 0, INT_MAX / 4, INT_MAX / 4), Qt::TextShowMnemonic, text)
        .width();
}

// The caption elided to room in font: its leading characters and "…".
QString fn_Elided(const QFont& font, const QString& caption, int room) {
    for (qsizetype n = caption.size() - 1; n > 0; --n) {
        const QString text = caption.left(n) + kEllipsis;
        if (fn_TextWidth(font, text) <= room) {
            return text;
        }
    }
    return QString(kEllipsis);
}

}  // namespace

void gsb_SetDgmButtonText(QPushButton& b, const QString& caption, const QFont& font) {
    const int room = fn_TextRoom(b, caption);
    const int width = fn_TextWidth(font, caption);
    QFont shown = font;
    QString text = caption;
    if (width > room && width > 0) {
        // The stretch that the width suggests; rounding of the glyphs' advances may want a
        // step or two less.
        int stretch = std::max(kDgmMinStretch, std::min(99, 100 * room / width));
        shown.setStretch(stretch);
        while (fn_TextWidth(shown, caption) > room && stretch > kDgmMinStretch) {
            shown.setStretch(--stretch);
        }
        if (fn_TextWidth(shown, caption) > room) {
            text = fn_Elided(shown, caption, room);
        }
    }
    b.setFont(shown);
    b.setText(text);
    b.setToolTip(text == caption ? QString() : caption);
}
