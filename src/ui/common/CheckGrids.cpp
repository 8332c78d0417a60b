/*
 * Lays out grids whose rows can be ticked and keeps three views of a row's tick in step: a bit in
 * a byte map, the text "V" in a state column and a picture in the check column 0. A layout
 * function builds the rows first, gsb_SetFlexGridChecked then fills states and pictures from the
 * map, and clsCheckGrid changes them on user action or for all rows at once. A row's bit is found
 * by its grid row plus an offset, never by the item number shown. Pictures go to the grid's
 * current column, so column 0 has to stay current.
 */
#include "ui/common/CheckGrids.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>

#include "data/app/Guard.h"
#include "data/db/DbGlobals.h"
#include "data/master/MasterFonts.h"
#include "platform/OleColor.h"
#include "platform/RuntimeFault.h"
#include "ui/common/FlexGridModel.h"
#include "ui/common/GridRows.h"

namespace {

constexpr typOleColor kCheckable = gfn_RGB(192, 192, 255);
constexpr int16_t kCheckAlignCentre = 4;
constexpr int16_t kCheckAlignLeft = 1;
constexpr size_t kLastMapByte = 16;
const QString kChecked = QStringLiteral("V");

template <class T>
const T& fn_At(const std::vector<T>& values, int64_t index) {
    if (index < 0 || index >= static_cast<int64_t>(values.size())) {
        throw RuntimeFault(kFaultSubscript, "Subscript out of range");
    }
    return values[static_cast<size_t>(index)];
}

// What the six layouts do differently.
struct typCheckLayout {
    // Rows count from 1 below the header, so the functions read list entry row - 1.
    std::function<typOleColor(int32_t row)> CheckBack;
    std::function<QString(int32_t row)> Number;
    // Only the zone and control-output layouts: fonts, names, and (1, 0) current at the end.
    std::function<QString(int32_t row)> Name;
};

void sb_CheckLayout(const char* procName, FlexGridModel& grid, int32_t rowCount,
                    const std::vector<int32_t>& widths, int16_t narrowCol, int32_t visibleRows,
                    const typCheckLayout& layout) {
    gsb_Guard(procName, [&] {
        const bool named = static_cast<bool>(layout.Name);
        gsb_LayoutListRows(grid, rowCount, widths, narrowCol, visibleRows, 240);
        // An empty list still shows row 1, with a placeholder in column 1. The layout functions
        // are not called then, so the vectors behind them may be empty.
        if (rowCount <= 0) {
            grid.SetRow(1);
            grid.SetCol(0);
            grid.SetCellBackColor(kCheckable);
            grid.SetTextMatrix(1, 1, QStringLiteral(" * "));
            return;
        }
        const QString font1 = named ? QString::fromStdString(gfn_GetFont(1)) : QString();
        const QString font2 = named ? QString::fromStdString(gfn_GetFont(2)) : QString();
        // Runs over the grid's rows, not rowCount, so the vectors behind Number and Name need an
        // entry for each of them; row 3 reads entry 2, and a missing one is a fault.
        for (int32_t r = 1; r < grid.Rows(); ++r) {
            grid.SetCol(0);
            grid.SetRow(r);
            grid.SetCellFontBold(true);
            grid.SetCellFontItalic(true);
            grid.SetCellBackColor(layout.CheckBack(r));
            grid.SetCellAlignment(kCheckAlignCentre);
            grid.SetText(QString());
            if (named) {
                grid.SetCellFontName(font2);
                grid.SetCellFontSize(9);
                grid.SetCol(1);
                grid.SetCellFontName(font1);
                grid.SetCellFontSize(9);
                grid.SetCellAlignment(kCheckAlignCentre);
                grid.SetText(layout.Number(r));
            } else {
                grid.SetTextMatrix(r, 1, layout.Number(r));
            }
        }
        if (!named) {
            grid.SetCol(0);
            grid.SetColAlignment(1, kCheckAlignCentre);
            gsb_SetListGridStyle(grid);
            return;
        }
        gsb_SetListGridStyle(grid);
        for (int32_t r = 1; r < grid.Rows(); ++r) {
            // Column 2 holds the names here, so the state column, which clsCheckGrid takes to be
            // the last one, has to be column 3 or later.
            grid.SetCol(2);
            grid.SetRow(r);
            grid.SetCellFontName(font2);
            grid.SetCellFontSize(9);
            grid.SetCellAlignment(kCheckAlignLeft);
            grid.SetText(layout.Name(r));
        }
        grid.SetCol(0);
        grid.SetRow(1);
        grid.SetColSel(0);
        grid.SetRowSel(1);
    });
}

typOleColor fn_Checkable(int32_t) {
    return kCheckable;
}

QString fn_RowNumber(int32_t row) {
    return QString::number(row);
}

// Pictures of rows first..last in the current column, in one assignment.
void sb_PictureRun(FlexGridModel& grid, int32_t first, int32_t last, const QImage& picture) {
    grid.SetCol(grid.Col());
    // Needs kFillRepeat, under which one picture assignment reaches each row from Row to RowSel;
    // with kFillSingle it would reach the current cell alone.
    grid.SetRow(first);
    grid.SetRowSel(last);
    grid.SetCellPicture(picture);
}

}  // namespace

// Drawn once on the first call and shared from then on, so callers get a reference to the same
// image. The transparent ground lets the cell's back colour show around the tick.
const QImage& gfn_CheckPicture() {
    static const QImage tick = [] {
        QImage image(32, 32, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        QPen pen(QColor(0, 0, 128), 4.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
        painter.setPen(pen);
        QPainterPath path;
        path.moveTo(6, 17);
        path.lineTo(13, 24);
        path.lineTo(26, 8);
        painter.drawPath(path);
        return image;
    }();
    return tick;
}

void gsb_SetCheckFlexGrid(FlexGridModel& Grid, int32_t RowCount, const std::vector<int32_t>& Widths,
                          int16_t NarrowCol, int32_t VisibleRows) {
    sb_CheckLayout("gsb_SetCheckFlexGrid", Grid, RowCount, Widths, NarrowCol, VisibleRows,
                   {fn_Checkable, fn_RowNumber, nullptr});
}

void gsb_SetCheckFlexGridEx(FlexGridModel& Grid, int32_t RowCount,
                            const std::vector<int32_t>& Widths, int16_t NarrowCol,
                            const std::vector<int16_t>& ItemNumbers, int32_t VisibleRows) {
    sb_CheckLayout(
        "gsb_SetCheckFlexGridEx", Grid, RowCount, Widths, NarrowCol, VisibleRows,
        {fn_Checkable, [&](int32_t r) { return QString::number(fn_At(ItemNumbers, r - 1)); },
         nullptr});
}

void gsb_SetCheckFlexGridEx2(FlexGridModel& Grid, int32_t RowCount,
                             const std::vector<int32_t>& Widths, int16_t NarrowCol,
                             const std::vector<int16_t>& ItemNumbers,
                             const std::vector<int16_t>& Usable, int32_t VisibleRows) {
    auto checkBack = [&](int32_t r) {
        const int16_t number = fn_At(ItemNumbers, r - 1);
        // Only the colour depends on Usable. Toggle and gfn_CtrlFlexGridAllCheck refuse a row by
        // typInvRow, so the caller has to keep the two in agreement. With Usable {2, 5}, a row
        // numbered 5 gets the checkable colour and one numbered 3 the button face.
        const bool usable = std::find(Usable.begin(), Usable.end(), number) != Usable.end();
        return usable ? kCheckable : static_cast<typOleColor>(kSysButtonFace);
    };
    sb_CheckLayout(
        "gsb_SetCheckFlexGridEx2", Grid, RowCount, Widths, NarrowCol, VisibleRows,
        {checkBack, [&](int32_t r) { return QString::number(fn_At(ItemNumbers, r - 1)); },
         nullptr});
}

void gsb_SetZoneFlexGrid(FlexGridModel& Grid, const std::vector<typOutZone>& Zones,
                         int32_t RowCount, const std::vector<int32_t>& Widths, int16_t NarrowCol,
                         int32_t VisibleRows) {
    sb_CheckLayout("gsb_SetZoneFlexGrid", Grid, RowCount, Widths, NarrowCol, VisibleRows,
                   {fn_Checkable, fn_RowNumber,
                    [&](int32_t r) { return QString::fromStdString(fn_At(Zones, r - 1).Name); }});
}

void gsb_SetZoneFlexGridEX(FlexGridModel& Grid, const std::vector<typOutZone>& Zones,
                           int32_t RowCount, const std::vector<int32_t>& Widths, int16_t NarrowCol,
                           int32_t VisibleRows) {
    sb_CheckLayout("gsb_SetZoneFlexGridEX", Grid, RowCount, Widths, NarrowCol, VisibleRows,
                   {[](int32_t) { return static_cast<typOleColor>(kSysButtonFace); }, fn_RowNumber,
                    [&](int32_t r) { return QString::fromStdString(fn_At(Zones, r - 1).Name); }});
}

void gsb_SetCoutFlexGrid(FlexGridModel& Grid, const std::vector<typCOut>& Couts, int32_t RowCount,
                         const std::vector<int32_t>& Widths, int16_t NarrowCol,
                         int32_t VisibleRows) {
    sb_CheckLayout("gsb_SetCoutFlexGrid", Grid, RowCount, Widths, NarrowCol, VisibleRows,
                   {fn_Checkable, fn_RowNumber,
                    [&](int32_t r) { return QString::fromStdString(fn_At(Couts, r - 1).Name); }});
}

// StateCol has to be the grid's last column if clsCheckGrid or gfn_CtrlFlexGridAllCheck works on
// the same grid, as they read the state from Cols() - 1.
void gsb_SetFlexGridChecked(FlexGridModel& Grid, ConstMapBytes Bitmap, int32_t StateCol,
                            int16_t RowCount, int32_t Offset) {
    const int32_t current = Grid.Row();
    gsb_Guard("gsb_SetFlexGridChecked", [&] {
        // Row r shows bit Offset + r - 1, counted from 0 and from the low end of each byte; a
        // negative Offset counts as 0. With Offset 10, row 1 reads byte 1 bit 2, and row 7 is the
        // first to read byte 2.
        size_t byte = static_cast<size_t>(std::max(Offset, 0) / 8);
        int bit = std::max(Offset, 0) % 8;
        // At most 17 bytes are read: with Offset 0 that covers rows 1 to 136, and rows beyond keep
        // the state text they had.
        for (int32_t r = 1; r <= RowCount && byte <= kLastMapByte; ++r) {
            if (byte >= Bitmap.size()) {
                throw RuntimeFault(kFaultSubscript, "Subscript out of range");
            }
            const bool set = ((Bitmap[byte] >> bit) & 1U) != 0;
            Grid.SetTextMatrix(r, StateCol, set ? kChecked : QString());
            if (++bit == 8) {
                bit = 0;
                ++byte;
            }
        }
        // The pictures are drawn once, when all of them are in place. The grid is not
        // hidden meanwhile: a hidden widget hands the keyboard focus on, and the user's next
        // key would reach the button after the list.
        Grid.HoldRedraw([&] {
            const int32_t last = Grid.Rows() - 1;
            Grid.SetFillStyle(FlexGridModel::kFillRepeat);
            // Old pictures are cleared in one go, so only the ticked runs need drawing afterwards.
            sb_PictureRun(Grid, 1, last, QImage());
            int32_t runStart = 1;
            // The pass at last + 1 closes the final run without reading a row there. States V, V,
            // empty, V give one picture run over rows 1 to 2 and one over row 4.
            for (int32_t r = 2; r <= last + 1; ++r) {
                const QString runText = Grid.TextMatrix(runStart, StateCol);
                if (r <= last && Grid.TextMatrix(r, StateCol) == runText) {
                    continue;
                }
                if (runText == kChecked) {
                    sb_PictureRun(Grid, runStart, r - 1, gfn_CheckPicture());
                }
                runStart = r;
            }
        });
    });
    // The grid is back on its row whatever happened above.
    gsb_Guard("gsb_SetFlexGridChecked", [&] {
        // Left on kFillRepeat after a failure, later cell settings would spread over the selected
        // rows.
        Grid.SetFillStyle(FlexGridModel::kFillSingle);
        Grid.SetRow(current);
        Grid.Refresh();
    });
}

// ClearFlag 0 ticks, any other value clears. Invalid rows and rows already in the wanted state are
// passed over, so the result is the number of rows that changed; it is 0 after a failure.
int16_t gfn_CtrlFlexGridAllCheck(FlexGridModel& Grid, MapBytes Bitmap, int16_t ClearFlag,
                                 int16_t RowCount, const typInvRow& InvRow, int32_t Offset) {
    const int32_t current = Grid.Row();
    const int16_t count = gfn_Guard("gfn_CtrlFlexGridAllCheck", int16_t{0}, [&]() -> int16_t {
        const int32_t stateCol = Grid.Cols() - 1;
        const bool check = ClearFlag == 0;
        const QString target = check ? kChecked : QString();
        std::vector<int32_t> changed;
        for (int32_t r = 1; r <= RowCount; ++r) {
            if (gfn_ChkInvalidRow(InvRow, r) == kTrue || Grid.TextMatrix(r, stateCol) == target) {
                continue;
            }
            // n counts bits from 1, while gsb_SetFlexGridChecked counts from 0: row 3 with Offset
            // 8 is n 11 here and bit 10 there.
            const int32_t n = r + Offset;
            const int16_t i = gfn_GetBitArrayIdx(n);
            if (n < 1 || i < 0 || static_cast<size_t>(i) >= Bitmap.size()) {
                throw RuntimeFault(kFaultSubscript, "Subscript out of range");
            }
            Bitmap[static_cast<size_t>(i)] =
                static_cast<uint8_t>(gfn_GetBitArrayData(n, Bitmap, i, check ? 1 : -1));
            Grid.SetTextMatrix(r, stateCol, target);
            changed.push_back(r);
        }
        // Single fill keeps each picture to its own row; the grid's earlier fill style is put back
        // afterwards.
        const int16_t fill = Grid.FillStyle();
        Grid.SetFillStyle(FlexGridModel::kFillSingle);
        for (const int32_t r : changed) {
            Grid.SetRow(r);
            Grid.SetCellPicture(check ? gfn_CheckPicture() : QImage());
        }
        Grid.SetFillStyle(fill);
        return static_cast<int16_t>(changed.size());
    });
    gsb_Guard("gfn_CtrlFlexGridAllCheck", [&] { Grid.SetRow(current); });
    return count;
}

// bitmap is called anew for each change, so no view of the bytes is kept between actions. It has
// to return a view of the owner's bytes, since changes are written through its result.
clsCheckGrid::clsCheckGrid(FlexGridModel& grid, typInvRow& invRow, std::function<MapBytes()> bitmap,
                           int32_t offset, std::function<void()> changed)
    : m_Grid(grid),
      m_InvRow(invRow),
      m_Bitmap(std::move(bitmap)),
      m_Offset(offset),
      m_Changed(std::move(changed)) {}

// The handlers hold this, so the object must live as long as the grid can raise events. Handlers
// set earlier in these four slots are replaced.
void clsCheckGrid::Attach() {
    FlexGridModel::typEvents& e = m_Grid.Events;
    e.DblClick = [this] { Toggle(); };
    e.KeyPress = [this](int32_t& key) {
        if (key == ' ') {
            Toggle();
        }
    };
    e.MouseDown = [this](int16_t button, int16_t, float, float) {
        if (button == 1) {
            gsb_CtrlInvRow(m_Grid, m_InvRow, 0, 0);
        }
    };
    e.SelChange = [this] { gsb_CtrlInvRow(m_Grid, m_InvRow, 1, 0); };
}

void clsCheckGrid::Toggle() {
    gsb_Guard("msgSel_DblClick", [&] {
        const int32_t row = m_Grid.Row();
        if (row < 1 || gfn_ChkInvalidRow(m_InvRow, row) == kTrue) {
            return;
        }
        const int32_t stateCol = m_Grid.Cols() - 1;
        // The state text decides, not the bitmap, so gsb_SetFlexGridChecked must have filled the
        // column before.
        const bool checked = !m_Grid.TextMatrix(row, stateCol).isEmpty();
        MapBytes bitmap = m_Bitmap();
        const int32_t n = row + m_Offset;
        const int16_t i = gfn_GetBitArrayIdx(n);
        if (i < 0 || static_cast<size_t>(i) >= bitmap.size()) {
            throw RuntimeFault(kFaultSubscript, "Subscript out of range");
        }
        // The last argument is 1 to set the bit and -1 to clear it.
        bitmap[static_cast<size_t>(i)] =
            static_cast<uint8_t>(gfn_GetBitArrayData(n, bitmap, i, checked ? -1 : 1));
        m_Grid.SetTextMatrix(row, stateCol, checked ? QString() : kChecked);
        const int16_t fill = m_Grid.FillStyle();
        m_Grid.SetFillStyle(FlexGridModel::kFillSingle);
        m_Grid.SetCellPicture(checked ? QImage() : gfn_CheckPicture());
        m_Grid.SetFillStyle(fill);
        // Called last, when map, text and picture agree, so the owner can read the new state.
        if (m_Changed) {
            m_Changed();
        }
    });
}

// buttonIndex goes in as ClearFlag: button 0 ticks the rows, another clears them. m_Changed runs
// once for the whole sweep and not at all when no row changed.
void clsCheckGrid::AllCheck(int16_t buttonIndex, int16_t rowCount) {
    if (gfn_CtrlFlexGridAllCheck(m_Grid, m_Bitmap(), buttonIndex, rowCount, m_InvRow, m_Offset) !=
            0 &&
        m_Changed) {
        m_Changed();
    }
}
