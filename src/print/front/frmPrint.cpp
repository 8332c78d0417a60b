/*
 * Shows the print dialog over a PrintDialogModel: the constructor builds the controls, then
 * Form_Load fills the list, trims it to the model's rows and widens the form to its names. From
 * then on a list row and a model row are the same number, which Print and the orientation labels
 * rely on. Print hands the row to the model's Run with callbacks for a report and for the
 * selection dialog. The result leaves the dialog through g_PrintMode, so a way of closing must
 * either set it or keep it on purpose.
 */
#include "print/front/frmPrint.h"

#include <QStandardItemModel>
#include <algorithm>

#include "data/app/Guard.h"
#include "data/db/DbGlobals.h"
#include "data/master/Caption.h"
#include "log/LogViewer.h"
#include "platform/qt/AppPrinter.h"
#include "platform/qt/MousePointer.h"
#include "print/front/frmPrintSel.h"
#include "print/reports/ReportBuilders.h"
#include "print/reports/ReportKinds.h"
#include "shell/CommandRegistry.h"
#include "shell/TwipsRect.h"
#include "ui/common/CaptionSetters.h"

extern int16_t g_PrintMode;

namespace {

constexpr int32_t kLandscape = 2;

QLabel* fn_Label(QWidget* parent, const char* name, QRect place) {
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setGeometry(place);
    return label;
}

QGroupBox* fn_Frame(QWidget* parent, const char* name, QRect place) {
    auto* frame = new QGroupBox(parent);
    frame->setObjectName(name);
    frame->setGeometry(place);
    return frame;
}

QPushButton* fn_Button(QWidget* parent, const char* name, QRect place) {
    auto* button = new QPushButton(parent);
    button->setObjectName(name);
    button->setGeometry(place);
    return button;
}

}  // namespace

// The model asks this for each row it enables and again before it runs one, so a kind without an
// entry in the report table stays disabled and cannot be started.
bool gfn_PrintKindAvailable(int16_t kind) {
    if (kind == kKindDiagram || kind == kKindKeyLabels) {
        return true;
    }
    const auto& kinds = gfn_ReportKinds();
    return std::any_of(kinds.begin(), kinds.end(),
                       [kind](const auto& k) { return k.Kind == kind; });
}

frmPrint::frmPrint(QWidget* parent)
    : VbDialog(parent), m_Model(gfn_FirstUnitEvOption(), gfn_PrintKindAvailable) {
    setObjectName("frmPrint");
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowCloseButtonHint);
    setFixedSize(gfn_TwipsToPixels(3780), gfn_TwipsToPixels(2910));
    m_Frames[0] = fn_Frame(this, "fraPrint0", gfn_TwipsRect(120, 120, 3525, 975));
    m_Frames[1] = fn_Frame(this, "fraPrint1", gfn_TwipsRect(120, 1200, 3525, 1095));
    m_PrintObj = new VbComboBox(m_Frames[0]);
    m_PrintObj->setObjectName("cmbPrintObj");
    m_PrintObj->setGeometry(gfn_TwipsRect(240, 360, 3015, 300));
    m_Labels[0] = fn_Label(m_Frames[1], "lblPrint0", gfn_TwipsRect(240, 360, 1380, 180));
    m_Labels[1] = fn_Label(m_Frames[1], "lblPrint1", gfn_TwipsRect(240, 720, 1350, 180));
    m_Labels[2] = fn_Label(m_Frames[1], "lblPrint2", gfn_TwipsRect(240, 720, 1350, 180));
    m_Labels[2]->hide();
    m_Print = fn_Button(this, "cmdPrint", gfn_TwipsRect(1080, 2400, 1215, 375));
    m_Cancel = fn_Button(this, "cmdCancel", gfn_TwipsRect(2430, 2400, 1215, 375));
    SetDefaultButton(m_Print);
    SetCancelButton(m_Cancel);
    m_PrintObj->Click = [this] { cmbPrintObj_Click(); };
    connect(m_Print, &QPushButton::clicked, this, [this] { cmdPrint_Click(); });
    connect(m_Cancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
    Form_Load();
}

void frmPrint::Form_Load() {
    // Setting the list row below can raise Click; while this is 1 the handler ignores it, and the
    // labels stand as the constructor left them, with lblPrint2 hidden.
    m_LoadState = 1;
    gsb_Guard("Form_Load", [&] {
        gfn_CaptionSelectRs("Print");
        sb_SetCaption();
        // The rows of the emergency reports the unit does not offer, highest first.
        const typPrintTrim& trim = m_Model.Trim();
        // Going downwards keeps the rows still to be removed at their numbers: for {12, 4} rows
        // 15, 14, 13 and 12 go, and the old row 16 becomes row 12.
        for (int row = trim.From + trim.Count - 1; row >= trim.From; --row) {
            m_PrintObj->removeItem(row);
        }
        if (auto* items = qobject_cast<QStandardItemModel*>(m_PrintObj->model())) {
            for (int16_t row = 0; row < m_PrintObj->count(); ++row) {
                items->item(row)->setEnabled(m_Model.RowEnabled(row));
            }
        }
        // Measured after the removal, so that the name of a removed row does not widen the dialog.
        sb_FitList();
        m_PrintObj->SetListIndex(m_Model.InitialRow(g_PrintMode));
        if (gfn_SetPrinterProperties(0, kLandscape) == 0) {
            gsb_DspPrinterNotSetUp();
        }
    });
    m_LoadState = 0;
    gsb_SetHourglass(false);
}

void frmPrint::sb_SetCaption() {
    gsb_Guard("sb_SetCaption", [&] {
        // index runs on through the calls, so their order decides which caption each control gets.
        int16_t index = 0;
        gsb_SetCaptionEX(this, index);
        gsb_SetCaption({m_Frames[0], m_Frames[1]}, index, 2);
        gsb_SetCaption({m_Labels[0], m_Labels[1], m_Labels[2]}, index, 3);
        gsb_SetCaptionEX(m_Print, index);
        gsb_SetCaptionEX(m_Cancel, index);
        // All 31 kinds are entered first, since the trim in Form_Load counts in untrimmed rows.
        gsb_SetCmbBoxCaption(*m_PrintObj, index, kReportKindCount);
    });
    for (QLabel* label : m_Labels) {
        label->adjustSize();
    }
}

void frmPrint::sb_FitList() {
    // The report names are master texts, longer in some languages than the list of the
    // design: the list, its frames and the dialog grow by what the widest name lacks, and
    // the buttons keep their places at the frames' right edge.
    const int grow = m_PrintObj->EntriesShortfall();
    // The form only grows: a list already wide enough keeps its design size.
    if (grow <= 0) {
        return;
    }
    m_PrintObj->resize(m_PrintObj->width() + grow, m_PrintObj->height());
    for (QGroupBox* frame : m_Frames) {
        frame->resize(frame->width() + grow, frame->height());
    }
    for (QPushButton* button : {m_Print, m_Cancel}) {
        button->move(button->x() + grow, button->y());
    }
    // The form has a fixed size, so growing takes a new fixed size; a plain resize would be held
    // to the old one.
    setFixedSize(width() + grow, height());
}

void frmPrint::cmbPrintObj_Click() {
    if (m_LoadState == 1) {
        return;
    }
    gsb_Guard("cmbPrintObj_Click", [&] {
        const bool portrait =
            m_Model.OrientationLabel(static_cast<int16_t>(m_PrintObj->ListIndex())) == 2;
        m_Labels[2]->setVisible(portrait);
        m_Labels[1]->setVisible(!portrait);
    });
    gsb_SetHourglass(false);
}

void frmPrint::cmdPrint_Click() {
    gsb_Guard("cmdPrint_Click", [&] {
        // Stays kPrintStay unless Run returns, so a kind that breaks off leaves the dialog open.
        enmPrintNext next = kPrintStay;
        gsb_Guard("sb_CtrlPrint", [&] {
            gsb_SetHourglass(true);
            next = m_Model.Run(
                static_cast<int16_t>(m_PrintObj->ListIndex()),
                [](int16_t kind) { gfn_RunReportKind(kind); },
                [this] {
                    frmPrintSel selection(this);
                    selection.ShowModal();
                });
        });
        gsb_SetHourglass(false);
        if (next == kPrintClose) {
            Unload();
        }
    });
}

void frmPrint::cmdCancel_Click() {
    gsb_Guard("cmdCancel_Click", [&] {
        g_PrintMode = kPrintCancelled;
        Unload();
    });
}

void frmPrint::Form_QueryUnload(int16_t& cancel, int16_t unloadMode) {
    gsb_Guard("Form_QueryUnload", [&] {
        // Only the close box counts as a cancel here. Unload from Print must keep the mode 3 that
        // Run has set, and Cancel has set its own value already.
        if (unloadMode == kUnloadCloseBox) {
            g_PrintMode = kPrintCancelled;
        }
    });
    VbDialog::Form_QueryUnload(cancel, unloadMode);
}

void gsb_RegisterPrintCommands(QWidget* mainWindow) {
    // The command keeps the bare window pointer, so it must be unregistered before the window is
    // destroyed. Each call builds a new dialog, which reads the EV option and g_PrintMode afresh.
    gfn_Commands().Register(kCmdShell, 0, kShellPrint, [mainWindow] {
        frmPrint dialog(mainWindow);
        dialog.ShowModal();
    });
    gsb_RegisterPrintSelCommand(mainWindow);
    gfn_PrintLogSeam() = gfn_PrintLog;
}

void gsb_UnregisterPrintCommands() {
    gfn_Commands().Unregister(kCmdShell, 0, kShellPrint);
    gsb_UnregisterPrintSelCommand();
    gfn_PrintLogSeam() = nullptr;
}
