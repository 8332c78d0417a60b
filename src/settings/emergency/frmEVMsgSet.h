#pragma once
// The EV message dialog on screen: list EV1 (messages 1 to 8) and, unless the unit's EV
// option is 1, list EV2 (messages 9 to 16), each a list grid with an in-place name editor
// beside the kind options of its current row. It holds no message data: every user action
// goes to clsEvMsgSetModel (EvMsgSetModel.h) and the widgets are filled from the model with
// their handlers quiet meanwhile (m_Filling). The frame (OK, Cancel, Apply, message 0/99) is
// SettingDialog's.
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <array>
#include <memory>
#include <vector>

#include "settings/emergency/EvMsgSetModel.h"
#include "ui/common/FlexGrid.h"
#include "ui/common/ListGrid.h"
#include "ui/common/NameEditor.h"
#include "ui/common/PopupGrid.h"
#include "ui/common/SettingDialog.h"

class VbTextBox;

class frmEVMsgSet : public SettingDialog {
    Q_OBJECT
  public:
    // One list: its frames, grid, editor boxes and kind options.
    struct typList {
        QGroupBox* FraEV = nullptr;
        std::array<QGroupBox*, 2> Fra{};  // name frame, kind frame
        PopupGrid* Grid = nullptr;
        VbTextBox* TxtName = nullptr;
        VbTextBox* TxtBase = nullptr;
        std::unique_ptr<clsListGrid> ListGrid;
        std::unique_ptr<clsNameEditor> Editor;
        std::vector<QRadioButton*> Opt;
    };

    explicit frmEVMsgSet(IEvMsgDiagramPort* diagram, QWidget* parent = nullptr);
    ~frmEVMsgSet() override;

    // Loads the captions and the messages of g_CurKzId. A failed read leaves both lists
    // empty and disabled; the dialog still opens.
    bool Form_Load();

    clsEvMsgSetModel& Model() { return m_Model; }
    // list 1 EV1, 2 EV2.
    FlexGrid& Grid(int16_t list) { return *List(list).Grid; }
    VbTextBox& NameBox(int16_t list) { return *List(list).TxtName; }
    QRadioButton& Opt(int16_t list, int16_t option) {
        return *List(list).Opt.at(static_cast<size_t>(option));
    }
    QGroupBox& FraEV(int16_t list) { return *List(list).FraEV; }
    QGroupBox& Fra(int16_t list, int16_t i) { return *List(list).Fra.at(static_cast<size_t>(i)); }

  protected:
    bool Save() override;
    void AfterApply() override;

  private:
    typList& List(int16_t list) { return m_List.at(list == 2 ? 1 : 0); }
    void BuildList(int16_t list, int32_t left);
    void sb_SetCaption();
    void sb_InitControl();
    void sb_InitFlexGrid();
    void sb_InitFlexGrid2();
    void InitGrid(int16_t list);
    // The kind of the list's current row in its options.
    void sb_DspCtrl(int16_t list);
    void optKind_Click(int16_t list, int16_t option);
    void List_MouseDown(int16_t list, float y);
    void RefreshRow(int16_t list, int32_t idx);

    clsEvMsgSetModel m_Model;
    int m_Filling = 0;
    int16_t m_EditState = kEditLoading;
    QLabel* m_LblEVMsgSet = nullptr;
    QLabel* m_LblKZName = nullptr;
    std::array<typList, 2> m_List;
};

// Registers the dialog as dialog 9, which the EV message button of a KZ panel runs.
void gsb_RegisterEvMsgSetCommands(QWidget* parent);
