/*
 * Draws a grid model in a Qt scroll area and feeds the user's mouse, key, wheel and scroll bar
 * input back to it. The model holds the cells, selection, scroll position and geometry; the widget
 * adds a font cache and a few flags. Input goes to the model's User methods, and the model answers
 * through its Repaint and Geometry hooks, which bring the scroll bars into line and request a
 * paint. The model measures in twips and Qt in pixels, so sizes are converted on the way in and
 * positions on the way out.
 */
#include "ui/common/FlexGrid.h"

#include <QFontMetrics>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QScrollBar>
#include <QTimer>
#include <QToolTip>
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

// Alignment codes run down each column of a 3 by 3 square: code / 3 picks left, centre or right
// and code % 3 top, middle or bottom. Code 7 gives 2 and 1: right, middle. General alignment puts
// numbers right and other text left.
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
    verticalScrollBar()->setFixedWidth(fn_Px(FlexGridModel::kScrollBarTwips));
    verticalScrollBar()->setSingleStep(1);
    horizontalScrollBar()->setFixedHeight(fn_Px(FlexGridModel::kScrollBarTwips));
    horizontalScrollBar()->setSingleStep(1);
    // The bars are synchronised before the update because a model change may have altered the row
    // count or the top row as well as the cells.
    m_Model.View.Repaint = [this] {
        SyncScrollBar();
        viewport()->update();
    };
    m_Model.View.Geometry = [this] { ApplyGeometry(); };
    // A delivery waits for the event loop, and the grid may be destroyed meanwhile; the guarded
    // pointer then reads null and the delivery is dropped.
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
        // The flag is set only when this call does the hiding. A grid already hidden by other code
        // stays hidden when the model becomes visible again.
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
    const auto policy = [](bool shown) {
        return shown ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff;
    };
    setVerticalScrollBarPolicy(policy(m_Model.ShowsVScrollBar()));
    setHorizontalScrollBarPolicy(policy(m_Model.ShowsHScrollBar()));
    // Setting a range or value can call scrollContentsBy at once. The flag stops it from writing
    // half-updated bar positions back to the model.
    m_Syncing = true;
    QScrollBar* down = verticalScrollBar();
    // Bar values are row numbers, not pixels. They start at 1 because row 0 is painted at the top
    // whatever the scroll position.
    down->setRange(1, m_Model.MaxTopRow());
    down->setPageStep(std::max(m_Model.VisibleDataRows(), 1));
    down->setValue(m_Model.TopRow());
    QScrollBar* across = horizontalScrollBar();
    across->setRange(1, m_Model.MaxLeftCol());
    // The columns shown at the far right: a page never skips a column unseen.
    across->setPageStep(std::max(m_Model.Cols() - m_Model.MaxLeftCol(), 1));
    across->setValue(m_Model.LeftCol());
    m_Syncing = false;
}

void FlexGrid::scrollContentsBy(int, int) {
    // The pixel deltas are ignored; the model gets the row and column numbers the bars now stand
    // on.
    if (!m_Syncing) {
        m_Model.UserScrollTo(verticalScrollBar()->value());
        m_Model.UserScrollLeftTo(horizontalScrollBar()->value());
    }
    viewport()->update();
}

void FlexGrid::SetReadOnly(bool readOnly) {
    m_ReadOnly = readOnly;
    setFocusPolicy(readOnly ? Qt::NoFocus : Qt::StrongFocus);
    // A new focus policy does not take away focus the grid already has, so it is given up here.
    if (readOnly && hasFocus()) {
        clearFocus();
    }
}

// Expects the first cell of a merged span. With widths 40, 30 and 30 and columns 1 and 2 merged
// left, column 0 gives 100 but column 1 only 60.
int FlexGrid::CellWidth(int32_t row, int32_t col) const {
    int width = fn_Px(m_Model.ColWidth(col));
    for (int32_t k = col + 1; k < m_Model.Cols() && m_Model.MergesLeft(row, k); ++k) {
        width += fn_Px(m_Model.ColWidth(k));
    }
    return width;
}

typFitText FlexGrid::FittedText(int32_t row, int32_t col) {
    const QFont& font = CellFont(m_Model.FontAt(row, col));
    const QString text = m_Model.TextMatrix(row, col);
    if (text.contains(QLatin1Char('\n'))) {
        return {font, text, false};  // lines of their own are drawn as they are
    }
    // The text is drawn 2 pixels in from either side of its cell.
    return gfn_FitText(font, text, std::max(CellWidth(row, col) - 4, 0));
}

QString FlexGrid::CutText(int32_t row, int32_t col) {
    // Answers the full text only when the cell cannot show it; an empty answer means no tooltip is
    // needed.
    return FittedText(row, col).Cut ? m_Model.TextMatrix(row, col) : QString();
}

QString FlexGrid::ShownText(int32_t row, int32_t col) {
    return FittedText(row, col).Text;
}

bool FlexGrid::viewportEvent(QEvent* event) {
    switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
            if (m_ReadOnly) {
                // Goes on to the form, as it would past a disabled control.
                event->ignore();
                return false;
            }
            return QAbstractScrollArea::viewportEvent(event);
        case QEvent::ToolTip:
            break;
        default:
            return QAbstractScrollArea::viewportEvent(event);
    }
    const auto* help = static_cast<QHelpEvent*>(event);
    // The event position is in viewport pixels while the model looks cells up in twips; a negative
    // row or column means no cell lies there.
    const int32_t row = m_Model.MouseRowAt(fn_Twips(help->pos().y()));
    const int32_t col = m_Model.MouseColAt(fn_Twips(help->pos().x()));
    const QString text = row >= 0 && col >= 0 ? CutText(row, col) : QString();
    if (text.isEmpty()) {
        QToolTip::hideText();
    } else {
        QToolTip::showText(help->globalPos(), text, viewport());
    }
    return true;
}

// Each distinct model font is converted once and then found by comparison. An empty name keeps the
// widget's own family, and a size of 0 or less becomes 9 points.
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
    // The selection may have been extended upwards or to the left, hence the sorted bounds: Row 5
    // with RowSel 2 highlights rows 2 to 5. Fixed rows are left out even when inside them.
    const bool highlighted = m.HighLight() != 0 && row >= m.FixedRows() && row >= r0 && row <= r1 &&
                             col >= c0 && col <= c1;
    painter.fillRect(rect, highlighted ? pal.color(QPalette::Highlight)
                                       : gfn_QColor(m.BackColorAt(row, col), pal));
    if (const QImage* picture = m.PictureAt(row, col)) {
        // A picture is shrunk to fit but never enlarged: 32 x 32 in a 20 x 16 cell is drawn 16 x
        // 16, while in a 40 x 40 cell it keeps its size, centred.
        const QSize size = picture->size().scaled(rect.size(), Qt::KeepAspectRatio);
        const QSize shown = picture->width() <= rect.width() && picture->height() <= rect.height()
                                ? picture->size()
                                : size;
        QRect target(QPoint(0, 0), shown);
        target.moveCenter(rect.center());
        painter.drawImage(target, *picture);
    }
    const typFitText fit = FittedText(row, col);
    const QString& text = fit.Text;
    if (!text.isEmpty()) {
        bool number = false;
        // The number test reads the model's text, not the fitted one, so shortening a text cannot
        // change its alignment.
        m.TextMatrix(row, col).toDouble(&number);
        painter.setFont(fit.Font);
        painter.setPen(highlighted ? pal.color(QPalette::HighlightedText)
                                   : gfn_QColor(m.ForeColorAt(row, col), pal));
        const int16_t align = m.AlignmentAt(row, col);
        // A pixel either side: "No." in a 350-twip number column stays clear of the cell's line.
        painter.drawText(rect.adjusted(1, 0, -1, 0), fn_HAlign(align, number) | fn_VAlign(align),
                         text);
    }
    // The lines come last, over background and picture, and only on the right and bottom edges, so
    // neighbouring cells share one line.
    painter.setPen(row < m.FixedRows() ? pal.color(QPalette::Dark) : pal.color(QPalette::Midlight));
    painter.drawLine(rect.topRight(), rect.bottomRight());
    painter.drawLine(rect.bottomLeft(), rect.bottomRight());
}

// A merged cell is drawn once, by its first cell, over the whole span (or, for a span that
// starts above the first row or left of the first column shown, by its first cell on
// screen). Column 0 stands still; the others follow from LeftCol on.
int FlexGrid::PaintRow(QPainter& painter, int32_t row, int y, bool firstShown) {
    const FlexGridModel& m = m_Model;
    const int h = fn_Px(m.RowHeight(row));
    int x = 0;
    // With LeftCol 3 the columns visited are 0, 3, 4 and so on. LeftCol must be at least 1, or the
    // loop would not get past column 0.
    for (int32_t c = 0; c < m.Cols() && x < viewport()->width(); c = c == 0 ? m.LeftCol() : c + 1) {
        const int w = fn_Px(m.ColWidth(c));
        // With LeftCol 1 no column is scrolled away, so a column 1 merged left is already covered
        // by column 0's span and must not be drawn again.
        const bool firstAcross = c == m.LeftCol() && c > 1;
        if (w > 0 && (firstAcross || !m.MergesLeft(row, c)) &&
            (firstShown || !m.MergesUp(row, c))) {
            int spanW = w;
            for (int32_t k = c + 1; k < m.Cols() && m.MergesLeft(row, k); ++k) {
                spanW += fn_Px(m.ColWidth(k));
            }
            int spanH = h;
            // The span takes in the rows merged below: three rows of 20 pixels give 60. Those rows
            // later skip this column, so they do not paint over it.
            for (int32_t k = row + 1; k < m.Rows() && m.MergesUp(k, c); ++k) {
                spanH += fn_Px(m.RowHeight(k));
            }
            PaintCell(painter, QRect(x, y, spanW, spanH), row, c);
        }
        x += w;
    }
    // Only the row's own height is returned, even after a taller span, so the next row starts
    // directly below this one.
    return h;
}

void FlexGrid::paintEvent(QPaintEvent*) {
    QPainter painter(viewport());
    painter.fillRect(viewport()->rect(), palette().color(QPalette::Window));
    const FlexGridModel& m = m_Model;
    const int height = viewport()->height();
    int y = PaintRow(painter, 0, 0, true);
    // Scrolled rows follow row 0 directly. TopRow passes firstShown as true, so a span that began
    // above it still gets drawn; painting stops at the first row wholly below the viewport.
    for (int32_t r = m.TopRow(); r < m.Rows() && y < height; ++r) {
        y += PaintRow(painter, r, y, r == m.TopRow());
    }
}

void FlexGrid::mousePressEvent(QMouseEvent* event) {
    // Focus moves first, so the control losing it is told before the model handles the press.
    setFocus(Qt::MouseFocusReason);
    m_Model.UserMouseDown(gfn_MouseButton(event->button()), gfn_ShiftState(event->modifiers()),
                          fn_Twips(event->position().x()), fn_Twips(event->position().y()));
}

void FlexGrid::mouseMoveEvent(QMouseEvent* event) {
    // A move event names no single changed button, so the set of buttons held is passed, unlike
    // press and release.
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
    // Printable characters, Enter and Backspace count as key presses. Esc reaches the model only
    // as a key down.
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
    // A wheel notch is 120 units and moves three rows: a delta of 240 gives 6 steps, taking TopRow
    // 10 to 4.
    const int steps = event->angleDelta().y() / 120 * 3;
    if (steps != 0) {
        m_Model.UserScrollTo(m_Model.TopRow() - steps);
    }
    event->accept();
}
