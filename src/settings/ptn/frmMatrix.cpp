/*
 * Builds and drives a grid whose rows are zones and whose columns are music sources, and passes
 * each toggle to a model that holds the routing. The constructor lays out the widgets and hooks
 * the grid events, and Form_Load must follow it to fill captions, grid and ticks. Zone r sits in
 * grid row r, since row 0 is the header, and source q sits in column q + 2. The grid's current
 * cell is shared state: toggles act on it and drawing moves it, so drawing code has to put it
 * back.
 */
#include "settings/ptn/frmMatrix.h"

#include "data/app/Guard.h"
#include "data/db/DbGlobals.h"
#include "data/master/Caption.h"
#include "data/model/Topology.h"
#include "platform/IndexCast.h"
#include "ui/common/CaptionSetters.h"
#include "ui/common/CheckGrids.h"
#include "ui/common/GridRows.h"
#include "ui/common/NameLabel.h"

namespace {

// OLE colours keep blue in the high byte, so this is a light blue: red 192, green 192, blue 255.
constexpr typOleColor kSourceCellColor = 0xFFC0C0;

}  // namespace

// The request is held by reference, so the caller must keep it alive as long as the dialog. The
// callback may be empty.
frmMatrix::frmMatrix(typMtxRequest& request, std::function<void()> applied, QWidget* parent)
    : SettingDialog(parent), m_Request(request), m_Model(request), m_Applied(std::move(applied)) {
    setObjectName("frmMatrix");
    PlaceCentredTwips(6045, 6600);
    m_LblMatrix[0] = gfn_PlaceTwips(new QLabel(this), 240, 120, 1455, 180);
    m_LblKZName = gfn_PlaceTwips(new QLabel(this), 1800, 120, 4005, 255);
    m_LblMatrix[1] = gfn_PlaceTwips(new QLabel(this), 240, 480, 1455, 180);
    m_LblBasePtnName = gfn_PlaceTwips(new QLabel(this), 1800, 480, 4005, 255);
    QFont bold = m_LblKZName->font();
    bold.setBold(true);
    bold.setUnderline(true);
    m_LblKZName->setFont(bold);
    m_LblBasePtnName->setFont(bold);
    m_Fra = gfn_PlaceTwips(new QGroupBox(this), 120, 960, 5830, 5055);
    m_LblMatrix[2] = gfn_PlaceTwips(new QLabel(m_Fra), 2880, 240, 930, 180);
    m_LblMusicName = gfn_PlaceTwips(new QLabel(m_Fra), 3840, 240, 1770, 195);
    m_LblMusicName->setFont(bold);
    m_Grid = new FlexGrid(m_Fra, 2, 3);
    m_Grid->setObjectName("msgMatrix");
    FlexGridModel& g = m_Grid->Model();
    g.Move(120, 480, 3120, 600);
    // The handlers may capture g by reference because they are stored in g itself.
    g.Events.DblClick = [this] { msgMatrix_DblClick(); };
    g.Events.KeyPress = [this](int32_t& key) {
        // 32 is the space key.
        if (key == 32) {
            msgMatrix_DblClick();
        }
    };
    g.Events.MouseDown = [this, &g](int16_t button, int16_t, float, float) {
        if (button == 1) {
            gsb_CtrlInvRow(g, m_InvRow, 0, g.Col());
        }
    };
    // Keeps the source name above the grid in step with the current column.
    g.Events.SelChange = [this, &g] {
        gsb_CtrlInvRow(g, m_InvRow, 1, g.Col());
        ShowMusicName();
    };
    PlaceButtons(6140, 2040, 3390, 4740);
}

bool frmMatrix::Form_Load() {
    gfn_CaptionSelectRs("Matrix");
    sb_SetCaption();
    const int32_t kz = m_Request.KZId;
    // Units are numbered from 1, so unit 3 reads entry 2. A number outside the table leaves the
    // label unset.
    if (kz >= 1 && gfn_Index(kz) <= g_KzUnitTbl.size()) {
        gsb_SetNameLabel(*m_LblKZName, QString::fromStdString(g_KzUnitTbl[gfn_Index(kz - 1)].Name));
    }
    gsb_SetNameLabel(*m_LblBasePtnName, QString::fromStdString(m_Request.Title));
    // Must come before sb_InitFlexGrid, which applies m_InvRow to the grid.
    gsb_InitZoneInvRow(m_InvRow, m_Request.OutZone, static_cast<int16_t>(m_Model.Rows()));
    // The grid is hidden only when zones and sources are both missing; with just one of them it is
    // still built.
    if (m_Model.Rows() == 0 && m_Model.Sources() == 0) {
        m_Grid->setVisible(false);
    } else {
        sb_InitFlexGrid();
        ShowMarks();
        // The header counts as a row, so the labels move from 16 zones on, by 240 / 15 = 16
        // pixels.
        if (m_Model.Rows() + 1 > 16) {
            // Room for the scroll bar.
            for (QLabel* l : {m_LblMatrix[2], m_LblMusicName}) {
                l->move(l->x() - 240 / 15, l->y());
            }
        }
        ShowMusicName();
    }
    // Filling the dialog must not count as an edit.
    ClearChanged();
    return true;
}

void frmMatrix::sb_SetCaption() {
    gsb_Guard("sb_SetCaption", [&] {
        // The same index goes through all five calls, so keep their order.
        int16_t i = 0;
        gsb_SetCaptionEX(this, i);
        gsb_SetCaption(typCtlArray(m_LblMatrix.begin(), m_LblMatrix.end()), i, 3);
        gsb_SetFlexGridCaption(m_Grid->Model(), i, 2, kTrue);
        gsb_SetCmdBtnCaption(*this, i, 3);
        gsb_SetCaptionEX(m_Fra, i);
    });
}

void frmMatrix::sb_InitFlexGrid() {
    gsb_Guard("sb_InitFlexGrid", [&] {
        FlexGridModel& g = m_Grid->Model();
        const int32_t sources = m_Model.Sources();
        const int32_t rows = m_Model.Rows();
        g.SetCols(2 + sources);
        std::vector<int32_t> widths{350, 2340};
        widths.resize(gfn_Index(2 + sources), 350);
        // One source gives 3120 twips and each further one adds 345, so four give 4155.
        g.SetWidth(3120 + 345 * (std::max(sources, 1) - 1));
        gsb_SetFlexGrid(g, rows, widths, 1, 17);
        g.SetSelectionMode(FlexGridModel::kSelFree);
        g.SetHighLight(1);
        g.SetFillStyle(FlexGridModel::kFillSingle);
        for (int32_t c = 2; c < 2 + sources; ++c) {
            g.SetTextMatrix(0, c, QString::number(c - 1));
            g.SetColAlignment(c, 4);  // centre
        }
        for (int32_t r = 1; r <= rows; ++r) {
            g.SetTextMatrix(r, 1, QString::fromStdString(m_Request.OutZone[gfn_Index(r - 1)].Name));
            for (int32_t c = 2; c < 2 + sources; ++c) {
                // The back colour goes to the current cell alone, so each cell is made current
                // first.
                g.SetRow(r);
                g.SetCol(c);
                g.SetCellBackColor(kSourceCellColor);
            }
        }
        gsb_SetZoneInvRow(g, m_InvRow, rows, m_Request.KZId);
        // Opens on the caller's zone row and music source.
        const int32_t row = m_Request.ZoneRow >= 1 && m_Request.ZoneRow <= rows ? m_Request.ZoneRow
                                                                                : std::min(rows, 1);
        // The first source column is the fallback when no source has the requested slot. Without
        // sources the grid has only two columns, and the check below then leaves the current cell
        // alone.
        int32_t col = 2;
        for (int32_t q = 0; q < sources; ++q) {
            if (m_Request.Sources[gfn_Index(q)].KZSlotNo == m_Request.SlotNo) {
                col = 2 + q;
                break;
            }
        }
        // Scrolls a far row into view with some rows above it: row 20 puts row 12 at the top.
        if (row > 16) {
            g.SetTopRow(row - 8);
        }
        if (row >= 1 && col < g.Cols()) {
            g.SetRow(row);
            g.SetCol(col);
        }
    });
}

void frmMatrix::ShowMarks() {
    FlexGridModel& g = m_Grid->Model();
    // Drawing the ticks moves the current cell; unless it is restored, the next toggle would hit
    // the last cell drawn.
    const int32_t keepRow = g.Row();
    const int32_t keepCol = g.Col();
    // Drawn once when every column is done; the grid stays shown, so it keeps the focus.
    g.HoldRedraw([&] {
        for (int32_t q = 0; q < m_Model.Sources(); ++q) {
            sb_SetFlexGridChecked(q);
        }
    });
    g.SetRow(keepRow);
    g.SetCol(keepCol);
}

// The check pictures of source q's column, one for every zone the source feeds.
void frmMatrix::sb_SetFlexGridChecked(int32_t q) {
    FlexGridModel& g = m_Grid->Model();
    for (int32_t r = 1; r <= m_Model.Rows(); ++r) {
        g.SetRow(r);
        g.SetCol(2 + q);
        // The empty image removes a tick left from before.
        g.SetCellPicture(m_Model.Marked(r, q) ? gfn_CheckPicture() : QImage());
    }
}

void frmMatrix::ShowMusicName() {
    // The two leading columns give a negative q, which blanks the label.
    const int32_t q = m_Grid->Model().Col() - 2;
    gsb_SetNameLabel(*m_LblMusicName,
                     q >= 0 && q < m_Model.Sources()
                         ? QString::fromStdString(m_Request.Sources[gfn_Index(q)].Name)
                         : QString());
}

void frmMatrix::msgMatrix_DblClick() {
    gsb_Guard("msgMatrix_DblClick", [&] {
        const FlexGridModel& g = m_Grid->Model();
        // Only a result of 0 redraws the ticks and marks the dialog changed.
        if (m_Model.sb_CtrlDblClick(g.Row(), g.Col() - 2) == 0) {
            ShowMarks();
            MarkChanged();
        }
    });
}

bool frmMatrix::Save() {
    // The model saves first, because the callback reads the rows from the request.
    m_Model.Save();
    if (m_Applied) {
        m_Applied();
    }
    return true;
}
