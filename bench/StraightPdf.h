/*
 * Draws paginated report items onto an A4 PDF in the layout's own coordinates. Write walks the
 * pages in order and hands each item to Item, which draws shapes, rules and pictures itself and
 * passes texts to Text. Pen and Use pass on only changes of pen and font, so what they remember
 * must be dropped whenever a page or painter begins. Fonts stay cached from one Write to the next,
 * decoded pictures for one Write.
 */
#pragma once
// The floor of writing a report as PDF: its pages, as the paginator made them, drawn straight
// on a PDF writer set up as the program sets it up, with nothing the drawing could leave out.
// Every item as it stands: a text's lines at its box's left edge one under the other, the
// font and pen set only when they change, rules and rectangles drawn, each picture decoded
// once and drawn; no measuring, aligning, cutting or clipping.
#include <QFontMetrics>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "print/engine/Paginator.h"
#include "print/engine/ReportRenderer.h"

class StraightPdf {
  public:
    void Write(const std::string& path, const RptLayout& layout,
               const std::vector<RptPage>& pages) {
        QPdfWriter writer(QString::fromStdString(path));
        // Item coordinates go to the painter unscaled: with no margins, a Left of 1440 lies one
        // inch from the sheet's edge.
        writer.setResolution(1440);
        writer.setPageLayout(
            QPageLayout(QPageSize(QPageSize::A4),
                        layout.Orientation == 1 ? QPageLayout::Portrait : QPageLayout::Landscape,
                        QMarginsF(0, 0, 0, 0)));
        writer.setTitle(QString::fromStdString(layout.Title));
        QPainter p(&writer);
        for (size_t i = 0; i < pages.size(); ++i) {
            // The painter opens the first page itself; asking for one here too would put a blank
            // page in front.
            if (i > 0) {
                writer.newPage();
            }
            // Matters for a second Write as well: its new painter does not have the font m_Font
            // still points to.
            m_Font = nullptr;
            m_Pen.reset();
            for (const auto& it : pages[i].Items) {
                Item(p, it);
            }
        }
        p.end();
        // The keys are addresses of the caller's picture bytes; a later picture at the same
        // address would be drawn with the old image.
        m_Pictures.clear();
    }

  private:
    struct Font {
        RptFont Key;
        QFont Face;
        int Ascent;
        int Step;
    };

    static QColor Colour(uint32_t rgb) {
        return QColor((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF);
    }

    void Pen(QPainter& p, uint32_t rgb) {
        // An empty m_Pen differs from every colour, so the first call after a reset sets the pen.
        if (m_Pen != rgb) {
            p.setPen(QPen(Colour(rgb), 15));
            m_Pen = rgb;
        }
    }

    const Font& Use(QPainter& p, const RptFont& key) {
        const Font* found = nullptr;
        for (const auto& f : m_Fonts) {
            if (f->Key.Face == key.Face && f->Key.Size == key.Size && f->Key.Bold == key.Bold &&
                f->Key.Family == key.Family) {
                found = f.get();
                break;
            }
        }
        if (found == nullptr) {
            const QFont face = gfn_RptQFont(key);
            const QFontMetrics metrics(face);
            // Held by pointer, so that m_Font and the returned reference stay valid when the
            // vector grows.
            m_Fonts.push_back(
                std::make_unique<Font>(Font{key, face, metrics.ascent(), metrics.lineSpacing()}));
            found = m_Fonts.back().get();
        }
        if (found != m_Font) {
            p.setFont(found->Face);
            m_Font = found;
        }
        return *found;
    }

    void Item(QPainter& p, const RptDrawItem& it) {
        const QRect box(it.Left, it.Top, it.Width, it.Height);
        switch (it.Kind) {
            case RptCtlKind::Shape:
                // A filled shape gets no outline.
                if (it.BackFilled) {
                    p.fillRect(box, Colour(it.BackColor));
                } else {
                    Pen(p, it.ForeColor);
                    p.drawRect(box);
                }
                break;
            case RptCtlKind::Line:
                Pen(p, it.ForeColor);
                p.drawLine(it.Left, it.Top, it.Left + it.Width, it.Top + it.Height);
                break;
            case RptCtlKind::Image:
                if (it.Picture != nullptr && !it.Picture->empty()) {
                    auto found = m_Pictures.find(it.Picture);
                    // A picture that cannot be decoded is kept as a null image, which drawImage
                    // skips.
                    if (found == m_Pictures.end()) {
                        found = m_Pictures
                                    .emplace(it.Picture,
                                             QImage::fromData(it.Picture->data(),
                                                              static_cast<int>(it.Picture->size())))
                                    .first;
                    }
                    p.drawImage(box, found->second);
                }
                break;
            case RptCtlKind::Label:
            case RptCtlKind::TextBox:
                Text(p, it, box);
                break;
        }
    }

    void Text(QPainter& p, const RptDrawItem& it, const QRect& box) {
        if (it.BackFilled) {
            p.fillRect(box, Colour(it.BackColor));
        }
        const Font& f = Use(p, it.Font);
        Pen(p, it.ForeColor);
        // drawText takes the baseline: Top 1000, ascent 200 and step 260 put two lines at 1200 and
        // 1460. An empty line still moves y.
        int y = it.Top + f.Ascent;
        for (const auto& line : gfn_RptTextLines(it.Text)) {
            if (!line.empty()) {
                p.drawText(QPoint(it.Left, y), QString::fromStdString(line));
            }
            y += f.Step;
        }
    }

    std::vector<std::unique_ptr<Font>> m_Fonts;
    const Font* m_Font = nullptr;
    std::optional<uint32_t> m_Pen;
    std::map<const std::vector<uint8_t>*, QImage> m_Pictures;
};
