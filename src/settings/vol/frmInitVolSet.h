#pragma once
// The initial volume dialog on screen: the thin form over clsInitVolModel (InitVolModel.h).
// Two lists of the same kind, the sources of the unit and (on unit 1 only) the amplifiers,
// each with its slider, its value editor over the value cell and its own clipboard and undo;
// both run through one set of routines on a typVolList, indexed by enmInitVolList.
//
//   select rows 2..6      the range is kept and painted; the slider shows row 2's value (the
//                         source slider is off when no row of the range takes a value)
//   move the slider       every row of the range that takes a value gets it
//   press the value cell  of the current row: the editor opens over it; each key passes
//                         the value filter (VolKeyFilter.h) and is stored at once
//   right press           the shared grid popup, with this list's clipboard and undo state
//
// Every edit goes to the model at once; the widgets are filled from the model with their
// handlers kept quiet meanwhile (m_Filling).
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <array>
#include <string>
#include <vector>

#include "settings/vol/InitVolModel.h"
#include "ui/common/FlexGrid.h"
#include "ui/common/SettingDialog.h"

class VbTextBox;

class frmInitVolSet : public SettingDialog {
    Q_OBJECT
  public:
    explicit frmInitVolSet(QWidget* parent = nullptr);

    // Captions, the working set of g_CurKzId opened on g_CurKzSlot (a music source) or
    // g_CurSfId, g_CurSfSlot (an amplifier), and the controls; False when a list could not
    // be read (reported): the dialog must not open.
    bool Form_Load();

    const clsInitVolModel& Model() const { return m_Model; }
    FlexGrid& msgList(int16_t list) { return *m_L[At(list)].Grid; }
    QSlider& sldInitVol(int16_t list) { return *m_L[At(list)].Slider; }
    VbTextBox& txtVol(int16_t list) { return *m_L[At(list)].Box; }
    QLabel& VolBase(int16_t list) { return *m_L[At(list)].Base; }
    QGroupBox& fraInitVol(int16_t list) { return *m_L[At(list)].Frame; }
    QPushButton& cmdSend() { return *m_CmdSend; }
    QLabel& lblKZName() { return *m_LblKZName; }
    // The selected range of a list.
    int32_t SelFirst(int16_t list) const { return m_L[At(list)].SelFirst; }
    int32_t SelLast(int16_t list) const { return m_L[At(list)].SelLast; }

    // The lists' events (x and y in twips from the grid's corner).
    void msgList_MouseDown(int16_t list, int16_t button, float x, float y);
    void cmdSend_Click();

  protected:
    bool Save() override;
    void AfterApply() override;

  private:
    struct typVolList {
        QGroupBox* Frame = nullptr;
        FlexGrid* Grid = nullptr;
        QSlider* Slider = nullptr;
        VbTextBox* Box = nullptr;
        QLabel* Base = nullptr;
        int32_t SldVal = 0;
        int32_t SelFirst = 1;
        int32_t SelLast = 1;
        int32_t CurRow = 1;
        bool LeftCell = false;  // a cell was left while the editor was open
        bool Typed = false;     // the box's next change is a key the filter accepted
        std::string BoxText;    // the box's text as last taken
        int16_t ClipFlag = 0;   // this list's grid popup state between popups
        int16_t UndoFlag = 0;
        int32_t UndoRow = 0;
    };
    static std::size_t At(int16_t list) { return static_cast<std::size_t>(list); }

    void BuildList(int16_t list, int32_t left);
    void sb_SetCaption();
    void sb_InitControl();
    void sb_InitFlexGridM();
    void sb_InitFlexGridA();
    void FillList(int16_t list);
    void SetCellValue(int16_t list, int32_t row);
    void PaintRow(int16_t list, int32_t row, bool selected);
    void SelectRange(int16_t list, int32_t first, int32_t last);
    void ShowSlider(int16_t list, int32_t row);
    std::vector<int16_t> Flags(int16_t list) const;
    void Edited();

    void msgList_SelChange(int16_t list);
    void msgList_LeaveCell(int16_t list);
    void msgAmp_Scroll();
    void sldInitVol_Scroll(int16_t list);
    void OpenEditor(int16_t list);
    void CloseEditor(int16_t list, bool selectedLook);
    void txtVol_KeyPress(int16_t list, int32_t& key);
    void txtVol_Change(int16_t list);
    void StoreBoxValue(int16_t list, int32_t value);
    void GridPopup(int16_t list, float y);
    bool fn_SetGridMenu(int16_t list, float y);
    void sb_CtrlGridMenu(int16_t list, int16_t action);

    clsInitVolModel m_Model;
    int m_Filling = 0;  // handlers return at once while the form fills its widgets
    std::array<typVolList, 2> m_L;
    std::array<QLabel*, 5> m_LblInitVolSet{};
    QLabel* m_LblKZName = nullptr;
    QPushButton* m_CmdSend = nullptr;
};

// Registers the dialog as dialog 22, which the KZ panel's volume button and the volume items
// of the music source and amplifier popups open.
void gsb_RegisterInitVolCommands(QWidget* parent);
