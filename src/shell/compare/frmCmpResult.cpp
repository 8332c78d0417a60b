/*
 * Shows the differences of a comparison in a modal window, where they can be filtered, opened,
 * printed and saved, and also taken over when the other side can be read again. m_Model holds the
 * differences and their ticks; sb_Fill turns them, under the filter text, into m_Rows, whose entry
 * i stands in grid row i + 1 because grid row 0 is the header. A new filter text and a take or
 * undo that changed something go through sb_Fill again, while a tick is redrawn by sb_ShowTicks
 * alone. m_Rows refers to differences by index, so it must be rebuilt whenever the model's list is
 * replaced.
 */
#include "shell/compare/frmCmpResult.h"

#include <QFontMetricsF>
#include <QKeyEvent>
#include <algorithm>
#include <cmath>
#include <filesystem>

#include "data/app/DspMsg.h"
#include "data/app/Guard.h"
#include "data/db/DateTimeText.h"
#include "data/db/DbGlobals.h"
#include "data/master/Caption.h"
#include "log/LogExport.h"
#include "platform/MessagePresenter.h"
#include "platform/qt/QtKeys.h"
#include "platform/qt/QtText.h"
#include "platform/qt/TextColumns.h"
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
// The list ends at 1080 + 5760 = 6840 twips, which leaves 240 free above the buttons; a change to
// the list's top or height has to keep that sum below this value.
constexpr int32_t kButtonTop = 7080;
constexpr int32_t kButtonWidth = 2100;
constexpr int32_t kButtonHeight = 375;
// The list's frame, and the room its vertical scroll bar takes, in twips; no column is
// narrower than kLeastCol.
constexpr int32_t kGridFrame = 30;
constexpr int32_t kLeastCol = 900;
// A text keeps 2 pixels from either side of its cell (FlexGrid), and a pixel more for the
// rounding of the font's advances.
constexpr int32_t kCellPadPx = 5;
// A row of one line; a row of a wrapped text holds its lines and a pixel above and below them.
constexpr int32_t kLineRowTwips = 240;
constexpr int32_t kRowPad = 30;
// 1440 twips to the inch at 96 pixels to the inch gives 15, so the window of 15000 by 7920 twips
// is 1000 by 528 pixels.
constexpr int32_t kTwipsPerPx = 15;

// The keys the list takes from the filter box: Enter, the page keys and the arrows up and down.
constexpr int16_t kListKeys[] = {13, 33, 34, 38, 40};
constexpr int16_t kKeyEnter = 13;
// Left out of kListKeys on purpose: in the filter box a space is text, and it ticks a row just
// while the list itself has the keys.
constexpr int16_t kKeySpace = 32;
constexpr int16_t kLeftButton = 1;

// The tick boxes, in glyphs every font of the four languages draws: none of a set ticked,
// all, and some (the full box in grey).
constexpr const char* kTickNone = "\u25A1";
constexpr const char* kTickAll = "\u25A0";
// An OLE colour holds its bytes as blue, green, red; the greys here have three equal bytes, so the
// order does not show. Another colour would have to be written in that order.
constexpr typOleColor kTickSomeColor = 0x909090;
constexpr typOleColor kTickColor = 0x000000;
// The tick column's least width, in twips.
constexpr int32_t kLeastTickCol = 300;

// Message 0/180: the differences could not be written to the file (path, why).
constexpr int16_t kMsgTextNotWritten = 180;
// The history log window's question before a file is replaced: the same words here.
constexpr int16_t kFileExistsForm = 21;
constexpr int16_t kMsgFileExists = 0;

// The group rows stand out as the headings of their differences.
constexpr typOleColor kGroupBack = 0xE0E0E0;

// The widget belongs to parent, which deletes it as Qt parents do, so the window keeps plain
// pointers and never deletes them. The rectangle is in pixels, already converted from twips by the
// caller.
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
    // Loads the dialog's captions into the shared g_Caption, from which row 1 is read below.
    // fn_Row gives an empty filter instead of reading past the end if the table is shorter.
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
        // Done before the check for an existing file, so that the question is about the name that
        // will really be written: "diff" becomes "diff.txt" and is looked for as such, while
        // "diff.csv" stays as it is.
        if (std::filesystem::path(path).extension().empty()) {
            path += ".txt";
        }
        std::error_code error;
        if (!std::filesystem::exists(path, error)) {
            return path;
        }
        // After a No the dialog comes again with the name just refused filled in. Yes returns the
        // path, and an answer that is neither gives up as a cancelled dialog does.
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
    // m_Take stays null when the input brings no Side, and that is the one test for taking over:
    // without it the tick column has no width, ticks have no text, clicks and the space key do
    // nothing, and the take over and undo buttons are hidden. The button handlers rely on this and
    // use m_Take unchecked.
    if (m_Input.Side) {
        m_Take = std::make_unique<clsCmpTake>(std::move(m_Input.Side));
    }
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
    m_Ticked = fn_Make<QLabel>(this, "lblTicked", gfn_TwipsRect(6420, 705, 4500, 255));
    m_Filter->installEventFilter(this);
    m_Grid = new FlexGrid(this, 2, kCols);
    m_Grid->setObjectName("msgDiff");
    m_Grid->Model().Move(120, kGridTop, kWidth - 240, kGridHeight);
    gsb_SetListGridStyle(m_Grid->Model());
    // The current row stands out whether the keys are in the list or in the filter box.
    m_Grid->Model().SetHighLight(1);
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
    m_TakeOver = button("cmdTakeOver", 120 + 2 * (kButtonWidth + 120));
    m_Undo = button("cmdUndo", 120 + 3 * (kButtonWidth + 120));
    m_Close = button("cmdClose", kWidth - 120 - kButtonWidth);
    // Enter opens the current difference: no button is the default. Esc closes.
    for (QPushButton* b : {m_Print, m_Save, m_TakeOver, m_Undo, m_Close}) {
        b->setAutoDefault(false);
    }
    // Nothing can be taken from a side that cannot be read again.
    for (QWidget* w : std::initializer_list<QWidget*>{m_TakeOver, m_Undo, m_Ticked}) {
        w->setVisible(m_Take != nullptr);
    }
    SetCancelButton(m_Close);
    setTabOrder(m_Filter, m_Grid);
    setTabOrder(m_Grid, m_Print);
    setTabOrder(m_Print, m_Save);
    setTabOrder(m_Save, m_TakeOver);
    setTabOrder(m_TakeOver, m_Undo);
    setTabOrder(m_Undo, m_Close);
    // The list is rebuilt on each change of the text. Ticks are kept in m_Model by the index of
    // the difference, not by grid row, so they need no carrying over to the new rows.
    connect(m_Filter, &QLineEdit::textChanged, this, [this] {
        gsb_Guard("txtFilter", [&] {
            sb_Fill();
            sb_SelectFirstDifference();
        });
    });
    connect(m_Print, &QPushButton::clicked, this, [this] { cmdPrint_Click(); });
    connect(m_Save, &QPushButton::clicked, this, [this] { cmdSave_Click(); });
    connect(m_TakeOver, &QPushButton::clicked, this, [this] { cmdTakeOver_Click(); });
    connect(m_Undo, &QPushButton::clicked, this, [this] { cmdUndo_Click(); });
    connect(m_Close, &QPushButton::clicked, this, [this] { Unload(); });
    m_Grid->Model().Events.DblClick = [this] { sb_OpenCurrent(); };
    m_Grid->Model().Events.KeyDown = [this](int16_t& key, int16_t) {
        if (key == kKeyEnter) {
            sb_OpenCurrent();
        } else if (key == kKeySpace && m_Take) {
            sb_Toggle(m_Grid->Model().Row());
        }
    };
    m_Grid->Model().Events.MouseDown = [this](int16_t pressed, int16_t, float x, float y) {
        const FlexGridModel& grid = m_Grid->Model();
        // The header row counts here too: a click on its box toggles all the differences the
        // filter shows, and one on a group's box that group's members.
        if (pressed == kLeftButton && m_Take && grid.MouseColAt(x) == kColTick) {
            sb_Toggle(grid.MouseRowAt(y));
        }
    };
    gsb_Guard("Form_Load", [&] {
        // The captions come first: sb_Fill takes the column headings, the "(not there)" text and
        // the ticked count's wording from m_Captions.
        sb_SetCaption();
        sb_Fill();
        sb_SelectFirstDifference();
    });
}

void frmCmpResult::sb_SetCaption() {
    m_Captions = gfn_CmpCaptions();
    const auto text = [this](enmCmpCaption row) { return gfn_QText(m_Captions[row]); };
    setWindowTitle(text(kCmpResTitle));
    m_OpenLabel->setText(text(kCmpResOpenLabel) + " " + gfn_QText(m_Input.Sides.OpenPath));
    m_OtherLabel->setText(text(kCmpResOtherLabel) + " " +
                          gfn_QText(gfn_CmpOtherText(m_Input.Sides, m_Captions)));
    m_FilterLabel->setText(text(kCmpResFilter));
    m_None->setText(text(kCmpResNoDifferences));
    m_Print->setText(text(kCmpResPrint));
    m_Save->setText(text(kCmpResSaveText));
    m_Close->setText(text(kCmpResClose));
    m_TakeOver->setText(text(kCmpResTakeOver));
    m_Undo->setText(text(kCmpResUndo));
}

// Gives the texts of the whole grid, not yet wrapped: entry 0 is the header and entry r + 1
// belongs to m_Rows[r]. A group row fills just the tick and its title; sb_LayOut spreads the title
// over the other columns.
std::vector<frmCmpResult::typCells> frmCmpResult::fn_Cells() const {
    const auto text = [this](enmCmpCaption row) { return gfn_QText(m_Captions[row]); };
    const QString notThere = text(kCmpResNotThere);
    std::vector<typCells> cells;
    cells.reserve(m_Rows.size() + 1);
    cells.push_back({fn_TickText(0), text(kCmpResColPlace), text(kCmpResColSetting),
                     gfn_QText(gfn_CmpOtherHeader(m_Input.Sides, m_Captions)),
                     text(kCmpResColThis)});
    for (size_t r = 0; r < m_Rows.size(); ++r) {
        const typCmpListRow& row = m_Rows[r];
        const QString tick = fn_TickText(static_cast<int32_t>(r) + 1);
        if (row.Group) {
            cells.push_back({tick, row.GroupText});
            continue;
        }
        // The other side first, then this project: "(not there)" where a side lacks the row.
        const typSettingDiff& d = m_Model.Diffs()[static_cast<size_t>(row.Diff)];
        cells.push_back({tick, gfn_QText(d.Place), gfn_QText(d.Caption),
                         d.Kind == typDiffKind::Added ? notThere : gfn_QText(d.ValueA),
                         d.Kind == typDiffKind::Removed ? notThere : gfn_QText(d.ValueB)});
    }
    return cells;
}

std::vector<int32_t> frmCmpResult::fn_ColumnWidths(const std::vector<typCells>& cells) {
    // What each column wants: its widest text, a group row's title aside (it spans them all),
    // measured as the wrapping measures it (TextColumns.h), in fractions of a pixel.
    std::vector<int32_t> wanted(kCols, 0);
    for (size_t r = 0; r < cells.size(); ++r) {
        if (r > 0 && m_Rows[r - 1].Group) {
            continue;
        }
        // The font of column 0 stands for the whole row, which holds because sb_Fill sets the bold
        // face alike in all columns of a row.
        const QFontMetricsF metrics(m_Grid->CellQFont(static_cast<int32_t>(r), 0));
        for (size_t c = 0; c < static_cast<size_t>(kCols); ++c) {
            const auto px = static_cast<int32_t>(std::ceil(metrics.horizontalAdvance(cells[r][c])));
            // A text of 100 pixels wants (100 + 5) * 15 = 1575 twips. sb_LayOut undoes exactly
            // this sum, so a column that gets what it wants does not wrap its widest text.
            wanted[c] = std::max(wanted[c], (px + kCellPadPx) * kTwipsPerPx);
        }
    }
    // The ticks keep the width of their box, the other columns share the rest; without ticks
    // their column is not shown.
    const int32_t tick = m_Take ? std::max(wanted[kColTick], kLeastTickCol) : 0;
    // The grid is 15000 - 240 = 14760 twips wide; its frame, the scroll bar and the ticks come off
    // before the rest is shared. The scroll bar's room is kept even for a short list.
    const int32_t room =
        m_Grid->Model().Width() - kGridFrame - FlexGridModel::kScrollBarTwips - tick;
    std::vector<int32_t> widths =
        gfn_ShareWidths(std::vector<int32_t>(wanted.begin() + 1, wanted.end()), room, kLeastCol);
    // The tick column was left out of the sharing and goes back to the front, so that the index in
    // the result is the grid's column number again.
    widths.insert(widths.begin(), tick);
    return widths;
}

// Sets column widths first and then wraps each text to them, because the number of lines, and with
// it the row's height, depends on the final width. sb_Fill must have set the bold face before, as
// the measuring reads each row's font from the grid.
void frmCmpResult::sb_LayOut(const std::vector<typCells>& cells) {
    FlexGridModel& grid = m_Grid->Model();
    const std::vector<int32_t> widths = fn_ColumnWidths(cells);
    for (int32_t c = 0; c < kCols; ++c) {
        grid.SetColWidth(c, widths[static_cast<size_t>(c)]);
        grid.SetColAlignment(c, 1);
    }
    for (size_t r = 0; r < cells.size(); ++r) {
        const auto row = static_cast<int32_t>(r);
        const bool group = r > 0 && m_Rows[r - 1].Group;
        const QFont font = m_Grid->CellQFont(row, 0);
        int lines = 1;
        for (int32_t c = 0; c < kCols; ++c) {
            // The division is between whole numbers and rounds down: 1580 twips give 105 - 5 = 100
            // pixels, as 1575 do. A text may therefore wrap a pixel early, but is not measured
            // against more room than the cell has.
            const double width = widths[static_cast<size_t>(c)] / kTwipsPerPx - kCellPadPx;
            // A group's title spans the columns after its tick (the merged cells hold it).
            const QStringList wrapped =
                group && c != kColTick
                    ? QStringList{cells[r][1]}
                    : gfn_WrapLines(font, cells[r][static_cast<size_t>(c)], width);
            lines = std::max(lines, static_cast<int>(wrapped.size()));
            grid.SetTextMatrix(row, c, wrapped.join(QLatin1Char('\n')));
        }
        const auto spacing =
            static_cast<int32_t>(std::ceil(QFontMetricsF(font).lineSpacing())) * kTwipsPerPx;
        // With a line spacing of 13 pixels, three lines take 3 * 195 + 30 = 615 twips. The tallest
        // cell decides, since lines is the largest count in the row.
        grid.SetRowHeight(row, lines == 1 ? kLineRowTwips : lines * spacing + kRowPad);
    }
}

// Rebuilds the list from m_Model and the filter text. "None" means that the model itself is empty;
// a filter that matches nothing leaves the list visible with its header alone, so that the text
// can still be changed.
void frmCmpResult::sb_Fill() {
    const bool none = m_Model.Empty();
    m_None->setVisible(none);
    m_Grid->setVisible(!none);
    m_Filter->setEnabled(!none);
    // What was taken is printed and saved while no difference is left.
    m_Print->setEnabled(!none || !m_Taken.empty());
    m_Save->setEnabled(!none || !m_Taken.empty());
    if (none) {
        m_Rows.clear();
        // Needed with nothing to list as well: it hides the count and sets the undo button, so
        // that a take which removed the last difference can still be undone.
        sb_ShowTicks();
        return;
    }
    m_Rows = m_Model.Rows(m_Filter->text());
    FlexGridModel& grid = m_Grid->Model();
    grid.HoldRedraw([&] {
        grid.SetRows(static_cast<int32_t>(m_Rows.size()) + 1);
        grid.SetCols(kCols);
        grid.SetMergeCells(1);
        for (size_t i = 0; i < m_Rows.size(); ++i) {
            const int32_t r = static_cast<int32_t>(i) + 1;
            const typCmpListRow& row = m_Rows[i];
            grid.SetMergeRow(r, row.Group);
            grid.SetRow(r);
            for (int32_t c = 0; c < kCols; ++c) {
                grid.SetCol(c);
                // Both cases are written out because the same grid is filled again and again: a
                // row that was a heading under the last filter text may be a plain difference now,
                // and would otherwise keep the grey and the bold face.
                grid.SetCellBackColor(row.Group ? kGroupBack : 0xFFFFFF);
                grid.SetCellFontBold(row.Group);
            }
        }
        sb_LayOut(fn_Cells());
        grid.SetRow(grid.Rows() > 1 ? 1 : 0);
        grid.SetCol(0);
    });
    sb_ShowTicks();
}

// Row 1 may be a group's heading, which cannot be opened, so the first row that is a difference
// becomes the current one. The list is then scrolled to row 1 so that the heading above it stays
// in sight. Without a difference in the list, the row set by sb_Fill stays current.
void frmCmpResult::sb_SelectFirstDifference() {
    for (size_t i = 0; i < m_Rows.size(); ++i) {
        if (!m_Rows[i].Group) {
            gsb_SelectGridRow(m_Grid->Model(), static_cast<int32_t>(i) + 1);
            m_Grid->Model().SetTopRow(1);
            return;
        }
    }
}

// Null for the header, a group row or a row outside the list, which is why Enter or a double click
// there does nothing. The pointer leads into the model's list and must not be kept across
// sb_CompareAgain, which replaces that list.
const typSettingDiff* frmCmpResult::DiffAt(int32_t row) const {
    if (row < 1 || static_cast<size_t>(row) > m_Rows.size()) {
        return nullptr;
    }
    const typCmpListRow& r = m_Rows[static_cast<size_t>(row - 1)];
    return r.Group ? nullptr : &m_Model.Diffs()[static_cast<size_t>(r.Diff)];
}

// Lets the user move through the list and open a difference while typing a filter. The keys in
// kListKeys go to the grid's own key handling and are swallowed; the others, left and right among
// them, stay with the box.
bool frmCmpResult::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_Filter && event->type() == QEvent::KeyPress && m_Grid->isVisible()) {
        auto* key = static_cast<QKeyEvent*>(event);
        const int16_t code = gfn_VirtualKey(key->key());
        if (std::find(std::begin(kListKeys), std::end(kListKeys), code) != std::end(kListKeys)) {
            m_Grid->Model().UserKeyDown(code, gfn_ShiftState(key->modifiers()));
            return true;
        }
    }
    return VbDialog::eventFilter(watched, event);
}

void frmCmpResult::sb_OpenCurrent() {
    gsb_Guard("msgDiff_DblClick", [&] {
        if (const typSettingDiff* diff = DiffAt(m_Grid->Model().Row())) {
            gfn_OpenDiffWindow(*diff);
        }
    });
}

void frmCmpResult::cmdPrint_Click() {
    gsb_Guard("cmdPrint_Click", [&] {
        typCompareReport report;
        report.Diffs = fn_Listed();
        report.Captions = m_Captions;
        report.Sides = m_Input.Sides;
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
            std::string lines;
            // What is saved is what fn_Listed gives, just as for printing: the filter narrows it,
            // the ticks do not. The text is complete before the file is touched.
            for (const typSettingDiff& diff : fn_Listed()) {
                lines += gfn_DiffText(diff) + "\n";
            }
            gsb_WriteFileWhole(path, gfn_CmpSavedText(m_Input.Sides, m_Captions, lines));
        } catch (const clsFileWriteFault& f) {
            // The file named, the cause in words; an existing file is left as it was.
            gfn_DspMsg(0, kMsgTextNotWritten, kTrue, path, gfn_FileWriteWords(f.Errno()), "");
        }
    });
}

// Translates a grid row into indexes of m_Model.Diffs(), the form in which ticks are asked for and
// set. With a group of differences 0 and 1 in row 1 and the two themselves in rows 2 and 3, row 1
// gives {0, 1} and row 3 gives {1}. A row outside the list gives an empty result, which the
// callers take as nothing to do.
std::vector<int> frmCmpResult::fn_RowDiffs(int32_t row) const {
    if (row == 0) {
        return m_Model.ShownIndexes(m_Filter->text());
    }
    if (row < 1 || static_cast<size_t>(row) > m_Rows.size()) {
        return {};
    }
    const typCmpListRow& r = m_Rows[static_cast<size_t>(row - 1)];
    return r.Group ? r.Members : std::vector<int>{r.Diff};
}

QString frmCmpResult::fn_TickText(int32_t row) const {
    if (!m_Take) {
        return QString();
    }
    // The text shows the full box as soon as one difference of the row is ticked; that some are
    // missing is told by the grey colour alone, which sb_ShowTicks sets.
    return QString::fromUtf8(fn_AnyTicked(row) ? kTickAll : kTickNone);
}

bool frmCmpResult::fn_AnyTicked(int32_t row) const {
    const std::vector<int> diffs = fn_RowDiffs(row);
    return std::any_of(diffs.begin(), diffs.end(), [this](int i) { return m_Model.Ticked(i); });
}

void frmCmpResult::sb_Toggle(int32_t row) {
    gsb_Guard("msgDiff_MouseDown", [&] {
        const std::vector<int> diffs = fn_RowDiffs(row);
        if (diffs.empty()) {
            return;
        }
        m_Model.Toggle(diffs);
        sb_ShowTicks();
    });
}

// Redraws the boxes in place, without rebuilding the rows, so a tick leaves the current row and
// the selection where they were. It also brings the count and the two buttons up to date, and so
// has to follow whatever changes ticks, differences or what can be undone.
void frmCmpResult::sb_ShowTicks() {
    if (!m_Take) {
        return;
    }
    FlexGridModel& grid = m_Grid->Model();
    if (!m_Model.Empty()) {
        // The current cell is moved to colour each box and put back where it stood.
        const int32_t row = grid.Row();
        const int32_t col = grid.Col();
        const int32_t rowSel = grid.RowSel();
        const int32_t colSel = grid.ColSel();
        grid.HoldRedraw([&] {
            for (int32_t r = 0; r < grid.Rows(); ++r) {
                grid.SetTextMatrix(r, kColTick, fn_TickText(r));
                grid.SetRow(r);
                grid.SetCol(kColTick);
                const bool some = fn_AnyTicked(r) && !m_Model.AllTicked(fn_RowDiffs(r));
                grid.SetCellForeColor(some ? kTickSomeColor : kTickColor);
            }
            grid.SetRow(row);
            grid.SetCol(col);
            grid.SetRowSel(rowSel);
            grid.SetColSel(colSel);
        });
    }
    // Counted over all differences, as no filter is passed: with 3 ticked out of 40 the figures
    // are 3 and 40 even if the filter shows 5 rows. The take over works from the same unfiltered
    // ticks.
    const size_t ticked = m_Model.TickedCount();
    m_Ticked->setText(gfn_QText(
        gfn_ComposeMsg(m_Captions[kCmpResTicked],
                       {std::to_string(ticked), std::to_string(m_Model.Diffs().size())})));
    m_Ticked->setVisible(!m_Model.Empty());
    m_TakeOver->setEnabled(ticked > 0);
    m_Undo->setEnabled(m_Take->CanUndo());
}

void frmCmpResult::sb_CompareAgain() {
    std::vector<typSettingDiff> diffs;
    // Stays false both when the comparison reports failure and when an error ends it inside the
    // guard, so either way the window closes.
    bool compared = false;
    gsb_Guard("sb_CtrlTakeOver", [&] { compared = m_Take->Side().CompareAgain(diffs); });
    if (!compared) {
        // The list no longer says what differs, and an empty one would say nothing does.
        Unload();
        return;
    }
    // The old m_Rows holds indexes into the list replaced here, so sb_Fill has to follow before a
    // row is used again. The filter text stays in force for the new list.
    m_Model.Reset(std::move(diffs));
    sb_Fill();
    sb_SelectFirstDifference();
}

// Common end of a take and an undo. Written and Changed both mean that the list may no longer
// match the project, so it is compared afresh; after an end not named here the list stands, and
// just the boxes and buttons are refreshed.
void frmCmpResult::sb_AfterTake(enmCmpTakeEnd end) {
    if (end == enmCmpTakeEnd::Closing) {
        Unload();
        return;
    }
    if (end == enmCmpTakeEnd::Written || end == enmCmpTakeEnd::Changed) {
        sb_CompareAgain();
        return;
    }
    sb_ShowTicks();
}

void frmCmpResult::cmdTakeOver_Click() {
    gsb_Guard("cmdTakeOver_Click", [&] {
        const enmCmpTakeEnd end =
            m_Take->Take(m_Model.TickedDiffs(), m_Model.Diffs(), windowTitle().toStdString());
        if (end == enmCmpTakeEnd::Written) {
            // The time goes in front of the Window text of the copies kept for printing and
            // saving, so a difference already taken can be told there from one still open.
            const std::string mark = gfn_ComposeMsg(m_Captions[kCmpResTakenAt], {gfn_NowShown()});
            std::vector<typSettingDiff> taken = m_Take->LastTaken();
            for (typSettingDiff& diff : taken) {
                diff.Window = mark + " " + diff.Window;
            }
            // One entry for each take, the latest last, so that an undo removes exactly one. It
            // has to happen before sb_AfterTake, whose refill reads m_Taken: after the only
            // difference was taken the list is empty, and printing and saving stay enabled just
            // because of this entry.
            m_Taken.push_back(std::move(taken));
        }
        sb_AfterTake(end);
    });
}

void frmCmpResult::cmdUndo_Click() {
    gsb_Guard("cmdUndo_Click", [&] {
        const enmCmpTakeEnd end = m_Take->Undo(windowTitle().toStdString());
        // The record of the last take is dropped only when its undo was written, and before the
        // refill, so that the print and save buttons follow what is left.
        if (end == enmCmpTakeEnd::Written && !m_Taken.empty()) {
            m_Taken.pop_back();
        }
        sb_AfterTake(end);
    });
}

// What is printed and saved: the differences the filter shows, then those taken in this window,
// whatever the filter says. With 4 shown and two takes of 3 and 1, the result has 8 entries.
std::vector<typSettingDiff> frmCmpResult::fn_Listed() const {
    std::vector<typSettingDiff> listed = m_Model.Shown(m_Filter->text());
    for (const std::vector<typSettingDiff>& taken : m_Taken) {
        listed.insert(listed.end(), taken.begin(), taken.end());
    }
    return listed;
}

void gsb_ShowCmpResult(typCmpResultInput input, QWidget* parent) {
    // The window lives on the stack, so Unload may be called from its own handlers: the object,
    // with m_Take and the side it holds, is destroyed after ShowModal has returned.
    frmCmpResult window(std::move(input), parent);
    window.ShowModal();
}
