#pragma once
// The control input dialog without widgets: the control inputs of one KZ unit with their
// purposes and parameters (CinPurpose.h), the lists a parameter is chosen from, the grid
// popup's whole-record clipboard (NameListModel.h), default names, and the save, which also
// brings the external-fault maps of the supervision factors into line with unit 1's inputs.
//
// Nothing reaches the file before Save() commits; a failed save leaves the edits pending.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "data/records/DeviceRecords.h"
#include "data/records/SettingRecords.h"
#include "settings/SavePlan.h"
#include "settings/cio/CinPurpose.h"
#include "settings/cio/NameListModel.h"

inline constexpr int32_t kCinRowsMax = 128;

// One parameter list: its item texts and, for a pattern list, the pattern id behind each.
struct typCinChoice {
    std::vector<std::string> Items;
    std::vector<int32_t> Ids;
};

// The first items of the output and emergency pattern lists (caption rows of the dialog).
struct typCinTexts {
    std::string NoCout;
    std::string NoEmrPtn;
};

class clsCinSetModel {
  public:
    using List = clsNameListModel<typCIn, typCIn>;

    // Reads the unit's inputs and every list a purpose refers to. 0, or -2 when a list could
    // not be read (reported; the dialog must not open).
    int16_t Load(int32_t KZId, const typCinTexts& texts);

    List& Rows() { return m_List; }
    const List& Rows() const { return m_List; }
    int32_t KZId() const { return m_KZId; }

    // Purposes.
    bool OptionEnabled(int16_t option) const;
    int16_t Option(int32_t row) const { return gfn_CinOption(m_List.RowAt(row)); }
    int16_t Panel(int32_t row) const { return gfn_CinPanel(m_List.RowAt(row)); }
    // Gives row another purpose with its default parameters. False when the option cannot
    // be chosen or is the row's purpose already.
    bool fn_CtrlChgAbility(int32_t row, int16_t option);

    // Parameters.
    const typCinChoice& Choice(int16_t list) const {
        return m_Choice.at(static_cast<size_t>(list));
    }
    // The item list shows for row's parameter; -1 for none (a width or output the list
    // cannot show, or no list). A stored id that no item carries shows item 0.
    int16_t ParamIndex(int32_t row, int16_t list) const;
    // The pulse (0) or level (1) of an emergency start; -1 when neither.
    int16_t EmrType(int32_t row) const;
    // The user chose item index of list for row. False when nothing changed.
    bool SetParam(int32_t row, int16_t list, int16_t index);
    // Whether the dialog offers rec's purpose and each parameter of its panel as an item of
    // its list (a pattern in use, a zone or an output listed, a width of the list), so that a
    // paste of rec shows nothing the dialog could not have set.
    bool Offers(const typCIn& rec) const;

    // Empty names of inputs with a purpose become "Cin-<row>"; inputs without one lose
    // their name. The rows changed are flagged.
    void sb_SetDefaultName();
    typSavePlan PlanSave();
    // Default names, then the plan in one transaction. 0, or -2 (rolled back, reported).
    int16_t Save();
    // Save, then the change flags cleared; the clipboard and undo stay.
    int16_t Apply();

    const std::vector<typSavPF>& SvFactRows() const { return m_SavPF; }

  private:
    int16_t ReadLists(int32_t KZId);
    // The item a record's stored value stands for in list, -1 for none; it may lie past the
    // list's items.
    int16_t StoredIndex(const typCIn& rec, int16_t list) const;
    // The monitored zone's place in the zone list, -1 when the list does not hold it.
    int16_t ZoneIndex(const typCIn& rec) const;
    void BuildChoices(const typCinTexts& texts);
    bool fn_ChkListUse(int16_t list) const;
    void sb_SetIntPtnCombo();
    void sb_SetEVPtnCombo();
    void sb_SetBasePtnCombo();
    void sb_SetCoutPtnCombo();
    void sb_SetVoiceZoneCombo();
    void sb_SetVUpPtnCombo();
    void sb_SetVDownPtnCombo();
    void sb_SetVUpWidthCombo();
    void sb_SetVDownWidthCombo();
    void FillWidths(int16_t list);
    void sb_SetCoutCombo(const typCinTexts& texts);
    void sb_SetEmrPtnCombo(const typCinTexts& texts);
    // Unit 1's inputs mask the external-fault maps: the patterns that change, with the
    // pattern rows as they will be written.
    std::vector<int16_t> MaskSvFact(std::vector<typSavPF>& rows) const;

    int32_t m_KZId = 0;
    List m_List{kCinRowsMax};
    std::vector<typIntPtn> m_IntPtn;
    std::vector<typEVPtn> m_EVPtn;
    std::vector<typBasePtn> m_BasePtn;
    std::vector<typCoutPtn> m_CoutPtn;
    std::vector<typOutZone> m_OutZone;
    std::vector<typVolPtn> m_VolPtn;
    std::vector<typEmrPtn> m_EmrPtn;
    // The patterns as the file holds them (as read, then as each save wrote them): the save
    // writes only the fields it changes against them (its measured gain: gfn_UpdateChangedRow
    // in data/tables/TableFrame.h).
    std::vector<typSavPF> m_SavPF;
    // The patterns the running save has written, which m_SavPF becomes when the save stands.
    std::optional<std::vector<typSavPF>> m_SavPFWritten;
    std::vector<typCOut> m_Cout;
    std::array<typCinChoice, kCinLists> m_Choice;
    std::array<bool, kCinOptions> m_Enabled{};
};
