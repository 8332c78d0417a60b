#pragma once
// The clipboard and one-level undo of a list of initial volumes, over a selected range of
// rows. Each list of the initial volume dialog owns one instance, so a copy in one list never
// offers Paste in the other.
//
// Rows are 1-based; the values live in the caller's array and reach the clipboard through a
// view. A row that takes no value (an unfitted source row) is never written: a command
// passes over it, and a paste of several values gives it no value (the next value goes to the
// next row). For example, with rows 2 to 4 selected and row 3 unfitted:
//
//     values  2:-5  3:-7  4:-9         copy  -> clipboard -5 -7 -9
//     select 5..7, row 6 unfitted      paste -> 5:-5  6:(kept)  7:-9   undo range 5..7
//     undo                             -> 5 and 7 take back their values; 6 is left alone
#include <cstdint>
#include <functional>
#include <vector>

// The grid popup's commands, in the order of the shared menu.
enum enmVolGridCmd : int16_t {
    kVolCopy = 0,
    kVolCut = 1,
    kVolClear = 2,
    kVolPaste = 3,
    kVolUndo = 4,
};

// What a command did.
struct typVolGridResult {
    bool Refused = false;  // a paste whose values do not fit the rows (message 22/0)
    int32_t UndoTop = 0;   // the rows the command wrote back or replaced
    int32_t UndoCnt = 0;
    int32_t Changed = 0;  // rows that take a value and were written
};

// The rows of one list: their number, their values and which of them take a value.
struct typVolRows {
    int32_t Count = 0;
    std::function<int32_t&(int32_t row)> Value;
    std::function<bool(int32_t row)> Fitted;
};

class clsVolRangeClip {
  public:
    // Runs cmd on rows first..last. Copy changes no row.
    typVolGridResult Run(int16_t cmd, const typVolRows& rows, int32_t first, int32_t last);

    bool HasClip() const { return !m_Clip.empty(); }
    int32_t ClipCount() const { return static_cast<int32_t>(m_Clip.size()); }
    int32_t UndoTop() const { return m_UndoTop; }
    int32_t UndoCount() const { return static_cast<int32_t>(m_Undo.size()); }

  private:
    typVolGridResult Copy(const typVolRows& rows, int32_t first, int32_t last);
    typVolGridResult Clear(const typVolRows& rows, int32_t first, int32_t last);
    typVolGridResult Paste(const typVolRows& rows, int32_t first, int32_t last);
    typVolGridResult Undo(const typVolRows& rows);
    typVolGridResult Range() const;

    std::vector<int32_t> m_Clip;
    std::vector<int32_t> m_Undo;
    int32_t m_UndoTop = 0;
};
