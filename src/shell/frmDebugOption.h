#pragma once
// A debugging aid, opened only by a key of the main window (Ctrl+Shift+F12): switches the
// caption and message columns for the rest of the run between Japanese, English and German,
// and Qt's translation of its own texts with them (platform/qt/QtTranslation.h).
// The settings file, the language index and the report and data columns stay as they are.
#include <QRadioButton>
#include <array>

#include "platform/qt/VbDialog.h"

class frmDebugOption : public VbDialog {
    Q_OBJECT

  public:
    explicit frmDebugOption(QWidget* parent = nullptr);
    QRadioButton* Option(int index) const { return m_Buttons[static_cast<size_t>(index)]; }
    // Chooses option index (0 to 2) as a click does.
    void Choose(int16_t index);

  private:
    std::array<QRadioButton*, 3> m_Buttons{};
};
