/*
 * Draws the logo, the title picture and some of the toolbar icons with QPainter. The logo and the
 * title picture share one loudspeaker routine, which scales to the rectangle it is given. A
 * toolbar key is looked up first among the style's standard icons, then as the printer, then among
 * the lettered plates; the icon found gets a paler picture for disabled buttons. The style is
 * asked at the call, so a QApplication must exist by then.
 */
#include "shell/ShellPictures.h"

#include <QApplication>
#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QStyle>
#include <map>

namespace {

const QColor kInk(0x1f, 0x3a, 0x68);
const QColor kAccent(0xd9, 0x6c, 0x1e);

// A loudspeaker with three sound arcs, filling rect.
void fn_DrawSpeaker(QPainter& p, const QRectF& rect) {
    const double w = rect.width();
    const double h = rect.height();
    // The speaker is laid out in fractions of the largest square that fits, centred in rect, so it
    // is never stretched: for 80 by 60 the side s is 60 and the origin moves 10 to the right.
    const double s = std::min(w, h);
    const QPointF o(rect.left() + (w - s) / 2, rect.top() + (h - s) / 2);
    QPainterPath body;
    body.moveTo(o + QPointF(0.08 * s, 0.38 * s));
    body.lineTo(o + QPointF(0.25 * s, 0.38 * s));
    body.lineTo(o + QPointF(0.48 * s, 0.18 * s));
    body.lineTo(o + QPointF(0.48 * s, 0.82 * s));
    body.lineTo(o + QPointF(0.25 * s, 0.62 * s));
    body.lineTo(o + QPointF(0.08 * s, 0.62 * s));
    body.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(kInk);
    p.drawPath(body);
    p.setBrush(Qt::NoBrush);
    for (int i = 0; i < 3; ++i) {
        QPen pen(i == 2 ? kAccent : kInk, std::max(1.5, 0.05 * s), Qt::SolidLine, Qt::RoundCap);
        p.setPen(pen);
        // The radii are 0.16, 0.30 and 0.44 of s around the square's centre, so the outermost arc
        // reaches 0.94 s and stays inside.
        const double r = (0.16 + 0.14 * i) * s;
        const QRectF arc(o.x() + 0.5 * s - r, o.y() + 0.5 * s - r, 2 * r, 2 * r);
        // Qt counts angles in sixteenths of a degree, anticlockwise from three o'clock: from -45
        // over 90 degrees the arc opens to the right, away from the body.
        p.drawArc(arc, -45 * 16, 90 * 16);
    }
}

QPixmap fn_Blank(const QSize& size) {
    QPixmap pix(size);
    pix.fill(Qt::transparent);
    return pix;
}

// An icon showing a short text on a rounded plate.
QIcon fn_TextIcon(const QString& text, const QColor& plate) {
    QPixmap pix = fn_Blank(QSize(24, 24));
    QPainter p(&pix);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(plate);
    p.drawRoundedRect(QRectF(2, 2, 20, 20), 4, 4);
    QFont font = p.font();
    font.setBold(true);
    font.setPixelSize(text.size() > 1 ? 10 : 14);
    p.setFont(font);
    p.setPen(Qt::white);
    p.drawText(QRectF(2, 2, 20, 20), Qt::AlignCenter, text);
    return QIcon(pix);
}

// A printer: the sheet standing in its feed, the body with its tray slot, and the sheet
// coming out in front.
QIcon fn_PrinterIcon() {
    QPixmap pix = fn_Blank(QSize(24, 24));
    QPainter p(&pix);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(kInk, 1));
    p.setBrush(Qt::white);
    // With a pen one pixel wide, edges at half coordinates cover whole pixels and stay sharp under
    // antialiasing. The order of drawing matters: the body goes over the rear sheet's lower edge,
    // and the front sheet over the body.
    p.drawRect(QRectF(6.5, 2.5, 11, 7));
    p.setBrush(QColor(0xb8, 0xc4, 0xd6));
    p.drawRoundedRect(QRectF(2.5, 9.5, 19, 8), 2, 2);
    p.setPen(Qt::NoPen);
    p.setBrush(kAccent);
    p.drawEllipse(QPointF(18.5, 12), 1, 1);
    p.setPen(QPen(kInk, 1));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(6.5, 14.5, 11, 7));
    p.drawLine(QPointF(8.5, 17), QPointF(15.5, 17));
    p.drawLine(QPointF(8.5, 19), QPointF(13.5, 19));
    return QIcon(pix);
}

// The icon with a pale grey picture of its own for a disabled button. The style greys a
// picture without lightening it much, and the dark pictures (a black cross, a dark plate)
// then look as if they could be pressed.
QIcon fn_WithPaleDisabled(const QIcon& icon) {
    // An unknown toolbar key arrives here as a null icon and leaves as one.
    if (icon.isNull()) {
        return icon;
    }
    QIcon result;
    for (int side : {16, 22, 24, 32, 48}) {
        const QPixmap normal = icon.pixmap(side, side);
        // The loop below reads and writes pixels as QRgb, which needs 32 bits a pixel and colours
        // not premultiplied by alpha.
        QImage pale = normal.toImage().convertToFormat(QImage::Format_ARGB32);
        // The pixmap may be smaller than the side asked for, so the loops go by the image's own
        // size.
        for (int y = 0; y < pale.height(); ++y) {
            auto* line = reinterpret_cast<QRgb*>(pale.scanLine(y));
            for (int x = 0; x < pale.width(); ++x) {
                // Black becomes a light grey (140); white stays white.
                const int grey = 255 - (255 - qGray(line[x])) * 45 / 100;
                // Grey values 0 to 255 land on 141 to 255: kInk has grey 55, so 200 * 45 / 100 =
                // 90 is taken off 255 and 165 is left. Keeping alpha preserves the transparent
                // ground and the smooth edges.
                line[x] = qRgba(grey, grey, grey, qAlpha(line[x]));
            }
        }
        result.addPixmap(normal, QIcon::Normal);
        result.addPixmap(QPixmap::fromImage(pale), QIcon::Disabled);
    }
    return result;
}

}  // namespace

QPixmap gfn_LogoPicture(const QSize& size) {
    QPixmap pix = fn_Blank(size);
    QPainter p(&pix);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient g(0, 0, 0, size.height());
    g.setColorAt(0, QColor(0xe8, 0xef, 0xf8));
    g.setColorAt(1, QColor(0xc4, 0xd4, 0xea));
    p.setPen(QPen(kInk, 2));
    p.setBrush(g);
    // Inset by one pixel because the pen, two wide, reaches one pixel beyond the rectangle on each
    // side.
    p.drawRoundedRect(QRectF(1, 1, size.width() - 2, size.height() - 2), 8, 8);
    fn_DrawSpeaker(p, QRectF(size.width() * 0.1, size.height() * 0.2, size.width() * 0.8,
                             size.height() * 0.6));
    return pix;
}

QPixmap gfn_TitlePicture(const QSize& size, const QString& title) {
    QPixmap pix(size);
    pix.fill(QColor(0xf4, 0xf6, 0xfa));
    QPainter p(&pix);
    p.setRenderHint(QPainter::Antialiasing);
    const int side = std::min(size.width(), size.height()) / 3;
    // For 900 by 600, side is 200 and the logo runs from y 120 to 320; the title's band then
    // starts at 340.
    const QRectF logo((size.width() - side) / 2.0, size.height() / 2.0 - side * 0.9, side, side);
    fn_DrawSpeaker(p, logo);
    QFont font = p.font();
    font.setBold(true);
    font.setPixelSize(std::max(12, side / 4));
    p.setFont(font);
    p.setPen(kInk);
    p.drawText(QRectF(0, logo.bottom() + side * 0.1, size.width(), side / 3.0), Qt::AlignCenter,
               title);
    return pix;
}

namespace {

QIcon fn_ToolbarPicture(const std::string& key) {
    QStyle* style = QApplication::style();
    static const std::map<std::string, QStyle::StandardPixmap> standard = {
        {"New", QStyle::SP_FileIcon},
        {"Open", QStyle::SP_DialogOpenButton},
        {"Script", QStyle::SP_FileDialogContentsView},
        {"Preview", QStyle::SP_FileDialogInfoView},
        {"Insert", QStyle::SP_FileDialogNewFolder},
        {"Delete", QStyle::SP_TrashIcon},
        {"Undo", QStyle::SP_ArrowBack},
        {"Redo", QStyle::SP_ArrowForward},
        {"Back", QStyle::SP_ArrowUp},
        {"AllDsp", QStyle::SP_DesktopIcon},
        {"RMEnd", QStyle::SP_DialogCloseButton},
        {"View", QStyle::SP_FileDialogDetailedView}};
    if (auto it = standard.find(key); it != standard.end()) {
        return style->standardIcon(it->second);
    }
    if (key == "Print") {
        return fn_PrinterIcon();
    }
    static const std::map<std::string, std::pair<QString, QColor>> text = {
        {"CfSet", {"C", kInk}},
        {"SySet", {"S", kInk}},
        {"MvSet", {"O", kInk}},
        {"StSet", {"U", kInk}},
        {"ZoomIn", {"+", kAccent}},
        {"ZoomOut", {"-", kAccent}},
        {"Central", {"Ce", Qt::darkGreen}},
        {"Local1", {"L1", Qt::darkGreen}},
        {"Local2", {"L2", Qt::darkGreen}},
        {"Local3", {"L3", Qt::darkGreen}}};
    if (auto it = text.find(key); it != text.end()) {
        return fn_TextIcon(it->second.first, it->second.second);
    }
    return {};
}

}  // namespace

QIcon gfn_ToolbarIcon(const std::string& key) {
    return fn_WithPaleDisabled(fn_ToolbarPicture(key));
}
