/*
 * Lets the user edit the names and kinds of EV messages in two lists, each a grid with a column of
 * kind options. BuildList wires the grid, editor and options of a list; Form_Load then sets the
 * captions, loads the model and lays out what it offers. Edits go to m_Model by message index,
 * which IndexOf derives from list and row, and RefreshRow brings the result back into the grid.
 * While m_Filling is above zero the program itself is setting controls, and optKind_Click does
 * nothing.
 */
#include "settings/emergency/frmEVMsgSet.h"

#include "data/app/Guard.h"
#include "data/db/DbGlobals.h"
#include "data/master/Caption.h"
#include "platform/IndexCast.h"
#include "platform/qt/QtText.h"
#include "platform/qt/VbOptionArray.h"
#include "platform/qt/VbTextBox.h"
#include "settings/SettingCommands.h"
#include "settings/emergency/EvMsgDiagramView.h"
#include "shell/ShellGlobals.h"
#include "ui/common/CaptionSetters.h"
#include "ui/common/GridPopup.h"
#include "ui/common/GridRows.h"
#include "ui/common/NameLabel.h"

namespace {

constexpr int16_t kEvMsgDlgId = 9;
const std::vector<int32_t> kWidths{350, 2150};

}  // namespace

frmEVMsgSet::frmEVMsgSet(IEvMsgDiagramPort* diagram, QWidget* parent)
    : SettingDialog(parent), m_Model(diagram) {
    setObjectName("frmEVMsgSet");
    // The width and the button places are provisional: sb_InitControl sets them again from the
    // model's layout once the unit is loaded.
    PlaceCentredTwips(12000, 4575);
    m_LblEVMsgSet = gfn_PlaceTwips(new QLabel(this), 240, 120, 840, 180);
    m_LblKZName = PlaceUnitName(1080, 120, 4995, 180);
    BuildList(1, 120);
    BuildList(2, 6000);
    PlaceButtons(4065, 7800, 9150, 10500);
}

frmEVMsgSet::~frmEVMsgSet() {
    for (typList& l : m_List) {
        // The boxes outlive their editors and lose the focus while the window goes.
        l.TxtName->GotFocus = nullptr;
        l.TxtName->LostFocus = nullptr;
        l.TxtName->Change = nullptr;
        l.TxtName->KeyDown = nullptr;
    }
}

void frmEVMsgSet::BuildList(int16_t list, int32_t left) {
    typList& l = List(list);
    l.FraEV = gfn_PlaceTwips(new QGroupBox(this), left, 600, 5715, 3375);
    l.Fra[0] = gfn_PlaceTwips(new QGroupBox(l.FraEV), 120, 240, 3015, 3015);
    l.Fra[1] = gfn_PlaceTwips(new QGroupBox(l.FraEV), 3240, 240, 2355, 3015);
    // Both lists open the grid popup under the one grid id of the dialog.
    l.Grid = new PopupGrid(kEvMsgDlgId, l.Fra[0], 2, 2);
    l.Grid->setObjectName(list == 1 ? "msgEV" : "msgEV2");
    l.Grid->Model().Move(240, 360, 2580, 600);
    const int options = list == 1 ? 6 : 4;
    for (int i = 0; i < options; ++i) {
        // Nearly the frame's inner width: the emergency kinds' captions are long.
        auto* opt = gfn_PlaceTwips(new QRadioButton(l.Fra[1]), 60, 360, 2280, 255);
        opt->setObjectName(QString(list == 1 ? "optKind%1" : "optKind2_%1").arg(i));
        // Qt emits clicked for the user's press but, unlike toggled, not for the setChecked in
        // sb_DspCtrl. The list and option numbers are captured by value because the handler
        // outlives the loop.
        connect(opt, &QRadioButton::clicked, this,
                [this, list, i] { optKind_Click(list, static_cast<int16_t>(i)); });
        l.Opt.push_back(opt);
    }
    gfn_OptionGroup(l.Opt, this);
    l.ListGrid = std::make_unique<clsListGrid>(l.Grid->Model(), m_Model.ChangeFlags());
    FlexGridModel& g = l.Grid->Model();
    typListEditor e = MakeListEditor(
        l.Fra[0], list == 1 ? "txtEVMsgName" : "txtEVMsgName2", *l.ListGrid, m_EditState, l.Grid,
        [this, list, &g](const std::string& name) {
            m_Model.SetName(clsEvMsgSetModel::IndexOf(list, g.Row()), name);
        },
        [this, list, &g] {
            // The condition fails on the header row, on an index outside the messages and on a
            // message of kind 0.
            const int32_t idx = clsEvMsgSetModel::IndexOf(list, g.Row());
            const auto& msgs = m_Model.Work().EvMsg;
            return g.Row() >= 1 && idx >= 0 && gfn_Index(idx) < msgs.size() &&
                   msgs[gfn_Index(idx)].Kind != 0;
        });
    l.TxtName = e.Edit;
    l.TxtBase = e.Frame;
    l.Editor = std::move(e.Editor);
    auto& ev = g.Events;
    // The handler already on the grid is copied into the new one and runs first, so it is not
    // lost. Afterwards the options follow the newly selected row.
    ev.SelChange = [this, list, editor = ev.SelChange] {
        editor();
        sb_DspCtrl(list);
    };
    ev.MouseDown = [this, list, editor = ev.MouseDown](int16_t button, int16_t shift, float x,
                                                       float y) {
        editor(button, shift, x, y);
        if (button == 2) {
            List_MouseDown(list, y);
        }
    };
}

bool frmEVMsgSet::Form_Load() {
    FillScope fill(m_Filling);
    m_EditState = kEditLoading;
    gfn_CaptionSelectRs("EVMsgSet");
    sb_SetCaption();
    // The captions must be set before this, as the model is handed the option texts read back from
    // the buttons. The sizes 6 and 4 match the buttons made in BuildList.
    std::array<std::string, 6> caps1;
    std::array<std::string, 4> caps2;
    for (std::size_t i = 0; i < caps1.size(); ++i) {
        caps1[i] = m_List[0].Opt[i]->text().toStdString();
    }
    for (std::size_t i = 0; i < caps2.size(); ++i) {
        caps2[i] = m_List[1].Opt[i]->text().toStdString();
    }
    m_Model.SetOptionCaptions(caps1, caps2);
    m_Model.Load(g_CurKzId);
    // The layout and the row texts come from the loaded unit, so this has to follow Load.
    // ClearChanged comes last, so that the dialog opens unchanged.
    sb_InitControl();
    ClearChanged();
    m_EditState = kEditIdle;
    // Row 1 shows selected: the keys go to the first list from the start, as in every list.
    StartIn(m_List[0].Grid);
    return true;
}

void frmEVMsgSet::sb_SetCaption() {
    gsb_Guard("sb_SetCaption", [&] {
        // The running caption position is handed from call to call, so the order counts: the first
        // list's parts, the command buttons, both outer frames, then the second list's parts.
        // Moving or inserting a call shifts the captions after it.
        int16_t i = 0;
        typList& one = m_List[0];
        typList& two = m_List[1];
        gsb_SetCaptionEX(this, i);
        gsb_SetCaptionEX(m_LblEVMsgSet, i);
        gsb_SetCaption(typCtlArray{one.Fra[0], one.Fra[1]}, i, 2);
        gsb_SetCaption(typCtlArray(one.Opt.begin(), one.Opt.end()), i, 6);
        gsb_SetFlexGridCaption(one.Grid->Model(), i, 2, kTrue);
        gsb_SetCmdBtnCaption(*this, i, 3);
        gsb_SetCaption(typCtlArray{one.FraEV, two.FraEV}, i, 2);
        gsb_SetCaption(typCtlArray{two.Fra[0], two.Fra[1]}, i, 2);
        gsb_SetCaption(typCtlArray(two.Opt.begin(), two.Opt.end()), i, 4);
        gsb_SetFlexGridCaption(two.Grid->Model(), i, 2, kTrue);
    });
}

void frmEVMsgSet::sb_InitControl() {
    gsb_Guard("sb_InitControl", [&] {
        const typEvMsgLayout l = m_Model.Layout();
        PlaceCentredTwips(l.Width, 4575);
        m_List[1].FraEV->setVisible(l.ShowEv2);
        PlaceButtons(4065, l.ButtonLeft[0], l.ButtonLeft[1], l.ButtonLeft[2]);
        gsb_SetNameLabel(*m_LblKZName, gfn_QText(m_Model.Work().UnitName));
        for (int16_t list = 1; list <= 2; ++list) {
            typList& t = List(list);
            for (std::size_t i = 0; i < t.Opt.size(); ++i) {
                const typEvKindOption& o = list == 1 ? l.Kind1[i] : l.Kind2[i];
                t.Opt[i]->setVisible(o.Visible);
                t.Opt[i]->setEnabled(o.Enabled);
                // Twips become pixels at 15 to one: the left edge of 60 gives 4, and a Top of 360
                // would give 24.
                t.Opt[i]->move(60 / 15, o.Top / 15);
            }
            const bool enabled = l.ListEnabled[gfn_Index(list - 1)];
            t.Fra[0]->setEnabled(enabled);
            t.Fra[1]->setEnabled(enabled);
            if (list == 1) {
                sb_InitFlexGrid();
            } else {
                sb_InitFlexGrid2();
            }
            if (enabled) {
                sb_DspCtrl(list);
            }
        }
    });
}

void frmEVMsgSet::sb_InitFlexGrid() {
    InitGrid(1);
}

// The second list shows the messages from 9 on.
void frmEVMsgSet::sb_InitFlexGrid2() {
    InitGrid(2);
}

void frmEVMsgSet::InitGrid(int16_t list) {
    typList& t = List(list);
    const int16_t n = m_Model.Work().ListCnt[gfn_Index(list - 1)];
    t.ListGrid->Layout(n, kWidths, 1, 17);
    if (list == 2) {
        t.ListGrid->ShowBlock(8, 1, 1);
    }
    t.ListGrid->FormatNames(n);
    for (int32_t r = 1; r <= n; ++r) {
        RefreshRow(list, clsEvMsgSetModel::IndexOf(list, r));
    }
    t.ListGrid->Ready(n);
}

void frmEVMsgSet::RefreshRow(int16_t list, int32_t idx) {
    // Turns a message index back into a grid row: index 0 is row 1 of the first list, index 8 is
    // row 1 of the second and index 10 its row 3. The index must belong to the list given, as 7
    // with list 2 would give row 0.
    const int32_t row = idx + 1 - (list == 2 ? 8 : 0);
    List(list).Grid->Model().SetTextMatrix(row, 1, gfn_QText(m_Model.RowName(idx)));
}

void frmEVMsgSet::sb_DspCtrl(int16_t list) {
    typList& t = List(list);
    const int32_t idx = clsEvMsgSetModel::IndexOf(list, t.Grid->Model().Row());
    const auto& msgs = m_Model.Work().EvMsg;
    if (idx < 0 || gfn_Index(idx) >= msgs.size()) {
        return;
    }
    FillScope fill(m_Filling);
    const int16_t option = clsEvMsgSetModel::OptionOfKind(list, msgs[gfn_Index(idx)].Kind);
    t.Opt.at(gfn_Index(option))->setChecked(true);
    // A pending kEditLeft ends here, now that the options match the current row. Other states
    // stay, so kEditLoading lasts until Form_Load ends it.
    if (m_EditState == kEditLeft) {
        m_EditState = kEditIdle;
    }
}

void frmEVMsgSet::optKind_Click(int16_t list, int16_t option) {
    if (m_Filling > 0) {
        return;
    }
    gsb_Guard("optKind_Click", [&] {
        typList& t = List(list);
        FlexGridModel& g = t.Grid->Model();
        const int32_t idx = clsEvMsgSetModel::IndexOf(list, g.Row());
        if (!m_Model.SetKind(list, idx, option)) {
            return;
        }
        RefreshRow(list, idx);
        t.ListGrid->MarkChanged();
        MarkChanged();
    });
}

void frmEVMsgSet::List_MouseDown(int16_t list, float y) {
    typList& t = List(list);
    FlexGridModel& g = t.Grid->Model();
    // With the header row current, or a row past the list's messages, no menu opens, so the flag
    // lookup below gets a row that exists.
    if (g.Row() < 1 || g.Row() > m_Model.Work().ListCnt[gfn_Index(list - 1)]) {
        return;
    }
    // The two lists share their grid id; undo brings its row back in the list of the last
    // change, so that list is the one the id names.
    const int16_t undoList = m_Model.UndoList() != 0 ? m_Model.UndoList() : list;
    List(undoList).Grid->Claim();
    const int32_t idx = clsEvMsgSetModel::IndexOf(list, g.Row());
    int32_t changedIdx = -1;
    int16_t changedList = list;
    // The callback works on locals by reference, and changedIdx is read right after the call, so
    // the popup must be finished when RunSlotPopup returns. Unless GridCommand returns 1,
    // changedIdx stays -1 and no row is marked.
    RunSlotPopup(
        *t.Grid, y, m_Model.Work().EvMsgChg[gfn_Index(idx)],
        [&](int16_t action, int16_t rec, const typPopupState& saved) {
            // An undo can belong to the list that was not clicked, so its list and index come from
            // the model, read before GridCommand runs. Other actions stay in the clicked list,
            // where rec 0 is row 1.
            if (action == kGridUndo) {
                changedList = m_Model.UndoList();
            }
            const int32_t at =
                action == kGridUndo ? m_Model.UndoIdx() : clsEvMsgSetModel::IndexOf(list, rec + 1);
            if (m_Model.GridCommand(list, action, at,
                                    {saved.ClipFlag, saved.UndoFlag, saved.UndoRow}) == 1) {
                changedIdx = at;
            }
            return false;  // the changed row is marked below, in its own list
        });
    if (changedIdx < 0) {
        return;
    }
    typList& c = List(changedList);
    FlexGridModel& cg = c.Grid->Model();
    const int32_t row = changedIdx + 1 - (changedList == 2 ? 8 : 0);
    // The changed row must be current before the calls below: sb_DspCtrl reads the grid's current
    // row and MarkChanged is given none. Undoing index 10 in the second list selects row 3 there.
    if (cg.Row() != row) {
        c.ListGrid->OnLeaveCell();
        gsb_SelectGridRow(cg, row);
    }
    RefreshRow(changedList, changedIdx);
    c.ListGrid->MarkChanged();
    sb_DspCtrl(changedList);
    if (changedList != list) {
        c.Grid->setFocus();
    }
    MarkChanged();
}

bool frmEVMsgSet::Save() {
    const int16_t keep = m_EditState;
    // The state is kEditApplying only while the model saves; the earlier state returns whether the
    // save succeeded or not.
    m_EditState = kEditApplying;
    const bool stood = m_Model.Save() == 0;
    m_EditState = keep;
    return stood;
}

void frmEVMsgSet::AfterApply() {
    m_List[0].Grid->setFocus();
    // The model cleared the flags; the rows lose their changed look.
    for (typList& t : m_List) {
        gsb_ResetFlexGrid(t.Grid->Model(), m_Model.ChangeFlags(), t.ListGrid->Base());
        t.ListGrid->RepaintCurrent();
    }
}

void gsb_RegisterEvMsgSetCommands(QWidget* parent) {
    // The command keeps the parent pointer, so the parent has to live as long as the command can
    // be run.
    gfn_Commands().Register(kCmdDialog, 0, kEvMsgDlgId, [parent] {
        gsb_ShowSettingDialog<frmEVMsgSet, clsEvMsgDiagramView>(parent, kEvMsgDlgId);
    });
}
