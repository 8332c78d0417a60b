/*
 * Hands texts from the caption tables g_Caption and g_CaptionEN to controls, tabs, grid headers,
 * list entries and menu items. Most setters are thin calls of sb_WalkCaptions, to which they pass
 * the table, a start, a stop test and a function that places one text. The setters for a single
 * item and gsb_SkipCaptions move the index themselves. The caller owns Index and passes it from
 * setter to setter, so the calls must come in the order in which the texts stand in the table.
 */
#include "ui/common/CaptionSetters.h"

#include <QComboBox>
#include <QTabBar>
#include <QWidget>
#include <array>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "data/app/Guard.h"
#include "data/db/DbGlobals.h"
#include "data/master/Caption.h"
#include "data/master/MasterFonts.h"
#include "platform/RuntimeFault.h"
#include "ui/common/FlexGridCells.h"

namespace {

// Caption indexes and item numbers are 16-bit: counting past 32767 is an overflow.
int16_t fn_Next(int16_t value) {
    if (value == std::numeric_limits<int16_t>::max()) {
        throw RuntimeFault(kFaultOverflow, "Overflow");
    }
    return static_cast<int16_t>(value + 1);
}

// The reference points into the caption table itself, so the table must stay unchanged while the
// text is in use. An index past the end is a fault, not an end mark: a walk ends at its limit or
// at an empty entry.
const std::string& fn_TextAt(const std::vector<std::string>& captions, int16_t index) {
    if (index < 0 || static_cast<size_t>(index) >= captions.size()) {
        throw RuntimeFault(kFaultSubscript, "Subscript out of range");
    }
    return captions[static_cast<size_t>(index)];
}

// Places the text on item number; false when the item takes no text (a menu separator).
using typCaptionPlace = std::function<bool(int16_t, const QString&)>;

// The walk every setter shares: from item number first, place the text at index on the
// item, advance index (when the item took the text) and number, and stop at an empty text
// or when isDone(number) holds.
void sb_WalkCaptions(const char* procName, const std::vector<std::string>& captions, int16_t& index,
                     const std::function<int16_t()>& first,
                     const std::function<bool(int16_t)>& isDone, const typCaptionPlace& place) {
    gsb_Guard(procName, [&] {
        // With index 10, first 0 and end 3, items 0, 1 and 2 take texts 10, 11 and 12; index ends
        // at 13 and text 13 is not read.
        int16_t number = first();
        for (;;) {
            const std::string& text = fn_TextAt(captions, index);
            if (text.empty()) {
                return;
            }
            // number moves on even when the item took no text, so the same text is then offered to
            // the next item.
            if (place(number, QString::fromStdString(text))) {
                index = fn_Next(index);
            }
            number = fn_Next(number);
            // The limit is tested only after an item was handled. With fn_Until, an end equal to
            // the first number therefore does not stop the walk, which runs on to an empty text or
            // a fault.
            if (isDone(number)) {
                return;
            }
        }
    });
}

// Every item takes its text.
typCaptionPlace fn_Always(std::function<void(int16_t, const QString&)> set) {
    return [set = std::move(set)](int16_t number, const QString& text) {
        set(number, text);
        return true;
    };
}

// The start is a function because sb_WalkCaptions calls it under its guard, which lets other
// starts do work that can fail.
std::function<int16_t()> fn_From(int16_t first) {
    return [first] { return first; };
}

std::function<bool(int16_t)> fn_Until(int16_t end) {
    return [end](int16_t number) { return number == end; };
}

// Tab strips count their tabs from 1 and stop after tab last.
std::function<bool(int16_t)> fn_UntilTab(int16_t last) {
    // For last 3 the walk stops when number reaches 4. The subtraction is done in int, so last
    // 32767 needs no last + 1, which would not fit 16 bits.
    return [last](int16_t number) { return number - 1 == last; };
}

// end stands before first, as EndElement and FirstElement do in the public setters. Both are
// int16_t, so swapped arguments would compile and caption the wrong elements.
void sb_CaptionElements(const char* procName, const std::vector<std::string>& captions,
                        const typCtlArray& controls, int16_t& index, int16_t end, int16_t first) {
    sb_WalkCaptions(procName, captions, index, fn_From(first), fn_Until(end),
                    fn_Always([&](int16_t number, const QString& text) {
                        gsb_SetControlCaption(gfn_CtlArrayElement(controls, number), text);
                    }));
}

void sb_CaptionTabs(const char* procName, const std::vector<std::string>& captions, QTabBar& tabs,
                    int16_t& index, const std::function<int16_t()>& first, int16_t last) {
    sb_WalkCaptions(procName, captions, index, first, fn_UntilTab(last),
                    fn_Always([&](int16_t number, const QString& text) {
                        gsb_SetTabCaption(tabs, number, text);
                    }));
}

// The header cells (0, 0) to (0, count-1) of a grid. With a format, each cell is first made
// current and given the header font at 9 points and its alignment; write puts the text in.
using typHeaderWrite = std::function<void(IFlexGridCells&, int16_t, const QString&)>;
void sb_GridHeader(const char* procName, const std::vector<std::string>& captions,
                   IFlexGridCells& grid, int16_t& index, int16_t count,
                   const std::function<int16_t(int16_t)>* alignment, const typHeaderWrite& write) {
    // The header font is read once per call, before the walk over the cells.
    const QString font = alignment != nullptr ? QString::fromStdString(gfn_GetFont(1)) : QString();
    sb_WalkCaptions(procName, captions, index, fn_From(0), fn_Until(count),
                    fn_Always([&](int16_t col, const QString& text) {
                        if (alignment != nullptr) {
                            // The cell setters below act on the current cell, so column and row
                            // are set first; sb_WriteCurrent relies on the same position.
                            grid.SetCol(col);
                            grid.SetRow(0);
                            grid.SetCellFontSize(9);
                            grid.SetCellFontName(font);
                            grid.SetCellAlignment((*alignment)(col));
                        }
                        write(grid, col, text);
                    }));
}

void sb_WriteMatrix(IFlexGridCells& grid, int16_t col, const QString& text) {
    grid.SetTextMatrix(0, col, text);
}

// Ignores the column and writes into the current cell, so it fits only a header with an alignment,
// where sb_GridHeader has just moved to that cell.
void sb_WriteCurrent(IFlexGridCells& grid, int16_t, const QString& text) {
    grid.SetText(text);
}

// A lasting object, because sb_GridHeader takes the alignment by pointer.
const std::function<int16_t(int16_t)> kCaptionAlignLeft = [](int16_t) -> int16_t { return 1; };

void sb_FlexGridCaption(const char* procName, const std::vector<std::string>& captions,
                        IFlexGridCells& grid, int16_t& index, int16_t count, int16_t formatFlag) {
    sb_GridHeader(procName, captions, grid, index, count,
                  formatFlag == kTrue ? &kCaptionAlignLeft : nullptr, sb_WriteMatrix);
}

}  // namespace

void gsb_SetCaption(const typCtlArray& Controls, int16_t& Index, int16_t Count) {
    sb_CaptionElements("gsb_SetCaption", g_Caption, Controls, Index, Count, 0);
}

void gsb_SetCaptionEX(QObject* Control, int16_t& Index) {
    gsb_Guard("gsb_SetCaptionEX", [&] {
        const std::string& text = fn_TextAt(g_Caption, Index);
        if (text.empty()) {
            return;
        }
        gsb_SetControlCaption(Control, QString::fromStdString(text));
        Index = fn_Next(Index);
    });
}

void gsb_SetCaptionEX2(const typCtlArray& Controls, int16_t& Index, int16_t EndElement,
                       int16_t FirstElement) {
    sb_CaptionElements("gsb_SetCaptionEX2", g_Caption, Controls, Index, EndElement, FirstElement);
}

// Has no guard and raises no fault: an Index outside the table simply ends the skip. With Count 3
// and the texts "A", "B" and an empty one from Index on, Index moves by two.
void gsb_SkipCaptions(int16_t& Index, int16_t Count) {
    for (int16_t n = 0; n < Count; ++n) {
        const auto at = static_cast<std::size_t>(Index);
        if (Index < 0 || at >= g_Caption.size() || g_Caption[at].empty()) {
            return;
        }
        ++Index;
    }
}

void gsb_SetTabStripCaption(QTabBar& Tabs, int16_t& Index, int16_t Count) {
    sb_CaptionTabs("gsb_SetTabStripCaption", g_Caption, Tabs, Index, fn_From(1), Count);
}

void gsb_SetCmdBtnCaption(QWidget& Form, int16_t& Index, int16_t Count) {
    static const std::array<QString, 3> kNames = {"cmdOK", "cmdCancel", "cmdApply"};
    sb_WalkCaptions("gsb_SetCmdBtnCaption", g_Caption, Index, fn_From(0), fn_Until(Count),
                    fn_Always([&](int16_t number, const QString& text) {
                        // The three names bound the walk: with Count 3 it stops after cmdApply,
                        // while a larger Count with a further text ends in fault 730.
                        if (number < 0 || static_cast<size_t>(number) >= kNames.size()) {
                            throw RuntimeFault(730, "Control not found");
                        }
                        gsb_SetControlCaption(
                            gfn_FormControl(Form, kNames[static_cast<size_t>(number)]), text);
                    }));
}

void gsb_SetCaptionEN(const typCtlArray& Controls, int16_t& Index, int16_t EndElement,
                      int16_t FirstElement) {
    sb_CaptionElements("gsb_SetCaptionEN", g_CaptionEN, Controls, Index, EndElement, FirstElement);
}

void gsb_SetFlexGridCaptionEN(IFlexGridCells& Grid, int16_t& Index, int16_t Count,
                              int16_t FormatFlag) {
    sb_FlexGridCaption("gsb_SetFlexGridCaptionEN", g_CaptionEN, Grid, Index, Count, FormatFlag);
}

void gsb_SetCmbBoxCaptionEN(QComboBox& Combo, int16_t& Index, int16_t EndNumber,
                            int16_t FirstNumber) {
    // The numbers only count: FirstNumber 2 and EndNumber 5 append up to three entries, wherever
    // they land in the list.
    sb_WalkCaptions("gsb_SetCmbBoxCaptionEN", g_CaptionEN, Index, fn_From(FirstNumber),
                    fn_Until(EndNumber),
                    fn_Always([&](int16_t, const QString& text) { Combo.addItem(text); }));
}

// With TabsBefore 2 and LastTab 5, tabs 3, 4 and 5 are captioned.
void gsb_SetTabStripCaptionEN(QTabBar& Tabs, int16_t& Index, int16_t LastTab, int16_t TabsBefore) {
    // The first tab number is worked out inside the guarded walk: past 32767 it overflows.
    sb_CaptionTabs(
        "gsb_SetTabStripCaptionEN", g_CaptionEN, Tabs, Index,
        [TabsBefore] { return fn_Next(TabsBefore); }, LastTab);
}

void gsb_SetFlexGridCaption(IFlexGridCells& Grid, int16_t& Index, int16_t Count,
                            int16_t FormatFlag) {
    sb_FlexGridCaption("gsb_SetFlexGridCaption", g_Caption, Grid, Index, Count, FormatFlag);
}

void gsb_SetFlexGridCaptionEX(IFlexGridCells& Grid, int16_t& Index, int16_t Count,
                              const std::vector<int16_t>& Alignments) {
    // Alignments needs an entry for each column captioned. A column without one raises the fault
    // before its text is written, so the columns before it keep their captions and Index stays at
    // the text of the failing column.
    const std::function<int16_t(int16_t)> alignment = [&](int16_t col) {
        if (col < 0 || static_cast<size_t>(col) >= Alignments.size()) {
            throw RuntimeFault(kFaultSubscript, "Subscript out of range");
        }
        return Alignments[static_cast<size_t>(col)];
    };
    sb_GridHeader("gsb_SetFlexGridCaptionEX", g_Caption, Grid, Index, Count, &alignment,
                  sb_WriteCurrent);
}

void gsb_SetFlexGridCaptionEX2(IFlexGridCells& Grid, int16_t& Index, int16_t Count) {
    sb_GridHeader("gsb_SetFlexGridCaptionEX2", g_Caption, Grid, Index, Count, nullptr,
                  sb_WriteMatrix);
}

void gsb_SetCmbBoxCaption(QComboBox& Combo, int16_t& Index, int16_t Count) {
    // Clearing sits in the start function so that it runs under the guard and before the first
    // text is looked up.
    sb_WalkCaptions(
        "gsb_SetCmbBoxCaption", g_Caption, Index,
        [&] {
            // The list is emptied even when no text follows.
            Combo.clear();
            return int16_t{0};
        },
        fn_Until(Count), fn_Always([&](int16_t, const QString& text) { Combo.addItem(text); }));
}

void gsb_SetMenuCaption(const typCtlArray& Menus, int16_t& Index, int16_t Count) {
    sb_WalkCaptions("gsb_SetMenuCaption", g_Caption, Index, fn_From(0), fn_Until(Count),
                    [&](int16_t number, const QString& text) {
                        QObject* item = gfn_CtlArrayElement(Menus, number);
                        // Separators still count towards Count. Items "File", "-" and "Exit" with
                        // Count 3 use two texts: item 0 takes the first, item 2 the second.
                        if (gfn_IsMenuSeparator(item)) {
                            return false;
                        }
                        gsb_SetControlCaption(item, text);
                        return true;
                    });
}

void gsb_SetMenuCaptionEX(QObject* Item, int16_t& Index) {
    gsb_Guard("gsb_SetMenuCaptionEX", [&] {
        const std::string& text = fn_TextAt(g_Caption, Index);
        if (text.empty() || gfn_IsMenuSeparator(Item)) {
            return;
        }
        gsb_SetControlCaption(Item, QString::fromStdString(text));
        Index = fn_Next(Index);
    });
}
