/*
 * Shows the history log in a modal dialog and passes the user's actions on to the viewer model.
 * The constructor builds the widgets, connects them and ends with Form_Load, which sets captions,
 * loads the model and fills the grid. Later reads end in sb_ShowList or sb_ShowNoRows, depending
 * on ListedCount. The check boxes and options reach the model through sb_SyncFilter, which must
 * run before a read that should use them. While m_LoadFlag is 1, the option, kind box, cell and
 * selection handlers return at once, so filling the grid does not trigger them.
 */
#include "log/qt/frmLog.h"

#include <QFrame>

#include "data/app/Guard.h"
#include "data/master/Caption.h"
#include "data/master/MasterFonts.h"
#include "data/model/Topology.h"
#include "data/records/DiagramLists.h"
#include "log/qt/LogGridWriter.h"
#include "platform/ProgressSink.h"
#include "platform/qt/AppPrinter.h"
#include "platform/qt/MousePointer.h"
#include "platform/qt/VbOptionArray.h"
#include "shell/CommandRegistry.h"
#include "shell/TwipsRect.h"
#include "ui/common/CaptionSetters.h"
#include "ui/common/GridRows.h"
#include "ui/common/NameLabel.h"

namespace {

constexpr int16_t kLogAlignLeftCentre = 1;
constexpr int16_t kLogAlignCentre = 4;
constexpr int32_t kLogLandscape = 2;
constexpr int16_t kLogFormProgressOwner = 2;
// Grid columns, their widths in twips, the one that gives way to the scroll bar, and the
// lines the grid always shows.
constexpr int32_t kCols = 8;
// Column 3 is 140 twips wider than its design width for "Operating mode", taken from the
// wide column 6 of the additional information; the kind, column 4, is 600 twips wider, also
// from column 6, so that the longest kind of the master text database, "Supervision fault",
// shows whole (93 pixels in the grid's font). Column 6 gives way to the scroll bar, which
// would cut the kind again.
const std::vector<int32_t> kLogWidths = {500, 1100, 900, 1440, 1600, 1800, 2560, 1650};
constexpr int16_t kNarrowCol = 6;
// Counts the header too, so 20 records fit (20 + 1 = 21 rows) and the 21st brings the narrower
// column.
constexpr int32_t kShownRows = 21;
// Both grid heights follow from this: 21 rows * 255 + 90 = 5445 for a list, and 2 rows * 255 + 90
// = 600 for the empty state. Change them together.
constexpr int32_t kLogRowHeight = 255;

// The parent owns the new widget and deletes it, so the form keeps plain pointers. The place is
// relative to that parent: (240, 240) inside the frame at (120, 480) is (360, 720) on the form.
template <class T>
T* fn_Make(QWidget* parent, const char* name, QRect place) {
    auto* w = new T(parent);
    w->setObjectName(name);
    w->setGeometry(place);
    return w;
}

// One of the connector lines of the filter frame, from (x1, y1) to (x2, y2) in twips.
void sb_Line(QWidget* parent, int x1, int y1, int x2, int y2) {
    auto* line = new QFrame(parent);
    line->setFrameShape(y1 == y2 ? QFrame::HLine : QFrame::VLine);
    // A straight line has no extent in one direction, so that side is raised to 15 twips, one
    // pixel at 96 dpi. The size is taken as x2 - x1 and y2 - y1, so callers pass the left or upper
    // end first; from 1860 back to 1500 the length would come out as 15.
    line->setGeometry(gfn_TwipsRect(std::min(x1, x2), std::min(y1, y2), std::max(x2 - x1, 15),
                                    std::max(y2 - y1, 15)));
}

}  // namespace

frmLog::frmLog(QWidget* parent) : VbDialog(parent) {
    setObjectName("frmLog");
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowCloseButtonHint);
    setFixedSize(gfn_TwipsToPixels(11910), gfn_TwipsToPixels(7950));
    m_Labels[0] = fn_Make<QLabel>(this, "lblLog0", gfn_TwipsRect(240, 120, 1155, 180));
    m_KzName = fn_Make<QLabel>(this, "lblKZName", gfn_TwipsRect(1440, 120, 7395, 195));
    QFont nameFont = m_KzName->font();
    nameFont.setPointSizeF(9.75);
    nameFont.setBold(true);
    nameFont.setUnderline(true);
    m_KzName->setFont(nameFont);
    m_Frame = fn_Make<QGroupBox>(this, "fraLog", gfn_TwipsRect(120, 480, 8775, 1095));
    m_Opt[0] = fn_Make<QRadioButton>(m_Frame, "optLog0", gfn_TwipsRect(240, 240, 1300, 180));
    m_Opt[1] = fn_Make<QRadioButton>(m_Frame, "optLog1", gfn_TwipsRect(240, 480, 1300, 180));
    gfn_OptionGroup(m_Opt, this);
    m_Opt[0]->setChecked(true);
    // Wider than their design widths (1300 and 1615) so that their captions fit; the frame
    // is empty up to the event shape at 4380, and the line from the first box to the shape
    // starts where the box now ends.
    m_SelData[0] = fn_Make<QCheckBox>(m_Frame, "chkSelData0", gfn_TwipsRect(2160, 240, 1560, 210));
    m_SelData[1] = fn_Make<QCheckBox>(m_Frame, "chkSelData1", gfn_TwipsRect(2160, 480, 1800, 210));
    m_SelData[2] = fn_Make<QCheckBox>(m_Frame, "chkSelData2", gfn_TwipsRect(2160, 720, 1800, 210));
    auto* shape = fn_Make<QFrame>(m_Frame, "shpLog", gfn_TwipsRect(4380, 165, 4215, 330));
    shape->setFrameShape(QFrame::Box);
    m_SelEvent[0] =
        fn_Make<QCheckBox>(m_Frame, "chkSelEvent0", gfn_TwipsRect(4560, 240, 1845, 210));
    m_SelEvent[1] =
        fn_Make<QCheckBox>(m_Frame, "chkSelEvent1", gfn_TwipsRect(6600, 240, 1845, 210));
    // The stem leaves the second option at its mid-height (480 + 180 / 2 = 570) and branches at x
    // = 1860 to the first and third kind boxes. The last line runs from the first kind box's right
    // edge (2160 + 1560 = 3720) to the event shape at 4380.
    sb_Line(m_Frame, 1500, 570, 1860, 570);
    sb_Line(m_Frame, 1860, 330, 1860, 810);
    sb_Line(m_Frame, 1860, 330, 2060, 330);
    sb_Line(m_Frame, 1860, 810, 2060, 810);
    sb_Line(m_Frame, 3720, 330, 4380, 330);
    m_Dsp = fn_Make<QPushButton>(m_Frame, "cmdDsp", gfn_TwipsRect(7380, 600, 1215, 375));
    m_Labels[1] = fn_Make<QLabel>(this, "lblLog1", gfn_TwipsRect(9360, 1320, 1170, 180));
    m_Count = fn_Make<QLabel>(this, "lblCount", gfn_TwipsRect(10560, 1320, 705, 255));
    m_Count->setFrameShape(QFrame::Box);
    m_Count->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    QFont countFont = m_Count->font();
    countFont.setPointSizeF(9.75);
    countFont.setBold(true);
    m_Count->setFont(countFont);
    m_Grid = new FlexGrid(this, 2, kCols);
    m_Grid->setObjectName("msgLog");
    // The eight column widths add up to 11550 twips, 90 less than the grid's 11640, so a wider
    // column has to be paid for by another one.
    m_Grid->Model().Move(120, 1800, 11640, 600);
    // Whole rows are selected and painted by the form, not by the grid's own highlight.
    gsb_SetListGridStyle(m_Grid->Model());
    // With the repeat style a cell format goes to the whole selection and not just to the current
    // cell. The handlers below therefore set RowSel with care before they change a row's paint.
    m_Grid->Model().SetFillStyle(FlexGridModel::kFillRepeat);
    m_Rcv = fn_Make<QPushButton>(this, "cmdRcv", gfn_TwipsRect(120, 7440, 1215, 375));
    m_Save = fn_Make<QPushButton>(this, "cmdSave", gfn_TwipsRect(1470, 7440, 1215, 375));
    m_Print = fn_Make<QPushButton>(this, "cmdPrint", gfn_TwipsRect(2820, 7440, 1215, 375));
    m_Close = fn_Make<QPushButton>(this, "cmdClose", gfn_TwipsRect(10560, 7440, 1215, 375));
    SetDefaultButton(m_Close);
    // Qt emits clicked for the user's action but not for setChecked, so code that changes an
    // option itself has to call sb_SyncFilter afterwards. The index is captured by value because
    // the loop variable is gone when the click comes.
    for (int16_t i = 0; i < 2; ++i) {
        connect(m_Opt[static_cast<size_t>(i)], &QRadioButton::clicked, this,
                [this, i] { optLog_Click(i); });
        connect(m_SelEvent[static_cast<size_t>(i)], &QCheckBox::clicked, this,
                [this] { sb_SyncFilter(); });
    }
    for (int16_t i = 0; i < 3; ++i) {
        connect(m_SelData[static_cast<size_t>(i)], &QCheckBox::clicked, this,
                [this, i] { chkSelData_Click(i); });
    }
    connect(m_Dsp, &QPushButton::clicked, this, [this] { cmdDsp_Click(); });
    connect(m_Rcv, &QPushButton::clicked, this, [this] { cmdRcv_Click(); });
    connect(m_Save, &QPushButton::clicked, this, [this] { cmdSave_Click(); });
    connect(m_Print, &QPushButton::clicked, this, [this] { cmdPrint_Click(); });
    connect(m_Close, &QPushButton::clicked, this, [this] { Unload(); });
    auto& events = m_Grid->Model().Events;
    events.Click = [this] { msgLog_Click(); };
    events.LeaveCell = [this] { msgLog_LeaveCell(); };
    events.SelChange = [this] { msgLog_SelChange(); };
    // Stays last, as loading writes to the widgets created above.
    Form_Load();
}

// The order matters: the caption set is selected before captions are read from it, and the model
// is loaded before sb_InitControl asks for its count. The flag and the pointer are reset outside
// the guarded body, so leaving that body early does not skip them.
void frmLog::Form_Load() {
    m_LoadFlag = 1;
    gsb_Guard("Form_Load", [&] {
        gfn_CaptionSelectRs("Log");
        sb_SetCaption();
        m_Model.Load();
        sb_InitControl();
    });
    m_LoadFlag = 0;
    gsb_SetHourglass(false);
}

// One index runs through all the calls, so their order has to match the order of the texts in the
// caption set. Twelve texts go to the form and its controls before the grid's eight, and the four
// lower buttons come last. A control added in the middle shifts every text after it.
void frmLog::sb_SetCaption() {
    gsb_Guard("sb_SetCaption", [&] {
        int16_t index = 0;
        gsb_SetCaptionEX(this, index);
        gsb_SetCaption({m_Labels[0], m_Labels[1]}, index, 2);
        gsb_SetCaptionEX(m_Frame, index);
        gsb_SetCaption({m_Opt[0], m_Opt[1]}, index, 2);
        gsb_SetCaption({m_SelData[0], m_SelData[1], m_SelData[2]}, index, 3);
        gsb_SetCaption({m_SelEvent[0], m_SelEvent[1]}, index, 2);
        gsb_SetCaptionEX(m_Dsp, index);
        FlexGridModel& grid = m_Grid->Model();
        gsb_SetFlexGridCaption(grid, index, kCols, 0);
        // Kept because sb_SetFlexGrid(-1) writes the header again from this copy whenever the grid
        // is rebuilt.
        for (int32_t c = 0; c < kCols; ++c) {
            m_GridCaption[static_cast<size_t>(c)] = grid.TextMatrix(0, c);
        }
        gsb_SetCaptionEX(m_Rcv, index);
        gsb_SetCaptionEX(m_Save, index);
        gsb_SetCaptionEX(m_Print, index);
        gsb_SetCaptionEX(m_Close, index);
    });
}

void frmLog::sb_InitControl() {
    gsb_Guard("sb_InitControl", [&] {
        // An id of 0 turns into a huge unsigned index here, so the one size test below catches it
        // as well as an id past the end of the table; both show an empty name.
        const auto kz = static_cast<size_t>(g_CurKzId - 1);
        gsb_SetNameLabel(*m_KzName, kz < g_KzUnitTbl.size()
                                        ? QString::fromStdString(g_KzUnitTbl[kz].Name)
                                        : QString());
        m_Opt[0]->setChecked(true);
        sb_SyncFilter();
        if (m_Model.ListedCount() > 0) {
            m_Count->setText(QString::number(m_Model.ListedCount()));
            m_Grid->setEnabled(true);
            // Passes the last record's zero-based number, to which sb_InitFlexGrid adds the 1
            // back: 3 records give 2 here and 3 there.
            sb_InitFlexGrid(m_Model.ListedCount() - 1, true);
            m_Save->setEnabled(true);
            m_Print->setEnabled(m_Model.PrintEnabled());
        } else {
            sb_ShowNoRows();
        }
    });
}

void frmLog::sb_InitFlexGrid(int32_t lastRow, bool withRows) {
    gsb_Guard("sb_InitFlexGrid", [&] {
        // The fill takes over the progress bar here and gives it up with gsb_EndMainProgress(2)
        // below.
        gsb_InitMainProgress(m_Model.ListedCount() + 1, kLogFormProgressOwner, 2, 1);
        FlexGridModel& grid = m_Grid->Model();
        m_NarrowColWidth = kLogWidths[kNarrowCol];
        // Rows added, sized and numbered one by one: the grid is shown once, at the end.
        grid.HoldRedraw([&] {
            gsb_SetFlexGridEX(grid, lastRow + 1, kLogWidths, kNarrowCol, kShownRows);
            sb_SetFlexGrid(-1);
            if (withRows) {
                sb_SetFlexGrid(0);
                gsb_SetFlexGridCurrentCell(grid);
            }
        });
        gsb_EndMainProgress(2);
    });
}

// Mode -1 writes only the header row and returns; any other mode fills the record rows from the
// model and then fits the grid to their number. The fill expects the rows to have been set up by
// the caller.
void frmLog::sb_SetFlexGrid(int16_t mode) {
    gsb_Guard("sb_SetFlexGrid", [&] {
        FlexGridModel& grid = m_Grid->Model();
        if (mode == -1) {
            for (int32_t c = 0; c < grid.Cols(); ++c) {
                grid.SetTextMatrix(0, c, m_GridCaption[static_cast<size_t>(c)]);
            }
            // Cell alignment acts on the current cell, so the row and column are moved there
            // first. This changes the grid's current cell, and after a fill the callers set it
            // anew with gsb_SetFlexGridCurrentCell.
            grid.SetRow(0);
            for (int32_t c = 0; c < 3; ++c) {
                grid.SetCol(c);
                grid.SetCellAlignment(kLogAlignCentre);
            }
            return;
        }
        grid.SetScrollBars(3);
        for (int32_t c = 0; c < kCols; ++c) {
            grid.SetColAlignment(c, c < 3 ? kLogAlignCentre : kLogAlignLeftCentre);
        }
        grid.HoldRedraw([&] {
            clsLogGridWriter writer(grid);
            m_Model.FillRows([&](int32_t row, const typLogLine& line) { writer.Put(row, line); });
        });
        // A short list is padded with blank rows to 21, and column 6 gets 2560 - 10 = 2550 twips.
        // A longer one needs the scroll bar, so the column shrinks to 2560 - 250 = 2310. Both
        // start from m_NarrowColWidth and not from the current width, so repeated fills do not
        // shrink it further.
        if (grid.Rows() <= kShownRows) {
            grid.SetColWidth(kNarrowCol, m_NarrowColWidth - 10);
            grid.SetRows(kShownRows);
            for (int32_t r = 0; r < grid.Rows(); ++r) {
                grid.SetRowHeight(r, kLogRowHeight);
            }
        } else {
            grid.SetColWidth(kNarrowCol, m_NarrowColWidth - 250);
        }
        grid.SetHeight(5445);
    });
}

// The Empty state: a header, one row marked " * ", the grid disabled, the count 0, Save and
// Print disabled.
// A read that listed nothing: the empty list, and the reading job's bar ends here, since no
// fill takes it over.
void frmLog::sb_ShowNoRows() {
    sb_ShowEmpty();
    gsb_EndMainProgress(1);
}

void frmLog::sb_ShowEmpty() {
    FlexGridModel& grid = m_Grid->Model();
    grid.SetVisible(false);
    // Going down to the header row first drops the old records, so that row 1 comes back blank
    // before it gets its mark.
    grid.SetRows(1);
    grid.SetRows(2);
    grid.SetTopRow(1);
    sb_SetFlexGrid(-1);
    // The next fill sets this back to 3 in sb_SetFlexGrid.
    grid.SetScrollBars(0);
    for (int32_t c = 0; c < kCols; ++c) {
        grid.SetColWidth(c, kLogWidths[static_cast<size_t>(c)]);
    }
    grid.SetRowHeight(0, kLogRowHeight);
    grid.SetRowHeight(1, kLogRowHeight);
    grid.SetRow(1);
    grid.SetCol(0);
    grid.SetCellFontName(QString::fromStdString(gfn_GetFont(1)));
    grid.SetCellFontSize(9);
    grid.SetCellAlignment(kLogAlignCentre);
    grid.SetTextMatrix(1, 0, " * ");
    grid.SetHeight(600);
    grid.SetVisible(true);
    grid.Refresh();
    m_Grid->setEnabled(false);
    m_Count->setText("0");
    m_Save->setEnabled(false);
    m_Print->setEnabled(false);
}

// The Listing state after a read: every record row, row 1 selected.
void frmLog::sb_ShowList() {
    FlexGridModel& grid = m_Grid->Model();
    gsb_InitMainProgress(m_Model.ListedCount() + 1, kLogFormProgressOwner, 2, 1);
    grid.SetVisible(false);
    // Restores the full widths that an earlier fill or the empty state left behind;
    // sb_SetFlexGrid(0) then narrows column 6 as the new row count demands.
    for (int32_t c = 0; c < kCols; ++c) {
        grid.SetColWidth(c, kLogWidths[static_cast<size_t>(c)]);
    }
    m_Grid->setEnabled(true);
    grid.SetRows(m_Model.ListedCount() + 1);
    for (int32_t r = 0; r < grid.Rows(); ++r) {
        grid.SetRowHeight(r, kLogRowHeight);
    }
    sb_SetFlexGrid(0);
    gsb_SetFlexGridCurrentCell(grid);
    m_Count->setText(QString::number(m_Model.ListedCount()));
    m_Save->setEnabled(true);
    m_Print->setEnabled(m_Model.PrintEnabled());
    grid.SetVisible(true);
    gsb_EndMainProgress(2);
}

// Copies the controls into the model's filter first and only then asks the model which boxes may
// be used. A disabled box keeps its check mark, so its 1 still goes into the filter.
void frmLog::sb_SyncFilter() {
    typLogFilter& f = m_Model.Filter;
    f.Option = m_Opt[1]->isChecked() ? 1 : 0;
    for (size_t i = 0; i < 3; ++i) {
        f.SelData[i] = m_SelData[i]->isChecked() ? 1 : 0;
    }
    for (size_t i = 0; i < 2; ++i) {
        f.SelEvent[i] = m_SelEvent[i]->isChecked() ? 1 : 0;
    }
    for (QCheckBox* box : m_SelData) {
        box->setEnabled(m_Model.KindBoxesEnabled());
    }
    for (QCheckBox* box : m_SelEvent) {
        box->setEnabled(m_Model.ModeBoxesEnabled());
    }
}

void frmLog::optLog_Click(int16_t) {
    if (m_LoadFlag == 1) {
        return;
    }
    gsb_Guard("optLog_Click", [&] { sb_SyncFilter(); });
}

void frmLog::chkSelData_Click(int16_t) {
    if (m_LoadFlag == 1) {
        return;
    }
    gsb_Guard("chkSelData_Click", [&] { sb_SyncFilter(); });
}

void frmLog::cmdDsp_Click() {
    gsb_Guard("cmdDsp_Click", [&] {
        gsb_SetHourglass(true);
        m_LoadFlag = 1;
        FlexGridModel& grid = m_Grid->Model();
        // The old rows are removed and the bare header painted before the read, so they do not
        // stay on screen while it runs.
        grid.SetRows(1);
        sb_SetFlexGrid(-1);
        grid.Refresh();
        // Must come before Refresh, so that the model reads with the filter as the controls show
        // it now.
        sb_SyncFilter();
        m_Model.Refresh();
        if (m_Model.ListedCount() > 0) {
            sb_ShowList();
        } else {
            sb_ShowNoRows();
        }
    });
    m_LoadFlag = 0;
    gsb_SetHourglass(false);
}

void frmLog::cmdRcv_Click() {
    gsb_Guard("cmdRcv_Click", [&] {
        // If Receive returns false, the list and the filter controls stay as they were. Otherwise
        // the first option is selected again, and the explicit sync carries that to the model,
        // since setChecked raises no click.
        if (m_Model.Receive()) {
            m_Opt[0]->setChecked(true);
            m_LoadFlag = 1;
            sb_SyncFilter();
            if (m_Model.ListedCount() > 0) {
                sb_ShowList();
            } else {
                sb_ShowNoRows();
            }
            m_LoadFlag = 0;
        }
    });
    m_LoadFlag = 0;
    gsb_SetHourglass(false);
}

void frmLog::cmdSave_Click() {
    gsb_Guard("cmdSave_Click", [&] {
        // After a successful export the grid goes to the empty state. No read came before, so
        // sb_ShowEmpty is called directly, without ending a reading bar. A false result leaves the
        // list in place.
        if (m_Model.Export()) {
            sb_ShowEmpty();
        }
    });
}

void frmLog::cmdPrint_Click() {
    gsb_Guard("cmdPrint_Click", [&] {
        // The model is called even if the printer setup returned 0; it gets the outcome as a flag
        // and decides what to do.
        const bool ready = gfn_SetPrinterProperties(0, kLogLandscape) != 0;
        gsb_SetHourglass(true);
        m_Model.Print(ready);
    });
    gsb_SetHourglass(false);
}

void frmLog::msgLog_Click() {
    gsb_Guard("msgLog_Click", [&] { gsb_ChgRowState(m_Grid->Model(), 1, 0); });
}

void frmLog::msgLog_LeaveCell() {
    if (m_LoadFlag == 1) {
        return;
    }
    gsb_Guard("msgLog_LeaveCell", [&] {
        FlexGridModel& grid = m_Grid->Model();
        // Pulls the selection back to the row being left, so that only this row loses its paint.
        grid.SetRowSel(grid.Row());
        gsb_ChgRowState(grid, 0, 0);
    });
}

void frmLog::msgLog_SelChange() {
    if (m_LoadFlag == 1) {
        return;
    }
    gsb_Guard("msgLog_SelChange", [&] {
        FlexGridModel& grid = m_Grid->Model();
        // Row is where the drag began and RowSel where it ended. For a drag from 3 to 6, RowSel
        // goes back to 3 while row 3 is unpainted, then to 6 again so that gsb_DtrPluralSelect can
        // reduce the selection to that row; msgLog_Click then paints it.
        if (grid.Row() != grid.RowSel()) {
            // The row the drag started on loses its paint, as it does when the current row
            // leaves it; the drag's end row then becomes the one selected row.
            const int32_t end = grid.RowSel();
            grid.SetRowSel(grid.Row());
            gsb_ChgRowState(grid, 0, 0);
            grid.SetRowSel(end);
            gsb_DtrPluralSelect(grid);
        }
    });
    msgLog_Click();
}

// QDialog's own reject hides the dialog without a close event, whereas close() sends one.
void frmLog::reject() {
    close();
}

void frmLog::Form_Unload() {
    gsb_Guard("Form_Unload", [&] { m_Model.Unload(); });
}

// Each call builds a new form on the stack and destroys it when the dialog ends, so no filter or
// list carries over to the next. The command holds the bare mainWindow pointer, so it has to be
// unregistered before that window is destroyed.
void gsb_RegisterLogCommands(QWidget* mainWindow) {
    gfn_Commands().Register(kCmdShell, 0, kShellLog, [mainWindow] {
        frmLog dialog(mainWindow);
        dialog.ShowModal();
    });
}

void gsb_UnregisterLogCommands() {
    gfn_Commands().Unregister(kCmdShell, 0, kShellLog);
}
