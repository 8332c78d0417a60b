#pragma once
// The interval list and its two unit options (minutes, hours) of both supervision dialogs,
// bound to a clsSvSystemWork: a user's pick or unit change goes to the model, and Show fills
// the list and the options from it without raising either.
#include <QRadioButton>
#include <QWidget>
#include <array>
#include <functional>

#include "platform/qt/VbComboBox.h"
#include "settings/sv/SvSystemWork.h"

class SvIntervalControls {
  public:
    // The list at (listLeft, listTop) of parent, the borderless option frame at (baseLeft,
    // baseTop), all in twips.
    SvIntervalControls(QWidget* parent, int32_t listLeft, int32_t listTop, int32_t baseLeft,
                       int32_t baseTop);
    // The list of the model's unit, its option, and the model's list index selected.
    void Show(const clsSvSystemWork& model);

    VbComboBox* cmbInterval;
    QWidget* fraBase;
    std::array<QRadioButton*, 2> optInterval{};

    // A changed unit (0, 1) and a picked list index, from the user only.
    std::function<void(int32_t)> UnitClick;
    std::function<void(int16_t)> Pick;

  private:
    int m_Quiet = 0;
};
