/*
 * Builds the widgets of the dialog in code and carries the user's actions to clsPriSetModel and
 * its answers back. The constructor lays out the frame and four empty pages; Form_Load then loads
 * the model and adds a button per source. Choosing a group shows its page and drops the selection,
 * choosing a source sets up the scroll bar and the same-priority frame, and moving the bar changes
 * the model and places the group again. The click handlers and updPri_Change return at once while
 * m_Filling is above zero.
 */
#include "settings/emergency/frmPrioritySet.h"

#include <algorithm>

#include "data/app/Guard.h"
#include "data/db/DbGlobals.h"
#include "data/master/Caption.h"
#include "data/model/Lookups.h"
#include "data/model/TextUtil.h"
#include "platform/qt/QtText.h"
#include "platform/qt/VbOptionArray.h"
#include "settings/SettingCommands.h"
#include "shell/ShellGlobals.h"
#include "ui/common/CaptionSetters.h"
#include "ui/common/NameLabel.h"

namespace {

constexpr int16_t kPriorityDlgId = 24;
// Value rows of each group's band, in group order.
constexpr std::array<int32_t, kPriDlgGroups> kRows{16, 3, 32, 1};
constexpr int32_t kPriorityPage = 6000;
constexpr int32_t kBar = 255;

void SetBold(QPushButton* b, bool bold) {
    QFont f = b->font();
    f.setBold(bold);
    b->setFont(f);
}

// Releases a pressed button of an option group.
// The name of a priority row's source: its EV message, RM or music source; "" when the unit
// lacks it.
std::string SourceName(const typPriSetWork& w, const typPri& pri) {
    // The lookups return an index, where a negative one means no match. It is caught before the
    // cast, which would turn it into a huge index.
    const auto nameAt = [](const auto& rows, int16_t k) {
        return k < 0 ? std::string() : rows[static_cast<std::size_t>(k)].Name;
    };
    const auto count = [](const auto& rows) { return static_cast<int16_t>(rows.size()); };
    // The order of the tests decides: an EV number wins over an RM number, and a row with neither
    // is looked up as music by unit and slot.
    if (pri.EVNo > 0) {
        return nameAt(w.EvMsg, gfn_GetEVMsgIdx(w.EvMsg, count(w.EvMsg), w.KZId, pri.EVNo, -1));
    }
    if (pri.RMNo > 0) {
        return nameAt(w.Rm, gfn_GetRMIdx(w.Rm, count(w.Rm), w.KZId, pri.KZSlotNo, pri.RMNo, -1));
    }
    return nameAt(w.Music, gfn_GetMusicIdxEX(w.Music, count(w.Music), w.KZId, pri.KZSlotNo));
}

// Qt keeps the checked button of an auto-exclusive group checked, so setChecked(false) alone would
// do nothing. Exclusiveness is switched off for the call and then put back to what it was.
void Release(QPushButton* b) {
    const bool exclusive = b->autoExclusive();
    b->setAutoExclusive(false);
    b->setChecked(false);
    b->setAutoExclusive(exclusive);
}

}  // namespace

frmPrioritySet::frmPrioritySet(QWidget* parent) : SettingDialog(parent) {
    setObjectName("frmPrioritySet");
    PlaceCentredTwips(11340, 8040);
    m_LblPri[0] = gfn_PlaceTwips(new QLabel(this), 240, 240, 840, 240);
    m_LblKZName = PlaceUnitName(1080, 240, 6000, 240);
    m_PicBase = gfn_PlaceTwips(new QWidget(this), 120, 940, 10980, 6480);
    auto* fraBase = gfn_PlaceTwips(new QGroupBox(m_PicBase), 120, 60, 2400, 4080);
    fraBase->setStyleSheet("QPushButton:checked { background: #0000ff; color: white; }");
    for (int16_t g = 0; g < kPriDlgGroups; ++g) {
        auto* b = gfn_PlaceTwips(new QPushButton(fraBase), 120, 300 + 480 * g, 2160, 420);
        b->setObjectName(QString("optPri%1").arg(g));
        b->setCheckable(true);
        b->setAutoExclusive(true);
        connect(b, &QPushButton::clicked, this, [this, g] { optPri_Click(g); });
        m_OptPri[At(g)] = b;
        // Slot 0 is the label beside the unit name, so the group labels sit one slot further on:
        // group 3 uses m_LblPri[4], the last of the five.
        m_LblPri[At(g + 1)] = gfn_PlaceTwips(new QLabel(fraBase), 120, 2340 + 420 * g, 2160, 360);
        BuildPage(g);
    }
    m_UpdPri = gfn_PlaceTwips(new QScrollBar(Qt::Vertical, m_PicBase), 8940, 60, 255, 720);
    m_UpdPri->setObjectName("updPri");
    m_UpdPri->setSingleStep(1);
    m_UpdPri->setPageStep(1);
    m_UpdPri->setEnabled(false);
    // valueChanged is emitted when code sets the value too, not just for the user, so code that
    // fills this bar has to hold a FillScope.
    connect(m_UpdPri, &QScrollBar::valueChanged, this, [this](int v) { updPri_Change(v); });
    m_FraSamePri = gfn_PlaceTwips(new QGroupBox(m_PicBase), 8940, 960, 1980, 1140);
    m_FraSamePri->setObjectName("fraSamePri");
    m_FraSamePri->hide();
    for (int16_t r = 0; r < 2; ++r) {
        auto* o = gfn_PlaceTwips(new QRadioButton(m_FraSamePri), 120, 300 + 360 * r, 1800, 300);
        o->setObjectName(QString("optSamePri%1").arg(r));
        connect(o, &QRadioButton::clicked, this, [this, r] { optSamePri_Click(r); });
        m_OptSamePri[At(r)] = o;
    }
    gfn_OptionGroup(m_OptSamePri, this);
    PlaceButtons(7560, 6960, 8280, 9600);
}

// The four pages share one place in m_PicBase and start hidden. Pic lies inside View, which clips
// it, so moving Pic to negative offsets scrolls the buttons, while the bars are children of Page
// and stay put. PlaceGroup later replaces the sizes of Page, Pic and the bars with those of the
// layout.
void frmPrioritySet::BuildPage(int16_t group) {
    typPage& p = Page(group);
    p.Page = gfn_PlaceTwips(new QWidget(m_PicBase), 2640, 60, kPriorityPage, kPriorityPage);
    p.Page->setObjectName(QString("picPri%1").arg(group));
    p.Page->setStyleSheet("background: #ffffc0;");
    p.Page->hide();
    p.View = gfn_PlaceTwips(new QWidget(p.Page), 0, 0, kPriorityPage, kPriorityPage);
    p.Pic = gfn_PlaceTwips(new QWidget(p.View), 0, 0, kPriorityPage, kPriorityPage);
    p.HBar = gfn_PlaceTwips(new QScrollBar(Qt::Horizontal, p.Page), 0, kPriorityPage, 5945, kBar);
    p.VBar = gfn_PlaceTwips(new QScrollBar(Qt::Vertical, p.Page), kPriorityPage, 0, kBar, 5945);
    for (QScrollBar* bar : {p.HBar, p.VBar}) {
        // The page's style sheet passes down to its children, so the bars have to clear its
        // background again.
        bar->setStyleSheet("background: none;");
        bar->hide();
        connect(bar, &QScrollBar::valueChanged, this, [this, group] { ScrollPic(group); });
    }
}

bool frmPrioritySet::Form_Load() {
    {
        // The scope ends before sb_ShowPlace, which calls the click handlers itself; with the
        // scope still open they would return without selecting anything.
        FillScope fill(m_Filling);
        gfn_CaptionSelectRs("PriSet");
        sb_SetCaption();
        m_Model.Load(g_CurKzId);
        // Without the priority rows, neither a value nor the rule of equal values is changed.
        HoldUnread(m_Model.Editable(), {m_UpdPri, m_OptSamePri[0], m_OptSamePri[1]});
        sb_InitControl();
    }
    // The group shown, whose arrow keys go through the groups.
    const int16_t first = m_Model.FirstGroup();
    StartIn(first >= 0 ? m_OptPri[At(first)] : nullptr);
    sb_ShowPlace();
    ClearChanged();
    return true;
}

void frmPrioritySet::sb_ShowPlace() {
    const typPriSetWork& w = m_Model.Work();
    const char* table = "pri_tbl";
    for (int16_t g = 0; g < kPriDlgGroups; ++g) {
        for (std::size_t k = 0; k < w.List[At(g)].size(); ++k) {
            // The group's list holds indexes into w.Pri, so a row takes two lookups. Source_Click
            // expects k, the place in the list, not the index into w.Pri.
            const typPri& pri = w.Pri[At(w.List[At(g)][k])];
            if (g_DlgPlace.KeyAt(table, 1) != pri.KZSlotNo ||
                g_DlgPlace.KeyAt(table, 2) != pri.RMNo || g_DlgPlace.KeyAt(table, 3) != pri.EVNo) {
                continue;
            }
            // As the user picks it: its group, then its button.
            m_OptPri[At(g)]->setChecked(true);
            // setChecked does not emit clicked, so the handler is called by hand. The group goes
            // first, because its handler releases the source buttons and disables the up-down that
            // Source_Click then sets.
            optPri_Click(g);
            Source_Click(g, static_cast<int32_t>(k));
            StartIn(m_OptPri[At(g)]);
            return;
        }
    }
}

void frmPrioritySet::sb_SetCaption() {
    gsb_Guard("sb_SetCaption", [&] {
        // The running position in the caption list, carried from call to call. The calls must keep
        // the list's order, and entries without a widget are skipped by exact count, or the later
        // captions land on the wrong widgets.
        int16_t i = 0;
        gsb_SetCaptionEX(this, i);
        gsb_SetCaption(typCtlArray(m_LblPri.begin(), m_LblPri.end()), i, 5);
        gsb_SetCaption(typCtlArray(m_OptPri.begin(), m_OptPri.end()), i, 4);
        gsb_SkipCaptions(i, 4);  // the default button and the lock-out frame are not offered
        gsb_SetCmdBtnCaption(*this, i, 3);
        gsb_SkipCaptions(i, 5);  // nor is mixing
        gsb_SetCaptionEX(m_FraSamePri, i);
        gsb_SetCaption(typCtlArray(m_OptSamePri.begin(), m_OptSamePri.end()), i, 2);
    });
}

void frmPrioritySet::sb_InitControl() {
    gsb_Guard("sb_InitControl", [&] {
        const typPriSetWork& w = m_Model.Work();
        gsb_SetNameLabel(*m_LblKZName, gfn_QText(w.UnitName));
        for (int16_t g = 0; g < kPriDlgGroups; ++g) {
            typPage& p = Page(g);
            const bool movable = clsPriSetModel::Movable(g);
            for (std::size_t k = 0; k < w.List[At(g)].size(); ++k) {
                const typPri& pri = w.Pri[At(w.List[At(g)][k])];
                const std::string name = SourceName(w, pri);
                auto* b = new QPushButton(gfn_QText(gfn_GetCutName(name, 12)), p.Pic);
                b->setObjectName(QString("optPri%1_%2").arg(g).arg(k));
                b->setToolTip(gfn_QText(name));
                b->setStyleSheet("background: palette(button);");
                b->setCheckable(movable);
                b->setAutoExclusive(movable);
                b->resize(kPriBtnWidth / 15, kPriBtnHeight / 15);
                const auto idx = static_cast<int32_t>(k);
                connect(b, &QPushButton::clicked, this, [this, g, idx] { Source_Click(g, idx); });
                // Buttons are added in list order, so k means the same source in Btn, in the
                // group's list and in the layout that PlaceGroup computes.
                p.Btn.push_back(b);
            }
            PlaceGroup(g, -1);
            m_OptPri[At(g)]->setEnabled(m_Model.GroupOffered(g));
        }
        const int16_t first = m_Model.FirstGroup();
        if (first >= 0) {
            m_OptPri[At(first)]->setChecked(true);
            Page(first).Page->show();
        }
        m_UpdPri->setEnabled(false);
    });
}

void frmPrioritySet::PlaceGroup(int16_t group, int32_t selected) {
    typPage& p = Page(group);
    const typPriSetWork& w = m_Model.Work();
    std::vector<int32_t> values;
    for (int32_t idx : w.List[At(group)]) {
        values.push_back(w.Pri[At(idx)].Pri);
    }
    p.Layout = gfn_PriorityLayout(values, m_Model.Band(group)[0], kRows[At(group)], selected);
    const typPriGroupLayout& l = p.Layout;
    p.Page->resize(l.PageWidth / 15, l.PageHeight / 15);
    p.Pic->resize(l.PicWidth / 15, l.PicHeight / 15);
    std::vector<std::size_t> order;
    for (std::size_t k = 0; k < p.Btn.size(); ++k) {
        p.Btn[k]->move(l.Btn[k].Left / 15, l.Btn[k].Top / 15);
        p.Btn[k]->show();
        order.push_back(k);
    }
    // raise() puts a widget above its siblings, so raising in ascending ZOrder leaves the highest
    // in front. With ZOrder 2, 0, 1 the order becomes 1, 2, 0 and button 0 ends on top.
    std::sort(order.begin(), order.end(),
              [&](std::size_t a, std::size_t b) { return l.Btn[a].ZOrder < l.Btn[b].ZOrder; });
    for (std::size_t k : order) {
        p.Btn[k]->raise();
    }
    FillScope fill(m_Filling);
    const auto setBar = [](QScrollBar* bar, const typPriBar& b) {
        bar->setVisible(b.Visible);
        // The range is set before the value, because setValue clamps to the range in force: a new
        // bar, at 0 to 99, would cut 600 down to 99.
        bar->setRange(0, b.Max);
        bar->setPageStep(std::max(b.LargeChange, 1));
        bar->setSingleStep(std::max(b.SmallChange, 1));
        bar->setValue(b.Value);
    };
    setBar(p.HBar, l.HBar);
    setBar(p.VBar, l.VBar);
    p.HBar->resize(l.HBar.Length / 15, kBar / 15);
    p.VBar->resize(kBar / 15, l.VBar.Length / 15);
    ScrollPic(group);
}

void frmPrioritySet::ScrollPic(int16_t group) {
    typPage& p = Page(group);
    // The bars count in twips, 15 to a pixel, so a value of 450 moves the picture 30 pixels left
    // or up.
    p.Pic->move(-p.HBar->value() / 15, -p.VBar->value() / 15);
}

// The same-priority frame: shown with the selected source's rule while another source
// shares its value (the list the model rebuilt on the pick or the move), hidden otherwise.
void frmPrioritySet::sb_SetPriKind() {
    FillScope fill(m_Filling);
    m_FraSamePri->setVisible(m_Model.SameShown());
    if (m_Model.SameShown()) {
        // Checking a radio button from code does not emit clicked, so optSamePri_Click does not
        // run and the rule is not written back.
        m_OptSamePri.at(At(m_Model.SameRule()))->setChecked(true);
    }
    for (QRadioButton* o : m_OptSamePri) {
        o->setEnabled(m_Model.SameEnabled());
    }
}

// Every source button of a group released, in regular text.
void frmPrioritySet::sb_ResetOpt(int16_t group) {
    for (QPushButton* b : Page(group).Btn) {
        Release(b);
        SetBold(b, false);
    }
}

void frmPrioritySet::optPri_Click(int16_t group) {
    if (m_Filling > 0) {
        return;
    }
    gsb_Guard("optPri_Click", [&] {
        m_Model.ShowGroup(group);
        for (int16_t g = 0; g < kPriDlgGroups; ++g) {
            Page(g).Page->setVisible(g == group);
            // The buttons of every group are released, not just those of the page left, so coming
            // back to a group starts with nothing selected. The up-down and the frame need a
            // selected source and wait for the next Source_Click.
            sb_ResetOpt(g);
        }
        m_FraSamePri->hide();
        m_UpdPri->setEnabled(false);
    });
}

void frmPrioritySet::Source_Click(int16_t group, int32_t k) {
    if (m_Filling > 0) {
        return;
    }
    gsb_Guard("Source_Click", [&] {
        if (!m_Model.Select(group, k)) {
            return;
        }
        const bool movable = clsPriSetModel::Movable(group);
        typPage& p = Page(group);
        for (std::size_t i = 0; i < p.Btn.size(); ++i) {
            SetBold(p.Btn[i], movable && i == At(k));
        }
        // Without the scope, setting the range or the value could reach updPri_Change and move the
        // source that was just picked.
        FillScope fill(m_Filling);
        const typPriUpDown u = m_Model.UpDown();
        m_UpdPri->setEnabled(u.Enabled);
        if (u.Enabled) {
            // Qt takes a maximum below the minimum as a range of one value, so the bounds are
            // sorted first: 116 and 101 become 101 to 116.
            m_UpdPri->setRange(std::min(u.Min, u.Max), std::max(u.Min, u.Max));
            m_UpdPri->setValue(u.Value);
        }
        sb_SetPriKind();
    });
}

void frmPrioritySet::optSamePri_Click(int16_t rule) {
    if (m_Filling > 0) {
        return;
    }
    gsb_Guard("optSamePri_Click", [&] {
        if (m_Model.SetRule(rule)) {
            MarkChanged();
        }
    });
}

void frmPrioritySet::updPri_Change(int value) {
    if (m_Filling > 0) {
        return;
    }
    gsb_Guard("updPri_Change", [&] {
        if (!m_Model.MoveTo(value)) {
            return;
        }
        const typPriSetWork& w = m_Model.Work();
        // The layout is worked out from the values of the whole group, which MoveTo has just
        // changed, so all its buttons are placed again. The frame follows, as the move may have
        // created or ended a shared value.
        PlaceGroup(w.SelGroup, w.SelBtn);
        sb_SetPriKind();
        MarkChanged();
    });
}

bool frmPrioritySet::Save() {
    return m_Model.Save() == 0;
}

void gsb_RegisterPrioritySetCommands(QWidget* parent) {
    gfn_Commands().Register(kCmdDialog, 0, kPriorityDlgId, [parent] {
        // The dialog is shown when the command runs, not here, so parent is kept as a bare pointer
        // and has to outlive the registration.
        gsb_ShowSettingDialog<frmPrioritySet>(parent, kPriorityDlgId);
    });
}
