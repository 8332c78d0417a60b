#include "checks/qt/frmSvIni.h"

#include <QFont>
#include <QTimer>

#include "checks/CheckCaptions.h"
#include "data/app/Guard.h"
#include "data/master/Caption.h"
#include "platform/qt/QtOleColor.h"
#include "platform/qt/QtText.h"
#include "shell/TwipsRect.h"

frmSvIni::frmSvIni(QWidget* parent) : CheckForm(parent, "frmSvIni") {
    m_Frame = BlueFrame("fraState", gfn_TwipsRect(120, 120, 5175, 3075));
    QFont bold = m_Frame->font();
    for (int i = 0; i < 8; ++i) {
        auto* sf = new QLabel(i == 0 ? "SF 1" : QString::number(i + 1), m_Frame);
        sf->setObjectName(QString("lblSF%1").arg(i));
        sf->setGeometry(gfn_TwipsRect(0, 360 + 300 * i, 765, 320));
        sf->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        sf->setFont(bold);
        auto* box = new QLabel(m_Frame);
        box->setObjectName(QString("picState%1").arg(i));
        box->setGeometry(gfn_TwipsRect(885, 360 + 300 * i, 3975, 320));
        // A white, sunken box; the state text stands inside its border. The frame around it
        // draws through a style sheet, which a palette does not reach: the box has its own.
        box->setStyleSheet(QString("QLabel#%1 { background-color: %2; border: 2px inset gray; }")
                               .arg(box->objectName(), gfn_QColor(kSysWindow, palette()).name()));
        m_State[static_cast<size_t>(i)] = new QLabel(box);
        m_State[static_cast<size_t>(i)]->setObjectName(QString("lblState%1").arg(i));
        m_State[static_cast<size_t>(i)]->setGeometry(box->contentsRect());
        // The state box only shows a result: it takes no input (neither it nor its label
        // takes focus), but a disabled widget would grey the state out.
        box->setAttribute(Qt::WA_TransparentForMouseEvents);
        m_State[static_cast<size_t>(i)]->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    lblComment()->setGeometry(gfn_TwipsRect(120, 3300, 5115, 240));
    m_Start = Button("cmdStart", gfn_TwipsRect(2760, 3660, 1215, 375), "cmdStart_Click",
                     [this] { m_Model.Start(); });
    m_Cancel = Button("cmdCancel", gfn_TwipsRect(4080, 3660, 1215, 375), "cmdCancel_Click",
                      [this] { Unload(); });
    m_OK =
        Button("cmdOK", gfn_TwipsRect(2760, 3660, 1215, 375), "cmdOK_Click", [this] { Unload(); });
    SetDefaultButton(m_Start);
    SetCancelButton(m_Cancel);
    // The end of an operation the connection check started closes the dialog once the end
    // message has gone.
    m_Model.OnUnload = [this] { QTimer::singleShot(0, this, [this] { Unload(); }); };
    Attach(m_Model);
    Form_Load();
}

void frmSvIni::Form_Load() {
    gsb_Guard("Form_Load", [&] {
        gfn_CaptionSelectRs("SvIni");
        CheckCaptions c(g_Caption);
        TakeCaptions(c, {this, m_Frame, m_Start, m_Cancel, m_OK});
        m_Model.Load();
    });
    if (m_Model.cmdCancel.Visible == false) {
        SetCancelButton(nullptr);
    }
    Refresh();
}

void frmSvIni::showEvent(QShowEvent* event) {
    CheckForm::showEvent(event);
    gsb_Guard("Form_Activate", [&] { m_Model.Activate(); });
}

void frmSvIni::Refresh() {
    CheckForm::Refresh();
    setFixedSize(gfn_TwipsToPixels(SvIniModel::kWidth), gfn_TwipsToPixels(m_Model.Height));
    for (size_t i = 0; i < 8; ++i) {
        m_State[i]->setText(gfn_QText(m_Model.States[i]));
    }
    ShowButton(m_Start, m_Model.cmdStart);
    ShowButton(m_Cancel, m_Model.cmdCancel);
    ShowButton(m_OK, m_Model.cmdOK);
}
