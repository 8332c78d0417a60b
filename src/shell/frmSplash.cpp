/*
 * Builds the splash window, fills it with captions and, once it agrees to close, hands control to
 * the callback it was given. The constructor lays out frame, logo and labels from a table and
 * loads the captions; ShowStarted then places the window and starts the timer. Clicks, Enter and
 * timer ticks all go through sb_CtrlUnload, which sets g_SplashCloseOk and calls close(). The
 * close event asks Form_Unload, which refuses or runs the callback, depending on that global and
 * g_StartupState.
 */
#include "shell/frmSplash.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>

#include "data/app/Guard.h"
#include "data/master/Caption.h"
#include "data/master/MasterFonts.h"
#include "platform/Twips.h"
#include "shell/ShellGlobals.h"
#include "shell/ShellPictures.h"
#include "shell/TwipsRect.h"
#include "ui/common/CaptionSetters.h"

namespace {

// One row of kLabels, measured in twips. A row's position is its index in m_Labels, and Form_Load
// puts captions into the first four, so the order of the rows matters.
struct LabelDef {
    int Left, Top, Width, Height;  // width 0: sized to its text
    double Points;                 // 0: the normal font
    bool Visible;
    bool Right;
    const char* DesignText;
};

// Places and design-time texts; labels 4 to 7 stay hidden.
constexpr std::array<LabelDef, 8> kLabels = {{
    {2280, 1080, 0, 0, 32.25, true, false, "Teron"},
    {4560, 2760, 0, 0, 12, true, false, "Version"},
    {4560, 3060, 2415, 255, 0, true, false, "Copyright"},
    {4560, 3320, 2415, 255, 0, true, false, "Teron Systems"},
    {120, 240, 6855, 255, 0, false, true, "Public address setting"},
    {1920, 600, 0, 0, 18, false, false, "Teron"},
    {150, 3660, 6855, 195, 0, false, false, "Licensed for one installation only."},
    {4620, 2340, 0, 0, 15.75, false, true, "Linux"},
}};

}  // namespace

frmSplash::frmSplash(std::function<void()> onUnload)
    : QWidget(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint),
      m_Frame(new QFrame(this)),
      m_Logo(new QLabel(m_Frame)),
      m_OnUnload(std::move(onUnload)) {
    setObjectName("frmSplash");
    setFixedSize(gfn_TwipsToPixels(7320), gfn_TwipsToPixels(4260));
    setFocusPolicy(Qt::StrongFocus);
    m_Frame->setObjectName("fraSplash");
    m_Frame->setFrameShape(QFrame::Box);
    m_Frame->setGeometry(gfn_TwipsRect(120, 60, 7080, 4050));
    const QRect logo = gfn_TwipsRect(360, 795, 1755, 2400);
    m_Logo->setObjectName("imgLogo");
    m_Logo->setGeometry(logo);
    m_Logo->setPixmap(gfn_LogoPicture(logo.size()));
    m_Logo->setCursor(Qt::WaitCursor);
    for (size_t i = 0; i < kLabels.size(); ++i) {
        const LabelDef& d = kLabels[i];
        auto* label = new QLabel(QString::fromUtf8(d.DesignText), m_Frame);
        label->setObjectName(QString("lblSplash_%1").arg(i));
        // The font has to be set before adjustSize below, which measures the text with it. Any row
        // with a point size is also bold.
        if (d.Points > 0) {
            QFont font = label->font();
            font.setPointSizeF(d.Points);
            font.setBold(true);
            label->setFont(font);
        }
        label->setAlignment((d.Right ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
        label->move(gfn_TwipsToPixels(d.Left), gfn_TwipsToPixels(d.Top));
        if (d.Width > 0) {
            label->resize(gfn_TwipsToPixels(d.Width), gfn_TwipsToPixels(d.Height));
        } else {
            label->adjustSize();
        }
        // Hiding a label explicitly keeps it hidden when the window is shown later; the others
        // appear together with the window.
        label->setVisible(d.Visible);
        m_Labels[i] = label;
    }
    for (QObject* clickable : std::initializer_list<QObject*>{m_Frame, m_Logo}) {
        clickable->installEventFilter(this);
    }
    for (QLabel* label : m_Labels) {
        label->installEventFilter(this);
    }
    // The timer repeats, so a tick whose close is refused is followed by another try a second
    // later.
    m_Timer.setInterval(1000);
    connect(&m_Timer, &QTimer::timeout, this,
            [this] { gsb_Guard("tmrSplash_Timer", [this] { sb_CtrlUnload(); }); });
    Form_Load();
}

void frmSplash::Form_Load() {
    gsb_Guard("Form_Load", [&] {
        gfn_CaptionSelectRs("Splash");
        int16_t index = 0;
        gsb_SetCaption(typCtlArray(m_Labels.begin(), m_Labels.begin() + 4), index, 4);
        // The version goes behind the caption, so this must follow gsb_SetCaption. Labels 0 and 1
        // have no fixed width and are measured again for their new text; 2 and 3 keep their boxes.
        m_Labels[1]->setText(m_Labels[1]->text() + " " + QString::fromStdString(gfn_GetVersion()));
        for (int i : {0, 1}) {
            m_Labels[static_cast<size_t>(i)]->adjustSize();
        }
    });
}

void frmSplash::ShowStarted() {
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        // Centres on the area left free by panels: with 1920 by 1080 available and a window of 488
        // by 284, (959, 539) minus (243, 141) gives (716, 398).
        move(screen->availableGeometry().center() - rect().center());
    }
    show();
    m_Timer.start();
    // Paints at once instead of waiting for the event loop.
    repaint();
    activateWindow();
    setFocus();
    g_StartupState = 0;
}

void frmSplash::sb_CtrlUnload() {
    gsb_Guard("sb_CtrlUnload", [this] {
        // Must be set before close(), which calls closeEvent synchronously; Form_Unload refuses
        // while it is 0.
        g_SplashCloseOk = -1;
        close();
    });
}

void frmSplash::Form_Unload(bool& cancel) {
    if (g_SplashCloseOk == 0 || g_StartupState == 2) {
        cancel = true;
        return;
    }
    m_Timer.stop();
    if (!m_Unloaded) {
        // Set before the callback runs, so a further close request, even one arriving during the
        // callback, cannot run it twice.
        m_Unloaded = true;
        // The splash goes before the main window loads: a message the load shows (a serial
        // port that cannot be opened, say) would otherwise stand behind it, and the program
        // would seem to hang at its splash.
        hide();
        gsb_Guard("Form_Unload", [this] {
            if (m_OnUnload) {
                m_OnUnload();
            }
        });
    }
}

void frmSplash::closeEvent(QCloseEvent* event) {
    bool cancel = false;
    Form_Unload(cancel);
    if (cancel) {
        event->ignore();
    } else {
        event->accept();
    }
}

void frmSplash::keyPressEvent(QKeyEvent* event) {
    // Key_Return is the main key, Key_Enter the one on the keypad.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        gsb_Guard("Form_KeyDown", [this] { sb_CtrlUnload(); });
    }
}

void frmSplash::mousePressEvent(QMouseEvent*) {
    gsb_Guard("Form_Click", [this] { sb_CtrlUnload(); });
}

bool frmSplash::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonPress) {
        const char* name = watched == m_Frame  ? "fraSplash_Click"
                           : watched == m_Logo ? "imgLogo_Click"
                                               : "lblSplash_Click";
        gsb_Guard(name, [this] { sb_CtrlUnload(); });
        // Consumes the press; otherwise it could travel on from label to frame to window and ask
        // for the close again.
        return true;
    }
    return QWidget::eventFilter(watched, event);
}
