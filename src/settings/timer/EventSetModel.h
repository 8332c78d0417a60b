#pragma once
// The timer event detail dialog without widgets: the function of one timer event (eight
// options), its pattern among the unit's patterns in use (five lists, both volume options
// sharing the volume list) and its volume step, with the end-time rule.
//
// The dialog works on a copy of the event handed over by the timer dialog and writes nothing
// itself: Apply and OK hand the event back (typEventHandOver), and only the timer dialog's
// save writes it. For example, an interrupt event turned into an EV event:
//
//     Load(h)            option 1, cmbIntPtn on its pattern; Apply off; h.DlgResult -3
//     PickOption(2)      EVPtnID = first EV pattern in use, other ids 0; Apply on
//     Apply() or OK      message 17/0 (the end time goes): Cancel -> nothing, stays dirty;
//                        else EndTime = start + 1 minute, h.Applied(event), h.DlgResult 0
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "data/records/SettingRecords.h"

// The combos, numbered as their kept list indexes.
enum enmEventCombo : int16_t {
    kEvtCmbIntPtn = 0,
    kEvtCmbEVPtn = 1,
    kEvtCmbBasePtn = 2,
    kEvtCmbCoutPtn = 3,
    kEvtCmbVUpPtn = 5,
    kEvtCmbVDownPtn = 6,
    kEvtCmbVUpW = 8,
    kEvtCmbVDownW = 9,
};

inline constexpr int16_t kEventOptions = 8;

// The one value the timer dialog and the detail dialog share.
struct typEventHandOver {
    typTimerEvent EventRec;   // in: the event; out: the event as last applied
    int32_t EventNo = 0;      // its row, 1 to 32
    std::string SubDlgTitle;  // the day program's name
    int16_t DlgResult = -3;   // -3 nothing handed back, 0 handed back at least once
    // Apply hands the event back while the dialog stays open.
    std::function<void(const typTimerEvent&)> Applied;
};

class clsEventSetModel {
  public:
    // Takes the event in and reads the unit's five pattern lists (a failed read gives an
    // empty list, logged).
    void Load(typEventHandOver& handOver, int32_t KZId);

    const typTimerEvent& Event() const { return m_Event; }
    bool Dirty() const { return m_Dirty; }
    // The option of a stored function (base stop is option 7).
    static int16_t AbiOptIdx(int32_t function, int32_t basePtnID);
    int16_t OptIdx() const { return AbiOptIdx(m_Event.Function, m_Event.BasePtnID); }
    // The panel and frame shown: the option's, 0 for none and 7 for base stop.
    bool OptionEnabled(int16_t opt) const;
    // Whether the current function shows an end time.
    bool EndTimeVisible() const;

    const std::vector<std::string>& Entries(int16_t combo) const;
    // The entry selected in a combo; -1 for none (a stored width no entry stands for).
    int16_t Selected(int16_t combo) const { return m_ListIdx.at(static_cast<std::size_t>(combo)); }

    // An option picked: the event starts again from the option's defaults. True when done.
    bool PickOption(int16_t opt);
    // An entry picked in a combo; False when it was the one selected.
    bool PickCombo(int16_t combo, int16_t index);
    // The function, pattern and volume step of target picked as the user picks them: its
    // option, then the entries that stand for its pattern and step. False when the dialog
    // offers one of them in no entry (the option disabled, a pattern not in use, a step not
    // listed): the event is then not the target and nothing is to be handed back.
    bool PickEvent(const typTimerEvent& target);

    // Apply, OK and the Yes answers: False when message 17/0 was answered Cancel (nothing
    // handed back, still dirty).
    bool Apply();

  private:
    struct typPtnList {
        std::vector<std::string> Names;
        std::vector<int32_t> Ids;
        bool Used = false;
    };
    template <class Ptn, class IdOf>
    static typPtnList BuildList(const std::vector<Ptn>& rows, int16_t n, IdOf idOf);
    // The lists of the pattern combos: the names and ids of the unit's patterns in use, or
    // one blank entry standing for id 0 when none is.
    void sb_SetIntPtnCombo(const std::vector<typIntPtn>& rows, int16_t n);
    void sb_SetEVPtnCombo(const std::vector<typEvPtn>& rows, int16_t n);
    void sb_SetBasePtnCombo(const std::vector<typBasePtn>& rows, int16_t n);
    void sb_SetCoutPtnCombo(const std::vector<typCOutPtn>& rows, int16_t n);
    void sb_SetVUpPtnCombo(const std::vector<typVolPtn>& rows, int16_t n);
    // The lists of the two volume step combos.
    void sb_SetVUpWidthCombo();
    void sb_SetVDownWidthCombo();
    static std::vector<std::string> WidthEntries();
    // The event without its volume step and pattern ids; function, times and keys stay.
    static void sb_InitTimerEvent(typTimerEvent& e);
    void ShowStored();
    bool AskEndTime() const;

    typEventHandOver* m_HandOver = nullptr;
    typTimerEvent m_Event;
    std::array<typPtnList, 5> m_Lists{};  // 0 interrupt, 1 EV, 2 base, 3 control output, 4 volume
    std::array<std::vector<std::string>, 2> m_Widths{};  // volume up, volume down
    std::array<int16_t, 10> m_ListIdx{};
    bool m_EndTimeShown = true;
    bool m_Dirty = false;
};
