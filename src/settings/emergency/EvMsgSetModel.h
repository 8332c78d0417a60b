#pragma once
// The EV message dialog without widgets: the sixteen EV messages of one KZ unit in two lists
// (EV1 messages 1 to 8, EV2 messages 9 to 16), the kinds each list offers on the unit, each
// edit as a method, one clipboard and one undo for both lists, and the save.
//
// A message's kind decides its priority band and what may refer to it. Choosing a kind
// names the message after the kind's option; the save writes the flagged messages, moves
// every message's priority row into its kind's band and removes the references that a
// changed message's former kind allowed, all in one transaction:
//
//     load        kinds 1 2 0 ...   OldKind 1 2 0 ...
//     SetKind(1, 1, option 1)       message 2 business, named "Business", flagged
//     Save()      evmsg_tbl row 2 written; Pri of message 2 49 -> 64; RM keys, sequence and
//                 patterns lose EV number 2 as an evacuation message
//     after the commit              flags cleared, OldKind 1 1 0 ..., EvCnt recounted
//
// A failed save leaves the file, the flags, OldKind and EvCnt as they were.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "data/records/DeviceRecords.h"
#include "settings/SavePlan.h"
#include "ui/common/GridRows.h"
#include "ui/common/SlotClipboard.h"

// What a save tells the diagram: the unit's priority button may change (system mode only).
class IEvMsgDiagramPort {
  public:
    virtual ~IEvMsgDiagramPort() = default;
    virtual void PriButtonChanged(int32_t KZId) = 0;
};

// A kind option of a list: shown or not, usable or greyed, and its top in twips.
struct typEvKindOption {
    bool Visible = true;
    bool Enabled = true;
    int32_t Top = 0;
};

// The dialog's layout for a unit and its EV option.
struct typEvMsgLayout {
    int32_t Width = 12000;
    bool ShowEv2 = true;
    std::array<int32_t, 3> ButtonLeft{};
    std::array<bool, 2> ListEnabled{};
    std::array<typEvKindOption, 6> Kind1{};
    std::array<typEvKindOption, 4> Kind2{};
};

struct typEvMsgSetWork {
    int32_t KZId = 0;
    int32_t EVOption = 0;
    std::string UnitName;
    std::vector<typEvMsg> EvMsg;       // index i holds message i + 1
    std::array<int16_t, 2> ListCnt{};  // messages of EV1 and EV2
    typChgFlags EvMsgChg;              // 17 entries, one per message index
    std::vector<int32_t> OldKind;      // kinds as read, renewed by every committed save
};

class clsEvMsgSetModel {
  public:
    // The diagram it redraws, named by every caller; nullptr runs it without one.
    explicit clsEvMsgSetModel(IEvMsgDiagramPort* diagram);
    clsEvMsgSetModel(const clsEvMsgSetModel&) = delete;
    clsEvMsgSetModel& operator=(const clsEvMsgSetModel&) = delete;

    // The captions of the kind options, EV1 (six) and EV2 (four): a chosen kind names its
    // message after its option.
    void SetOptionCaptions(const std::array<std::string, 6>& ev1,
                           const std::array<std::string, 4>& ev2);
    // Reads the messages of unit KZId. A failed read is reported and leaves both lists empty.
    void Load(int32_t KZId);

    const typEvMsgSetWork& Work() const { return m_W; }
    typChgFlags& ChangeFlags() { return m_W.EvMsgChg; }
    bool Dirty() const { return m_Dirty; }
    typEvMsgLayout Layout() const;

    // The message index of row (from 1) of list (1 EV1, 2 EV2).
    static int32_t IndexOf(int16_t list, int32_t row) { return row - 1 + (list == 2 ? 8 : 0); }
    // The kind of an option of a list, and the option that shows a kind.
    static int32_t KindOfOption(int16_t list, int16_t option);
    static int16_t OptionOfKind(int16_t list, int32_t kind);
    // The name a list's row shows: empty for a message without kind.
    std::string RowName(int32_t idx) const;

    // The kind option chosen for message idx of list: kind and name change, the message is
    // flagged. False for an index outside the list.
    bool SetKind(int16_t list, int32_t idx, int16_t option);
    // The name typed for message idx.
    bool SetName(int32_t idx, const std::string& name);

    // A grid command (enmGridAction) on message idx, opened on list; the popup state from
    // before the menu comes back on a refusal. An undo acts on the list and message of the
    // last cut, clear or paste. 1 changed, 0 nothing changed, -1 refused (message 9/0 shown).
    int16_t GridCommand(int16_t list, int16_t action, int32_t idx,
                        const clsSlotClipboard<typEvMsg>::typSaved& saved);
    // The list and message index the pending undo acts on.
    int16_t UndoList() const { return m_UndoList; }
    int32_t UndoIdx() const { return m_UndoIdx; }
    const typEvMsg& Clip() const { return m_Clipboard.Clip(); }

    // The save as data, to be read: only Save() runs a plan.
    typSavePlan PlanSave();
    // Plans and runs the save; after a commit the flags are cleared, the kinds become the
    // baseline and the unit's message count and priority button are renewed. 0, or -2.
    int16_t Save();

  private:
    bool ValidIdx(int16_t list, int32_t idx) const;
    void Flag(int32_t idx);
    void sb_DspUpdate();

    IEvMsgDiagramPort* m_Diagram;
    typEvMsgSetWork m_W;
    bool m_Dirty = false;
    std::array<std::string, 6> m_Caption1;
    std::array<std::string, 4> m_Caption2;
    clsSlotClipboard<typEvMsg> m_Clipboard;
    int16_t m_MenuList = 1;
    bool m_Pasting = false;
    int16_t m_UndoList = 0;
    int32_t m_UndoIdx = -1;
};
