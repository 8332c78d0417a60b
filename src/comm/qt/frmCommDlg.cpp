/*
 * Builds the fixed-size communication window and paints its percent bar. The constructor creates
 * the widgets and then runs Form_Load, which fetches captions and marks the dialog as loaded;
 * Form_Unload clears the progress and that mark. Cancel only reports to the sequencer.
 */
#include "comm/qt/frmCommDlg.h"

#include <QFont>
#include <QPainter>

#include "comm/CommEnd.h"
#include "comm/CommLink.h"
#include "comm/CommProgress.h"
#include "data/app/CodeWords.h"
#include "data/master/Caption.h"
#include "platform/Twips.h"
#include "shell/TwipsRect.h"
#include "ui/common/CaptionSetters.h"
#include "ui/common/ProgressBarBox.h"

CommBar::CommBar(QWidget* parent) : QWidget(parent) {
    setObjectName("picBG");
    // An explicit hide keeps the bar invisible when the parent dialog is shown; otherwise Qt would
    // show it along with the other children.
    hide();
}

void CommBar::Show(const QString& text, float fraction) {
    // The comparison has to precede the assignment, or the text would never count as changed.
    const bool textChanged = text != m_Text;
    m_Text = text;
    m_Fraction = fraction;
    gsb_ShowProgressBar(*this, textChanged);
}

void CommBar::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::WindowText));
    // A one-pixel outline reaches one pixel past the rectangle's width and height. For a 100 by 20
    // widget, the 99 by 19 rectangle fills it exactly, and the bar below gets the inner 98 by 18.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
    typProgressBarLook look;
    look.Centred = true;
    look.Back = kSysWindow;
    // The empty part's text stands in the active title-bar colour, shown as highlight.
    look.Text = kSysHighlight;
    gsb_PaintProgressBar(painter, rect().adjusted(1, 1, -1, -1), m_Text, m_Fraction, look);
}

frmCommDlg::frmCommDlg(QWidget* parent) : VbDialog(parent) {
    setObjectName("frmCommDlg");
    // These hints leave a title bar without a close button.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setFixedSize(gfn_TwipsToPixels(6030), gfn_TwipsToPixels(2340));
    setWindowTitle(QString::fromStdString(gfn_Words(enmWords::CommunicationTitle)));
    m_Com = new QLabel(this);
    m_Com->setObjectName("lblCom");
    m_Com->setGeometry(gfn_TwipsRect(240, 240, 5655, 195));
    QFont bold = m_Com->font();
    bold.setPointSizeF(9.75);
    bold.setBold(true);
    m_Com->setFont(bold);
    m_Com->setStyleSheet("color: #0000FF;");
    m_Dtl = new QLabel(this);
    m_Dtl->setObjectName("lblDtl");
    m_Dtl->setGeometry(gfn_TwipsRect(360, 600, 5535, 195));
    m_Bar = new CommBar(this);
    m_Bar->setGeometry(gfn_TwipsRect(120, 1080, 5820, 375));
    m_Cancel = new QPushButton("Cancel", this);
    m_Cancel->setObjectName("cmdCancel");
    m_Cancel->setGeometry(gfn_TwipsRect(4680, 1800, 1215, 375));
    SetCancelButton(m_Cancel);
    connect(m_Cancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
    // Runs last because it sets the caption of m_Cancel, which must exist by then.
    Form_Load();
}

void frmCommDlg::Form_Load() {
    gfn_CaptionSelectRs("ComDlg");
    int16_t index = 0;
    gsb_SetCaptionEX(this, index);
    gsb_SetCaptionEX(m_Cancel, index);
    g_CommDlgLoaded = -1;
}

void frmCommDlg::Form_Unload() {
    gsb_ClrProgress();
    g_CommDlgLoaded = 0;
}

void frmCommDlg::cmdCancel_Click() {
    gsb_EndComm(2, "");
}
