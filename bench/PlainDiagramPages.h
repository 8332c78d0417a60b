#pragma once
// The floor of capturing the system diagram's pages: the same pages painted the plainest way.
// Untimed, the diagram at 100 % zoom is read once into plain items (where each line, picture,
// label, panel, button and name box stands on the canvas, with its caption, font and colour)
// and, for every page slot, where the canvas stands in the viewport there. Timed, each page is
// a pixmap of the viewport's size (the kind of device a widget grab paints into) filled white,
// the items that fall on it drawn with plain QPainter calls (lines, pixmaps, rectangles and
// texts), and turned into an image as the capture turns its grab into one.
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <array>
#include <vector>

#include "PlainDiagramItems.h"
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
        m_Items = clsPlainDiagramItems(window).Items();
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
    using typItem = clsPlainDiagramItems::typItem;

    QImage PaintPage(QPoint origin) const {
        QPixmap page(m_Size);
        page.fill(Qt::white);
        QPainter p(&page);
        p.translate(origin);
        const QRect shown(-origin, m_Size);
        for (const typItem& item : m_Items) {
            if (item.Rect.intersects(shown)) {
                clsPlainDiagramItems::Draw(p, item);
            }
        }
        p.end();
        return page.toImage();
    }

    std::vector<typItem> m_Items;
    std::array<QPoint, kPageSlotCount> m_Origins{};
    QSize m_Size;
};
