/*
 * Shows the navigator miniature held in g_Navigator and hands presses on it back to the diagram.
 * The constructor puts a painted picture into a scroll area, registers the window as the
 * navigator's view and then has the display area built. Changed() reads the sizes from
 * g_Navigator, fits the window to the screen, scrolls to the red frame and repaints. A press goes
 * to frmView_MouseDown in twips, and the diagram windows are synchronised after it. Closing or
 * destroying the window withdraws the registration and sets g_ViewOpen to 0.
 */
#include "diagram/view/frmView.h"

#include <QApplication>
#include <QCloseEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QToolTip>
#include <algorithm>
#include <vector>

#include "data/app/CodeWords.h"
#include "data/master/Caption.h"
#include "diagram/DgmLists.h"
#include "diagram/view/DiagramWindow.h"
#include "platform/Twips.h"
#include "platform/qt/FitText.h"

namespace {
// Painting, text fitting and tooltip hit tests share this conversion, so they agree on where an
// element lies.
QRectF Rect(const DgmCtl& c) {
    return QRectF(c.Left / kTwipsPerPixel, c.Top / kTwipsPerPixel, c.Width / kTwipsPerPixel,
                  c.Height / kTwipsPerPixel);
}

// The labels shown: KZ names end at their rectangle, SF names start at theirs.
std::vector<const DgmCtl*> Labels() {
    // The pointers lead into g_Navigator's own arrays, as Align() needs; do not keep them across a
    // rebuild of the navigator.
    std::vector<const DgmCtl*> shown;
    const auto add = [&shown](const auto& labels) {
        for (const DgmCtl& c : labels) {
            if (c.Visible) {
                shown.push_back(&c);
            }
        }
    };
    add(g_Navigator.lblKZ);
    add(g_Navigator.lblSF);
    return shown;
}

int Align(const DgmCtl& label) {
    // The side is told by address, so the label must be the element inside g_Navigator itself: a
    // copy of a KZ label would come out left-aligned.
    const bool kz = &label >= g_Navigator.lblKZ.data() &&
                    &label < g_Navigator.lblKZ.data() + g_Navigator.lblKZ.size();
    return static_cast<int>((kz ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignTop);
}

// Used for fitting as well as for painting; a different font in one of them would make the
// tooltip's idea of a cut name wrong.
QFont LabelFont() {
    QFont font = gfn_DgmFont(9, true, true);
    font.setItalic(true);
    return font;
}

// A name as its label shows it: whole, condensed, or its start and "…".
typFitText Fitted(const DgmCtl& label) {
    return gfn_FitText(LabelFont(), QString::fromStdString(label.Caption),
                       static_cast<int>(Rect(label).width()));
}

class NavPicture : public QWidget {
  public:
    explicit NavPicture(QWidget* parent) : QWidget(parent) {
        setObjectName("picBase");
        setAutoFillBackground(true);
        setBackgroundRole(QPalette::Base);
    }

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        const typNavigator& v = g_Navigator;
        auto shapes = [&](const auto& arr) {
            for (const DgmCtl& c : arr) {
                if (c.Visible) {
                    p.fillRect(Rect(c), palette().button());
                }
            }
        };
        shapes(v.shpKZ);
        shapes(v.shpSF);
        p.setPen(QColor(0, 0, 255));
        for (const DgmCtl* c : Labels()) {
            gfn_DrawFitText(p, Rect(*c), Align(*c), LabelFont(),
                            QString::fromStdString(c->Caption));
        }
        // Painted last, so that the frame lies over the shapes and names.
        if (v.shpDsp.Visible) {
            p.setPen(QPen(QColor(255, 0, 0), 2));
            p.drawRect(Rect(v.shpDsp));
        }
    }
    bool event(QEvent* e) override {
        if (e->type() != QEvent::ToolTip) {
            return QWidget::event(e);
        }
        const auto* help = static_cast<QHelpEvent*>(e);
        for (const DgmCtl* c : Labels()) {
            const QString name = QString::fromStdString(c->Caption);
            // A tooltip appears only where the name is cut; a name shown whole or condensed falls
            // through to hideText().
            if (Rect(*c).contains(help->pos()) && Fitted(*c).Cut) {
                QToolTip::showText(help->globalPos(), name, this);
                return true;
            }
        }
        QToolTip::hideText();
        return true;
    }
    void mousePressEvent(QMouseEvent* e) override {
        // The model computes in twips, so the pixel position is scaled up: at 15 twips per pixel,
        // x = 10 becomes 150.
        frmView_MouseDown(static_cast<float>(e->position().x() * kTwipsPerPixel),
                          static_cast<float>(e->position().y() * kTwipsPerPixel));
        for (QWidget* w : QApplication::topLevelWidgets()) {
            // findChild searches the descendants at every depth, so a diagram nested inside a main
            // window is found too; windows without one are passed over.
            if (auto* d = w->findChild<DiagramWindow*>()) {
                d->Sync();
            }
        }
    }
};
}  // namespace

QString frmView::ShownText(const DgmCtl& label) {
    return Fitted(label).Text;
}

frmView::frmView(QWidget* owner)
    : QWidget(owner, Qt::Tool | Qt::WindowCloseButtonHint | Qt::WindowTitleHint) {
    setObjectName("frmView");
    setWindowTitle(QString::fromStdString(gfn_Words(enmWords::ViewTitle)));
    // The title from the word list stays unless the caption table delivers a non-empty first
    // entry.
    if (gfn_CaptionSelectRs("View") == 0 && !g_Caption.empty() && !g_Caption[0].empty()) {
        setWindowTitle(QString::fromStdString(g_Caption[0]));
    }
    m_Area = new QScrollArea(this);
    m_Area->setObjectName("scrPicBase");
    m_Area->setFrameShape(QFrame::NoFrame);
    m_Area->move(gfn_TwipsToPixels(120), gfn_TwipsToPixels(120));
    m_Pic = new NavPicture(m_Area);
    m_Area->setWidget(m_Pic);
    // m_Area and m_Pic must exist before the view is registered, because Changed() uses both
    // without a check.
    gsb_InitNavigator();
    gsb_SetDgmNavigatorView(this);
    g_ViewOpen = -1;
    gsb_BldDspArea();
    gsb_SetDspArea();
    // Docked at the top right of the screen, its border included.
    const QRect room = Room();
    // QRect::right() is the last pixel inside, hence the + 1: a room from 0 to 999 and a width of
    // 300 give x = 700.
    move(room.right() + 1 - width(), room.top());
}

QRect frmView::Room() const {
    const QScreen* shown = screen() != nullptr ? screen() : QApplication::primaryScreen();
    if (shown == nullptr) {
        // Without a screen the room is 16384 pixels square, large enough not to limit an ordinary
        // window.
        return QRect(0, 0, 1 << 14, 1 << 14);
    }
    const QRect outer = frameGeometry();
    const QRect inner = geometry();
    // Before the window is first shown it has no border yet: allow for a title bar.
    const bool framed = outer != inner;
    const int top =
        framed ? inner.top() - outer.top() : style()->pixelMetric(QStyle::PM_TitleBarHeight) + 8;
    // The right and bottom borders are taken as equal to this one while no frame is known.
    const int left = framed ? inner.left() - outer.left() : 4;
    const int right = framed ? outer.right() - inner.right() : left;
    const int bottom = framed ? outer.bottom() - inner.bottom() : left;
    return shown->availableGeometry().adjusted(left, top, -right, -bottom);
}

void frmView::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    // The constructor placed the window with estimated borders, so the position is checked again
    // on showing.
    KeepOnScreen();
}

void frmView::KeepOnScreen() {
    const QRect room = Room();
    // std::clamp needs an upper bound not below the lower one. For a window larger than the room,
    // std::max makes both equal, and the left or top edge wins.
    const QPoint place(
        std::clamp(x(), room.left(), std::max(room.left(), room.right() + 1 - width())),
        std::clamp(y(), room.top(), std::max(room.top(), room.bottom() + 1 - height())));
    if (place != pos()) {
        move(place);
    }
}

frmView::~frmView() {
    // The navigator must not call Changed() on a destroyed window; this also covers destruction
    // without a close event.
    gsb_SetDgmNavigatorView(nullptr);
    g_ViewOpen = 0;
}

void frmView::Changed() {
    const typNavigator& v = g_Navigator;
    m_Pic->resize(gfn_TwipsToPixels(v.PicWidth), gfn_TwipsToPixels(v.PicHeight));
    const QRect room = Room();
    const int height = std::min(gfn_TwipsToPixels(v.WinHeight - 340), room.height());
    // The design's margin of 120 twips on every side of the picture.
    const int margin = gfn_TwipsToPixels(120);
    // A miniature taller than the window scrolls: its scroll bar stands beside the picture
    // rather than over the SF names at its right.
    const int bar = m_Pic->height() > height - 2 * margin
                        ? style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, m_Area)
                        : 0;
    // Example: with a margin of 8 and a height of 600 the area is 584 high, so a picture of 700
    // widens the window by the scroll bar and one of 500 does not.
    const int width = std::min(gfn_TwipsToPixels(v.WinWidth - 120) + bar, room.width());
    setFixedSize(width, height);
    m_Area->resize(width - 2 * margin, height - 2 * margin);
    if (v.shpDsp.Visible) {
        const QRect frame = Rect(v.shpDsp).toAlignedRect();
        // The centre with half the frame's size as margins brings the whole frame into view, as
        // far as the area is large enough.
        m_Area->ensureVisible(frame.center().x(), frame.center().y(), frame.width() / 2,
                              frame.height() / 2);
    }
    if (isVisible()) {
        // A size change can push the edge off the screen; before the first showing, showEvent does
        // this check.
        KeepOnScreen();
    }
    m_Pic->update();
}

void frmView::closeEvent(QCloseEvent* e) {
    // The closed state is set before the callback, so OnUnload already finds g_ViewOpen at 0 and
    // the view withdrawn.
    g_ViewOpen = 0;
    gsb_SetDgmNavigatorView(nullptr);
    // Calling an empty std::function would throw, and the callback is optional.
    if (OnUnload) {
        OnUnload();
    }
    e->accept();
}
