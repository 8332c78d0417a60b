/*
 * Declares a form whose grids, unlike its pages and frames, are not fixed in number: they are held
 * in vectors filled from the model's list.
 */
#pragma once
// The supervision check dialog over SvChkModel.
#include <QGroupBox>
#include <QRadioButton>
#include <QScrollBar>
#include <QTabBar>
#include <array>
#include <vector>

#include "checks/SvChkModel.h"
#include "checks/qt/CheckForm.h"
#include "ui/common/FlexGrid.h"

class frmSvChk : public CheckForm {
    Q_OBJECT
  public:
    explicit frmSvChk(QWidget* parent = nullptr);

    SvChkModel& Model() { return m_Model; }
    // The grid widget of a model grid, or nullptr.
    FlexGrid* Grid(const std::string& name, int k) const;
    QTabBar* tabSvChk() const { return m_Tabs; }
    // Pages run from 0 to 4 and match the tab numbers; the index is not checked.
    QWidget* picBase(int i) const { return m_Pages[static_cast<size_t>(i)]; }
    QRadioButton* optMode(int i) const { return m_Mode[static_cast<size_t>(i)]; }
    QPushButton* cmdStart() const { return m_Buttons.Start; }
    QPushButton* cmdCancel() const { return m_Buttons.Cancel; }
    QPushButton* cmdEnd() const { return m_Buttons.End; }

  protected:
    void Refresh() override;

  private:
    void Form_Load();
    // Adds a vertical bar with the range 0 to max to a frame; change receives each new value.
    QScrollBar* ScrollBar(QWidget* frame, const char* name, int height, int max,
                          std::function<void(int)> change);

    SvChkModel m_Model;
    QTabBar* m_Tabs;
    std::array<QWidget*, 5> m_Pages{};
    std::array<QGroupBox*, 8> m_Frames{};
    // Runs parallel to m_Shown and the model's Grids; the widgets belong to their frames as Qt
    // children.
    std::vector<FlexGrid*> m_Grids;
    std::vector<uint32_t> m_Shown;
    std::array<QLabel*, 4> m_Expl{};
    QGroupBox* m_ModeFrame;
    std::array<QRadioButton*, 2> m_Mode{};
    typStopButtons m_Buttons{};
};
