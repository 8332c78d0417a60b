#pragma once
// The control output name dialog without widgets: the control outputs stored under one KZ
// unit, in read order, whose names the dialog edits (NameListModel.h), and the save.
// Nothing reaches the file before Save() commits; a failed save leaves the edits pending.
#include <cstdint>

#include "data/records/DeviceRecords.h"
#include "settings/SavePlan.h"
#include "settings/cio/NameListModel.h"

inline constexpr int32_t kCoutRowsMax = 129;

class clsCoutSetModel {
  public:
    // 0, or -2 when the outputs could not be read (reported; the dialog must not open).
    int16_t Load(int32_t KZId);

    clsNameListModel<typCOut>& List() { return m_List; }
    const clsNameListModel<typCOut>& List() const { return m_List; }

    typSavePlan PlanSave();
    int16_t Save();
    // Save, then the change flags cleared; the clipboard and undo stay.
    int16_t Apply();

  private:
    int32_t m_KZId = 0;
    clsNameListModel<typCOut> m_List{kCoutRowsMax};
};
