#include "diagram/view/DgmButtonText.h"

#include <QFontMetrics>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <climits>

#include "platform/qt/FitText.h"
#include "platform/qt/TextMemo.h"

namespace {

// The width the button's style gives its text.
int fn_TextRoom(const QPushButton& b, const QString& text) {
    QStyleOptionButton opt;
    opt.initFrom(&b);
    opt.text = text;
    return b.style()->subElementRect(QStyle::SE_PushButtonContents, &opt, &b).width();
}

// A button draws its caption with mnemonics: "&" takes no room.
int fn_TextWidth(const QFont& font, const QString& text) {
    const QFontMetrics fm(font);
    return fm.boundingRect(QRect(0, 0, INT_MAX / 4, INT_MAX / 4), Qt::TextShowMnemonic, text)
        .width();
}

// Every button caption fitted so far: a redraw, a scroll or a move to a page places the
// same captions in the same fonts and widths again.
TextMemo<typFitText>& FittedCaptions() {
    static TextMemo<typFitText> memo;
    return memo;
}

}  // namespace

void gsb_SetDgmButtonText(QPushButton& b, const QString& caption, const QFont& font) {
    const typTextKey key{caption, font, fn_TextRoom(b, caption)};
    const typFitText fit = FittedCaptions().Get(
        key, [&key] { return gfn_FitText(key.Font, key.Text, key.Room, fn_TextWidth); });
    b.setFont(fit.Font);
    b.setText(fit.Text);
    b.setToolTip(fit.Cut ? caption : QString());
}
