#pragma once
// The priority dialog on screen: four group buttons, one page per group with a checkable
// button per source placed by its value (PriorityLayout.h), the up-down of the selected
// source and the same-priority rule. It holds no priority data: every user action goes to
// clsPriSetModel (PriSetModel.h) and the widgets are filled from the model with their
// handlers quiet meanwhile (m_Filling). The frame (OK, Cancel, Apply, message 0/99) is
// SettingDialog's.
//
// The up-down is a short vertical scroll bar running from the band's smallest value at its
// top to the largest at its bottom: its up arrow lowers the value, which raises the priority
// and moves the source's button up.
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <array>
#include <vector>

#include "settings/emergency/PriSetModel.h"
#include "settings/emergency/PriorityLayout.h"
#include "ui/common/SettingDialog.h"

class frmPrioritySet : public SettingDialog {
    Q_OBJECT
  public:
    // One group's page: the visible part, the picture holding the buttons, and the bars.
    struct typPage {
        QWidget* Page = nullptr;
        QWidget* View = nullptr;
        QWidget* Pic = nullptr;
        QScrollBar* HBar = nullptr;
        QScrollBar* VBar = nullptr;
        std::vector<QPushButton*> Btn;
        typPriGroupLayout Layout;
    };

    explicit frmPrioritySet(QWidget* parent = nullptr);

    // Loads the captions and the sources of g_CurKzId. A failed read leaves the groups
    // without buttons; the dialog still opens.
    bool Form_Load();

    clsPriSetModel& Model() { return m_Model; }
    QPushButton& OptPri(int16_t group) { return *m_OptPri.at(At(group)); }
    QPushButton& SourceBtn(int16_t group, int32_t k) { return *Page(group).Btn.at(At(k)); }
    QWidget& PageWidget(int16_t group) { return *Page(group).Page; }
    QScrollBar& UpdPri() { return *m_UpdPri; }
    QGroupBox& FraSamePri() { return *m_FraSamePri; }
    QRadioButton& OptSamePri(int16_t rule) { return *m_OptSamePri.at(At(rule)); }

  protected:
    bool Save() override;

  private:
    static std::size_t At(int32_t i) { return static_cast<std::size_t>(i); }
    typPage& Page(int16_t group) { return m_Page.at(At(group)); }
    void BuildPage(int16_t group);
    void sb_SetCaption();
    void sb_InitControl();
    // Picks the source of g_DlgPlace, when it is a priority row (DialogContract.h), as the
    // user would: its group, then its button.
    void sb_ShowPlace();
    // Places a group's buttons from the model's values; selected is scrolled into view.
    void PlaceGroup(int16_t group, int32_t selected);
    void ScrollPic(int16_t group);
    void sb_SetPriKind();
    void sb_ResetOpt(int16_t group);
    void optPri_Click(int16_t group);
    void Source_Click(int16_t group, int32_t k);
    void optSamePri_Click(int16_t rule);
    void updPri_Change(int value);

    clsPriSetModel m_Model;
    int m_Filling = 0;
    QLabel* m_LblKZName = nullptr;
    std::array<QLabel*, 5> m_LblPri{};
    std::array<QPushButton*, kPriDlgGroups> m_OptPri{};
    QWidget* m_PicBase = nullptr;
    std::array<typPage, kPriDlgGroups> m_Page;
    QScrollBar* m_UpdPri = nullptr;
    QGroupBox* m_FraSamePri = nullptr;
    std::array<QRadioButton*, 2> m_OptSamePri{};
};

// Registers the dialog as dialog 24, which the priority button of a KZ panel runs.
void gsb_RegisterPrioritySetCommands(QWidget* parent);
