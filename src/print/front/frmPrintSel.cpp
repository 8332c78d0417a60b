/*
 * Lets the user choose which RM key labels or diagram pages to print and sends the choice to the
 * printing routine. The constructor builds the controls and runs Form_Load, which reads
 * g_PrintMode, so the mode must be set before the form is created; for the diagram the pages are
 * captured during the load. The choice is kept in a PrintSelModel: control handlers write to it,
 * sb_ShowChoice brings the controls in line with it, and Print asks it for RMs or slots. Captured
 * pictures stay in m_Pages, indexed by slot.
 */
#include "print/front/frmPrintSel.h"

#include <QFontMetrics>

#include "data/app/Guard.h"
#include "data/db/DbGlobals.h"
#include "data/master/Caption.h"
#include "data/model/TableReaders.h"
#include "data/records/DiagramLists.h"
#include "data/records/PrintChoice.h"
#include "platform/qt/AppPrinter.h"
#include "platform/qt/MousePointer.h"
#include "print/front/PrintDialogModel.h"
#include "print/labels/RmSwNameSheet.h"
#include "print/reports/SystemConfigReport.h"
#include "shell/CommandRegistry.h"
#include "shell/TwipsRect.h"
#include "ui/common/CaptionSetters.h"

extern int16_t g_PrintMode;

namespace {

constexpr int16_t kMsgReadRm = 110;
constexpr int16_t kMsgReadMusic = 120;
constexpr int32_t kPortrait = 1;

template <class W>
W* fn_MakeSel(QWidget* parent, const char* name, QRect place) {
    auto* w = new W(parent);
    w->setObjectName(name);
    w->setGeometry(place);
    return w;
}

// A text shown whole when it fits the label, else cut with an ellipsis; the whole text is
// the label's tool tip.
void fn_ShowElided(QLabel* label, const QString& text) {
    // The room is read from the label itself, so its geometry must be set before this is called.
    label->setText(QFontMetrics(label->font()).elidedText(text, Qt::ElideRight, label->width()));
    label->setToolTip(text);
}

}  // namespace

// camera is kept as a bare pointer and not owned, so it must outlive the load; null makes
// sb_CapturePages get the program's own.
frmPrintSel::frmPrintSel(QWidget* parent, IPageCamera* camera)
    : VbDialog(parent), m_Camera(camera) {
    setObjectName("frmPrintSel");
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowCloseButtonHint);
    setFixedSize(gfn_TwipsToPixels(7530), gfn_TwipsToPixels(3885));
    m_Frames[0] = fn_MakeSel<QGroupBox>(this, "fraPrint0", gfn_TwipsRect(240, 120, 7000, 1695));
    m_Frames[1] = fn_MakeSel<QGroupBox>(this, "fraPrint1", gfn_TwipsRect(240, 1920, 4125, 1215));
    m_Frames[2] = fn_MakeSel<QGroupBox>(this, "fraPrint2", gfn_TwipsRect(4560, 1920, 2685, 1215));
    const std::array<int, 4> tops{360, 720, 990, 1260};
    for (size_t i = 0; i < 4; ++i) {
        const std::string name = "lblPrint" + std::to_string(i);
        m_Labels[i] =
            fn_MakeSel<QLabel>(m_Frames[0], name.c_str(), gfn_TwipsRect(240, tops[i], 975, 240));
    }
    m_Printer =
        fn_MakeSel<VbComboBox>(m_Frames[0], "cmbPrinter", gfn_TwipsRect(1440, 300, 4455, 315));
    m_Printer->setEnabled(false);
    const std::array<const char*, 3> details{"lblDriverName", "lblPortName", "lblComment"};
    for (size_t i = 0; i < 3; ++i) {
        // Detail i stands beside caption label i + 1, since tops[0] belongs to the printer list:
        // driver at 720, port at 990, comment at 1260.
        m_Details[i] = fn_MakeSel<QLabel>(m_Frames[0], details[i],
                                          gfn_TwipsRect(1320, tops[i + 1], 4575, 240));
    }
    m_Options[0] =
        fn_MakeSel<QRadioButton>(m_Frames[1], "optPrnObj0", gfn_TwipsRect(240, 220, 1635, 300));
    m_Options[1] =
        fn_MakeSel<QRadioButton>(m_Frames[1], "optPrnObj1", gfn_TwipsRect(240, 600, 1635, 300));
    // The button positions 0 and 1 equal kPrnAll and kPrnOne, so the index that Click delivers
    // goes to the model unchanged.
    m_PrnObj = new VbOptionArray({m_Options[0], m_Options[1]}, this);
    m_DataSel =
        fn_MakeSel<VbComboBox>(m_Frames[1], "cmbDataSel", gfn_TwipsRect(2040, 600, 1935, 315));
    m_DataSel->setEnabled(false);
    const std::array<int, 3> sumTops{360, 630, 900};
    for (size_t i = 4; i < 7; ++i) {
        const std::string name = "lblPrint" + std::to_string(i);
        // The summary's captions take the frame's width; the count and its unit stand 300
        // twips right of their design places, clear of "Pages to print:".
        m_Labels[i] =
            fn_MakeSel<QLabel>(m_Frames[2], name.c_str(),
                               gfn_TwipsRect(240, sumTops[i - 4], i < 6 ? 2325 : 1230, 240));
    }
    // Label 6 ends at 240 + 1230 = 1470, where the count starts; the count ends at 1470 + 420 =
    // 1890, 60 twips before its unit in label 7.
    m_Page = fn_MakeSel<QLabel>(m_Frames[2], "lblPage", gfn_TwipsRect(1470, 900, 420, 240));
    m_Page->setAlignment(Qt::AlignRight | Qt::AlignTop);
    m_Labels[7] = fn_MakeSel<QLabel>(m_Frames[2], "lblPrint7", gfn_TwipsRect(1950, 900, 660, 240));
    QFont bold = m_Page->font();
    bold.setBold(true);
    m_Page->setFont(bold);
    m_Labels[7]->setFont(bold);
    m_Page->setText("0");
    m_Print = fn_MakeSel<QPushButton>(this, "cmdPrint", gfn_TwipsRect(4680, 3360, 1215, 375));
    m_Cancel = fn_MakeSel<QPushButton>(this, "cmdCancel", gfn_TwipsRect(6030, 3360, 1215, 375));
    SetDefaultButton(m_Print);
    SetCancelButton(m_Cancel);
    m_Printer->Click = [this] { cmbPrinter_Click(); };
    m_PrnObj->Click = [this](int16_t index) { optPrnObj_Click(index); };
    m_DataSel->Click = [this] {
        m_Model.SetListIndex(static_cast<int16_t>(m_DataSel->ListIndex()));
    };
    connect(m_Print, &QPushButton::clicked, this, [this] { cmdPrint_Click(); });
    connect(m_Cancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
    Form_Load();
}

void frmPrintSel::Form_Load() {
    // While this is 1 the printer and option handlers return at once, so filling the controls is
    // not taken for a choice by the user.
    m_Loading = 1;
    gsb_Guard("Form_Load", [&] {
        gfn_CaptionSelectRs("Print");
        // Captions come first: they fill m_PageNames, from which the page model built in
        // sb_InitControl takes its names.
        sb_SetCaption();
        sb_InitControl();
    });
    gsb_SetHourglass(false);
    m_Loading = 0;
}

void frmPrintSel::sb_SetCaption() {
    gsb_Guard("sb_SetCaption", [&] {
        // The two uses of the form have their own runs of captions, from 39 for key labels and
        // from 55 for diagram pages.
        int16_t index = g_PrintMode == 4 ? 39 : g_PrintMode == 3 ? 55 : 0;
        gsb_SetCaptionEX(this, index);
        gsb_SetCaption({m_Frames[0], m_Frames[1], m_Frames[2]}, index, 3);
        gsb_SetCaption({m_Labels[0], m_Labels[1], m_Labels[2], m_Labels[3], m_Labels[4],
                        m_Labels[5], m_Labels[6], m_Labels[7]},
                       index, 8);
        gsb_SetCaption({m_Options[0], m_Options[1]}, index, 2);
        gsb_SetCaptionEX(m_Print, index);
        gsb_SetCaptionEX(m_Cancel, index);
        // index now stands past the captions of the controls, where the page names follow. A name
        // missing from g_Caption becomes empty, so its page still has a row in the list.
        if (g_PrintMode == 3) {
            for (std::string& name : m_PageNames) {
                name = static_cast<size_t>(index) < g_Caption.size()
                           ? g_Caption[static_cast<size_t>(index)]
                           : std::string();
                ++index;
            }
        }
    });
}

void frmPrintSel::sb_InitControl() {
    gsb_Guard("sb_InitControl", [&] {
        const QString current = gfn_CurrentPrinterName();
        sb_SetPrinterInf(current);
        const QStringList names = gfn_PrinterList().Installed();
        m_Printer->clear();
        m_PrinterIndex = 0;
        for (int i = 0; i < names.size(); ++i) {
            m_Printer->addItem(names[i]);
            if (names[i] == current) {
                m_PrinterIndex = static_cast<int16_t>(i);
            }
        }
        if (!names.isEmpty()) {
            m_Printer->SetListIndex(m_PrinterIndex);
        }
        std::vector<typRm> rms;
        gfn_ReadRM(rms, 0, 0, 0, kMsgReadRm);
        std::vector<typMusic> music;
        const int16_t musicCount = gfn_ReadMusic(music, 0, 0, kMsgReadMusic);
        // Mode 3 alone leads to pages; any other mode builds the key-label model, for one RM when
        // g_PrintOneRm is set.
        if (g_PrintMode == 3) {
            sb_CapturePages(rms, musicCount);
        } else {
            m_Model = PrintSelModel::ForKeyLabels(rms, g_PrintOneRm != 0, g_PrintRmRec);
        }
    });
    // Also after a failure: the dialog then offers what the model holds, which is nothing
    // when the pages could not all be taken.
    m_DataSel->clear();
    for (const std::string& name : m_Model.Names()) {
        m_DataSel->addItem(QString::fromStdString(name));
    }
    // Option and row come from the model, so a form opened for one RM starts with that RM
    // selected.
    m_PrnObj->SetValue(m_Model.Option());
    if (m_Model.ListIndex() >= 0) {
        m_DataSel->SetListIndex(m_Model.ListIndex());
    }
    sb_ShowChoice();
}

void frmPrintSel::sb_CapturePages(const std::vector<typRm>& rms, int16_t musicCount) {
    // Until the pages are taken the dialog offers nothing to print.
    m_Model = PrintSelModel::ForPages(typPagePlan{}, m_PageNames);
    const typPagePlan plan = gfn_PageSlotPlan(rms, musicCount, g_SfMng.Cnt);
    std::unique_ptr<IPageCamera> program;
    IPageCamera* camera = m_Camera;
    // program owns the camera made here and frees it when the function ends; one handed to the
    // constructor is used as it is.
    if (camera == nullptr) {
        program = gfn_ProgramPageCamera();
        camera = program.get();
    }
    m_Pages = gfn_CaptureDiagramPages(*camera, plan);
    // Replaced only after the capture returns: if it throws, the empty model above stays and Print
    // is disabled.
    m_Model = PrintSelModel::ForPages(plan, m_PageNames);
}

void frmPrintSel::sb_SetPrinterInf(const QString& name) {
    gsb_Guard("sb_SetPrinterInf", [&] {
        typPrinterDetails details;
        if (name.isEmpty() || !gfn_PrinterList().Details(name, details)) {
            return;
        }
        fn_ShowElided(m_Details[0], details.Driver);
        fn_ShowElided(m_Details[1], details.Port);
        fn_ShowElided(m_Details[2], details.Comment);
    });
}

// The list, the summary and Print as the model has them.
void frmPrintSel::sb_ShowChoice() {
    // The list can be used only with "one" chosen and something to print, so this must run after
    // each change of option or model.
    m_DataSel->setEnabled(m_Model.ListEnabled());
    m_Page->setText(QString::fromStdString(m_Model.PageLabel()));
    const bool any = m_Model.CanPrint();
    m_Frames[1]->setEnabled(any);
    m_Frames[2]->setEnabled(any);
    m_Print->setEnabled(any);
}

void frmPrintSel::cmbPrinter_Click() {
    if (m_Loading == 1 || m_Printer->ListIndex() == m_PrinterIndex) {
        return;
    }
    gsb_Guard("cmbPrinter_Click", [&] {
        gsb_SetHourglass(true);
        m_PrinterIndex = static_cast<int16_t>(m_Printer->ListIndex());
        sb_SetPrinterInf(m_Printer->currentText());
    });
    gsb_SetHourglass(false);
}

void frmPrintSel::optPrnObj_Click(int16_t index) {
    if (m_Loading == 1) {
        return;
    }
    gsb_Guard("optPrnObj_Click", [&] {
        m_Model.SetOption(index);
        sb_ShowChoice();
    });
}

void frmPrintSel::cmdPrint_Click() {
    gsb_Guard("cmdPrint_Click", [&] {
        gsb_SetHourglass(true);
        // The row is read from the control once more; with no selection the model keeps its index.
        m_Model.SetListIndex(static_cast<int16_t>(m_DataSel->ListIndex()));
        // The model's own mode decides, since it was fixed at load together with the list on show.
        if (m_Model.Mode() == 4) {
            // A failed set-up brings the message, not a stop: the label routine is called all the
            // same.
            if (gfn_SetPrinterProperties(0, kPortrait) == 0) {
                gsb_DspPrinterNotSetUp();
            }
            const typRmPrintArgs args = m_Model.PrintRms();
            gfn_PrintRmSwName(args.Rms, args.Numbers, args.Count);
        } else {
            std::vector<QImage> pictures;
            // Slots index m_Pages directly: with pages in slots 1, 2 and 3, "one" on row 2 passes
            // only m_Pages[3], and "all" passes the three in slot order.
            for (int16_t slot : m_Model.PrintSlots()) {
                pictures.push_back(m_Pages[static_cast<size_t>(slot)]);
            }
            gfn_PrintSystemConfig(pictures, static_cast<int16_t>(pictures.size()));
        }
    });
    gsb_SetHourglass(false);
    if (m_Model.CloseAfterPrint()) {
        Unload();
    }
}

void frmPrintSel::cmdCancel_Click() {
    gsb_Guard("cmdCancel_Click", [&] { Unload(); });
}

void gsb_RegisterPrintSelCommand(QWidget* mainWindow) {
    // The window pointer must stay valid until the command is unregistered, and g_PrintMode must
    // already be 3 when the command is to offer pages.
    gfn_Commands().Register(kCmdShell, 0, kShellPrintSel, [mainWindow] {
        frmPrintSel dialog(mainWindow);
        dialog.ShowModal();
    });
}

void gsb_UnregisterPrintSelCommand() {
    gfn_Commands().Unregister(kCmdShell, 0, kShellPrintSel);
}
