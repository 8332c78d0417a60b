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

const std::string& fn_TextAt(const std::vector<std::string>& captions, int16_t index) {
    if (index < 0 || static_cast<size_t>(index) >= captions.size()) {
        throw RuntimeFault(kFaultSubscript, "Subscript out of range");
    }
    return captions[static_cast<size_t>(index)];
}

// The walk every setter shares: from item number first, place the text at index on the
// item, advance index and number, and stop at an empty text or when isDone(number) holds.
void sb_WalkCaptions(const char* procName, const std::vector<std::string>& captions, int16_t& index,
                     const std::function<int16_t()>& first,
                     const std::function<bool(int16_t)>& isDone,
                     const std::function<void(int16_t, const QString&)>& place) {
    gsb_Guard(procName, [&] {
        int16_t number = first();
        for (;;) {
            const std::string& text = fn_TextAt(captions, index);
            if (text.empty()) {
                return;
            }
            place(number, QString::fromStdString(text));
            index = fn_Next(index);
            number = fn_Next(number);
            if (isDone(number)) {
                return;
            }
        }
    });
}

std::function<int16_t()> fn_From(int16_t first) {
    return [first] { return first; };
}

std::function<bool(int16_t)> fn_Until(int16_t end) {
    return [end](int16_t number) { return number == end; };
}

// Tab strips count their tabs from 1 and stop after tab last.
std::function<bool(int16_t)> fn_UntilTab(int16_t last) {
    return [last](int16_t number) { return number - 1 == last; };
}

void sb_CaptionElements(const char* procName, const std::vector<std::string>& captions,
                        const typCtlArray& controls, int16_t& index, int16_t end, int16_t first) {
    sb_WalkCaptions(procName, captions, index, fn_From(first), fn_Until(end),
                    [&](int16_t number, const QString& text) {
                        gsb_SetControlCaption(gfn_CtlArrayElement(controls, number), text);
                    });
}

void sb_CaptionTabs(const char* procName, const std::vector<std::string>& captions, QTabBar& tabs,
                    int16_t& index, const std::function<int16_t()>& first, int16_t last) {
    sb_WalkCaptions(
        procName, captions, index, first, fn_UntilTab(last),
        [&](int16_t number, const QString& text) { gsb_SetTabCaption(tabs, number, text); });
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

void gsb_SetTabStripCaption(QTabBar& Tabs, int16_t& Index, int16_t Count) {
    sb_CaptionTabs("gsb_SetTabStripCaption", g_Caption, Tabs, Index, fn_From(1), Count);
}

void gsb_SetCmdBtnCaption(QWidget& Form, int16_t& Index, int16_t Count) {
    static const std::array<QString, 3> kNames = {"cmdOK", "cmdCancel", "cmdApply"};
    sb_WalkCaptions("gsb_SetCmdBtnCaption", g_Caption, Index, fn_From(0), fn_Until(Count),
                    [&](int16_t number, const QString& text) {
                        if (number < 0 || static_cast<size_t>(number) >= kNames.size()) {
                            throw RuntimeFault(730, "Control not found");
                        }
                        gsb_SetControlCaption(
                            gfn_FormControl(Form, kNames[static_cast<size_t>(number)]), text);
                    });
}

void gsb_SetCaptionEN(const typCtlArray& Controls, int16_t& Index, int16_t EndElement,
                      int16_t FirstElement) {
    sb_CaptionElements("gsb_SetCaptionEN", g_CaptionEN, Controls, Index, EndElement, FirstElement);
}

void gsb_SetFlexGridCaptionEN(IFlexGridCells& Grid, int16_t& Index, int16_t Count,
                              int16_t FormatFlag) {
    // The header font is read once per call, before the walk over the cells.
    const QString font = FormatFlag == kTrue ? QString::fromStdString(gfn_GetFont(1)) : QString();
    sb_WalkCaptions("gsb_SetFlexGridCaptionEN", g_CaptionEN, Index, fn_From(0), fn_Until(Count),
                    [&](int16_t col, const QString& text) {
                        if (FormatFlag == kTrue) {
                            Grid.SetCol(col);
                            Grid.SetRow(0);
                            Grid.SetCellFontSize(9);
                            Grid.SetCellFontName(font);
                            Grid.SetCellAlignment(1);
                        }
                        Grid.SetTextMatrix(0, col, text);
                    });
}

void gsb_SetCmbBoxCaptionEN(QComboBox& Combo, int16_t& Index, int16_t EndNumber,
                            int16_t FirstNumber) {
    sb_WalkCaptions("gsb_SetCmbBoxCaptionEN", g_CaptionEN, Index, fn_From(FirstNumber),
                    fn_Until(EndNumber),
                    [&](int16_t, const QString& text) { Combo.addItem(text); });
}

void gsb_SetTabStripCaptionEN(QTabBar& Tabs, int16_t& Index, int16_t LastTab, int16_t TabsBefore) {
    // The first tab number is worked out inside the guarded walk: past 32767 it overflows.
    sb_CaptionTabs(
        "gsb_SetTabStripCaptionEN", g_CaptionEN, Tabs, Index,
        [TabsBefore] { return fn_Next(TabsBefore); }, LastTab);
}
