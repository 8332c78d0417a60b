#include "diagram/view/frmView.h"

#include <QApplication>
#include <QCloseEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>

#include "data/master/Caption.h"
#include "diagram/DgmLists.h"
#include "diagram/view/DiagramWindow.h"
#include "platform/Twips.h"

namespace {
QRectF Rect(const DgmCtl& c) {
    return QRectF(c.Left / kTwipsPerPixel, c.Top / kTwipsPerPixel, c.Width / kTwipsPerPixel,
                  c.Height / kTwipsPerPixel);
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
        QFont font = gfn_DgmFont(9, true, true);
        font.setItalic(true);
        p.setFont(font);
        p.setPen(QColor(0, 0, 255));
        for (const DgmCtl& c : v.lblKZ) {
            if (c.Visible) {
                p.drawText(Rect(c), Qt::AlignRight | Qt::AlignTop,
                           QString::fromStdString(c.Caption));
            }
        }
        for (const DgmCtl& c : v.lblSF) {
            if (c.Visible) {
                p.drawText(Rect(c), Qt::AlignLeft | Qt::AlignTop,
                           QString::fromStdString(c.Caption));
            }
        }
        if (v.shpDsp.Visible) {
            p.setPen(QPen(QColor(255, 0, 0), 2));
            p.drawRect(Rect(v.shpDsp));
        }
    }
    void mousePressEvent(QMouseEvent* e) override {
        frmView_MouseDown(static_cast<float>(e->position().x() * kTwipsPerPixel),
                          static_cast<float>(e->position().y() * kTwipsPerPixel));
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (auto* d = w->findChild<DiagramWindow*>()) {
                d->Sync();
            }
        }
    }
};
}  // namespace

frmView::frmView(QWidget* owner)
    : QWidget(owner, Qt::Tool | Qt::WindowCloseButtonHint | Qt::WindowTitleHint) {
    setObjectName("frmView");
    setWindowTitle("View");
    if (gfn_CaptionSelectRs("View") == 0 && !g_Caption.empty() && !g_Caption[0].empty()) {
        setWindowTitle(QString::fromStdString(g_Caption[0]));
    }
    m_Pic = new NavPicture(this);
    m_Pic->move(gfn_TwipsToPixels(120), gfn_TwipsToPixels(120));
    gsb_InitNavigator();
    gsb_SetDgmNavigatorView(this);
    g_ViewOpen = -1;
    gsb_BldDspArea();
    gsb_SetDspArea();
    if (const QScreen* screen = QApplication::primaryScreen()) {
        move(screen->availableGeometry().right() - width(), 0);
    }
}

frmView::~frmView() {
    gsb_SetDgmNavigatorView(nullptr);
    g_ViewOpen = 0;
}

void frmView::Changed() {
    const typNavigator& v = g_Navigator;
    m_Pic->resize(gfn_TwipsToPixels(v.PicWidth), gfn_TwipsToPixels(v.PicHeight));
    setFixedSize(gfn_TwipsToPixels(v.WinWidth - 120), gfn_TwipsToPixels(v.WinHeight - 340));
    m_Pic->update();
}

void frmView::closeEvent(QCloseEvent* e) {
    g_ViewOpen = 0;
    gsb_SetDgmNavigatorView(nullptr);
    if (OnUnload) {
        OnUnload();
    }
    e->accept();
}
