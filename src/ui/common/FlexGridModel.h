#pragma once
#include <QImage>
#include <QString>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "platform/OleColor.h"
#include "ui/common/FlexGridCells.h"

// The program's list grid, without the widget: cells, the current cell and the selection,
// scrolling, geometry in twips, and the grid's events. Every list of every dialog is one of
// these; the FlexGrid widget paints it and turns mouse and keys into the User... calls below.
// The framework routines (layout, row colours, editor, popup, selection grids) act on this
// model alone, so they run without a screen.
//
// Cells. Row 0 is the fixed header row; rows 1 to Rows-1 hold data. Each cell has its text,
// fore and back colour, alignment, font and an optional picture (drawn centred).
//
// Current cell and selection. (Row, Col) is the current cell, (RowSel, ColSel) the far corner
// of the selection. Setting Row collapses RowSel onto it, setting Col collapses ColSel, so
// "Row = a, RowSel = b" selects rows a to b. With FillStyle repeat a cell property (text,
// colour, font, alignment, picture) set on the grid goes to every cell of the selection;
// with FillStyle single only to the current cell.
//
// Events. Handlers are plain function members of Events. A user gesture raises its events
// in a fixed order; a click on another data row, for example, raises
//
//     LeaveCell   (Row is still the old row)
//     MouseDown   (button, shift, x, y in twips from the grid's top-left inner corner)
//     ...the selection moves to the clicked row...
//     SelChange   (once MouseDown has returned)
//
// and a click on the row that is already current raises MouseDown only. LeaveCell comes
// from the user only. SelChange reports any change of (Row, Col, RowSel, ColSel), by the
// user or by code, after the handler that made it has returned, never from inside another
// handler, and only when the selection differs from the one it last reported. A SelChange
// handler that moves the selection again therefore gets one more SelChange, for the new
// selection, after it returns; the skipping of unusable rows relies on that echo:
//
//     arrow down onto invalid row 4   SelChange: moves on to row 6, remembers "moved"
//     (handler returns)               SelChange: sees "moved", re-anchors on row 6, forgets
//     arrow down                      SelChange: row 7, an ordinary step
//
// Changes made by code outside any grid event are reported through the poster (the widget
// posts them to the event loop); without one they wait for DeliverEvents().
class FlexGridModel : public IFlexGridCells {
  public:
    static constexpr int32_t kDefaultRowHeight = 240;
    static constexpr int32_t kDefaultColWidth = 960;
    static constexpr int16_t kAlignGeneral = 9;
    // One pixel of frame on every side.
    static constexpr int32_t kBorderTwips = 15;
    // The breadth of a scroll bar: a shown bar takes it from the other direction's room.
    static constexpr int32_t kScrollBarTwips = 240;

    enum enmFillStyle : int16_t { kFillSingle = 0, kFillRepeat = 1 };
    enum enmSelectionMode : int16_t { kSelFree = 0, kSelByRow = 1 };

    struct typEvents {
        std::function<void()> LeaveCell;
        std::function<void()> SelChange;
        std::function<void()> Scroll;
        std::function<void()> Click;
        std::function<void()> DblClick;
        std::function<void(int16_t button, int16_t shift, float x, float y)> MouseDown;
        std::function<void(int16_t button, int16_t shift, float x, float y)> MouseUp;
        std::function<void(int16_t& keyCode, int16_t shift)> KeyDown;
        std::function<void(int32_t& keyAscii)> KeyPress;
    };

    // What the widget needs to hear: a repaint, or a change of place, size or visibility.
    struct typView {
        std::function<void()> Repaint;
        std::function<void()> Geometry;
    };

    FlexGridModel(int32_t rows = 2, int32_t cols = 2);

    typEvents Events;
    typView View;
    // Runs a function once the current event has been handled (the widget posts it).
    std::function<void(std::function<void()>)> Poster;

    // Shape.
    int32_t Rows() const { return static_cast<int32_t>(m_RowHeights.size()); }
    int32_t Cols() const { return m_Cols; }
    void SetRows(int32_t rows);
    void SetCols(int32_t cols);
    int32_t FixedRows() const { return 1; }
    // Inserts a row at index (-1: at the end); tabs in text separate the columns' texts.
    void AddItem(const QString& text, int32_t index = -1);

    // Texts.
    QString TextMatrix(int32_t row, int32_t col) const;
    void SetTextMatrix(int32_t row, int32_t col, const QString& text) override;
    QString Text() const;
    void SetText(const QString& text) override;

    // Current cell, selection, scrolling.
    int32_t Row() const { return m_Row; }
    int32_t Col() const { return m_Col; }
    int32_t RowSel() const { return m_RowSel; }
    int32_t ColSel() const { return m_ColSel; }
    void SetRow(int32_t row) override;
    void SetCol(int32_t col) override;
    void SetRowSel(int32_t row);
    void SetColSel(int32_t col);
    // Selects rows first..last across all columns with first current.
    void SelectRows(int32_t first, int32_t last);
    int32_t TopRow() const { return m_TopRow; }
    void SetTopRow(int32_t row);
    // The largest top row at which the grid is still filled to its bottom.
    int32_t MaxTopRow() const;
    // The number of data rows that fit below the header.
    int32_t VisibleDataRows() const;
    // Horizontal scrolling: column 0 stays in place and LeftCol is the first of the other
    // columns shown, 1 while nothing is scrolled. A grid of 9 columns, column 0 2260 twips
    // and the others 400, in 4380 twips: columns 1 to 5 show, LeftCol runs from 1 to 4.
    int32_t LeftCol() const { return m_LeftCol; }
    void SetLeftCol(int32_t col);
    // The largest left column at which the grid is still filled to its right edge.
    int32_t MaxLeftCol() const;
    // The scroll bars shown: those that ScrollBars allows whose direction does not fit,
    // each taking kScrollBarTwips from the room of the other direction.
    bool ShowsHScrollBar() const { return Bars().first; }
    bool ShowsVScrollBar() const { return Bars().second; }

    int16_t FillStyle() const { return m_FillStyle; }
    void SetFillStyle(int16_t style) { m_FillStyle = style; }
    int16_t SelectionMode() const { return m_SelectionMode; }
    void SetSelectionMode(int16_t mode) { m_SelectionMode = mode; }
    // 0 the selection is never highlighted by the grid, any other value it is.
    int16_t HighLight() const { return m_HighLight; }
    void SetHighLight(int16_t value);
    // 0 none, 1 horizontal, 2 vertical, 3 both.
    int16_t ScrollBars() const { return m_ScrollBars; }
    void SetScrollBars(int16_t value);
    // Merging. A cell of a merging column that holds the same text as the cell above it is
    // drawn as one cell with it, and a cell of a merging row as one with the cell on its left.
    // In mode 2 (restrict rows) and 3 (restrict columns) a cell merges with the one above
    // only where the cell on its left, in a merging column, merges upwards too; mode 0 merges
    // nothing. So "KZ" "Slot1" over "KZ" "Slot2" merges the KZ cells only.
    int16_t MergeCells() const { return m_MergeCells; }
    void SetMergeCells(int16_t mode);
    bool MergeCol(int32_t col) const;
    void SetMergeCol(int32_t col, bool merge);
    bool MergeRow(int32_t row) const;
    void SetMergeRow(int32_t row, bool merge);
    // Whether the cell is drawn as one with the cell above, or with the cell on its left.
    bool MergesUp(int32_t row, int32_t col) const;
    bool MergesLeft(int32_t row, int32_t col) const;
    bool Visible() const { return m_Visible; }
    void SetVisible(bool visible);
    void Refresh();
    // Runs fill with the repaint and the scroll-bar sync held back, then shows the result
    // once, also when fill throws: a fill of thousands of cells costs one repaint, not one
    // per cell.
    template <class F>
    void HoldRedraw(F&& fill) {
        struct Release {
            FlexGridModel& Grid;
            bool Was;
            ~Release() {
                Grid.m_Redraw = Was;
                Grid.Changed();
            }
        } release{*this, m_Redraw};
        m_Redraw = false;
        fill();
    }

    // Cell properties of the current cell (read) or of the fill range (write).
    typOleColor CellForeColor() const { return Current().Fore; }
    typOleColor CellBackColor() const { return Current().Back; }
    void SetCellForeColor(typOleColor color);
    void SetCellBackColor(typOleColor color);
    int16_t CellAlignment() const { return Current().Align; }
    void SetCellAlignment(int16_t alignment) override;
    QString CellFontName() const;
    float CellFontSize() const;
    bool CellFontBold() const;
    bool CellFontItalic() const;
    void SetCellFontName(const QString& name) override;
    void SetCellFontSize(float points) override;
    void SetCellFontBold(bool bold);
    void SetCellFontItalic(bool italic);
    // A null image removes the picture.
    QImage CellPicture() const;
    void SetCellPicture(const QImage& picture);
    int16_t ColAlignment(int32_t col) const;
    void SetColAlignment(int32_t col, int16_t alignment);

    // Any cell, for painting.
    typOleColor ForeColorAt(int32_t row, int32_t col) const { return At(row, col).Fore; }
    typOleColor BackColorAt(int32_t row, int32_t col) const { return At(row, col).Back; }
    int16_t AlignmentAt(int32_t row, int32_t col) const;
    struct typFont {
        QString Name;
        float Size = 9;
        bool Bold = false;
        bool Italic = false;
        bool operator==(const typFont&) const = default;
    };
    const typFont& FontAt(int32_t row, int32_t col) const;
    const QImage* PictureAt(int32_t row, int32_t col) const;
    // The grid's own font, used by cells that were never given one.
    void SetFont(const typFont& font);

    // Geometry in twips. Left and Top place the grid in its container.
    int32_t RowHeight(int32_t row) const;
    void SetRowHeight(int32_t row, int32_t twips);
    int32_t ColWidth(int32_t col) const;
    void SetColWidth(int32_t col, int32_t twips);
    int32_t Left() const { return m_Left; }
    int32_t Top() const { return m_Top; }
    int32_t Width() const { return m_Width; }
    int32_t Height() const { return m_Height; }
    void Move(int32_t left, int32_t top, int32_t width, int32_t height);
    void SetHeight(int32_t twips);
    void SetWidth(int32_t twips);
    // Of the current cell, from the grid's top-left inner corner; CellTop follows TopRow.
    int32_t CellTop() const;
    int32_t CellLeft() const;
    int32_t CellHeight() const { return RowHeight(m_Row); }
    int32_t CellWidth() const { return ColWidth(m_Col); }
    // The row and column at a point in twips from the inner corner; -1 outside the cells.
    int32_t MouseRowAt(float y) const;
    int32_t MouseColAt(float x) const;

    // User gestures, from the widget (or from tests). Button 1 left, 2 right; shift bit 1
    // is Shift, 2 Ctrl. Key codes are the platform's virtual key codes (38 up, 40 down, ...).
    void UserMouseDown(int16_t button, int16_t shift, float x, float y);
    void UserMouseMove(int16_t button, int16_t shift, float x, float y);
    void UserMouseUp(int16_t button, int16_t shift, float x, float y);
    void UserDblClick();
    void UserKeyDown(int16_t keyCode, int16_t shift);
    void UserKeyPress(int32_t keyAscii);
    void UserScrollTo(int32_t topRow);
    void UserScrollLeftTo(int32_t leftCol);

    // Reports a pending selection change now (the widget's posted call, or a test).
    void DeliverEvents();

  private:
    struct typCell {
        QString Text;
        typOleColor Fore = kSysWindowText;
        typOleColor Back = kSysWindow;
        int16_t Align = kAlignGeneral;
        uint16_t Font = 0;
        uint16_t Picture = 0;
    };
    struct typSelection {
        int32_t Row, Col, RowSel, ColSel;
        bool operator==(const typSelection&) const = default;
    };
    // Keeps one grid event open: selection changes made meanwhile are reported when the
    // outermost one closes.
    class EventScope {
      public:
        explicit EventScope(FlexGridModel& grid);
        ~EventScope();
        EventScope(const EventScope&) = delete;
        EventScope& operator=(const EventScope&) = delete;

      private:
        FlexGridModel& m_Grid;
    };

    // A cell of a new row: the fixed row's cells have the button face as back colour.
    typCell NewCell(int32_t row) const;
    typCell& At(int32_t row, int32_t col);
    const typCell& At(int32_t row, int32_t col) const;
    const typCell& Current() const { return At(m_Row, m_Col); }
    template <class F>
    void ForFill(F&& apply);
    uint16_t FontIndex(const typFont& font);
    template <class F>
    void ChangeFont(F&& change);
    void CheckRow(int32_t row) const;
    void CheckCol(int32_t col) const;
    typSelection Selection() const { return {m_Row, m_Col, m_RowSel, m_ColSel}; }
    void SelectionTouched();
    void Changed() const;
    void ScrollIntoView(int32_t row);
    void ScrollColIntoView(int32_t col);
    void ClampTopRow();
    void ClampLeftCol();
    int32_t RowRoom(bool hbar) const;
    int32_t ColRoom(bool vbar) const;
    bool RowsOverflow(bool hbar) const;
    bool ColsOverflow(bool vbar) const;
    // Horizontal, vertical.
    std::pair<bool, bool> Bars() const;
    // Over the row heights or the column widths (index 0 the fixed one): the largest first
    // index from 1 at which the sizes from it to the last still fill room, and the first
    // index, from first on, that brings index wanted into room.
    static int32_t MaxFirst(const std::vector<int32_t>& sizes, int32_t room);
    static int32_t FirstShowing(const std::vector<int32_t>& sizes, int32_t first, int32_t wanted,
                                int32_t room);
    void MoveByUser(int32_t row, bool extend);
    template <class... A, class... B>
    void Raise(const std::function<void(A...)>& handler, B&&... args);

    // Row after row, Cols cells each: a row added costs no allocation of its own.
    std::vector<typCell> m_Cells;
    int32_t m_Cols;
    std::vector<int32_t> m_RowHeights;
    // The sum of the data rows' heights, kept with every change of a row's height or of the
    // rows, so that the scroll bars are decided without walking all rows: a fill of
    // thousands of rows would otherwise walk them once per row.
    int64_t m_DataRowsHeight = 0;
    std::vector<int32_t> m_ColWidths;
    std::vector<int16_t> m_ColAlign;
    std::vector<typFont> m_Fonts;
    std::vector<QImage> m_Pictures;
    int32_t m_Row = 0, m_Col = 0, m_RowSel = 0, m_ColSel = 0, m_TopRow = 1, m_LeftCol = 1;
    int16_t m_FillStyle = kFillSingle;
    int16_t m_SelectionMode = kSelFree;
    int16_t m_HighLight = 1;
    int16_t m_ScrollBars = 3;
    bool m_Visible = true;
    bool m_Redraw = true;
    int16_t m_MergeCells = 0;
    std::vector<int32_t> m_MergeCols;
    std::vector<int32_t> m_MergeRows;
    int32_t m_Left = 0, m_Top = 0, m_Width = 2400, m_Height = 1500;
    int m_EventDepth = 0;
    bool m_Posted = false;
    typSelection m_Reported{};
    bool m_Dragging = false;
};
