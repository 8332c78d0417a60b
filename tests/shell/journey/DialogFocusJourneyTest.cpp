// The unit dialogs a user opens from the diagram's KZ panel begin where the user begins: the
// keys go to the form's first input, and Tab runs through the form top to bottom, with OK,
// Cancel and Apply last.
#include <QApplication>
#include <QDialog>
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "JourneyTest.h"
#include "diagram/DgmState.h"
#include "settings/kz/frmKZProperty.h"
#include "settings/sv/frmSvrcSet.h"
#include "ui/common/FlexGrid.h"
#include "ui/common/SettingDialog.h"
#include "ui/common/TimePicker.h"

namespace {

using DialogFocusJourneyTest = JourneyTest;

// The controls Tab reaches in the dialog, in its order, from the dialog's start: shown and
// taking the focus by Tab (a disabled Apply included: its place is what counts).
std::vector<QWidget*> fn_TabStops(QDialog& d) {
    std::vector<QWidget*> stops;
    for (QWidget* w = d.nextInFocusChain(); w != &d; w = w->nextInFocusChain()) {
        if (d.isAncestorOf(w) && w->isVisibleTo(&d) && (w->focusPolicy() & Qt::TabFocus) != 0) {
            stops.push_back(w);
        }
    }
    return stops;
}

// Where a control, or the first control inside it, stands among the stops.
std::ptrdiff_t fn_Place(const std::vector<QWidget*>& stops, const QWidget* w) {
    const auto at = std::find_if(stops.begin(), stops.end(),
                                 [w](const QWidget* s) { return s == w || w->isAncestorOf(s); });
    return at == stops.end() ? -1 : at - stops.begin();
}

struct typFocusCase {
    const char* Dialog;
    int32_t Code;  // the KZ panel's button
    // The first input, which has the focus, and then the controls Tab reaches in this order.
    std::function<std::vector<QWidget*>(QDialog&)> Order;
};

TEST_F(DialogFocusJourneyTest, UnitDialogsStartInTheirFirstInputWithTheButtonsLast) {
    StartOnSample();
    const typFocusCase cases[] = {
        {"KZ unit", kKzCmdName,
         [](QDialog& d) -> std::vector<QWidget*> {
             auto& f = *qobject_cast<frmKZProperty*>(&d);
             return {&f.txtKZName(), &f.msgSlot()};
         }},
        {"supervision", kKzCmdSv,
         [](QDialog& d) -> std::vector<QWidget*> {
             auto& f = *qobject_cast<frmSvrcSet*>(&d);
             QWidget* checked = &f.optBatteryCheck(0);
             for (int i = 0; i < 5; ++i) {
                 if (f.optBatteryCheck(i).isChecked()) {
                     checked = &f.optBatteryCheck(i);
                 }
             }
             std::vector<QWidget*> order = {checked};
             if (f.fraBaChk().isVisibleTo(&f)) {  // the day and time of the check
                 order.push_back(f.cmbBaChkW().isVisibleTo(&f)
                                     ? static_cast<QWidget*>(&f.cmbBaChkW())
                                     : &f.cmbBaChkD());
                 order.push_back(&f.dtpBaChk());
             }
             order.push_back(f.Interval().cmbInterval);
             return order;
         }},
    };
    for (const typFocusCase& c : cases) {
        SCOPED_TRACE(c.Dialog);
        ASSERT_TRUE(ClickInto<QDialog>(KzButton(1, 1, c.Code), [&c](QDialog& d) {
            ASSERT_TRUE(gfn_MakeActive(d));
            const std::vector<QWidget*> order = c.Order(d);
            EXPECT_EQ(QApplication::focusWidget(), order.front());
            const std::vector<QWidget*> stops = fn_TabStops(d);
            ASSERT_GE(stops.size(), 3U);
            auto& dialog = *qobject_cast<SettingDialog*>(&d);
            const std::vector<QWidget*> last(stops.end() - 3, stops.end());
            EXPECT_EQ(last, (std::vector<QWidget*>{dialog.OkButton(), dialog.CancelButton(),
                                                   dialog.ApplyButton()}));
            std::ptrdiff_t before = -1;
            for (QWidget* w : order) {
                const std::ptrdiff_t place = fn_Place(stops, w);
                EXPECT_GT(place, before) << w->objectName().toStdString();
                before = place;
            }
            dialog.CancelButton()->click();
        }));
        EXPECT_TRUE(Presenter.Boxes.empty()) << Shown().front();
    }
}

}  // namespace
