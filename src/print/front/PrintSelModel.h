#pragma once
// What the page and microphone selection dialog shows and does, without its window.
//
// Key labels (print mode 4): the list holds every RM of the project; "all" prints the sheet
// of every RM, "one" the RM chosen in the list. Opened for one RM (the RM window's print
// command), the dialog starts on "one" with that RM chosen; an RM that is not in the list
// is not replaced by another one: the dialog then opens as for all RMs.
//
// System diagram (print mode 3): ten page slots frame parts of the diagram at 100 % zoom.
// Which of them hold a page follows from the RMs, the music sources and the SF panels:
//
//   slot 0   far ends of the RM chains     some RM has a number above 4
//   slot 1   RMs 1 to 4 and music          some RM or music source, or no SF unit at all
//   slot 2+k SF unit k + 1 (k = 0 to 7)    at least k + 1 SF units
//
// e.g. two SF units, RMs 1 to 3 and no music: slots 1, 2 and 3, three pages; the list
// names them and its row r prints slot r + page shift, the shift being the number of empty
// slots before the first page (here 1).
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "data/records/DeviceRecords.h"

inline constexpr int kPageSlotCount = 10;

// The canvas origin of a slot, in twips: the viewport shows the canvas from (-Left, -Top).
struct typPageSlot {
    int32_t Left;
    int32_t Top;
};
extern const std::array<typPageSlot, kPageSlotCount> kPageSlots;

using typPagePlan = std::array<bool, kPageSlotCount>;

typPagePlan gfn_PageSlotPlan(const std::vector<typRm>& rms, int16_t musicCount, int16_t sfCount);
// The empty slots before the first page: 0, 1 or 2.
int16_t gfn_PageShift(const typPagePlan& plan);

// The key-label routine's arguments: the RMs, each one's number among the RMs of its KZ
// unit, and their count.
struct typRmPrintArgs {
    std::vector<typRm> Rms;
    std::vector<int32_t> Numbers;
    int16_t Count = 0;
};

enum enmPrnObj : int16_t { kPrnAll = 0, kPrnOne = 1 };

class PrintSelModel {
  public:
    // Print mode 4. With oneRm, the RM of rmRec is preselected when it is in the list.
    static PrintSelModel ForKeyLabels(std::vector<typRm> rms, bool oneRm, const typRm& rmRec);
    // Print mode 3, after the capture: the slots that hold a page and the names of all ten.
    static PrintSelModel ForPages(const typPagePlan& plan,
                                  const std::array<std::string, kPageSlotCount>& names);

    int16_t Mode() const { return m_Mode; }
    // The rows of the list: RM names or the names of the captured pages.
    const std::vector<std::string>& Names() const { return m_Names; }
    int16_t Option() const { return m_Option; }
    void SetOption(int16_t option);
    // -1 while the list is empty.
    int16_t ListIndex() const { return m_Index; }
    void SetListIndex(int16_t index);
    bool ListEnabled() const { return m_Option == kPrnOne && CanPrint(); }
    // The summary's number: what "all" prints, or 1.
    std::string PageLabel() const;
    // False when there is nothing to print: the selection and summary frames and Print are
    // then disabled.
    bool CanPrint() const { return !m_Names.empty(); }
    // "all" closes the dialog after printing, "one" keeps it open.
    bool CloseAfterPrint() const { return m_Option == kPrnAll; }

    int16_t PageCount() const { return static_cast<int16_t>(m_Slots.size()); }
    int16_t PageShift() const { return m_Shift; }
    // Mode 3: the slots to print, in slot order.
    std::vector<int16_t> PrintSlots() const;
    // Mode 4: the RMs to print.
    typRmPrintArgs PrintRms() const;

  private:
    int16_t m_Mode = 4;
    std::vector<std::string> m_Names;
    std::vector<typRm> m_Rms;
    std::vector<int16_t> m_Slots;
    int16_t m_Shift = 0;
    int16_t m_Option = kPrnAll;
    int16_t m_Index = -1;
};
