/*
 * Holds a list grid's contents, selection and scroll position, and applies code calls and user
 * gestures to them. Cells lie in one vector, row after row, and refer to shared fonts and pictures
 * by index; property setters go through one fill routine that writes the current cell or the whole
 * selection. The result reaches the screen through a repaint or a geometry callback. Selection
 * changes are only noted when made: the outermost open event reports them as it closes, and
 * outside events a posted or direct delivery does. Cells, row heights and the running height total
 * must change together, as scroll limits depend on them.
 */
#include "ui/common/FlexGridModel.h"

#include <algorithm>

#include "platform/RuntimeFault.h"

namespace {

constexpr int kFaultBadIndex = 381;
constexpr int kFaultBadRow = 30009;
constexpr int kFaultBadCol = 30010;
// A SelChange handler that keeps moving the selection is cut off after this many echoes.
constexpr int kMaxEchoes = 64;

constexpr int16_t kShiftMask = 1;
constexpr int16_t kCtrlMask = 2;

enum enmKey : int16_t {
    kKeyPageUp = 33,
    kKeyPageDown = 34,
    kKeyEnd = 35,
    kKeyHome = 36,
    kKeyLeft = 37,
    kKeyUp = 38,
    kKeyRight = 39,
    kKeyDown = 40,
};

}  // namespace

// Scopes nest: a gesture opens one and each handler call opens another inside it, so the depth
// returns to 0 only when the whole gesture is done.
FlexGridModel::EventScope::EventScope(FlexGridModel& grid) : m_Grid(grid) {
    ++m_Grid.m_EventDepth;
}

FlexGridModel::EventScope::~EventScope() {
    if (--m_Grid.m_EventDepth == 0) {
        m_Grid.DeliverEvents();
    }
}

// Counts below 1 are raised to 1 here, whereas SetRows and SetCols throw on them. The column data
// comes first because SetRows sizes the cells by m_Cols and asks which scroll bars show.
FlexGridModel::FlexGridModel(int32_t rows, int32_t cols) : m_Cols(std::max(cols, 1)) {
    // Index 0, which new cells carry, is reserved in both lists: the grid's own font, and the null
    // image that stands for no picture.
    m_Fonts.push_back(typFont{});
    m_Pictures.emplace_back();
    m_ColWidths.assign(static_cast<size_t>(m_Cols), kDefaultColWidth);
    m_ColAlign.assign(static_cast<size_t>(m_Cols), kAlignGeneral);
    SetRows(std::max(rows, 1));
    if (Rows() > 1) {
        m_Row = m_RowSel = 1;
    }
    // The starting selection counts as reported, so building a grid leads to no SelChange.
    m_Reported = Selection();
}

// ---- shape ------------------------------------------------------------------------------

FlexGridModel::typCell FlexGridModel::NewCell(int32_t row) const {
    typCell cell;
    if (row < FixedRows()) {
        cell.Back = kSysButtonFace;
    }
    return cell;
}

// Adds default rows or cuts rows from the end, then pulls selection and top row back into range.
// Cutting to the header alone puts the current row on 0, and growing again leaves it there.
void FlexGridModel::SetRows(int32_t rows) {
    if (rows < 1) {
        throw RuntimeFault(kFaultBadRow, "Invalid Row value");
    }
    while (Rows() < rows) {
        // Rows() is the index of the row being added until its height is appended below; NewCell
        // relies on that too.
        if (Rows() >= FixedRows()) {
            m_DataRowsHeight += kDefaultRowHeight;
        }
        m_Cells.resize(m_Cells.size() + static_cast<size_t>(m_Cols), NewCell(Rows()));
        m_RowHeights.push_back(kDefaultRowHeight);
    }
    // Runs before the heights are cut, while the removed ones can still be read. Going from 5 rows
    // to 3 takes off rows 3 and 4; the header's height is not part of the sum.
    for (int32_t r = std::max(rows, FixedRows()); r < Rows(); ++r) {
        m_DataRowsHeight -= m_RowHeights[static_cast<size_t>(r)];
    }
    m_Cells.resize(static_cast<size_t>(rows) * static_cast<size_t>(m_Cols));
    m_RowHeights.resize(static_cast<size_t>(rows));
    const int32_t last = rows - 1;
    const typSelection before = Selection();
    m_Row = std::min(m_Row, last);
    m_RowSel = std::min(m_RowSel, last);
    ClampTopRow();
    if (!(before == Selection())) {
        SelectionTouched();
    }
    Changed();
}

void FlexGridModel::SetCols(int32_t cols) {
    if (cols < 1) {
        throw RuntimeFault(kFaultBadCol, "Invalid Col value");
    }
    // Each row cut to cols cells or widened with cells like its first one, empty.
    std::vector<typCell> cells;
    cells.reserve(static_cast<size_t>(Rows()) * static_cast<size_t>(cols));
    for (int32_t r = 0; r < Rows(); ++r) {
        const auto row = m_Cells.begin() + static_cast<ptrdiff_t>(r) * m_Cols;
        const int32_t kept = std::min(cols, m_Cols);
        typCell filler = *row;  // taken before the row's cells are moved out
        // The filler keeps the first cell's colours, font and alignment, so columns added to the
        // header row look like the header.
        filler.Text.clear();
        filler.Picture = 0;
        cells.insert(cells.end(), std::make_move_iterator(row),
                     std::make_move_iterator(row + kept));
        cells.resize(cells.size() + static_cast<size_t>(cols - kept), filler);
    }
    m_Cells = std::move(cells);
    m_Cols = cols;
    m_ColWidths.resize(static_cast<size_t>(cols), kDefaultColWidth);
    m_ColAlign.resize(static_cast<size_t>(cols), kAlignGeneral);
    ClampLeftCol();
    const typSelection before = Selection();
    m_Col = std::min(m_Col, cols - 1);
    m_ColSel = std::min(m_ColSel, cols - 1);
    if (!(before == Selection())) {
        SelectionTouched();
    }
    Changed();
}

// The current row, selection and top row keep their numbers, so a row inserted at or above them
// leaves them on other content, with no SelChange.
void FlexGridModel::AddItem(const QString& text, int32_t index) {
    if (index < -1 || index > Rows()) {
        throw RuntimeFault(kFaultBadIndex, "Subscript out of range");
    }
    const int32_t at = index == -1 ? Rows() : index;
    // A row put before the header makes the old header row a data row.
    m_DataRowsHeight += at >= FixedRows() ? kDefaultRowHeight : m_RowHeights.front();
    const auto row = m_Cells.insert(m_Cells.begin() + static_cast<ptrdiff_t>(at) * m_Cols,
                                    static_cast<size_t>(m_Cols), NewCell(at));
    // An empty text leaves every cell empty: lists that add their rows blank and fill them
    // afterwards skip the split of each row.
    if (!text.isEmpty()) {
        const QStringList parts = text.split(QLatin1Char('\t'));
        for (int32_t c = 0; c < m_Cols && c < parts.size(); ++c) {
            row[c].Text = parts[c];
        }
    }
    // Rows() counts the heights, so the row count changes only here, after the cells went in at
    // the same index.
    m_RowHeights.insert(m_RowHeights.begin() + at, kDefaultRowHeight);
    Changed();
}

// ---- cells ------------------------------------------------------------------------------

void FlexGridModel::CheckRow(int32_t row) const {
    if (row < 0 || row >= Rows()) {
        throw RuntimeFault(kFaultBadRow, "Invalid Row value");
    }
}

void FlexGridModel::CheckCol(int32_t col) const {
    if (col < 0 || col >= m_Cols) {
        throw RuntimeFault(kFaultBadCol, "Invalid Col value");
    }
}

// Both coordinates are checked because a column past the end would land in the next row: with 4
// columns, row 2 column 1 is cell 9, and so would be row 1 column 5.
FlexGridModel::typCell& FlexGridModel::At(int32_t row, int32_t col) {
    if (row < 0 || row >= Rows() || col < 0 || col >= m_Cols) {
        throw RuntimeFault(kFaultBadIndex, "Subscript out of range");
    }
    return m_Cells[static_cast<size_t>(row) * static_cast<size_t>(m_Cols) +
                   static_cast<size_t>(col)];
}

const FlexGridModel::typCell& FlexGridModel::At(int32_t row, int32_t col) const {
    return const_cast<FlexGridModel*>(this)->At(row, col);
}

QString FlexGridModel::TextMatrix(int32_t row, int32_t col) const {
    return At(row, col).Text;
}

void FlexGridModel::SetTextMatrix(int32_t row, int32_t col, const QString& text) {
    At(row, col).Text = text;
    Changed();
}

QString FlexGridModel::Text() const {
    return Current().Text;
}

// Applies one change to the current cell or, with repeat fill, to the whole selection, and asks
// for one repaint at the end. The far corner may lie above or left of the current cell, so the
// ends are ordered first: Row 5 with RowSel 2 fills rows 2 to 5.
template <class F>
void FlexGridModel::ForFill(F&& apply) {
    if (m_FillStyle == kFillRepeat) {
        // These bounds are references to the selection members themselves, so apply must not move
        // the selection.
        const auto [r0, r1] = std::minmax(m_Row, m_RowSel);
        const auto [c0, c1] = std::minmax(m_Col, m_ColSel);
        for (int32_t r = r0; r <= r1; ++r) {
            for (int32_t c = c0; c <= c1; ++c) {
                apply(At(r, c));
            }
        }
    } else {
        apply(At(m_Row, m_Col));
    }
    Changed();
}

void FlexGridModel::SetText(const QString& text) {
    ForFill([&](typCell& cell) { cell.Text = text; });
}

void FlexGridModel::SetCellForeColor(typOleColor color) {
    ForFill([&](typCell& cell) { cell.Fore = color; });
}

void FlexGridModel::SetCellBackColor(typOleColor color) {
    ForFill([&](typCell& cell) { cell.Back = color; });
}

void FlexGridModel::SetCellAlignment(int16_t alignment) {
    ForFill([&](typCell& cell) { cell.Align = alignment; });
}

int16_t FlexGridModel::AlignmentAt(int32_t row, int32_t col) const {
    // General alignment marks a cell without one of its own; the column's value then counts, which
    // may itself be general.
    const int16_t own = At(row, col).Align;
    return own == kAlignGeneral ? m_ColAlign[static_cast<size_t>(col)] : own;
}

int16_t FlexGridModel::ColAlignment(int32_t col) const {
    CheckCol(col);
    return m_ColAlign[static_cast<size_t>(col)];
}

void FlexGridModel::SetColAlignment(int32_t col, int16_t alignment) {
    CheckCol(col);
    m_ColAlign[static_cast<size_t>(col)] = alignment;
    Changed();
}

// Equal fonts share one entry, so the list grows with the number of different fonts, not of cells.
// Entries are never removed, which keeps the indices stored in cells valid.
uint16_t FlexGridModel::FontIndex(const typFont& font) {
    const auto found = std::find(m_Fonts.begin(), m_Fonts.end(), font);
    if (found != m_Fonts.end()) {
        return static_cast<uint16_t>(found - m_Fonts.begin());
    }
    m_Fonts.push_back(font);
    return static_cast<uint16_t>(m_Fonts.size() - 1);
}

template <class F>
void FlexGridModel::ChangeFont(F&& change) {
    ForFill([&](typCell& cell) {
        // This must be a copy: other cells share the entry, and FontIndex may grow the vector and
        // move its elements.
        typFont font = m_Fonts[cell.Font];
        change(font);
        cell.Font = FontIndex(font);
    });
}

const FlexGridModel::typFont& FlexGridModel::FontAt(int32_t row, int32_t col) const {
    return m_Fonts[At(row, col).Font];
}

void FlexGridModel::SetFont(const typFont& font) {
    m_Fonts[0] = font;
    Changed();
}

QString FlexGridModel::CellFontName() const {
    return FontAt(m_Row, m_Col).Name;
}
float FlexGridModel::CellFontSize() const {
    return FontAt(m_Row, m_Col).Size;
}
bool FlexGridModel::CellFontBold() const {
    return FontAt(m_Row, m_Col).Bold;
}
bool FlexGridModel::CellFontItalic() const {
    return FontAt(m_Row, m_Col).Italic;
}

void FlexGridModel::SetCellFontName(const QString& name) {
    ChangeFont([&](typFont& font) { font.Name = name; });
}
void FlexGridModel::SetCellFontSize(float points) {
    ChangeFont([&](typFont& font) { font.Size = points; });
}
void FlexGridModel::SetCellFontBold(bool bold) {
    ChangeFont([&](typFont& font) { font.Bold = bold; });
}
void FlexGridModel::SetCellFontItalic(bool italic) {
    ChangeFont([&](typFont& font) { font.Italic = italic; });
}

QImage FlexGridModel::CellPicture() const {
    return m_Pictures[Current().Picture];
}

// Finds the image once, then writes only its index to the cells. Images are matched by cacheKey,
// which unmodified copies of a QImage share, so one icon set on a thousand rows is stored once.
void FlexGridModel::SetCellPicture(const QImage& picture) {
    uint16_t index = 0;
    if (!picture.isNull()) {
        const auto found =
            std::find_if(m_Pictures.begin() + 1, m_Pictures.end(),
                         [&](const QImage& p) { return p.cacheKey() == picture.cacheKey(); });
        if (found == m_Pictures.end()) {
            m_Pictures.push_back(picture);
            index = static_cast<uint16_t>(m_Pictures.size() - 1);
        } else {
            index = static_cast<uint16_t>(found - m_Pictures.begin());
        }
    }
    ForFill([&](typCell& cell) { cell.Picture = index; });
}

// The pointer leads into m_Pictures, so it must not be kept across a SetCellPicture call, which
// may add an image and move the others.
const QImage* FlexGridModel::PictureAt(int32_t row, int32_t col) const {
    const uint16_t index = At(row, col).Picture;
    return index == 0 ? nullptr : &m_Pictures[index];
}

// ---- selection and scrolling ----------------------------------------------------------

void FlexGridModel::SetRow(int32_t row) {
    CheckRow(row);
    m_Row = m_RowSel = row;
    SelectionTouched();
}

void FlexGridModel::SetCol(int32_t col) {
    CheckCol(col);
    m_Col = m_ColSel = col;
    SelectionTouched();
}

void FlexGridModel::SetRowSel(int32_t row) {
    CheckRow(row);
    m_RowSel = row;
    SelectionTouched();
}

void FlexGridModel::SetColSel(int32_t col) {
    CheckCol(col);
    m_ColSel = col;
    SelectionTouched();
}

// SetCol and SetRow come first because they collapse the far corner; called last, they would undo
// SetColSel and SetRowSel.
void FlexGridModel::SelectRows(int32_t first, int32_t last) {
    SetCol(0);
    SetRow(first);
    SetColSel(m_Cols - 1);
    SetRowSel(last);
}

// Counts whole rows only: a room of 1000 twips holds 4 rows of 240, and the part of a fifth row in
// the last 40 is not counted.
int32_t FlexGridModel::VisibleDataRows() const {
    int32_t room = RowRoom(ShowsHScrollBar());
    int32_t count = 0;
    for (int32_t r = m_TopRow; r < Rows() && room >= m_RowHeights[static_cast<size_t>(r)]; ++r) {
        room -= m_RowHeights[static_cast<size_t>(r)];
        ++count;
    }
    return count;
}

int32_t FlexGridModel::MaxTopRow() const {
    // A grid with only its header still gets 1, so that the range ClampTopRow passes to std::clamp
    // stays valid.
    if (Rows() <= 1) {
        return 1;
    }
    return MaxFirst(m_RowHeights, RowRoom(ShowsHScrollBar()));
}

void FlexGridModel::ClampTopRow() {
    m_TopRow = std::clamp(m_TopRow, 1, MaxTopRow());
}

// Throws for a row the grid does not have, but pulls a valid row beyond MaxTopRow back to it.
// Unlike scrolling by the user, this raises no Scroll event.
void FlexGridModel::SetTopRow(int32_t row) {
    if (row < 1 || row >= Rows()) {
        throw RuntimeFault(kFaultBadRow, "Invalid Row value");
    }
    m_TopRow = row;
    ClampTopRow();
    Changed();
}

void FlexGridModel::SetLeftCol(int32_t col) {
    if (col < 1 || col >= m_Cols) {
        throw RuntimeFault(kFaultBadCol, "Invalid Col value");
    }
    m_LeftCol = col;
    ClampLeftCol();
    Changed();
}

void FlexGridModel::ScrollIntoView(int32_t row) {
    if (row < 1) {
        return;
    }
    const int32_t before = m_TopRow;
    m_TopRow = FirstShowing(m_RowHeights, m_TopRow, row, RowRoom(ShowsHScrollBar()));
    ClampTopRow();
    if (m_TopRow != before) {
        Changed();
        Raise(Events.Scroll);
    }
}

void FlexGridModel::ScrollColIntoView(int32_t col) {
    if (col < 1) {
        return;
    }
    const int32_t before = m_LeftCol;
    m_LeftCol = FirstShowing(m_ColWidths, m_LeftCol, col, ColRoom(ShowsVScrollBar()));
    ClampLeftCol();
    if (m_LeftCol != before) {
        Changed();
        Raise(Events.Scroll);
    }
}

void FlexGridModel::SetHighLight(int16_t value) {
    m_HighLight = value;
    Changed();
}

void FlexGridModel::SetScrollBars(int16_t value) {
    m_ScrollBars = value;
    // Both directions are clamped because a bar shown or hidden in one changes the room of the
    // other.
    ClampTopRow();
    ClampLeftCol();
    if (View.Geometry) {
        View.Geometry();
    }
}

void FlexGridModel::SetVisible(bool visible) {
    m_Visible = visible;
    if (View.Geometry) {
        View.Geometry();
    }
}

namespace {

// Keeps each value at most once, so a single erase is enough to remove it.
void sb_SetMember(std::vector<int32_t>& set, int32_t value, bool member) {
    const auto it = std::find(set.begin(), set.end(), value);
    if (member && it == set.end()) {
        set.push_back(value);
    } else if (!member && it != set.end()) {
        set.erase(it);
    }
}

}  // namespace

void FlexGridModel::SetMergeCells(int16_t mode) {
    m_MergeCells = mode;
    Changed();
}

bool FlexGridModel::MergeCol(int32_t col) const {
    return std::find(m_MergeCols.begin(), m_MergeCols.end(), col) != m_MergeCols.end();
}

void FlexGridModel::SetMergeCol(int32_t col, bool merge) {
    CheckCol(col);
    sb_SetMember(m_MergeCols, col, merge);
    Changed();
}

bool FlexGridModel::MergeRow(int32_t row) const {
    return std::find(m_MergeRows.begin(), m_MergeRows.end(), row) != m_MergeRows.end();
}

void FlexGridModel::SetMergeRow(int32_t row, bool merge) {
    CheckRow(row);
    sb_SetMember(m_MergeRows, row, merge);
    Changed();
}

// Row 1 is compared with the header row too. In a restricted mode the recursion goes left until
// column 0, a column that does not merge, or a mismatch. With columns 0 and 1 merging, "KZ"
// "Slot1" over "AB" "Slot1" keeps the two Slot1 cells apart, because column 0 differs.
bool FlexGridModel::MergesUp(int32_t row, int32_t col) const {
    if (m_MergeCells == 0 || row < 1 || row >= Rows() || !MergeCol(col) ||
        At(row, col).Text != At(row - 1, col).Text) {
        return false;
    }
    const bool restricted = m_MergeCells == 2 || m_MergeCells == 3;
    return !restricted || col == 0 || !MergeCol(col - 1) || MergesUp(row, col - 1);
}

bool FlexGridModel::MergesLeft(int32_t row, int32_t col) const {
    return m_MergeCells != 0 && col >= 1 && col < Cols() && MergeRow(row) &&
           At(row, col).Text == At(row, col - 1).Text;
}

void FlexGridModel::Refresh() {
    Changed();
}

// ---- geometry ---------------------------------------------------------------------------

int32_t FlexGridModel::RowHeight(int32_t row) const {
    CheckRow(row);
    return m_RowHeights[static_cast<size_t>(row)];
}

void FlexGridModel::SetRowHeight(int32_t row, int32_t twips) {
    CheckRow(row);
    // The sum takes only the difference: a data row going from 240 to 400 adds 160.
    if (row >= FixedRows()) {
        m_DataRowsHeight += twips - m_RowHeights[static_cast<size_t>(row)];
    }
    m_RowHeights[static_cast<size_t>(row)] = twips;
    ClampTopRow();
    Changed();
}

int32_t FlexGridModel::ColWidth(int32_t col) const {
    CheckCol(col);
    return m_ColWidths[static_cast<size_t>(col)];
}

void FlexGridModel::SetColWidth(int32_t col, int32_t twips) {
    CheckCol(col);
    m_ColWidths[static_cast<size_t>(col)] = twips;
    ClampLeftCol();
    Changed();
}

void FlexGridModel::Move(int32_t left, int32_t top, int32_t width, int32_t height) {
    m_Left = left;
    m_Top = top;
    m_Width = width;
    m_Height = height;
    ClampTopRow();
    ClampLeftCol();
    if (View.Geometry) {
        View.Geometry();
    }
}

void FlexGridModel::SetHeight(int32_t twips) {
    Move(m_Left, m_Top, m_Width, twips);
}

void FlexGridModel::SetWidth(int32_t twips) {
    Move(m_Left, m_Top, twips, m_Height);
}

// Starts below the header and walks between the top row and the current one. With all rows 240
// high and top row 3, row 5 is at 240 + 480 = 720, and row 1, scrolled out above, at 240 - 480 =
// -240.
int32_t FlexGridModel::CellTop() const {
    if (m_Row < FixedRows()) {
        return 0;
    }
    int32_t top = RowHeight(0);
    for (int32_t r = m_TopRow; r < m_Row; ++r) {
        top += m_RowHeights[static_cast<size_t>(r)];
    }
    for (int32_t r = m_Row; r < m_TopRow; ++r) {
        top -= m_RowHeights[static_cast<size_t>(r)];
    }
    return top;
}

// Works like CellTop, with column 0 in the header's role and LeftCol in that of the top row.
int32_t FlexGridModel::CellLeft() const {
    if (m_Col == 0) {
        return 0;
    }
    int32_t left = ColWidth(0);
    for (int32_t c = m_LeftCol; c < m_Col; ++c) {
        left += m_ColWidths[static_cast<size_t>(c)];
    }
    for (int32_t c = m_Col; c < m_LeftCol; ++c) {
        left -= m_ColWidths[static_cast<size_t>(c)];
    }
    return left;
}

// Takes off heights until the rest turns negative. With rows of 240 and top row 3, y = 500 leaves
// 260, then 20, then -220, which gives row 4. A row of height 0 is never hit, and a point on a
// border belongs to the lower row.
int32_t FlexGridModel::MouseRowAt(float y) const {
    if (y < 0) {
        return -1;
    }
    float rest = y - static_cast<float>(RowHeight(0));
    if (rest < 0) {
        return 0;
    }
    for (int32_t r = m_TopRow; r < Rows(); ++r) {
        rest -= static_cast<float>(m_RowHeights[static_cast<size_t>(r)]);
        if (rest < 0) {
            return r;
        }
    }
    return -1;
}

int32_t FlexGridModel::MouseColAt(float x) const {
    if (x < 0) {
        return -1;
    }
    float rest = x - static_cast<float>(ColWidth(0));
    if (rest < 0) {
        return 0;
    }
    for (int32_t c = m_LeftCol; c < m_Cols; ++c) {
        rest -= static_cast<float>(m_ColWidths[static_cast<size_t>(c)]);
        if (rest < 0) {
            return c;
        }
    }
    return -1;
}

// ---- events -----------------------------------------------------------------------------

void FlexGridModel::Changed() const {
    // Repaints skipped while redraw is held are made up for by the single call HoldRedraw makes at
    // its end.
    if (View.Repaint && m_Visible && m_Redraw) {
        View.Repaint();
    }
}

void FlexGridModel::SelectionTouched() {
    Changed();
    // No posting is needed while an event is open, since its closing reports the change, or while
    // a posted call is still on its way.
    if (m_EventDepth > 0 || m_Posted || !Poster) {
        return;
    }
    m_Posted = true;
    // The posted function holds a plain pointer to the model, which must still exist when it runs.
    Poster([this] {
        // Cleared before delivery, so that a handler that throws does not block later postings.
        m_Posted = false;
        DeliverEvents();
    });
}

void FlexGridModel::DeliverEvents() {
    if (m_EventDepth > 0) {
        return;
    }
    // Runs again when a SelChange handler has moved the selection. If the limit ends the loop, the
    // remaining difference waits for the next delivery.
    for (int echo = 0; echo < kMaxEchoes && !(Selection() == m_Reported); ++echo) {
        // Noted before the handler runs, so that the next comparison sees the handler's own moves.
        m_Reported = Selection();
        if (Events.SelChange) {
            // Counted by hand, because an EventScope closing here would call DeliverEvents again
            // from inside the loop. The count is also restored on a throw, or later deliveries
            // would return at once.
            ++m_EventDepth;
            try {
                Events.SelChange();
            } catch (...) {
                --m_EventDepth;
                throw;
            }
            --m_EventDepth;
        }
    }
}

// Arguments are forwarded, so a handler that takes a reference, as KeyDown does for the key code,
// writes into the caller's variable.
template <class... A, class... B>
void FlexGridModel::Raise(const std::function<void(A...)>& handler, B&&... args) {
    if (handler) {
        EventScope scope(*this);
        handler(std::forward<B>(args)...);
    }
}

void FlexGridModel::UserMouseDown(int16_t button, int16_t shift, float x, float y) {
    EventScope scope(*this);
    // Taken before any handler runs, so a MouseDown handler that scrolls the grid does not change
    // which cell is selected.
    const int32_t row = MouseRowAt(y);
    const int32_t col = MouseColAt(x);
    const bool onData = button == 1 && row >= FixedRows() && col >= 0;
    const bool extend = (shift & kShiftMask) != 0;
    const int32_t newCol = m_SelectionMode == kSelByRow ? 0 : col;
    // With Shift only the far corner moves and the current cell stays, so it is not left.
    if (onData && !extend && (row != m_Row || newCol != m_Col)) {
        Raise(Events.LeaveCell);
    }
    Raise(Events.MouseDown, button, shift, x, y);
    if (!onData) {
        return;
    }
    m_Dragging = true;
    if (extend) {
        m_RowSel = row;
        m_ColSel = m_SelectionMode == kSelByRow ? m_Cols - 1 : col;
    } else {
        m_Row = m_RowSel = row;
        m_Col = newCol;
        m_ColSel = m_SelectionMode == kSelByRow ? m_Cols - 1 : col;
    }
    SelectionTouched();
}

void FlexGridModel::UserMouseMove(int16_t button, int16_t, float, float y) {
    if (!m_Dragging || button != 1) {
        return;
    }
    EventScope scope(*this);
    const int32_t row = MouseRowAt(y);
    // Only the far row follows the mouse. Over the header or past the last row MouseRowAt gives 0
    // or -1, and the selection keeps the last row reached.
    if (row >= FixedRows() && row != m_RowSel) {
        m_RowSel = row;
        SelectionTouched();
    }
}

void FlexGridModel::UserMouseUp(int16_t button, int16_t shift, float x, float y) {
    EventScope scope(*this);
    m_Dragging = false;
    Raise(Events.MouseUp, button, shift, x, y);
    // Click follows any left release, also one on the header or after a drag. Selection changes
    // made by either handler are reported after both.
    if (button == 1) {
        Raise(Events.Click);
    }
}

void FlexGridModel::UserDblClick() {
    EventScope scope(*this);
    Raise(Events.DblClick);
}

void FlexGridModel::MoveByUser(int32_t row, bool extend) {
    // The inner min keeps the bounds in order for a grid with only its header: both become 0, and
    // the next test returns.
    row = std::clamp(row, std::min(1, Rows() - 1), Rows() - 1);
    if (row < FixedRows()) {
        return;
    }
    if (extend) {
        m_RowSel = row;
    } else {
        // Down on the last row ends here without LeaveCell. If more rows were selected, the same
        // key goes on and collapses the selection onto that row.
        if (row == m_Row && m_RowSel == row) {
            return;
        }
        Raise(Events.LeaveCell);
        m_Row = m_RowSel = row;
        if (m_SelectionMode == kSelByRow) {
            m_Col = 0;
        }
    }
    m_ColSel = m_SelectionMode == kSelByRow ? m_Cols - 1 : m_Col;
    SelectionTouched();
    ScrollIntoView(row);
}

void FlexGridModel::UserKeyDown(int16_t keyCode, int16_t shift) {
    EventScope scope(*this);
    // The KeyDown handler may change this copy, and the switch acts on the result: setting it to 0
    // stops the grid's own move.
    int16_t code = keyCode;
    Raise(Events.KeyDown, code, shift);
    const bool extend = (shift & kShiftMask) != 0;
    // Read after the handler, so moves it made count. With Shift the step starts at the far
    // corner, so repeated keys stretch the selection.
    const int32_t from = extend ? m_RowSel : m_Row;
    // At least 1, so that the page keys still move when no whole row fits. With 5 rows fitting,
    // Page Down goes from row 10 to 15, or to the last row if that comes first.
    const int32_t page = std::max(VisibleDataRows(), 1);
    switch (code) {
        case kKeyUp:
            MoveByUser(from - 1, extend);
            break;
        case kKeyDown:
            MoveByUser(from + 1, extend);
            break;
        case kKeyPageUp:
            MoveByUser(from - page, extend);
            break;
        case kKeyPageDown:
            MoveByUser(from + page, extend);
            break;
        case kKeyHome:
        case kKeyEnd:
            if ((shift & kCtrlMask) != 0) {
                MoveByUser(code == kKeyHome ? 1 : Rows() - 1, extend);
            }
            break;
        case kKeyLeft:
        case kKeyRight:
            if (m_SelectionMode != kSelByRow) {
                const int32_t col = std::clamp(m_Col + (code == kKeyLeft ? -1 : 1), 0, m_Cols - 1);
                if (col != m_Col) {
                    Raise(Events.LeaveCell);
                    m_Col = m_ColSel = col;
                    SelectionTouched();
                    ScrollColIntoView(col);
                }
            }
            break;
        default:
            break;
    }
}

void FlexGridModel::UserKeyPress(int32_t keyAscii) {
    EventScope scope(*this);
    int32_t code = keyAscii;
    Raise(Events.KeyPress, code);
}

void FlexGridModel::UserScrollTo(int32_t topRow) {
    EventScope scope(*this);
    const int32_t before = m_TopRow;
    // Positions from the widget are pulled into range instead of rejected as in SetTopRow, and
    // Scroll is raised only if the top row really moved.
    m_TopRow = std::max(topRow, 1);
    ClampTopRow();
    if (m_TopRow != before) {
        Changed();
        Raise(Events.Scroll);
    }
}

void FlexGridModel::UserScrollLeftTo(int32_t leftCol) {
    EventScope scope(*this);
    const int32_t before = m_LeftCol;
    // Column 0 does not scroll, so 1 is the lowest value here.
    m_LeftCol = std::max(leftCol, 1);
    ClampLeftCol();
    if (m_LeftCol != before) {
        Changed();
        Raise(Events.Scroll);
    }
}
