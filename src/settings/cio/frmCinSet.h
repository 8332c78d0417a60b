#pragma once
// The control input dialog on screen: the unit's inputs in the name list (NameListForm.h)
// and, for the current input, its purpose options and the parameter panel of its purpose,
// over clsCinSetModel. The widgets are filled from the model with their handlers quiet
// meanwhile (m_Filling).
#include <QRadioButton>
#include <array>
#include <string>

#include "settings/cio/CinSetModel.h"
#include "settings/cio/NameListForm.h"

class VbComboBox;
class VbOptionArray;

class frmCinSet : public NameListForm {
    Q_OBJECT
  public:
    explicit frmCinSet(QWidget* parent = nullptr);
    ~frmCinSet() override;

    // Captions, the lists of g_CurKzId and the controls; false when a list could not be read
    // (reported), and the dialog must not be shown.
    bool Form_Load();

    clsCinSetModel& Model() { return m_Model; }
    QGroupBox& fraSettings() { return *m_FraSet; }
    QRadioButton& optAbility(int i) { return *m_OptAbility.at(static_cast<size_t>(i)); }
    QWidget& picAbility(int i) { return *m_PicAbility.at(static_cast<size_t>(i)); }
    QGroupBox& fraAbility(int i) { return *m_FraAbility.at(static_cast<size_t>(i)); }
    VbComboBox& cmbList(int16_t list) { return *m_Cmb.at(static_cast<size_t>(list)); }
    QRadioButton& optEmrType(int i) { return *m_OptType.at(static_cast<size_t>(4 + i)); }

  protected:
    bool Save() override;
    void RowCells(int32_t row) override;
    void RowShown(int32_t row) override;

  private:
    void BuildSettings();
    void BuildPanel(int16_t panel, int32_t height);
    void sb_SetCaption();
    void FillChoices();
    void ShowPanel(int16_t panel);
    void ShowParams(int32_t row);
    void optAbility_Click(int16_t index);
    void cmbList_Click(int16_t list);

    clsCinSetModel m_Model;
    int m_Filling = 0;
    int16_t m_CurPic = 1;
    typCinTexts m_Texts;

    QGroupBox* m_FraSet = nullptr;
    std::array<QGroupBox*, kCinPanels> m_FraAbility{};
    std::array<QWidget*, kCinPanels> m_PicAbility{};
    std::array<QRadioButton*, kCinOptions> m_OptAbility{};
    VbOptionArray* m_Options = nullptr;
    std::array<VbComboBox*, kCinLists> m_Cmb{};
    std::array<QGroupBox*, 3> m_FraType{};
    std::array<QRadioButton*, 6> m_OptType{};  // VUp 0-1, VDown 2-3, Emr 4-5
    std::array<QLabel*, 4> m_LblVolWidth{};
};

// Registers both dialogs of the control lines: this one as dialog 5 and the control output
// name dialog as dialog 6, which the KZ panel's buttons open for g_CurKzId.
void gsb_RegisterCioCommands(QWidget* parent);
