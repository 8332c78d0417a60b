#pragma once
// The factor pages of the supervision-factor editor: six pages, each of panels holding one
// label and one factor grid, laid out from one table (which grid lies on which page and
// panel, where, with how many visible rows). The pages build the grids from the model's
// working set, disable the panels of grids without rows and draw a pattern's marks; the
// toggles themselves are the model's (SvFactModel.h).
//
//     Build(model, texts)   every grid laid out, numbered and named, pattern 1 drawn
//     Draw(model, i)        the marks of pattern i in every grid that has rows
//     MarkRow(g, r, c, set)  one row's mark after a toggle, the grid keeping its focus
#include <QLabel>
#include <QWidget>
#include <array>
#include <string>

#include "settings/sv/SvFactGrids.h"
#include "ui/common/FlexGrid.h"

class clsSvFactModel;

class clsSvFactPages {
  public:
    static constexpr int kPages = 6;
    static constexpr int kPanels = 13;

    // Texts the grids show that are not the working set's: column 2 of the EV and KZ rows.
    struct typTexts {
        std::string EvRow;
        std::string KzName;
    };

    // The pages are children of parent at their form place.
    explicit clsSvFactPages(QWidget* parent);

    FlexGrid& Grid(int16_t grid) { return *m_Grids[static_cast<size_t>(grid)]; }
    QWidget& Page(int i) { return *m_Pages[static_cast<size_t>(i)]; }
    QWidget& Panel(int i) { return *m_Panels[static_cast<size_t>(i)]; }
    QLabel& PanelLabel(int16_t grid) { return *m_Labels[static_cast<size_t>(grid)]; }

    void Build(const clsSvFactModel& model, const typTexts& texts);
    void Draw(const clsSvFactModel& model, int32_t idx);
    void DrawGrid(const clsSvFactModel& model, int32_t idx, int16_t grid);
    // The mark of one toggled row, in place: the hidden marker text and the picture of the
    // row's mark cell (the fault cell col of the speaker grid).
    void MarkRow(int16_t grid, int32_t row, int32_t col, bool set);
    // Shows page i alone.
    void ShowPage(int i);

  private:
    void BuildOne(const clsSvFactModel& model, int16_t grid, const typTexts& texts);
    void sb_InitRMFlexGrid(const clsSvFactModel& model, const typTexts& texts);
    void sb_InitChkFlexGrid(const clsSvFactModel& model, int16_t grid, const typTexts& texts);
    void sb_InitSFFlexGrid(const clsSvFactModel& model, const typTexts& texts);
    void sb_InitExtFaultCinFlexGrid(const clsSvFactModel& model, const typTexts& texts);
    void sb_InitAmpFlexGrid(const clsSvFactModel& model, const typTexts& texts);
    void sb_InitSAmpFlexGrid(const clsSvFactModel& model, const typTexts& texts);
    void sb_InitDSFlexGrid(const clsSvFactModel& model, const typTexts& texts);
    void sb_InitCinFaultFlexGrid(const clsSvFactModel& model, const typTexts& texts);
    // The common builder: the grid's layout, row numbers and names.
    void BuildGrid(const clsSvFactModel& model, int16_t grid, const typTexts& texts);
    // Column 2's names (and the standby amplifier grid's numbering) after the layout.
    void FillRows(const clsSvFactModel& model, int16_t grid, const typTexts& texts);
    void sb_InitFlexGridS(const clsSvFactModel& model);

    std::array<QWidget*, kPages> m_Pages{};
    std::array<QWidget*, kPanels> m_Panels{};
    std::array<FlexGrid*, kSvGridCount> m_Grids{};
    std::array<QLabel*, kSvGridCount> m_Labels{};
};
