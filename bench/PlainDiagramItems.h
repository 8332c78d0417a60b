/*
 * Takes a one-time snapshot of the diagram held in g_MainChild, as a given window lays it out. The
 * constructor walks the control arrays and passes each loaded, visible control to ReadItem, which
 * takes lines, pictures and labels from the control's own fields but panels, buttons and text
 * boxes from their live widgets. The resulting items hold what painting needs, so the static Draw
 * uses neither the window nor the controls. Build the snapshot after the window is shown and laid
 * out; later changes to the diagram don't reach it.
 */
#pragma once
// What the diagram window shows, read into plain items: where each line, picture, label, panel,
// button and name box stands on the canvas, with its caption, font and colour. The floors of
// the diagram's benchmarks draw these items with plain QPainter calls (Draw) or stand plain
// widgets in the places of the windowed ones.
#include <QColor>
#include <QFont>
#include <QLineF>
#include <QPainter>
#include <QPixmap>
#include <QRect>
#include <QString>
#include <vector>

#include "diagram/DgmForm.h"
#include "diagram/view/DiagramWindow.h"

class clsPlainDiagramItems {
  public:
    // The order matters: Windowed() compares with Panel, so painted kinds must stay before it and
    // widget kinds from it on.
    enum class enmKind { Line, Picture, Label, Panel, Button, NameBox };
    struct typItem {
        enmKind Kind = enmKind::Line;
        QRect Rect;  // on the canvas; a line's bounds
        QLineF Line;
        QPixmap Picture;
        QString Text;
        QFont Font;
        // The pen colour of a line or label, but the background colour of a windowed item.
        QColor Color;
        // A panel, button or name box: a widget of the window, not painted by the canvas.
        bool Windowed() const { return Kind >= enmKind::Panel; }
    };

    // Every visible item of the diagram that window shows.
    explicit clsPlainDiagramItems(const DiagramWindow& window) {
        QWidget* canvas = window.Canvas();
        for (DgmArray* a : g_MainChild.Arrays()) {
            // Indexes start at 1 and may have gaps, so IsLoaded is asked before the element is
            // read.
            for (int16_t i = 1; i <= a->UBound(); ++i) {
                if (a->IsLoaded(i) && (*a)(i).Visible) {
                    ReadItem(window, canvas, *a, i);
                }
            }
        }
    }

    const std::vector<typItem>& Items() const { return m_Items; }

    // Each case sets the pen and font it uses, so no item depends on the one drawn before it; the
    // painter's earlier pen and font are not restored.
    static void Draw(QPainter& p, const typItem& item) {
        switch (item.Kind) {
            case enmKind::Line:
                p.setPen(item.Color);
                p.drawLine(item.Line);
                break;
            case enmKind::Picture:
                p.drawPixmap(item.Rect, item.Picture);
                break;
            case enmKind::Label:
                p.setPen(item.Color);
                p.setFont(item.Font);
                p.drawText(item.Rect, Qt::AlignLeft | Qt::AlignTop, item.Text);
                break;
            case enmKind::Panel:
                p.fillRect(item.Rect, item.Color);
                p.setPen(QColor(128, 128, 128));
                // A one-pixel outline reaches one pixel past its rectangle at the right and
                // bottom, so a 100x20 panel is outlined as 99x19 to stay inside its own area.
                p.drawRect(item.Rect.adjusted(0, 0, -1, -1));
                break;
            case enmKind::Button:
            case enmKind::NameBox:
                p.fillRect(item.Rect, item.Kind == enmKind::Button ? item.Color : Qt::white);
                p.setPen(Qt::black);
                p.drawRect(item.Rect.adjusted(0, 0, -1, -1));
                p.setFont(item.Font);
                p.drawText(item.Rect,
                           item.Kind == enmKind::Button ? Qt::AlignCenter
                                                        : Qt::AlignLeft | Qt::AlignVCenter,
                           item.Text);
                break;
        }
    }

  private:
    // Red sits in the lowest byte: 0xFF8000 gives red 0, green 128, blue 255. Bits above the
    // lowest 24 are dropped.
    static QColor Bgr(int32_t c) { return {c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF}; }

    // The panel whose own highlight lines array holds, or nullptr for a line of the canvas.
    static const DgmArray* PanelOfLine(const DgmArray* array) {
        // Arrays are matched by address, so the argument must be the g_MainChild member itself; a
        // copy would count as a canvas line.
        const typMainChild& f = g_MainChild;
        for (const DgmArray* l : {&f.linKZUpper, &f.linKZLeft, &f.linKZRight, &f.linKZLower}) {
            if (l == array) {
                return &f.picKZBase;
            }
        }
        for (const DgmArray* l : {&f.linSFUpper, &f.linSFLeft, &f.linSFRight, &f.linSFLower}) {
            if (l == array) {
                return &f.picSFBase;
            }
        }
        return nullptr;
    }

    void ReadItem(const DiagramWindow& window, QWidget* canvas, const DgmArray& a, int16_t i) {
        const DgmCtl& c = a(i);
        typItem item;
        item.Color = Bgr(c.ForeColor);
        switch (a.Kind()) {
            case DgmKind::Line: {
                QPointF shift;
                if (const DgmArray* panel = PanelOfLine(&a)) {
                    const QWidget* w = window.WidgetOf(*panel, i);
                    // A highlight line's coordinates are relative to the panel with the same
                    // index, so the panel's canvas position is added. Without a widget the line
                    // stays unshifted.
                    shift = w != nullptr ? QPointF(w->mapTo(canvas, QPoint(0, 0))) : QPointF();
                }
                // Dividing by 15.0 keeps fractions: 100 becomes about 6.67, not 6.
                item.Line =
                    QLineF(c.X1 / 15.0, c.Y1 / 15.0, c.X2 / 15.0, c.Y2 / 15.0).translated(shift);
                item.Rect = QRectF(item.Line.p1(), item.Line.p2()).normalized().toAlignedRect();
                // A horizontal or vertical line has bounds of no height or width; the margin keeps
                // them from being empty. From (10,20) to (50,20), the height grows from 0 to 2.
                item.Rect.adjust(-1, -1, 1, 1);
                break;
            }
            case DgmKind::Picture:
                item.Kind = enmKind::Picture;
                item.Rect = DiagramWindow::PixelRect(c);
                item.Picture = window.Pictures().For(a, c);
                break;
            case DgmKind::Label:
                item.Kind = enmKind::Label;
                item.Rect = DiagramWindow::PixelRect(c);
                item.Text = QString::fromStdString(c.Caption);
                item.Font = gfn_DgmFont(c.FontSize, c.Bold, c.Underline);
                break;
            case DgmKind::Panel:
            case DgmKind::Button:
            case DgmKind::TextBox: {
                const QWidget* w = window.WidgetOf(a, i);
                // isVisible() is also false while a parent is hidden, so an unshown window yields
                // no windowed items.
                if (w == nullptr || !w->isVisible()) {
                    return;
                }
                item.Kind = a.Kind() == DgmKind::Panel    ? enmKind::Panel
                            : a.Kind() == DgmKind::Button ? enmKind::Button
                                                          : enmKind::NameBox;
                item.Rect = QRect(w->mapTo(canvas, QPoint(0, 0)), w->size());
                // A widget without a text property gives an empty string.
                item.Text = w->property("text").toString();
                item.Font = w->font();
                item.Color = w->palette().color(w->backgroundRole());
                break;
            }
            default:
                return;
        }
        m_Items.push_back(std::move(item));
    }

    std::vector<typItem> m_Items;
};
