/*
 * Builds the interval list and unit options and passes user input on through two callbacks. Show
 * refills the widgets from the model while a quiet counter holds those callbacks back. The
 * handlers capture this, so the object must stay at its address while the widgets can signal.
 */
#include "settings/sv/SvIntervalControls.h"

#include <QFontDatabase>

#include "platform/qt/VbOptionArray.h"
#include "ui/common/SettingDialog.h"

SvIntervalControls::SvIntervalControls(QWidget* parent, int32_t listLeft, int32_t listTop,
                                       int32_t baseLeft, int32_t baseTop) {
    cmbInterval = gfn_PlaceTwips(new VbComboBox(parent), listLeft, listTop, 615, 300);
    cmbInterval->setObjectName("cmbInterval");
    cmbInterval->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    cmbInterval->Click = [this] {
        if (m_Quiet == 0 && Pick) {
            Pick(static_cast<int16_t>(cmbInterval->ListIndex()));
        }
    };
    fraBase = gfn_PlaceTwips(new QWidget(parent), baseLeft, baseTop, 1335, 540);
    for (int i = 0; i < 2; ++i) {
        QRadioButton* opt = gfn_PlaceTwips(new QRadioButton(fraBase), 0, 240 * i, 1260, 255);
        opt->setObjectName(QString("optInterval%1").arg(i));
        // A switch toggles both buttons; testing on reports just the one that became set.
        QObject::connect(opt, &QRadioButton::toggled, opt, [this, i](bool on) {
            if (on && m_Quiet == 0 && UnitClick) {
                UnitClick(i);
            }
        });
        optInterval[static_cast<size_t>(i)] = opt;
    }
    gfn_OptionGroup(optInterval, fraBase);
}

void SvIntervalControls::Show(const clsSvSystemWork& model) {
    ++m_Quiet;
    const int32_t unit = model.Unit();
    cmbInterval->clear();
    // The list length depends on the unit, 60 or 24 entries, so it is rebuilt before the model's
    // index is selected.
    for (int32_t n = 1; n <= clsSvInterval::Max(unit); ++n) {
        cmbInterval->addItem(QString::number(n));
    }
    optInterval[unit == 0 ? 0 : 1]->setChecked(true);
    cmbInterval->SetListIndex(model.IntervalIdx());
    --m_Quiet;
}
