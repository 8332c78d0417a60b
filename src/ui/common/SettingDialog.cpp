/*
 * Runs the OK, Cancel and Apply logic of a setting dialog around one piece of state: whether the
 * Apply button is enabled. Edits in the derived dialog enable it; the click handlers read it and
 * save through RunSave(), which asks the gate, calls the derived Save() and disables Apply once
 * that succeeds. Helpers for derived forms cover focus, Tab order, name boxes, list editing and
 * the slot popup. The popup works through global clipboard and undo flags, so these are cleared
 * when the dialog ends.
 */
#include "ui/common/SettingDialog.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>

#include "data/app/DspMsg.h"
#include "data/app/Guard.h"
#include "data/db/DbGlobals.h"
#include "platform/MessagePresenter.h"
#include "platform/qt/MousePointer.h"
#include "platform/qt/VbTextBox.h"
#include "ui/common/FlexGridModel.h"
#include "ui/common/GridMenu.h"
#include "ui/common/GridPopup.h"
#include "ui/common/GridRows.h"
#include "ui/common/KeyFilters.h"
#include "ui/common/NameEditor.h"
#include "ui/common/PopupGrid.h"
#include "ui/common/SaveGate.h"

namespace {

// The hourglass for as long as the scope lives.
class HourglassScope {
  public:
    HourglassScope() { gsb_SetHourglass(true); }
    ~HourglassScope() { gsb_SetHourglass(false); }
    HourglassScope(const HourglassScope&) = delete;
    HourglassScope& operator=(const HourglassScope&) = delete;
};

// The slot clipboard and undo end with the dialog that filled them.
void sb_ReleaseGridPopup() {
    g_GridClipFlag = kFalse;
    g_GridUndoFlag = kFalse;
}

}  // namespace

// Keeps the controls it watches disabled: whatever enables one is undone as the control
// hears of it. Enabling a parent does not reach a control disabled on its own, so only the
// control's own setEnabled(true) comes here.
class clsUnreadHold final : public QObject {
  public:
    using QObject::QObject;

    void Hold(QWidget* control) {
        control->installEventFilter(this);
        control->setEnabled(false);
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // Disabling the control here raises a second EnabledChange, which finds it disabled and
        // ends the nesting. The answer is false so that the control still receives the event.
        if (event->type() == QEvent::EnabledChange) {
            auto* control = static_cast<QWidget*>(watched);  // only widgets are held
            if (control->isEnabled()) {
                control->setEnabled(false);
            }
        }
        return false;
    }
};

SettingDialog::SettingDialog(QWidget* parent)
    : VbDialog(parent),
      m_Ok(new QPushButton(this)),
      m_Cancel(new QPushButton(this)),
      m_Apply(new QPushButton(this)) {
    m_Ok->setObjectName("cmdOK");
    m_Cancel->setObjectName("cmdCancel");
    m_Apply->setObjectName("cmdApply");
    m_Apply->setEnabled(false);
    SetDefaultButton(m_Ok);
    SetCancelButton(m_Cancel);
    connect(m_Ok, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
    connect(m_Cancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
    connect(m_Apply, &QPushButton::clicked, this, [this] { cmdApply_Click(); });
    // A click on Cancel can move the focus before its handler runs, so buttons are skipped and
    // ReturnFocus() still knows the field used before. now is null when no widget gains the focus.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        if (now != nullptr && !IsButton(now) && isAncestorOf(now)) {
            m_LastInput = now;
        }
    });
}

void SettingDialog::SetTabOrder(const std::vector<QWidget*>& controls) {
    for (std::size_t i = 1; i < controls.size(); ++i) {
        setTabOrder(controls[i - 1], controls[i]);
    }
    // The first and the last control that take the focus at all: Qt orders no widget after
    // one that does not.
    QWidget* first = nullptr;
    QWidget* last = nullptr;
    for (QWidget* w = nextInFocusChain(); w != this; w = w->nextInFocusChain()) {
        if (!IsButton(w) && isAncestorOf(w) && w->focusPolicy() != Qt::NoFocus) {
            first = first == nullptr ? w : first;
            last = w;
        }
    }
    if (last == nullptr) {
        return;
    }
    // The chain is a ring through the dialog: a button that follows the last control across
    // the dialog counts as after it already, and Qt leaves it there. Each button goes behind
    // the first control first, so that the second move takes it out of that place.
    QWidget* after = last;
    for (QWidget* button : {static_cast<QWidget*>(m_Ok), static_cast<QWidget*>(m_Cancel),
                            static_cast<QWidget*>(m_Apply)}) {
        // Example with controls A and B and the chain OK, Cancel, Apply, A, B: OK goes behind A,
        // then behind B; Cancel then lands behind OK and Apply behind Cancel, giving A, B, OK,
        // Cancel, Apply. With a single control the first move would add nothing.
        if (first != last) {
            setTabOrder(first, button);
        }
        setTabOrder(after, button);
        after = button;
    }
}

void SettingDialog::StartIn(QWidget* first) {
    if (first != nullptr && first->isEnabledTo(this)) {
        first->setFocus();
    }
}

void SettingDialog::ReturnFocus() {
    const auto takes = [this](const QWidget* w) {
        return w != nullptr && !IsButton(w) && w->isVisibleTo(this) && w->isEnabled() &&
               (w->focusPolicy() & Qt::TabFocus) != 0;
    };
    QWidget* to = m_LastInput;
    // The remembered control is tried first; its pointer is null once the widget is destroyed.
    // Otherwise the walk tries the widgets in Tab order and gives up on coming back to the dialog
    // itself.
    for (QWidget* w = nextInFocusChain(); !takes(to) && w != this; w = w->nextInFocusChain()) {
        to = w;
    }
    if (takes(to)) {
        to->setFocus();
    }
}

SettingDialog::~SettingDialog() {
    // After a regular close the flags are left alone: Form_Unload() has cleared them, and another
    // dialog may have set the same globals since.
    if (!IsUnloaded()) {
        sb_ReleaseGridPopup();
    }
}

void SettingDialog::PlaceButtons(int32_t top, int32_t okLeft, int32_t cancelLeft,
                                 int32_t applyLeft) {
    const auto place = [top](QPushButton* b, int32_t left) {
        // Fifteen twips make one pixel at 96 dpi, so a button measures 81 by 25 pixels.
        b->setGeometry(left / 15, top / 15, 1215 / 15, 375 / 15);
    };
    place(m_Ok, okLeft);
    place(m_Cancel, cancelLeft);
    place(m_Apply, applyLeft);
}

void SettingDialog::HoldUnread(bool read, const std::vector<QWidget*>& controls) {
    if (read) {
        return;
    }
    // One filter serves every unread list and is owned by the dialog. A later call with read true
    // does not release controls that are already held.
    if (m_UnreadHold == nullptr) {
        m_UnreadHold = new clsUnreadHold(this);
    }
    for (QWidget* control : controls) {
        m_UnreadHold->Hold(control);
    }
}

QLabel* SettingDialog::PlaceUnitName(int32_t left, int32_t top, int32_t width, int32_t height) {
    auto* label = gfn_PlaceTwips(new QLabel(this), left, top, width, height);
    QFont bold = label->font();
    bold.setBold(true);
    bold.setUnderline(true);
    label->setFont(bold);
    return label;
}

bool SettingDialog::RunSave() {
    switch (gfn_SaveGate() ? gfn_SaveGate()(windowTitle().toStdString()) : enmSaveGate::Go) {
        case enmSaveGate::Go:
            break;
        case enmSaveGate::Drop:
            // Closed once the caller of the save is done with it, as a No to the question of
            // message 0/99 closes it.
            ClearChanged();
            // The mark is cleared at once, but the close waits for the event loop because the
            // calling handler is still running. The false answer keeps that handler from closing
            // too, and the timer is dropped if the dialog is destroyed first.
            QTimer::singleShot(0, this, [this] { Unload(); });
            return false;
        case enmSaveGate::Stop:
            return false;
    }
    // Starts only after the gate has answered, so its questions appear without the hourglass. The
    // destructor ends it on each way out, including a failed Save(), which leaves Apply enabled.
    HourglassScope hourglass;
    if (!Save()) {
        return false;
    }
    ClearChanged();
    return true;
}

void SettingDialog::cmdApply_Click() {
    if (HasUnsavedChanges() && RunSave()) {
        // Runs with the mark already cleared, so a refill in here that reaches MarkChanged() would
        // leave the dialog dirty again.
        AfterApply();
    }
}

void SettingDialog::cmdOK_Click() {
    if (HasUnsavedChanges() && !RunSave()) {
        return;
    }
    Unload();
}

void SettingDialog::cmdCancel_Click() {
    if (HasUnsavedChanges()) {
        switch (gfn_DspMsg(0, 99, kTrue, "", "", "")) {
            case kResultYes:
                if (!RunSave()) {
                    return;
                }
                break;
            case kResultNo:
                ClearChanged();
                break;
            // Any answer but Yes or No keeps the dialog open with its changes.
            default:
                ReturnFocus();
                return;
        }
    }
    Unload();
}

bool SettingDialog::MoveShownRow(FlexGridModel& grid, int32_t rows, int32_t& shown,
                                 const std::function<void(int32_t, bool)>& paint) {
    const int32_t row = grid.Row();
    if (row < 1 || row > rows) {
        return false;
    }
    // With shown at 3 and the grid on row 5, row 3 is painted plain and row 5 selected. If the
    // grid is still on row 5 next time, only the selected paint is repeated.
    if (row != shown) {
        paint(shown, false);
    }
    shown = row;
    paint(row, true);
    return true;
}

void SettingDialog::WireNameBox(VbTextBox& box) {
    // These assignments take over the box's three handlers; a form that assigns its own afterwards
    // loses this behaviour. TakeDefault() and RestoreDefault() must stay paired, or OK would not
    // get its default role back.
    box.KeyPress = [&box](int32_t& key) { gsb_CtrlKeyPress(box, key); };
    box.GotFocus = [this, &box] {
        gsb_SetSel(box);
        TakeDefault();
    };
    box.LostFocus = [this, &box] {
        box.SetSelStart(0);
        RestoreDefault();
    };
}

SettingDialog::typListEditor SettingDialog::MakeListEditor(
    QWidget* parent, const QString& editName, clsListGrid& list, int16_t& editState,
    QWidget* focusGrid, std::function<void(const std::string&)> rename,
    std::function<bool()> inUse) {
    typListEditor e;
    // The frame box is created first so that the edit box, a later sibling, is stacked above it.
    e.Frame = new VbTextBox(parent);
    e.Edit = new VbTextBox(parent);
    for (VbTextBox* box : {e.Frame, e.Edit}) {
        box->setFrame(false);
        box->setStyleSheet("background: #FFFF80;");
        box->setVisible(false);
    }
    e.Edit->setObjectName(editName);
    clsNameEditor::typHooks hooks;
    hooks.Rename = std::move(rename);
    hooks.EnableApply = [this] { MarkChanged(); };
    hooks.InUse = std::move(inUse);
    hooks.TakeDefault = [this] { TakeDefault(); };
    hooks.RestoreDefault = [this] { RestoreDefault(); };
    // The grid is held as a plain pointer, so it has to live as long as the editor can call this
    // hook.
    hooks.FocusGrid = [focusGrid] { focusGrid->setFocus(); };
    e.Editor =
        std::make_unique<clsNameEditor>(list, *e.Edit, *e.Frame, editState, std::move(hooks));
    return e;
}

void SettingDialog::RunSlotPopup(
    PopupGrid& popupGrid, float y, int16_t rowFlag,
    const std::function<bool(int16_t, int16_t, const typPopupState&)>& act) {
    gsb_Guard("msgSlot_MouseDown", [&] {
        FlexGridModel& grid = popupGrid.Model();
        if (gfn_SetGridMenu(grid, y) != kTrue) {
            return;
        }
        g_DlgId = popupGrid.GridId();
        g_PopupGridRow = grid.Row();
        g_PopupRowFlag = rowFlag;
        // Copied before the menu opens, because the menu changes these globals and act needs the
        // earlier values to undo a refused action.
        const typPopupState saved{g_GridClipFlag, g_GridUndoFlag, g_GridUndoRow};
        // Reset so that a dismissed menu, or none being loaded, does not repeat the previous
        // action. The choice is read right after Show(), which therefore has to return only once
        // the menu is done.
        g_PopupAction = kGridNone;
        if (clsGridMenu* menu = gfn_LoadedGridMenu()) {
            menu->Show(*this);
        }
        if (g_PopupAction == kGridNone) {
            return;
        }
        const int16_t idx = g_PopupRecIdx;
        if (g_PopupAction == kGridUndo) {
            gsb_SetRow();
        }
        if (act(g_PopupAction, idx, saved)) {
            int16_t flag = kTrue;
            gsb_SetChg([this] { MarkChanged(); }, grid, idx, flag);
        }
    });
}

void SettingDialog::PaintGridRow(FlexGridModel& grid, int32_t row, bool selected, int16_t changed) {
    // The paint works on the grid's current selection, so the row is selected from its first to
    // its last column and the caller's Row and RowSel are put back afterwards.
    const int32_t keepRow = grid.Row();
    const int32_t keepSel = grid.RowSel();
    grid.SetRow(row);
    grid.SetCol(0);
    grid.SetRowSel(row);
    grid.SetColSel(grid.Cols() - 1);
    gsb_ChgRowState(grid, selected ? 1 : 0, changed);
    grid.SetRow(keepRow);
    grid.SetRowSel(keepSel);
}

void SettingDialog::Form_Unload() {
    // A derived dialog that overrides this has to call it as well, since the destructor skips the
    // release once the dialog is unloaded.
    sb_ReleaseGridPopup();
}
