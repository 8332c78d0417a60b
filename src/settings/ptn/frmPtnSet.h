#pragma once
// The pattern dialog on screen: five pages, one per pattern kind, each with the list of the
// unit's patterns of that kind on the left and the shown pattern's settings on the right (a
// source list and check lists of zones, control outputs or amplifiers). It holds no pattern
// data: every user action goes to clsPtnSetModel (PtnSetModel.h), and the widgets are filled
// from the model with their handlers kept quiet meanwhile (m_Filling). The frame (OK,
// Cancel, Apply, message 0/99) is SettingDialog's; the lists are clsListGrid with an
// in-place clsNameEditor each; the base page's Edit button opens frmMatrix.
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QTabBar>
#include <array>
#include <memory>

#include "settings/ptn/PtnSetModel.h"
#include "ui/common/FlexGrid.h"
#include "ui/common/InvalidRows.h"
#include "ui/common/ListGrid.h"
#include "ui/common/NameEditor.h"
#include "ui/common/PopupGrid.h"
#include "ui/common/SettingDialog.h"

class VbComboBox;
class VbTextBox;

// The pattern dialog tells the diagram nothing.
struct typPtnNoDiagram {};

class frmPtnSet : public SettingDialog {
    Q_OBJECT
  public:
    // A check list on a page: its panel, caption, grid and the select-all / clear-all pair
    // (the base page's zone list has the Edit button instead).
    struct typCheckPanel {
        int16_t List = kListZone;
        QWidget* Pic = nullptr;
        QLabel* Lbl = nullptr;
        FlexGrid* Grid = nullptr;
        std::array<QPushButton*, 2> Cmd{};
    };
    struct typPage {
        QWidget* Pic = nullptr;
        std::array<QGroupBox*, 2> Fra{};
        PopupGrid* List = nullptr;
        VbTextBox* TxtName = nullptr;
        VbTextBox* TxtBase = nullptr;
        std::unique_ptr<clsListGrid> ListGrid;
        std::unique_ptr<clsNameEditor> Editor;
        std::array<QLabel*, 3> Lbl{};
        VbComboBox* Cmb = nullptr;
        std::vector<typCheckPanel> Panels;
    };

    explicit frmPtnSet(typPtnNoDiagram* diagram = nullptr, QWidget* parent = nullptr);
    ~frmPtnSet() override;

    // Loads the captions and the working set of g_CurKzId; false when the unit could not be
    // read (reported), and the dialog must not be shown.
    bool Form_Load();

    clsPtnSetModel& Model() { return m_Model; }
    QTabBar& tabPtnSet() { return *m_Tab; }
    const typPage& Page(int16_t kind) const { return m_Page.at(static_cast<size_t>(kind)); }
    FlexGrid& List(int16_t kind) { return *Page(kind).List; }
    FlexGrid& CheckGrid(int16_t kind, int panel) {
        return *Page(kind).Panels.at(static_cast<size_t>(panel)).Grid;
    }
    QPushButton& CheckButton(int16_t kind, int panel, int index) {
        return *Page(kind).Panels.at(static_cast<size_t>(panel)).Cmd.at(static_cast<size_t>(index));
    }
    VbComboBox& SourceCombo(int16_t kind) { return *Page(kind).Cmb; }
    VbTextBox& NameBox(int16_t kind) { return *Page(kind).TxtName; }
    QRadioButton& optSetObj(int i) { return *m_OptSetObj.at(static_cast<size_t>(i)); }
    QPushButton& cmdEdt() { return *m_CmdEdt; }
    QWidget& picMusic() { return *m_PicMusic; }
    QWidget& picAmp() { return *m_PicAmp; }

    void tabPtnSet_Click();
    void cmdEdt_Click();

  protected:
    bool Save() override;
    void AfterApply() override;

  private:
    // Building (frmPtnSet.cpp).
    void BuildPage(int16_t kind);
    void BuildList(int16_t kind);
    typCheckPanel BuildPanel(int16_t kind, QWidget* parent, int16_t list, int32_t left,
                             int32_t top);
    void BuildVolumeSide();
    void sb_SetCaption();
    void sb_InitControl();
    // Turns to the page and pattern of g_DlgPlace, when it is a pattern's or a base pattern's
    // output zones (DialogContract.h).
    void sb_ShowPlace();
    void InitList(int16_t kind);
    void InitCheckGrid(int16_t kind, typCheckPanel& panel);
    int16_t sb_InitZoneFlexGrid(FlexGridModel& g);
    int16_t sb_InitZoneFlexGridB(FlexGridModel& g);
    int16_t sb_InitCoutFlexGrid(FlexGridModel& g);
    int16_t sb_InitAmpFlexGrid(FlexGridModel& g);
    void FillCombo(int16_t kind);

    // Showing and editing (frmPtnSetPages.cpp).
    void ShowPattern(int16_t kind);
    void ShowChecks(int16_t kind);
    void ShowBaseZones(const std::vector<typBaseZone>& zones);
    void ShowVolumeSide();
    void AfterEdit(int16_t kind);
    void RefreshName(int16_t kind, int32_t row);
    void RefreshAll();
    void CheckToggle(int16_t kind, typCheckPanel& panel);
    void CheckAll(int16_t kind, typCheckPanel& panel, int16_t index);
    void Combo_Click(int16_t kind);
    void optSetObj_Click(int16_t index);
    void List_MouseDown(int16_t kind, int16_t button, float y);
    typInvRow& InvOf(int16_t list);
    int32_t ShownRow(int16_t kind) const { return m_Model.ShownIdx(kind) + 1; }

    clsPtnSetModel m_Model;
    int m_Filling = 0;  // handlers return at once while the form fills its widgets
    int16_t m_EditState = kEditLoading;
    QLabel* m_LblPtnSet = nullptr;
    QLabel* m_LblKZName = nullptr;
    QTabBar* m_Tab = nullptr;
    std::array<typPage, kPtnKinds> m_Page;
    std::array<QRadioButton*, 2> m_OptSetObj{};
    QWidget* m_PicMusic = nullptr;
    QWidget* m_PicAmp = nullptr;
    QPushButton* m_CmdEdt = nullptr;
    typInvRow m_ZoneInv;
    typInvRow m_CoutInv;
    typInvRow m_AmpInv;
};

// Registers the dialog as dialog 25, which the pattern button of a KZ panel runs: it opens
// modally for g_CurKzId, and is not shown when the unit could not be read.
void gsb_RegisterPtnSetCommands(QWidget* parent);
