/*
 * Measures whether the widgets of a window have room for the text they draw, and returns what it
 * finds as lists or strings, leaving the verdict to the caller. Most checks walk the window's
 * visible descendants through fn_EachVisible, pick out the widget kinds they know and compare font
 * metrics with the rectangles the style gives. The checks for cut text share typFitScan, which
 * appends to a vector owned by the calling function; the others compare rectangles for overlaps,
 * tabs, grid rows and window placement. No state survives a call, and the numbers come from the
 * current geometry, so the window must be laid out before it is measured.
 */
#include "WindowFit.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QStyleOptionFrame>
#include <QTabBar>
#include <QTextDocument>
#include <climits>
#include <functional>

#include "platform/Twips.h"
#include "platform/qt/VbComboBox.h"
#include "ui/FramePart.h"
#include "ui/common/FlexGrid.h"

namespace {

// Glyphs may reach a pixel or two into the line's leading.
constexpr int kHeightSlack = 2;

// This is the single character U+2026; a caption ending in three full stops does not match it.
constexpr QChar kEllipsis(0x2026);

// An ellipsis excuses a cut only together with a tooltip on the widget; without one the text still
// counts as cut.
bool fn_VisiblyElided(const QWidget& w, const QString& text) {
    return text.endsWith(kEllipsis) && !w.toolTip().isEmpty();
}

// Falls back to the class name, so a finding about an unnamed widget still says what kind it is.
std::string fn_Name(const QObject& o) {
    return o.objectName().isEmpty() ? o.metaObject()->className() : o.objectName().toStdString();
}

// Holds references only: the window and the vector must outlive the scan. Cuts is appended to and
// never cleared here.
struct typFitScan {
    const QWidget& Window;
    std::vector<typCutCaption>& Cuts;

    // A text that needs exactly the room it has fits; only a larger need is recorded. Widths and
    // heights both come through here, so one widget can yield two entries for the same text.
    void Cut(const QWidget& w, const QString& text, int needed, int has) {
        if (needed > has && !fn_VisiblyElided(w, text)) {
            Cuts.push_back(
                {Window.metaObject()->className(), fn_Name(w), text.toStdString(), needed, has});
        }
    }

    // Rich text is left out because plain font metrics would count its tags as drawn letters. A
    // label set to plain text is measured even if it looks like markup.
    void Label(const QLabel& l) {
        const QString text = l.text();
        if (text.isEmpty() || (l.textFormat() != Qt::PlainText && Qt::mightBeRichText(text))) {
            return;
        }
        const QFontMetrics fm(l.font());
        const int m = l.margin();
        QRect box = l.contentsRect().adjusted(m, m, -m, -m);
        // QLabel treats a negative indent as automatic: half the width of an "x" when the label
        // has a frame, nothing otherwise. That is why a frameless label keeps -1 here and the max
        // below turns it into 0.
        int indent = l.indent();
        if (indent < 0 && l.frameWidth() > 0) {
            indent = fm.horizontalAdvance(QLatin1Char('x')) / 2;
        }
        box.setWidth(box.width() - std::max(indent, 0));
        // An ampersand marks a shortcut, and takes no width, only when the label has a buddy;
        // otherwise it is drawn and has to be counted.
        const int flags = (l.buddy() != nullptr ? Qt::TextShowMnemonic : 0) |
                          (l.wordWrap() ? Qt::TextWordWrap : 0);
        // A wrapping label is measured at its own width, so lack of room shows as too much height,
        // while a single word wider than the box still shows as width. Other labels get a
        // practically endless line; a quarter of INT_MAX leaves headroom for sums on the
        // rectangle.
        const int wrapWidth = l.wordWrap() ? box.width() : INT_MAX / 4;
        const QRect need = fm.boundingRect(QRect(0, 0, wrapWidth, INT_MAX / 4), flags, text);
        Cut(l, text, need.width(), box.width());
        // With the slack of 2, a text 16 px high passes in a box of 14, while one of 17 is
        // recorded as needing 15.
        Cut(l, text, need.height() - kHeightSlack, box.height());
    }

    void Button(const QAbstractButton& b) {
        const QString text = b.text();
        if (text.isEmpty()) {
            return;
        }
        // initFrom copies the widget's general state, such as rectangle, direction and font
        // metrics, but not its text or icon, so these are set by hand.
        QStyleOptionButton opt;
        opt.initFrom(&b);
        opt.text = text;
        opt.icon = b.icon();
        opt.iconSize = b.iconSize();
        QStyle::SubElement contents = QStyle::SE_PushButtonContents;
        if (qobject_cast<const QCheckBox*>(&b) != nullptr) {
            contents = QStyle::SE_CheckBoxContents;
        } else if (qobject_cast<const QRadioButton*>(&b) != nullptr) {
            contents = QStyle::SE_RadioButtonContents;
        } else if (qobject_cast<const QPushButton*>(&b) == nullptr) {
            return;  // tool buttons draw pictures
        }
        QRect box = b.style()->subElementRect(contents, &opt, &b);
        if (!b.icon().isNull()) {
            // The icon shares the contents rectangle with the text: one 16 px wide leaves the text
            // 20 px less.
            box.setWidth(box.width() - b.iconSize().width() - 4);
        }
        const QFontMetrics fm(b.font());
        const QRect need =
            fm.boundingRect(QRect(0, 0, INT_MAX / 4, INT_MAX / 4), Qt::TextShowMnemonic, text);
        Cut(b, text, need.width(), box.width());
        Cut(b, text, need.height() - kHeightSlack, box.height());
    }

    // Only the width of the title is compared, against the label part of the frame.
    void Frame(const QGroupBox& g) {
        if (g.title().isEmpty()) {
            return;
        }
        const QRect label = gfn_FramePart(g, QStyle::SC_GroupBoxLabel);
        const QFontMetrics fm(g.font());
        Cut(g, g.title(), fm.horizontalAdvance(g.title()), label.width());
    }

    void Tabs(const QTabBar& t) {
        const QFontMetrics fm(t.font());
        for (int i = 0; i < t.count(); ++i) {
            const QRect r = t.tabRect(i);
            // Only the part of the tab inside the bar counts. In a bar 100 px wide, a tab from 80
            // to 129 has min(129, 99) - 80 + 1 = 20 px.
            const int has = std::min(r.right(), t.width() - 1) - r.left() + 1;
            // The style's padding either side of the text.
            const int pad = 2 * t.style()->pixelMetric(QStyle::PM_TabBarTabHSpace, nullptr, &t) / 3;
            Cut(t, t.tabText(i), fm.horizontalAdvance(t.tabText(i)) + pad, has);
        }
    }

    void TextBox(const QLineEdit& e) {
        // displayText is what the box draws, so a password field is measured by its mask
        // characters and not by its content.
        const QString text = e.displayText();
        if (text.isEmpty()) {
            return;
        }
        QStyleOptionFrame opt;
        opt.initFrom(&e);
        // initFrom does not set the line width. Left at 0, a framed box would seem to have more
        // room than it has.
        opt.lineWidth = e.hasFrame() ? e.style()->pixelMetric(QStyle::PM_DefaultFrameWidth) : 0;
        const QMargins margins = e.textMargins();
        const QRect box = e.style()
                              ->subElementRect(QStyle::SE_LineEditContents, &opt, &e)
                              .marginsRemoved(margins);
        // The box keeps a pixel free either side of its text.
        Cut(e, text, QFontMetrics(e.font()).horizontalAdvance(text) + 2, box.width());
    }

    // Checks the heading row, row 0, only; fn_ScanBodyCells measures the rows below the fixed
    // ones.
    void Grid(const FlexGrid& g) {
        const FlexGridModel& m = g.Model();
        if (m.Rows() < 1) {
            return;
        }
        for (int32_t c = 0; c < m.Cols(); ++c) {
            const QString text = m.TextMatrix(0, c);
            if (text.isEmpty() || m.ColWidth(c) <= 0) {
                continue;
            }
            if (m.MergeRow(0) && c > 0 && m.TextMatrix(0, c - 1) == text) {
                continue;  // drawn once across the merged cells
            }
            const typFitText fit = const_cast<FlexGrid&>(g).FittedText(0, c);
            if (fit.Cut) {
                continue;  // the grid marks the cut and shows the whole text as tooltip
            }
            int32_t twips = m.ColWidth(c);
            // A merged heading has the width of all neighbouring columns with the same text. For
            // "Zone", "Zone", "No" at 600 twips each, the first heading gets 1200 twips and the
            // second was skipped above. In a grid that does not merge row 0 the loop ends at once.
            for (int32_t n = c + 1; m.MergeRow(0) && n < m.Cols() && m.TextMatrix(0, n) == text;
                 ++n) {
                twips += m.ColWidth(n);
            }
            // Measured in the font the cell draws it in (condensed when that makes it fit).
            const QFont& font = fit.Font;
            // A cell draws its text a pixel in from its left and right and its line on its
            // right edge; what is drawn of the text counts, not the room after its last letter.
            const int ink = QFontMetrics(font).boundingRect(text).right() + 1;
            Cut(g, text, ink + 2, gfn_TwipsToPixels(twips));
        }
    }
};

QString fn_Caption(const QWidget& w) {
    if (const auto* l = qobject_cast<const QLabel*>(&w)) {
        return l->text();
    }
    const auto* b = qobject_cast<const QAbstractButton*>(&w);
    return b != nullptr ? b->text() : QString();
}

// Visits descendants at any depth, but not the window itself. isVisibleTo asks whether a widget
// would show if the window were shown, so the window need not be on screen, while the contents of
// hidden pages are passed over. The window() test keeps out dialogs that are children of this
// window but top-level windows themselves.
void fn_EachVisible(const QWidget& window, const std::function<void(const QWidget&)>& act) {
    for (const QWidget* w : window.findChildren<QWidget*>()) {
        if (w->isVisibleTo(&window) && w->window() == &window && w->width() > 0) {
            act(*w);
        }
    }
}

}  // namespace

// Each widget goes to the first measurer whose type matches, and other kinds are ignored. Entries
// of a combo box that is not editable are left to gfn_CutListEntries; the line edit inside an
// editable one is a descendant of its own and is measured as a text box.
std::vector<typCutCaption> gfn_CutCaptions(const QWidget& window) {
    std::vector<typCutCaption> cuts;
    typFitScan scan{window, cuts};
    fn_EachVisible(window, [&scan](const QWidget& w) {
        if (const auto* l = qobject_cast<const QLabel*>(&w)) {
            scan.Label(*l);
        } else if (const auto* b = qobject_cast<const QAbstractButton*>(&w)) {
            scan.Button(*b);
        } else if (const auto* g = qobject_cast<const QGroupBox*>(&w)) {
            scan.Frame(*g);
        } else if (const auto* t = qobject_cast<const QTabBar*>(&w)) {
            scan.Tabs(*t);
        } else if (const auto* e = qobject_cast<const QLineEdit*>(&w)) {
            scan.TextBox(*e);
        } else if (const auto* f = qobject_cast<const FlexGrid*>(&w)) {
            scan.Grid(*f);
        }
    });
    return cuts;
}

namespace {

// Where a label or an option or check box draws its text; empty for other widgets.
QRect fn_TextRect(const QWidget& w) {
    const QFontMetrics fm(w.font());
    if (const auto* l = qobject_cast<const QLabel*>(&w); l != nullptr && !l->text().isEmpty()) {
        // The size is limited to the label's contents, because text beyond them is clipped and
        // cannot cover a neighbour. Moving the result by pos() puts it in the parent's
        // coordinates, where siblings can be compared.
        const QSize size =
            fm.boundingRect(l->contentsRect(), int(l->alignment()) | Qt::TextWordWrap, l->text())
                .size()
                .boundedTo(l->contentsRect().size());
        return QStyle::alignedRect(l->layoutDirection(), l->alignment(), size, l->contentsRect())
            .translated(l->pos());
    }
    const auto* b = qobject_cast<const QAbstractButton*>(&w);
    if (b == nullptr || b->text().isEmpty() || qobject_cast<const QPushButton*>(b) != nullptr) {
        return {};
    }
    QStyleOptionButton opt;
    opt.initFrom(b);
    const QRect box = b->style()->subElementRect(qobject_cast<const QCheckBox*>(b) != nullptr
                                                     ? QStyle::SE_CheckBoxContents
                                                     : QStyle::SE_RadioButtonContents,
                                                 &opt, b);
    const QSize size =
        fm.boundingRect(QRect(0, 0, 10000, 10000), Qt::TextShowMnemonic, b->text()).size();
    // The text's own size is used, not the whole contents rectangle: a short caption in a wide
    // option button must not count as touching what stands in the empty space to its right.
    return QStyle::alignedRect(b->layoutDirection(), Qt::AlignLeft | Qt::AlignVCenter,
                               size.boundedTo(box.size()), box)
        .translated(b->pos());
}

bool fn_IsLine(const QWidget& w) {
    const auto* f = qobject_cast<const QFrame*>(&w);
    return f != nullptr && (f->frameShape() == QFrame::HLine || f->frameShape() == QFrame::VLine);
}

}  // namespace

// Compares each caption with its siblings only, since their rectangles share the parent's
// coordinates. Two captions that overlap are reported twice, once from either side.
std::vector<typCrossed> gfn_CrossedCaptions(const QWidget& window) {
    std::vector<typCrossed> found;
    fn_EachVisible(window, [&](const QWidget& w) {
        const QRect text = fn_TextRect(w);
        if (text.isEmpty()) {
            return;
        }
        for (const QWidget* s :
             w.parentWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (s == &w || !s->isVisibleTo(&window)) {
                continue;
            }
            // A line counts with its whole geometry, other widgets with their text alone. A
            // sibling without text gives a null rectangle, which intersects nothing.
            const QRect other = fn_IsLine(*s) ? s->geometry() : fn_TextRect(*s);
            if (other.intersects(text)) {
                const std::string caption = fn_Caption(w).toStdString();
                found.push_back(
                    {caption, fn_Name(w) + " \"" + caption + "\" under " + fn_Name(*s)});
            }
        }
    });
    return found;
}

int gfn_FrameLineTop(const QWidget& frame) {
    // The frame alone, on a transparent page: its top line is the first row drawn near its
    // right edge, away from the caption.
    QImage image(frame.size(), QImage::Format_ARGB32);
    // A new QImage holds undefined pixels, so without this fill the alpha test below could stop at
    // a random row.
    image.fill(Qt::transparent);
    // Empty render flags leave out the window background and the children; with either drawn, the
    // first opaque pixel might not belong to the frame.
    const_cast<QWidget&>(frame).render(&image, QPoint(), QRegion(), QWidget::RenderFlags());
    // A frame narrower than 4 px makes x negative; the loop is then skipped and the result is -1,
    // the same as for a frame that draws nothing in this column.
    const int x = frame.width() - 4;
    for (int y = 0; x >= 0 && y < frame.height(); ++y) {
        if (qAlpha(image.pixel(x, y)) > 0) {
            return y;
        }
    }
    return -1;
}

std::vector<std::string> gfn_ControlsOnFrameCaption(const QWidget& window) {
    std::vector<std::string> found;
    fn_EachVisible(window, [&](const QWidget& w) {
        const auto* g = qobject_cast<const QGroupBox*>(&w);
        if (g == nullptr || g->title().isEmpty()) {
            return;
        }
        const QRect label = gfn_FramePart(*g, QStyle::SC_GroupBoxLabel);
        const int line = gfn_FrameLineTop(*g);
        for (const QWidget* c : g->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            // A child's geometry, the label and the line are all in the frame's coordinates. A
            // control starting exactly on the line counts as touching it. When no line was found,
            // line is -1 and only a control starting above the frame meets the second test.
            if (c->isVisibleTo(g) && c->height() > 0 &&
                (c->geometry().intersects(label) || c->geometry().top() <= line)) {
                found.push_back(fn_Name(*g) + " \"" + g->title().toStdString() +
                                "\": " + fn_Name(*c));
            }
        }
    });
    return found;
}

// Returns an empty string when the placement is right; otherwise the faults follow one another,
// each ending in "; ".
std::string gfn_PlacementFault(const QWidget& window) {
    std::string fault;
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QRect s = screen->geometry();
    const QRect w = window.frameGeometry();
    const QPoint off = w.center() - s.center();
    // QRect::center rounds to whole pixels, so a centred window can be one pixel off when its size
    // and the screen's differ in parity.
    if (std::abs(off.x()) > 1 || std::abs(off.y()) > 1) {
        fault += "not centred: at " + std::to_string(w.x()) + "," + std::to_string(w.y()) + "; ";
    }
    // A window of fixed size has equal minimum and maximum sizes.
    if (window.minimumSize() != window.maximumSize()) {
        fault += "resizable; ";
    }
    if (window.windowFlags() & Qt::WindowMaximizeButtonHint) {
        fault += "has a maximise box; ";
    }
    return fault;
}

std::string gfn_Describe(const typCutCaption& cut) {
    return cut.Window + " " + cut.Control + " \"" + cut.Text + "\" needs " +
           std::to_string(cut.Needed) + " px, has " + std::to_string(cut.Has);
}

// Measures every entry of a list, not just the current one, as each may be shown in the closed box
// once chosen. The widths are taken in the box's own font, before any fitting.
std::vector<typCutCaption> gfn_CutListEntries(const QWidget& window) {
    std::vector<typCutCaption> cuts;
    typFitScan scan{window, cuts};
    fn_EachVisible(window, [&scan](const QWidget& w) {
        const auto* c = qobject_cast<const QComboBox*>(&w);
        if (c == nullptr || c->isEditable()) {
            return;
        }
        QStyleOptionComboBox opt;
        opt.initFrom(c);
        opt.frame = c->hasFrame();
        const QRect field =
            c->style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, c);
        const QFontMetrics fm(c->font());
        for (int i = 0; i < c->count(); ++i) {
            // The closed box draws its text a pixel in from either side of its field.
            const QString text = c->itemText(i);
            scan.Cut(*c, text, fm.horizontalAdvance(text) + 2, field.width());
        }
    });
    return cuts;
}

// Unlike gfn_CutListEntries, this takes the text and font that ClosedText returns for the closed
// box. Entries it marks as cut are passed over, so what remains are texts that are too wide
// without being marked.
std::vector<typCutCaption> gfn_UnmarkedListCuts(const QWidget& window) {
    std::vector<typCutCaption> cuts;
    typFitScan scan{window, cuts};
    fn_EachVisible(window, [&scan](const QWidget& w) {
        const auto* c = qobject_cast<const VbComboBox*>(&w);
        if (c == nullptr || c->isEditable()) {
            return;
        }
        for (int i = 0; i < c->count(); ++i) {
            const typFitText fit = c->ClosedText(i);
            if (!fit.Cut) {
                scan.Cut(*c, fit.Text, gfn_FitAdvance(fit.Font, fit.Text), c->ClosedRoom());
            }
        }
    });
    return cuts;
}

std::vector<std::string> gfn_TabsOutsideBar(const QWidget& window) {
    std::vector<std::string> found;
    fn_EachVisible(window, [&found](const QWidget& w) {
        const auto* t = qobject_cast<const QTabBar*>(&w);
        for (int i = 0; t != nullptr && i < t->count(); ++i) {
            const QRect r = t->tabRect(i);
            // QRect::right() is the last pixel inside: in a bar 200 px wide a tab ending at 199 is
            // inside and one ending at 200 is not. A negative left edge means the tab starts
            // before the bar.
            if (r.left() < 0 || r.right() >= t->width()) {
                found.push_back(fn_Name(*t) + " \"" + t->tabText(i).toStdString() + "\"");
            }
        }
    });
    return found;
}

// Looks for a row cut by the bottom edge of a grid that has no vertical scroll bar to bring the
// rest into view.
std::vector<std::string> gfn_GridsShowingPartOfARow(const QWidget& window) {
    std::vector<std::string> found;
    fn_EachVisible(window, [&](const QWidget& w) {
        const auto* g = qobject_cast<const FlexGrid*>(&w);
        if (g == nullptr || g->Model().ShowsVScrollBar()) {
            return;
        }
        const FlexGridModel& m = g->Model();
        const int32_t inner = m.Height() - 2 * FlexGridModel::kBorderTwips -
                              (m.ShowsHScrollBar() ? FlexGridModel::kScrollBarTwips : 0);
        int32_t top = 0;
        // With 1000 twips inside and rows of 300, row 3 starts at 900 and would end at 1200, so it
        // is reported. The top then lies past the inner height and the loop ends, so a grid yields
        // one finding at most.
        for (int32_t r = 0; r < m.Rows() && top < inner; ++r) {
            const int32_t h = m.RowHeight(r);
            if (h > 0 && top + h > inner) {
                found.push_back(fn_Name(*g) + " row " + std::to_string(r) + " \"" +
                                m.TextMatrix(r, 0).toStdString() + "\"");
            }
            top += h;
        }
    });
    return found;
}

namespace {

// The pixels across a cell with the cells merged into it on its right.
int fn_CellPixels(const FlexGridModel& m, int32_t row, int32_t col) {
    // The widths are added in twips and converted once, so rounding does not pile up over the
    // merged columns.
    int32_t twips = m.ColWidth(col);
    for (int32_t k = col + 1; k < m.Cols() && m.MergesLeft(row, k); ++k) {
        twips += m.ColWidth(k);
    }
    return gfn_TwipsToPixels(twips);
}

void fn_ScanBodyCells(typFitScan& scan, const FlexGrid& g) {
    const FlexGridModel& m = g.Model();
    for (int32_t r = m.FixedRows(); r < m.Rows(); ++r) {
        for (int32_t c = 0; c < m.Cols(); ++c) {
            // Hidden columns and rows draw nothing, and a cell merged into its left neighbour is
            // measured with the cell that starts the run.
            if (m.ColWidth(c) <= 0 || m.RowHeight(r) <= 0 || m.MergesLeft(r, c)) {
                continue;
            }
            const typFitText fit = const_cast<FlexGrid&>(g).FittedText(r, c);
            const QString& shown = fit.Text;
            if (shown.isEmpty() || fit.Cut) {
                continue;
            }
            // The text stands a pixel in from either side of its cell, in the font the cell
            // draws it in; a text of several lines is as wide as its widest line.
            const QRect need = QFontMetrics(fit.Font).boundingRect(
                QRect(0, 0, INT_MAX / 4, INT_MAX / 4), 0, shown);
            const int has = fn_CellPixels(m, r, c);
            if (need.width() + 2 > has) {
                // Added directly and not through Cut, so that the entry can name the row and
                // column besides the grid.
                scan.Cuts.push_back(
                    {scan.Window.metaObject()->className(),
                     fn_Name(g) + " row " + std::to_string(r) + " col " + std::to_string(c),
                     shown.toStdString(), need.width() + 2, has});
            }
        }
    }
}

}  // namespace

// Covers the cells below the fixed rows; gfn_CutCaptions covers the heading row of the same grids.
std::vector<typCutCaption> gfn_CutGridCells(const QWidget& window) {
    std::vector<typCutCaption> cuts;
    typFitScan scan{window, cuts};
    fn_EachVisible(window, [&scan](const QWidget& w) {
        if (const auto* g = qobject_cast<const FlexGrid*>(&w)) {
            fn_ScanBodyCells(scan, *g);
        }
    });
    return cuts;
}
