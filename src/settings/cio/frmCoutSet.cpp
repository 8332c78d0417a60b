/*
 * Shows a unit's control outputs as one list of names to edit and saves them through the model.
 * Form_Load sets captions, loads the model and fills the list, whose cells RowCells supplies;
 * NameListForm handles the rest.
 */
#include "settings/cio/frmCoutSet.h"

#include "ui/common/NameLabel.h"

#include "data/app/Guard.h"
#include "data/db/DbGlobals.h"
#include "data/master/Caption.h"
#include "data/model/DialogContract.h"
#include "data/records/DiagramLists.h"
#include "settings/sv/SvFormText.h"
#include "ui/common/CaptionSetters.h"
#include "ui/common/NameEditor.h"

namespace {

// gsb_RegisterCioCommands repeats this number, so change both together.
constexpr int16_t kCoutDlgId = 6;

}  // namespace

frmCoutSet::frmCoutSet(QWidget* parent) : NameListForm(parent, kCoutDlgId) {
    setObjectName("frmCoutSet");
    PlaceCentredTwips(4155, 6255);
    BuildFrame({240, 120, 735, 255}, {1080, 120, 2800, 255}, {120, 600, 3920, 5055}, 240, 360, 3480,
               2, ListHooks(m_Model.List()));
    PlaceButtons(5780, 120, 1470, 2820);
}

bool frmCoutSet::Form_Load() {
    EditState() = kEditLoading;
    gfn_CaptionSelectRs("CoutSet");
    sb_SetCaption();
    // The model must be loaded before FillList, which takes its row count.
    if (m_Model.Load(g_CurKzId) != 0) {
        return false;
    }
    gsb_SetNameLabel(lblKZName(), QString::fromStdString(gfn_KzUnitName(g_CurKzId)));
    FillList(m_Model.List().Count(), {350, 3050});
    // Opened at an output (DialogContract.h): that output is the current row.
    if (const int32_t row = PlaceRow(m_Model.List(), "cout_tbl"); row > 0) {
        ShowRow(row);
    }
    ClearChanged();
    EditState() = kEditIdle;
    return true;
}

void frmCoutSet::sb_SetCaption() {
    gsb_Guard("sb_SetCaption", [&] {
        // One position runs through all captions, so the calls must keep the set's order.
        int16_t i = 0;
        gsb_SetCaptionEX(this, i);
        gsb_SetCaption({m_LblList}, i, 1);
        gsb_SetCaption({&fraList()}, i, 1);
        gsb_SetFlexGridCaption(msgList().Model(), i, 2, kTrue);
        gsb_SetCmdBtnCaption(*this, i, 3);
    });
}

void frmCoutSet::RowCells(int32_t row) {
    if (m_Model.List().Valid(row)) {
        SetNameCell(row, m_Model.List().RowAt(row).Name);
    }
}

bool frmCoutSet::Save() {
    EditState() = kEditApplying;
    const bool saved = m_Model.Save() == 0;
    // Reached after a failed save too, so the dialog stays editable.
    EditState() = kEditIdle;
    return saved;
}
