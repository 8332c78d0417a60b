#pragma once
// The working rows of a name-list dialog (control outputs, control inputs, the patterns): one
// record per grid row, read once, of which the dialog edits the name in place and through
// the grid popup, each edited row flagged for the save.
//
// By default the popup's clipboard holds a name, never a row's keys:
//
//     copy 2     clip = name of row 2
//     cut 3      clip = undo = name of row 3; row 3's name is emptied (reset hook)
//     paste 5    undo = name of row 5; row 5 takes clip; undo puts the name back
//
// A list whose rows carry more than a name (the control inputs: purpose and parameters)
// takes the whole record as its snapshot (Snap = Row): cut and clear leave a default record,
// paste brings the source's name, purpose and parameters, and every row keeps its own four
// keys (KZId, SFId, SFSlotNo, TermNo), its place in the table. Both run on the one clipboard
// of the setting dialogs (SlotClipboard.h). Rows are 1-based.
#include <cstdint>
#include <string>
#include <vector>

#include "ui/common/SlotClipboard.h"

// A name on the clipboard; not Set for an emptied row.
struct typNameSnap {
    bool Set = false;
    std::string Name;
};

// How a row goes onto the clipboard and comes back from it.
template <class Row, class Snap>
struct typNameListSnap;

template <class Row>
struct typNameListSnap<Row, typNameSnap> {
    static typNameSnap Take(const Row& row) { return typNameSnap{true, row.Name}; }
    static void Put(Row& row, const typNameSnap& snap) {
        row.Name = snap.Set ? snap.Name : std::string();
    }
};

template <class Row>
struct typNameListSnap<Row, Row> {
    static Row Take(const Row& row) { return row; }
    static void Put(Row& row, const Row& snap) {
        const Row keys = row;
        row = snap;
        row.KZId = keys.KZId;
        row.SFId = keys.SFId;
        row.SFSlotNo = keys.SFSlotNo;
        row.TermNo = keys.TermNo;
    }
};

template <class Row, class Snap = typNameSnap>
class clsNameListModel {
  public:
    using Saved = typename clsSlotClipboard<Snap>::typSaved;
    using Traits = typNameListSnap<Row, Snap>;

    explicit clsNameListModel(int32_t maxRows)
        : m_MaxRows(maxRows),
          m_Clip({[this](int16_t i) { return Traits::Take(m_Rows.at(Idx(i))); },
                  [this](int16_t i, const Snap& s) { Traits::Put(m_Rows.at(Idx(i)), s); }, nullptr,
                  nullptr}) {}

    // Takes the rows read, at most maxRows of them; no row is flagged.
    void Reset(std::vector<Row> rows) {
        if (static_cast<int32_t>(rows.size()) > m_MaxRows) {
            rows.resize(Idx(m_MaxRows));
        }
        m_Rows = std::move(rows);
        m_Chg.assign(m_Rows.size(), 0);
        m_Dirty = false;
    }

    int32_t Count() const { return static_cast<int32_t>(m_Rows.size()); }
    bool Valid(int32_t row) const { return row >= 1 && row <= Count(); }
    const Row& RowAt(int32_t row) const { return m_Rows.at(Idx(row - 1)); }
    std::vector<Row>& Rows() { return m_Rows; }
    const std::vector<Row>& Rows() const { return m_Rows; }
    std::vector<int16_t>& Flags() { return m_Chg; }
    bool Changed(int32_t row) const { return Valid(row) && m_Chg[Idx(row - 1)] != 0; }
    bool Dirty() const { return m_Dirty; }

    Row& Edit(int32_t row) { return m_Rows.at(Idx(row - 1)); }
    // Marks a row edited through Edit().
    void Flag(int32_t row) {
        m_Chg[Idx(row - 1)] = -1;
        m_Dirty = true;
    }

    // The in-place editor's text becomes the row's name.
    void SetName(int32_t row, const std::string& name) {
        if (!Valid(row)) {
            return;
        }
        m_Rows[Idx(row - 1)].Name = name;
        Flag(row);
    }

    // A grid popup action on row; True when the row changed.
    bool GridAction(int16_t action, int32_t row, const Saved& saved) {
        if (!Valid(row)) {
            return false;
        }
        const bool changed = m_Clip.Run(action, static_cast<int16_t>(row - 1), saved);
        if (changed) {
            Flag(row);
        }
        return changed;
    }

    // After a save that stood.
    void ClearFlags() {
        m_Chg.assign(m_Rows.size(), 0);
        m_Dirty = false;
    }

  private:
    static std::size_t Idx(int32_t i) { return static_cast<std::size_t>(i); }

    int32_t m_MaxRows;
    std::vector<Row> m_Rows;
    std::vector<int16_t> m_Chg;
    bool m_Dirty = false;
    clsSlotClipboard<Snap> m_Clip;
};
