#pragma once
// The control output name dialog on screen: the unit's control outputs in one list whose
// names are edited in place and through the grid popup (NameListForm.h), over
// clsCoutSetModel.
#include "settings/cio/CoutSetModel.h"
#include "settings/cio/NameListForm.h"

class frmCoutSet : public NameListForm {
    Q_OBJECT
  public:
    explicit frmCoutSet(QWidget* parent = nullptr);

    // Captions, the outputs of g_CurKzId and the grid; false when they could not be read
    // (reported), and the dialog must not be shown.
    bool Form_Load();

    clsCoutSetModel& Model() { return m_Model; }

  protected:
    bool Save() override;
    void RowCells(int32_t row) override;

  private:
    void sb_SetCaption();

    clsCoutSetModel m_Model;
};
