#pragma once
// The configuration check dialog (frmCnfgChk) without its widgets: the project and unit
// columns of the RM, KZ and SF grids, their difference marks and counts, Start and Cancel.
#include <array>
#include <span>
#include <string>
#include <vector>

#include "checks/CheckDialog.h"
#include "checks/CheckGrid.h"
#include "data/records/CnfgChkInf.h"

class CnfgChkModel : public CheckDialog {
  public:
    enum enmGrid { kRM = 0, kKZ = 1, kSF = 2 };
    static constexpr int32_t kWidth = 11910;
    static constexpr int32_t kHeight = 7950;

    CnfgChkModel();

    // Form_Load: caption texts from g_Caption, the project records, the grids. False when
    // the project could not be read (reported); the dialog is then not shown.
    bool Load();
    // cmdStart_Click.
    void Start();
    void End() override;

    // The writers and markers the reply parser uses (grid layout as in the descriptors).
    void gsb_SetCnfgChkRm(std::span<const typCnfgChkRm> records, int col);
    void gsb_SetCnfgChkKz(const typCnfgChkKz& record, int col);
    void gsb_SetCnfgChkSf(std::span<const typCnfgChkSf> records, int col);
    void gsb_ClrResult(int mask);
    void gsb_SetDiffCellRm(int row);
    void gsb_SetDiffCellKz(int row);
    void gsb_SetDiffCellSf(int row);
    void SetGridVisible(int grid, bool visible);
    void ShowDiffCount(int grid, int count);

    static const typCheckGridDesc& GridDesc(int grid);
    // The project column and unit column of a grid.
    static int ProjectCol(int grid) { return grid == kRM ? 2 : 3; }
    static int UnitCol(int grid) { return grid == kRM ? 3 : grid == kKZ ? 4 : 5; }

    // Captions.
    std::string Title, StartText, CancelText, ExplText;
    std::array<std::string, 3> FrameTexts, ResTexts;
    std::array<std::string, 4> RmLabels, KzLabels;
    std::array<std::string, 5> SfLabels;

    std::array<CheckGrid, 3> Grids;
    std::array<bool, 3> ResVisible{};
    std::array<std::string, 3> DiffCnt;
    typCheckButton cmdStart, cmdCancel;

  private:
    void sb_SetCaption();
    void sb_InitRMFlexGrid();
    void sb_InitKZFlexGrid();
    void sb_InitSFFlexGrid();
    // Marks columns from..last of a row: red back, window-coloured bold text.
    void sb_MarkValues(CheckGrid& grid, int row, int from);
};
