#pragma once
// The floor of capturing the system diagram's pages: the same pages painted the plainest way.
// Untimed, the diagram at 100 % zoom is read once into plain items (where each line, picture,
// label, panel, button and name box stands on the canvas, with its caption, font and colour)
// and, for every page slot, where the canvas stands in the viewport there. Timed, each page is
// a pixmap of the viewport's size (the kind of device a widget grab paints into) filled white,
// the items that fall on it drawn with plain QPainter calls (lines, pixmaps, rectangles and
// texts), and turned into an image as the capture turns its grab into one.
#include <QFont>
#include <QImage>
#include <QLineF>
#include <QPainter>
#include <QPixmap>
#include <QRect>
#include <QString>
#include <array>
#include <vector>

#include "diagram/DgmForm.h"
#include "diagram/view/DiagramWindow.h"
#include "print/capture/DiagramPages.h"

class clsPlainDiagramPages {
  public:
    // Reads the diagram of window, shown at 100 % zoom at every page slot through camera, which
    // is put back as it was.
    clsPlainDiagramPages(const DiagramWindow& window, IPageCamera& camera) {
        const typWindowPlace place = camera.MainPlace();
        const typCanvasPlace canvas = camera.Canvas();
        const float zoom = camera.Zoom();
        camera.SetMainPlace(camera.FirstPlace());
        camera.SetZoom(1.0F);
        ReadItems(window);
        typCanvasPlace at = camera.Canvas();
        for (size_t slot = 0; slot < kPageSlots.size(); ++slot) {
            at.Left = static_cast<float>(kPageSlots[slot].Left);
            at.Top = static_cast<float>(kPageSlots[slot].Top);
            camera.SetCanvas(at);
            m_Origins[slot] = window.Canvas()->mapTo(window.Viewport(), QPoint(0, 0));
        }
        m_Size = window.Viewport()->size();
        camera.SetZoom(zoom);
        camera.SetMainPlace(place);
        camera.SetCanvas(canvas);
    }

    // The pages of the plan (others stay null).
    [[gnu::noinline]] typPagePictures Paint(const typPagePlan& plan) const {
        typPagePictures pages;
        for (size_t slot = 0; slot < kPageSlots.size(); ++slot) {
            if (plan[slot]) {
                pages[slot] = PaintPage(m_Origins[slot]);
            }
        }
        return pages;
    }

    size_t ItemCount() const { return m_Items.size(); }

  private:
    enum class enmKind { Line, Picture, Label, Panel, Button, NameBox };
    struct typItem {
        enmKind Kind = enmKind::Line;
        QRect Rect;  // on the canvas; a line's bounds
        QLineF Line;
        QPixmap Picture;
        QString Text;
        QFont Font;
        QColor Color;
    };

    static QColor Bgr(int32_t c) { return {c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF}; }

    // The panel whose own highlight lines array holds, or nullptr for a line of the canvas.
    static const DgmArray* PanelOfLine(const DgmArray* array) {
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

    void ReadItems(const DiagramWindow& window) {
        QWidget* canvas = window.Canvas();
        for (DgmArray* a : g_MainChild.Arrays()) {
            for (int16_t i = 1; i <= a->UBound(); ++i) {
                if (a->IsLoaded(i) && (*a)(i).Visible) {
                    ReadItem(window, canvas, *a, i);
                }
            }
        }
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
                    shift = w != nullptr ? QPointF(w->mapTo(canvas, QPoint(0, 0))) : QPointF();
                }
                item.Line =
                    QLineF(c.X1 / 15.0, c.Y1 / 15.0, c.X2 / 15.0, c.Y2 / 15.0).translated(shift);
                item.Rect = QRectF(item.Line.p1(), item.Line.p2()).normalized().toAlignedRect();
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
                if (w == nullptr || !w->isVisible()) {
                    return;
                }
                item.Kind = a.Kind() == DgmKind::Panel    ? enmKind::Panel
                            : a.Kind() == DgmKind::Button ? enmKind::Button
                                                          : enmKind::NameBox;
                item.Rect = QRect(w->mapTo(canvas, QPoint(0, 0)), w->size());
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

    QImage PaintPage(QPoint origin) const {
        QPixmap page(m_Size);
        page.fill(Qt::white);
        QPainter p(&page);
        p.translate(origin);
        const QRect shown(-origin, m_Size);
        for (const typItem& item : m_Items) {
            if (item.Rect.intersects(shown)) {
                Draw(p, item);
            }
        }
        p.end();
        return page.toImage();
    }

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

    std::vector<typItem> m_Items;
    std::array<QPoint, kPageSlotCount> m_Origins{};
    QSize m_Size;
};
