/*
 * Builds the control input dialog once in the constructor, then Form_Load fills it from the model
 * for g_CurKzId. Moving to a row runs RowShown, which sets the purpose option, shows that
 * purpose's panel and loads its lists. A click goes the other way: the handler hands it to the
 * model and, when the model accepts, repaints the row and marks the dialog changed. m_Filling
 * keeps these two directions apart, since widgets set by code must not be taken for edits.
 */
#include "settings/cio/frmCinSet.h"

#include "ui/common/NameLabel.h"

#include "data/app/Guard.h"
#include "data/db/DbGlobals.h"
#include "data/master/Caption.h"
#include "data/model/DialogContract.h"
#include "data/records/DiagramLists.h"
#include "platform/qt/MousePointer.h"
#include "platform/qt/QtText.h"
#include "platform/qt/VbComboBox.h"
#include "platform/qt/VbOptionArray.h"
#include "settings/cio/CioCommands.h"
#include "settings/cio/frmCoutSet.h"
#include "settings/sv/SvFormText.h"
#include "ui/common/CaptionSetters.h"
#include "ui/common/FlexGridModel.h"
#include "ui/common/NameEditor.h"

namespace {

// Also the number gsb_RegisterCioCommands registers this dialog under, so both uses go through
// this constant.
constexpr int16_t kCinDlgId = 5;

// Top of each purpose option in its frame (twips); option 13 is never shown.
constexpr std::array<int32_t, kCinOptions> kOptionTop = {240,  480,  820,  1200, 1920, 2280,
                                                         2640, 3000, 3360, 3720, 4080, 4800,
                                                         5160, 5280, 1560, 5520, 5880, 4440};

// Copies count widgets from position first into the list the caption helpers take. Nothing is
// checked here: first + count must stay within the array.
typCtlArray CinCtlArr(auto& a, std::size_t first, std::size_t count) {
    return typCtlArray(a.begin() + static_cast<std::ptrdiff_t>(first),
                       a.begin() + static_cast<std::ptrdiff_t>(first + count));
}

}  // namespace

// BuildFrame runs in the body because its hooks take m_Model.Rows(), and m_Model does not exist
// yet when the base constructor runs.
frmCinSet::frmCinSet(QWidget* parent) : NameListForm(parent, kCinDlgId) {
    setObjectName("frmCinSet");
    PlaceCentredTwips(11265, 8145);
    BuildFrame({240, 120, 945, 180}, {1320, 120, 4005, 255}, {120, 600, 4935, 6735}, 240, 360, 4485,
               3, ListHooks(m_Model.Rows()));
    BuildSettings();
    PlaceButtons(7600, 7080, 8470, 9820);
}

frmCinSet::~frmCinSet() = default;

// Puts the purpose options on the left and all panels on one spot at the right, where a single one
// is visible at a time. m_FraAbility[0] is the frame around the options; panel 0 gets no frame or
// lists of its own, so from index 1 on the array holds the panels' frames.
void frmCinSet::BuildSettings() {
    m_FraSet = gfn_PlaceTwips(new QGroupBox(this), 5200, 600, 5830, 6735);
    m_FraAbility[0] = gfn_PlaceTwips(new QGroupBox(m_FraSet), 120, 240, 2295, 6400);
    std::vector<QRadioButton*> options;
    for (int16_t i = 0; i < kCinOptions; ++i) {
        const bool small = i == 0 || i == 13;
        // Tops do not follow the index: option 14 at 1560 sits between option 3 at 1200 and option
        // 4 at 1920, and option 17 at 4440 between options 10 and 11.
        auto* opt = gfn_PlaceTwips(new QRadioButton(m_FraAbility[0]), 120,
                                   kOptionTop[static_cast<size_t>(i)], 2145, small ? 255 : 330);
        opt->setObjectName(QString("optAbility%1").arg(i));
        m_OptAbility[static_cast<size_t>(i)] = opt;
        options.push_back(opt);
    }
    // The hidden option stays in the group and the array, so an option's index is still its
    // purpose number.
    m_OptAbility[13]->hide();
    // The main caption pass in sb_SetCaption covers options 0 to 15 only, so these two get their
    // text here.
    m_OptAbility[16]->setText(QString::fromUtf8("外部故障入力"));
    m_OptAbility[17]->setText(QString::fromUtf8("非常EVﾐｭｰﾄ"));
    m_Options = new VbOptionArray(options, this);
    m_Options->Click = [this](int16_t index) { optAbility_Click(index); };

    for (int16_t p = 0; p < kCinPanels; ++p) {
        auto* pic = gfn_PlaceTwips(new QWidget(m_FraSet), 2520, 360, 3200, 6300);
        pic->setObjectName(QString("picAbility%1").arg(p));
        pic->setVisible(p == 0);
        m_PicAbility[static_cast<size_t>(p)] = pic;
        if (p > 0) {
            // Panels 6 and 7 carry a second line that reaches down to 760 + 255 = 1015, which a
            // frame of 855 would cut off.
            BuildPanel(p, p == 6 || p == 7 ? 1215 : 855);
        }
    }
}

void frmCinSet::BuildPanel(int16_t panel, int32_t height) {
    QWidget* pic = m_PicAbility[static_cast<size_t>(panel)];
    auto* fra = gfn_PlaceTwips(new QGroupBox(pic), 120, 120, 2900, height);
    // Frames start disabled; ShowPanel enables the one belonging to the current purpose.
    fra->setEnabled(false);
    m_FraAbility[static_cast<size_t>(panel)] = fra;
    const std::vector<int16_t> lists = gfn_CinPanelLists(panel);
    // The first list takes the top line and any other goes to one fixed place below it, so a panel
    // has room for two lists; a third would cover the second.
    for (std::size_t k = 0; k < lists.size(); ++k) {
        const int16_t list = lists[k];
        auto* cmb = k == 0 ? gfn_PlaceTwips(new VbComboBox(fra), 120, 300,
                                            list == kCinListVoiceZone ? 2295 : 2660, 300)
                           : gfn_PlaceTwips(new VbComboBox(fra), 1800, 720, 780, 300);
        cmb->setObjectName(QString("cmbList%1").arg(list));
        // The handler gets the list's number, not its place in the panel, because the model's
        // parameters go by list number.
        cmb->Click = [this, list] { cmbList_Click(list); };
        m_Cmb[static_cast<size_t>(list)] = cmb;
    }
    if (panel == 6 || panel == 7) {
        const auto v = static_cast<size_t>(panel - 6);
        // Labels 0 and 1 stand before the values of panels 6 and 7, labels 2 and 3 after them.
        // Panel 7 thus owns 1 and 3, and sb_SetCaption hands out the four captions in this order.
        m_LblVolWidth[v] = gfn_PlaceTwips(new QLabel(fra), 120, 760, 1700, 255);
        m_LblVolWidth[v + 2] = gfn_PlaceTwips(new QLabel(fra), 2620, 760, 240, 255);
    }
    // The pulse/level frames take no input: the volume ones are shown disabled (volume
    // down's hidden), the emergency one hidden.
    QWidget* typeParent = panel == 8 ? static_cast<QWidget*>(fra) : pic;
    if (panel == 6 || panel == 7 || panel == 8) {
        // Panel 8 gives t = 2 and so options 4 and 5, the pair optEmrType reaches.
        const auto t = static_cast<size_t>(panel - 6);
        auto* type =
            gfn_PlaceTwips(new QGroupBox(typeParent), 120, panel == 8 ? 720 : 1440, 2900, 615);
        type->setEnabled(false);
        type->setVisible(panel == 6);
        m_FraType[t] = type;
        for (std::size_t k = 0; k < 2; ++k) {
            m_OptType[t * 2 + k] = gfn_PlaceTwips(
                new QRadioButton(type), 240 + 1320 * static_cast<int32_t>(k), 240, 1200, 255);
        }
        gfn_OptionGroup(std::array{m_OptType[t * 2], m_OptType[t * 2 + 1]}, this);
    }
}

// The order matters: sb_SetCaption fills m_Texts, which Load takes, and the option captions, which
// RowCells copies into the list. The choices must be in the lists before a row can select one of
// them.
bool frmCinSet::Form_Load() {
    // The diagram shows the hourglass while the dialog loads; it ends whatever the load does.
    const clsDefaultPointerOnExit pointer;
    // These scopes nest, from here through RowShown to ShowParams, so m_Filling has to stay
    // nonzero until the outermost one ends.
    FillScope fill(m_Filling);
    EditState() = kEditLoading;
    gfn_CaptionSelectRs("CinSet");
    gfn_CaptionSelectRsEN("CinSetEN");
    sb_SetCaption();
    if (m_Model.Load(g_CurKzId, m_Texts) != 0) {
        return false;
    }
    gsb_SetNameLabel(lblKZName(), gfn_QText(gfn_KzUnitName(g_CurKzId)));
    FillChoices();
    const int32_t count = m_Model.Rows().Count();
    FillList(count, {350, 2150, 1900});
    // A unit without inputs has no current row, so the whole settings side is disabled.
    m_FraSet->setEnabled(count > 0);
    // Opened at an input (DialogContract.h): that input is the current row.
    if (const int32_t row = PlaceRow(m_Model.Rows(), "cin_tbl"); row > 0) {
        ShowRow(row);
    } else if (count > 0) {
        RowShown(1);
    }
    // Comes last so that nothing done while filling counts as a change by the user.
    ClearChanged();
    EditState() = kEditIdle;
    return true;
}

void frmCinSet::sb_SetCaption() {
    gsb_Guard("sb_SetCaption", [&] {
        // One running position in the caption set for all the calls below. Their order and counts
        // must match the set; a call added or dropped shifts every caption after it.
        int16_t i = 0;
        gsb_SetCaptionEX(this, i);
        gsb_SetCaption({m_LblList}, i, 1);
        gsb_SetCaption({&fraList(), m_FraSet}, i, 2);
        gsb_SetCaption(CinCtlArr(m_FraAbility, 0, kCinPanels), i, kCinPanels);
        gsb_SetCaption(CinCtlArr(m_OptAbility, 0, 16), i, 16);
        gsb_SetCaption(CinCtlArr(m_FraType, 0, 3), i, 3);
        gsb_SetCaption(CinCtlArr(m_OptType, 0, 6), i, 6);
        gsb_SetFlexGridCaption(msgList().Model(), i, 3, kTrue);
        gsb_SetCmdBtnCaption(*this, i, 3);
        gsb_SetCaption(CinCtlArr(m_LblVolWidth, 0, 4), i, 4);
        // Takes the next caption as a plain string; past the end of the set it gives an empty one
        // and still moves on.
        const auto text = [&i] {
            const auto at = static_cast<size_t>(i++);
            return at < g_Caption.size() ? g_Caption[at] : std::string();
        };
        m_Texts.NoCout = text();
        m_Texts.NoEmrPtn = text();
        int16_t en = 0;
        gsb_SetCaptionEN(CinCtlArr(m_OptAbility, 0, kCinOptions), en, 18, 16);
    });
}

// Has no fill scope of its own and relies on Form_Load's, since choosing the first entry could
// otherwise reach cmbList_Click as an edit. An empty list gets index -1.
void frmCinSet::FillChoices() {
    for (int16_t list = 0; list < kCinLists; ++list) {
        VbComboBox& cmb = cmbList(list);
        cmb.clear();
        for (const std::string& item : m_Model.Choice(list).Items) {
            cmb.addItem(gfn_QText(item));
        }
        cmb.SetListIndex(cmb.count() > 0 ? 0 : -1);
    }
    for (int16_t option = 0; option < kCinOptions; ++option) {
        optAbility(option).setEnabled(m_Model.OptionEnabled(option));
    }
}

void frmCinSet::RowCells(int32_t row) {
    if (!m_Model.Rows().Valid(row)) {
        return;
    }
    SetNameCell(row, m_Model.Rows().RowAt(row).Name);
    // The purpose column shows the option's own caption, so it reads the same as the button beside
    // it.
    SetNameCell(row, optAbility(m_Model.Option(row)).text().toStdString(), 2);
}

void frmCinSet::RowShown(int32_t row) {
    if (!m_Model.Rows().Valid(row)) {
        return;
    }
    FillScope fill(m_Filling);
    m_Options->SetValue(m_Model.Option(row));
    ShowPanel(m_Model.Panel(row));
    ShowParams(row);
}

// Only the frame noted in m_CurPic is disabled before the new one is enabled. Panel 0 never goes
// into m_CurPic, which starts at 1, because fraAbility(0) holds the purpose options and disabling
// it would lock them. Going from panel 3 to 0 disables frame 3 and leaves m_CurPic at 3.
void frmCinSet::ShowPanel(int16_t panel) {
    fraAbility(m_CurPic).setEnabled(false);
    for (int16_t p = 0; p < kCinPanels; ++p) {
        picAbility(p).setVisible(p == panel);
    }
    if (panel > 0) {
        fraAbility(panel).setEnabled(true);
        m_CurPic = panel;
    }
}

void frmCinSet::ShowParams(int32_t row) {
    FillScope fill(m_Filling);
    for (const int16_t list : gfn_CinPanelLists(m_Model.Panel(row))) {
        cmbList(list).SetListIndex(m_Model.ParamIndex(row, list));
    }
    const int16_t type = m_Model.EmrType(row);
    for (int k = 0; k < 2; ++k) {
        QRadioButton& opt = optEmrType(k);
        // An auto-exclusive radio button that is checked cannot simply be unchecked, so
        // exclusivity is lifted while setting. A type other than 0 or 1 then leaves both options
        // off.
        opt.setAutoExclusive(false);
        opt.setChecked(k == type);
        opt.setAutoExclusive(true);
    }
}

void frmCinSet::optAbility_Click(int16_t index) {
    if (m_Filling != 0) {
        return;
    }
    gsb_Guard("optAbility_Click", [&] {
        const int32_t row = msgList().Model().Row();
        if (!m_Model.fn_CtrlChgAbility(row, index)) {
            RowShown(row);  // the option goes back to the row's purpose
            return;
        }
        RowCells(row);
        RepaintRow(row);
        // The option already stands where the user clicked, so only the panel and its parameters
        // follow the new purpose.
        ShowPanel(m_Model.Panel(row));
        ShowParams(row);
        MarkChanged();
    });
}

void frmCinSet::cmbList_Click(int16_t list) {
    if (m_Filling != 0) {
        return;
    }
    gsb_Guard("cmbList_Click", [&] {
        const int32_t row = msgList().Model().Row();
        // When SetParam reports no change, the row is not repainted and the dialog is not marked
        // changed.
        if (m_Model.SetParam(row, list, static_cast<int16_t>(cmbList(list).ListIndex()))) {
            RepaintRow(row);
            MarkChanged();
        }
    });
}

bool frmCinSet::Save() {
    EditState() = kEditApplying;
    const bool saved = m_Model.Save() == 0;
    // Default names were given before the writes, whatever became of them; after a failed
    // save the rows they marked show as changed.
    for (int32_t row = 1; row <= m_Model.Rows().Count(); ++row) {
        SetNameCell(row, m_Model.Rows().RowAt(row).Name);
        if (!saved) {
            RepaintRow(row);
        }
    }
    EditState() = kEditIdle;
    return saved;
}

void gsb_RegisterCioCommands(QWidget* parent) {
    gsb_RegisterDialog<frmCinSet>(parent, kCinDlgId);
    // 6 has to equal kCoutDlgId, which is local to frmCoutSet.cpp and cannot be named here.
    gsb_RegisterDialog<frmCoutSet>(parent, 6);
}
