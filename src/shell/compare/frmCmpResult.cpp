#include "shell/compare/frmCmpResult.h"

#include <filesystem>

#include "data/app/DspMsg.h"
#include "data/app/Guard.h"
#include "data/db/DbGlobals.h"
#include "data/master/Caption.h"
#include "log/LogExport.h"
#include "platform/MessagePresenter.h"
#include "platform/qt/QtText.h"
#include "print/reports/CompareReport.h"
#include "print/reports/ReportFrame.h"
#include "shell/FileDialogService.h"
#include "shell/TwipsRect.h"
#include "shell/compare/CmpCaptions.h"
#include "shell/compare/CmpOpenWindow.h"
#include "ui/common/FlexGrid.h"
#include "ui/common/GridRows.h"
#include "ui/common/PathsAndLists.h"

namespace {

// Geometry in twips.
constexpr int32_t kWidth = 15000;
constexpr int32_t kHeight = 7920;
constexpr int32_t kGridTop = 1080;
constexpr int32_t kGridHeight = 5760;
constexpr int32_t kButtonTop = 7080;
constexpr int32_t kButtonWidth = 2100;
constexpr int32_t kButtonHeight = 375;
// Place, setting, and the value on each side; a group row's window title spans them. The
// place names up to five things (unit, slot, microphone, key and their names): it is the widest.
const std::vector<int32_t> kColWidths = {6000, 3000, 2730, 2730};
constexpr int32_t kCols = 4;

// Message 0/180: the differences could not be written to the file (path, why).
constexpr int16_t kMsgTextNotWritten = 180;
// The history log window's question before a file is replaced: the same words here.
constexpr int16_t kFileExistsForm = 21;
constexpr int16_t kMsgFileExists = 0;

// The group rows stand out as the headings of their differences.
constexpr typOleColor kGroupBack = 0xE0E0E0;

template <class W>
W* fn_Make(QWidget* parent, const char* name, const QRect& place) {
    auto* w = new W(parent);
    w->setObjectName(name);
    w->setGeometry(place);
    return w;
}

std::string fn_Row(const std::vector<std::string>& rows, size_t i) {
    return i < rows.size() ? rows[i] : std::string();
}

// The text file to write, asked with the program's file dialog; empty when the user gave up.
std::string fn_ChooseTextFile() {
    gfn_CaptionSelectRs("CmnDlg");
    typFileDialogRequest request;
    request.Filter = fn_Row(g_Caption, 1);
    request.InitDir = gfn_GetPath();
    request.FileName = "*.txt";
    for (;;) {
        const typFileDialogResult chosen = gfn_FileDialog().ShowSave(request);
        if (chosen.Cancelled || chosen.FileName.empty()) {
            return "";
        }
        std::string path = chosen.FileName;
        if (std::filesystem::path(path).extension().empty()) {
            path += ".txt";
        }
        std::error_code error;
        if (!std::filesystem::exists(path, error)) {
            return path;
        }
        request.FileName = path;
        const int answer =
            gfn_DspMsg(kFileExistsForm, kMsgFileExists, kTrue, gfn_GetFileName(path), "", "");
        if (answer == kResultYes) {
            return path;
        }
        if (answer != kResultNo) {
            return "";
        }
    }
}

}  // namespace

frmCmpResult::frmCmpResult(typCmpResultInput input, QWidget* parent)
    : VbDialog(parent), m_Model(std::move(input.Diffs)), m_Input(std::move(input)) {
    setObjectName("frmCmpResult");
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowCloseButtonHint);
    PlaceCentredTwips(kWidth, kHeight);
    m_OpenLabel = fn_Make<QLabel>(this, "lblOpen", gfn_TwipsRect(120, 120, kWidth - 240, 255));
    m_OtherLabel = fn_Make<QLabel>(this, "lblOther", gfn_TwipsRect(120, 390, kWidth - 240, 255));
    for (QLabel* label : {m_OpenLabel, m_OtherLabel}) {
        // Paths are shown as they are, never read as markup.
        label->setTextFormat(Qt::PlainText);
    }
    m_FilterLabel = fn_Make<QLabel>(this, "lblFilter", gfn_TwipsRect(120, 705, 1800, 255));
    m_Filter = fn_Make<QLineEdit>(this, "txtFilter", gfn_TwipsRect(1980, 675, 4200, 315));
    m_Grid = new FlexGrid(this, 2, kCols);
    m_Grid->setObjectName("msgDiff");
    m_Grid->Model().Move(120, kGridTop, kWidth - 240, kGridHeight);
    gsb_SetListGridStyle(m_Grid->Model());
    m_None = fn_Make<QLabel>(this, "lblNone", gfn_TwipsRect(120, kGridTop, kWidth - 240, 480));
    QFont big = m_None->font();
    big.setPointSizeF(big.pointSizeF() * 1.3);
    m_None->setFont(big);
    m_None->setTextFormat(Qt::PlainText);
    const auto button = [this](const char* name, int32_t left) {
        return fn_Make<QPushButton>(this, name,
                                    gfn_TwipsRect(left, kButtonTop, kButtonWidth, kButtonHeight));
    };
    m_Print = button("cmdPrint", 120);
    m_Save = button("cmdSave", 120 + kButtonWidth + 120);
    m_Close = button("cmdClose", kWidth - 120 - kButtonWidth);
    SetDefaultButton(m_Close);
    SetCancelButton(m_Close);
    setTabOrder(m_Filter, m_Grid);
    setTabOrder(m_Grid, m_Print);
    setTabOrder(m_Print, m_Save);
    setTabOrder(m_Save, m_Close);
    connect(m_Filter, &QLineEdit::textChanged, this,
            [this] { gsb_Guard("txtFilter", [&] { sb_Fill(); }); });
    connect(m_Print, &QPushButton::clicked, this, [this] { cmdPrint_Click(); });
    connect(m_Save, &QPushButton::clicked, this, [this] { cmdSave_Click(); });
    connect(m_Close, &QPushButton::clicked, this, [this] { Unload(); });
    m_Grid->Model().Events.DblClick = [this] { msgDiff_DblClick(); };
    gsb_Guard("Form_Load", [&] {
        sb_SetCaption();
        sb_Fill();
    });
}

void frmCmpResult::sb_SetCaption() {
    m_Captions = gfn_CmpCaptions();
    const auto text = [this](enmCmpCaption row) { return gfn_QText(m_Captions[row]); };
    setWindowTitle(text(kCmpResTitle));
    m_OpenLabel->setText(text(kCmpResOpenLabel) + " " + gfn_QText(m_Input.OpenPath));
    m_OtherLabel->setText(
        text(kCmpResOtherLabel) + " " +
        (m_Input.Other.empty() ? text(kCmpResColUnit) : gfn_QText(m_Input.Other)));
    m_FilterLabel->setText(text(kCmpResFilter));
    m_None->setText(text(kCmpResNoDifferences));
    m_Print->setText(text(kCmpResPrint));
    m_Save->setText(text(kCmpResSaveText));
    m_Close->setText(text(kCmpResClose));
}

void frmCmpResult::sb_Fill() {
    const bool none = m_Model.Empty();
    m_None->setVisible(none);
    m_Grid->setVisible(!none);
    m_Filter->setEnabled(!none);
    m_Print->setEnabled(!none);
    m_Save->setEnabled(!none);
    if (none) {
        m_Rows.clear();
        return;
    }
    m_Rows = m_Model.Rows(m_Filter->text());
    FlexGridModel& grid = m_Grid->Model();
    const auto text = [this](enmCmpCaption row) { return gfn_QText(m_Captions[row]); };
    const QString notThere = text(kCmpResNotThere);
    grid.HoldRedraw([&] {
        grid.SetRows(static_cast<int32_t>(m_Rows.size()) + 1);
        grid.SetCols(kCols);
        for (int32_t c = 0; c < kCols; ++c) {
            grid.SetColWidth(c, kColWidths[static_cast<size_t>(c)]);
            grid.SetColAlignment(c, 1);
        }
        const QString headers[kCols] = {
            text(kCmpResColPlace), text(kCmpResColSetting), text(kCmpResColOpen),
            text(m_Input.Other.empty() ? kCmpResColUnit : kCmpResColOtherFile)};
        for (int32_t c = 0; c < kCols; ++c) {
            grid.SetTextMatrix(0, c, headers[c]);
        }
        grid.SetMergeCells(1);
        for (size_t i = 0; i < m_Rows.size(); ++i) {
            const int32_t r = static_cast<int32_t>(i) + 1;
            const typCmpListRow& row = m_Rows[i];
            grid.SetMergeRow(r, row.Group);
            grid.SetRow(r);
            for (int32_t c = 0; c < kCols; ++c) {
                grid.SetCol(c);
                grid.SetCellBackColor(row.Group ? kGroupBack : 0xFFFFFF);
                grid.SetCellFontBold(row.Group);
            }
            if (row.Group) {
                for (int32_t c = 0; c < kCols; ++c) {
                    grid.SetTextMatrix(r, c, row.GroupText);
                }
                continue;
            }
            const typSettingDiff& d = m_Model.Diffs()[static_cast<size_t>(row.Diff)];
            grid.SetTextMatrix(r, 0, gfn_QText(d.Place));
            grid.SetTextMatrix(r, 1, gfn_QText(d.Caption));
            grid.SetTextMatrix(r, 2, d.Kind == typDiffKind::Added ? notThere : gfn_QText(d.ValueA));
            grid.SetTextMatrix(r, 3,
                               d.Kind == typDiffKind::Removed ? notThere : gfn_QText(d.ValueB));
        }
        grid.SetRow(grid.Rows() > 1 ? 1 : 0);
        grid.SetCol(0);
    });
}

const typSettingDiff* frmCmpResult::DiffAt(int32_t row) const {
    if (row < 1 || static_cast<size_t>(row) > m_Rows.size()) {
        return nullptr;
    }
    const typCmpListRow& r = m_Rows[static_cast<size_t>(row - 1)];
    return r.Group ? nullptr : &m_Model.Diffs()[static_cast<size_t>(r.Diff)];
}

void frmCmpResult::msgDiff_DblClick() {
    gsb_Guard("msgDiff_DblClick", [&] {
        if (const typSettingDiff* diff = DiffAt(m_Grid->Model().Row())) {
            gfn_OpenDiffWindow(*diff);
        }
    });
}

void frmCmpResult::cmdPrint_Click() {
    gsb_Guard("cmdPrint_Click", [&] {
        typCompareReport report;
        report.Diffs = m_Model.Shown(m_Filter->text());
        report.Captions = m_Captions;
        report.WithUnit = m_Input.Other.empty();
        const int16_t mode = g_PrintMode;
        g_PrintMode = 2;
        gfn_PrintCompare(report);
        g_PrintMode = mode;
    });
}

void frmCmpResult::cmdSave_Click() {
    gsb_Guard("cmdSave_Click", [&] {
        const std::string path = fn_ChooseTextFile();
        if (path.empty()) {
            return;
        }
        try {
            gsb_WriteFileWhole(path, m_Model.Text(m_Filter->text()));
        } catch (const clsFileWriteFault& f) {
            // The file named, the cause in words; an existing file is left as it was.
            gfn_DspMsg(0, kMsgTextNotWritten, kTrue, path, gfn_FileWriteWords(f.Errno()), "");
        }
    });
}

void gsb_ShowCmpResult(typCmpResultInput input, QWidget* parent) {
    frmCmpResult window(std::move(input), parent);
    window.ShowModal();
}
