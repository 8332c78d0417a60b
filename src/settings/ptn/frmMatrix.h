#pragma once
// The output-zone matrix on screen: one row per zone, one column per background-music source,
// a tick where the base pattern routes that source to the zone. Every toggle goes to
// clsMatrixModel (MatrixModel.h); the grid is redrawn from it. OK, Apply and Yes at the close
// question hand the rows back through the request and write nothing: the pattern dialog
// takes them over and writes them in its own save. Apply also tells the pattern dialog
// (Applied), which redraws its zone list from the rows handed back.
#include <QGroupBox>
#include <QLabel>
#include <array>
#include <functional>

#include "settings/ptn/MatrixModel.h"
#include "ui/common/FlexGrid.h"
#include "ui/common/InvalidRows.h"
#include "ui/common/SettingDialog.h"

class frmMatrix : public SettingDialog {
    Q_OBJECT
  public:
    frmMatrix(typMtxRequest& request, std::function<void()> applied, QWidget* parent = nullptr);

    // Loads the captions and builds the grid; always true (the rows come with the request).
    bool Form_Load();

    clsMatrixModel& Model() { return m_Model; }
    FlexGrid& msgMatrix() { return *m_Grid; }
    QLabel& lblMusicName() { return *m_LblMusicName; }
    QLabel& lblBasePtnName() { return *m_LblBasePtnName; }

    // Double click, or Space, on the current cell.
    void msgMatrix_DblClick();

  protected:
    bool Save() override;

  private:
    void sb_SetCaption();
    void sb_InitFlexGrid();
    void ShowMarks();
    void sb_SetFlexGridChecked(int32_t q);
    void ShowMusicName();

    typMtxRequest& m_Request;
    clsMatrixModel m_Model;
    std::function<void()> m_Applied;
    typInvRow m_InvRow;
    std::array<QLabel*, 3> m_LblMatrix{};
    QLabel* m_LblKZName = nullptr;
    QLabel* m_LblBasePtnName = nullptr;
    QLabel* m_LblMusicName = nullptr;
    QGroupBox* m_Fra = nullptr;
    FlexGrid* m_Grid = nullptr;
};
