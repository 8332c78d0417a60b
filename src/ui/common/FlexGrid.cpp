#include "ui/common/FlexGrid.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QScrollBar>
#include <QTimer>
#include <QWheelEvent>
#include <algorithm>

#include "platform/Twips.h"
#include "platform/qt/QtKeys.h"
#include "platform/qt/QtOleColor.h"

namespace {

int fn_Px(int32_t twips) {
    return gfn_TwipsToPixels(twips);
}

float fn_Twips(double pixels) {
    return static_cast<float>(pixels * kTwipsPerPixel);
}

int fn_HAlign(int16_t alignment, bool number) {
    if (alignment == FlexGridModel::kAlignGeneral) {
        return number ? Qt::AlignRight : Qt::AlignLeft;
    }
    const int h = alignment / 3;
    return h == 0 ? Qt::AlignLeft : (h == 1 ? Qt::AlignHCenter : Qt::AlignRight);
}

int fn_VAlign(int16_t alignment) {
    if (alignment == FlexGridModel::kAlignGeneral || alignment < 0 || alignment > 8) {
        return Qt::AlignVCenter;
    }
    const int v = alignment % 3;
    return v == 0 ? Qt::AlignTop : (v == 1 ? Qt::AlignVCenter : Qt::AlignBottom);
}

}  // namespace

FlexGrid::FlexGrid(QWidget* parent, int32_t rows, int32_t cols)
    : QAbstractScrollArea(parent), m_Model(rows, cols) {
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setLineWidth(1);
    setFocusPolicy(Qt::StrongFocus);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    verticalScrollBar()->setFixedWidth(fn_Px(240));
    verticalScrollBar()->setSingleStep(1);
    m_Model.View.Repaint = [this] {
        SyncScrollBar();
        viewport()->update();
    };
    m_Model.View.Geometry = [this] { ApplyGeometry(); };
    QPointer<FlexGrid> self(this);
    m_Model.Poster = [self](std::function<void()> deliver) {
        QTimer::singleShot(0, self.data(), [self, deliver = std::move(deliver)] {
            if (self) {
                deliver();
            }
        });
    };
    ApplyGeometry();
}

void FlexGrid::ApplyGeometry() {
    setGeometry(fn_Px(m_Model.Left()), fn_Px(m_Model.Top()), fn_Px(m_Model.Width()),
                fn_Px(m_Model.Height()));
    // Only a grid the model has hidden is shown again: a grid is shown with its form.
    if (!m_Model.Visible() && !isHidden()) {
        m_HiddenByModel = true;
        hide();
    } else if (m_Model.Visible() && m_HiddenByModel) {
        m_HiddenByModel = false;
        show();
    }
    SyncScrollBar();
    viewport()->update();
}

void FlexGrid::SyncScrollBar() {
    const bool wanted = (m_Model.ScrollBars() & 2) != 0 && m_Model.MaxTopRow() > 1;
    setVerticalScrollBarPolicy(wanted ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    m_Syncing = true;
    QScrollBar* bar = verticalScrollBar();
    bar->setRange(1, m_Model.MaxTopRow());
    bar->setPageStep(std::max(m_Model.VisibleDataRows(), 1));
    bar->setValue(m_Model.TopRow());
    m_Syncing = false;
}

void FlexGrid::scrollContentsBy(int, int) {
    if (!m_Syncing) {
        m_Model.UserScrollTo(verticalScrollBar()->value());
    }
    viewport()->update();
}

const QFont& FlexGrid::CellFont(const FlexGridModel::typFont& font) {
    for (const auto& [key, qfont] : m_Fonts) {
        if (key == font) {
            return qfont;
        }
    }
    QFont qfont = this->font();
    if (!font.Name.isEmpty()) {
        qfont.setFamily(font.Name);
    }
    qfont.setPointSizeF(font.Size > 0 ? font.Size : 9);
    qfont.setBold(font.Bold);
    qfont.setItalic(font.Italic);
    m_Fonts.emplace_back(font, qfont);
    return m_Fonts.back().second;
}

void FlexGrid::PaintCell(QPainter& painter, const QRect& rect, int32_t row, int32_t col) {
    const FlexGridModel& m = m_Model;
    const QPalette& pal = palette();
    // The list form returns values: the two-argument form would return references to the
    // temporaries Row() and RowSel() return.
    const auto [r0, r1] = std::minmax({m.Row(), m.RowSel()});
    const auto [c0, c1] = std::minmax({m.Col(), m.ColSel()});
    const bool highlighted = m.HighLight() != 0 && row >= m.FixedRows() && row >= r0 && row <= r1 &&
                             col >= c0 && col <= c1;
    painter.fillRect(rect, highlighted ? pal.color(QPalette::Highlight)
                                       : gfn_QColor(m.BackColorAt(row, col), pal));
    if (const QImage* picture = m.PictureAt(row, col)) {
        const QSize size = picture->size().scaled(rect.size(), Qt::KeepAspectRatio);
        const QSize shown = picture->width() <= rect.width() && picture->height() <= rect.height()
                                ? picture->size()
                                : size;
        QRect target(QPoint(0, 0), shown);
        target.moveCenter(rect.center());
        painter.drawImage(target, *picture);
    }
    const QString text = m.TextMatrix(row, col);
    if (!text.isEmpty()) {
        bool number = false;
        text.toDouble(&number);
        painter.setFont(CellFont(m.FontAt(row, col)));
        painter.setPen(highlighted ? pal.color(QPalette::HighlightedText)
                                   : gfn_QColor(m.ForeColorAt(row, col), pal));
        const int16_t align = m.AlignmentAt(row, col);
        // A pixel either side: "No." in a 350-twip number column stays clear of the cell's line.
        painter.drawText(rect.adjusted(1, 0, -1, 0), fn_HAlign(align, number) | fn_VAlign(align),
                         text);
    }
    painter.setPen(row < m.FixedRows() ? pal.color(QPalette::Dark) : pal.color(QPalette::Midlight));
    painter.drawLine(rect.topRight(), rect.bottomRight());
    painter.drawLine(rect.bottomLeft(), rect.bottomRight());
}

void FlexGrid::paintEvent(QPaintEvent*) {
    QPainter painter(viewport());
    painter.fillRect(viewport()->rect(), palette().color(QPalette::Window));
    const FlexGridModel& m = m_Model;
    const int height = viewport()->height();
    // A merged cell is drawn once, by its first cell, over the whole span (or, for a span
    // that starts above the first row shown, by its first cell on screen).
    auto paintRow = [&](int32_t row, int y, bool firstShown) {
        const int h = fn_Px(m.RowHeight(row));
        int x = 0;
        for (int32_t c = 0; c < m.Cols() && x < viewport()->width(); ++c) {
            const int w = fn_Px(m.ColWidth(c));
            if (w > 0 && !m.MergesLeft(row, c) && (firstShown || !m.MergesUp(row, c))) {
                int spanW = w;
                for (int32_t k = c + 1; k < m.Cols() && m.MergesLeft(row, k); ++k) {
                    spanW += fn_Px(m.ColWidth(k));
                }
                int spanH = h;
                for (int32_t k = row + 1; k < m.Rows() && m.MergesUp(k, c); ++k) {
                    spanH += fn_Px(m.RowHeight(k));
                }
                PaintCell(painter, QRect(x, y, spanW, spanH), row, c);
            }
            x += w;
        }
        return h;
    };
    int y = paintRow(0, 0, true);
    for (int32_t r = m.TopRow(); r < m.Rows() && y < height; ++r) {
        y += paintRow(r, y, r == m.TopRow());
    }
}

void FlexGrid::mousePressEvent(QMouseEvent* event) {
    setFocus(Qt::MouseFocusReason);
    m_Model.UserMouseDown(gfn_MouseButton(event->button()), gfn_ShiftState(event->modifiers()),
                          fn_Twips(event->position().x()), fn_Twips(event->position().y()));
}

void FlexGrid::mouseMoveEvent(QMouseEvent* event) {
    m_Model.UserMouseMove(gfn_MouseButton(event->buttons()), gfn_ShiftState(event->modifiers()),
                          fn_Twips(event->position().x()), fn_Twips(event->position().y()));
}

void FlexGrid::mouseReleaseEvent(QMouseEvent* event) {
    m_Model.UserMouseUp(gfn_MouseButton(event->button()), gfn_ShiftState(event->modifiers()),
                        fn_Twips(event->position().x()), fn_Twips(event->position().y()));
}

void FlexGrid::mouseDoubleClickEvent(QMouseEvent* event) {
    // The second press of a double click is still a press; the double click follows it.
    mousePressEvent(event);
    m_Model.UserDblClick();
}

void FlexGrid::keyPressEvent(QKeyEvent* event) {
    const int16_t key = gfn_VirtualKey(event->key());
    if (key != 0) {
        m_Model.UserKeyDown(key, gfn_ShiftState(event->modifiers()));
    }
    const QString text = event->text();
    if (!text.isEmpty() && (text[0].isPrint() || text[0] == QChar(13) || text[0] == QChar(8))) {
        m_Model.UserKeyPress(static_cast<int32_t>(text.toUcs4().value(0)));
    }
    // Enter and Esc go on to the form (its default and Cancel buttons) once the grid's own
    // events have seen them.
    if (key == 13 || key == 27) {
        event->ignore();
    } else {
        event->accept();
    }
}

void FlexGrid::wheelEvent(QWheelEvent* event) {
    const int steps = event->angleDelta().y() / 120 * 3;
    if (steps != 0) {
        m_Model.UserScrollTo(m_Model.TopRow() - steps);
    }
    event->accept();
}
