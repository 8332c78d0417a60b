/*
 * Builds the pages of factor grids and paints the marks of one pattern into them. The constructor
 * creates pages, panels, labels and grids from the place table. Build then lays out the rows from
 * the model's lists and draws pattern 0; a later Draw only renews the marks. The model is read and
 * not changed: MarkRow paints a state its caller has already settled. Each mark exists twice, as a
 * picture in a visible column and as text in a hidden one, and both must agree.
 */
#include "settings/sv/SvFactPages.h"

#include <algorithm>

#include "data/app/Guard.h"
#include "data/master/MasterFonts.h"
#include "data/model/Topology.h"
#include "data/records/DiagramLists.h"
#include "platform/OleColor.h"
#include "platform/qt/QtText.h"
#include "settings/sv/SvFactModel.h"
#include "ui/common/CheckGrids.h"
#include "ui/common/GridRows.h"
#include "ui/common/SettingDialog.h"

namespace {

// Where each grid lies: its page, its panel (place and size in twips), and how many rows
// it shows before it scrolls. Panels 7 and 8 (the SF bus and SF-to-SF grids) stay hidden,
// page 1 (the connection grids) belongs to no tab.
struct typPlace {
    int Page;
    int Panel;
    int32_t Left, Top, Width, Height;
    int32_t VisibleRows;
};

// Indexed by grid number, so the order must follow enmSvFactGrid. Panel numbers run separately:
// msgSFBus is grid 3 but lies in panel 7.
constexpr std::array<typPlace, kSvGridCount> kPlaces{{
    {0, 0, 120, 120, 3495, 3000, 17},    // msgRM
    {0, 1, 3960, 120, 3495, 1200, 17},   // msgEV
    {0, 6, 3960, 1500, 3495, 1200, 17},  // msgKZ
    {0, 7, 3960, 2880, 3495, 2235, 17},  // msgSFBus
    {1, 2, 120, 120, 3495, 4995, 17},    // msgKZSF
    {1, 8, 3960, 120, 3495, 4995, 17},   // msgSFSF
    {0, 10, 3960, 2880, 3495, 2235, 6},  // msgSF
    {0, 11, 120, 3220, 3495, 1935, 5},   // msgExtFaultCin
    {2, 3, 120, 120, 3495, 4995, 17},    // msgAmp
    {2, 9, 3960, 120, 3495, 4995, 17},   // msgSAmp
    {3, 4, 120, 120, 7440, 4995, 17},    // msgSpeaker
    {4, 5, 120, 120, 3495, 4995, 17},    // msgDS
    {5, 12, 120, 120, 3495, 4995, 17},   // msgCinFault
}};

// The columns are mark picture, number, name and the hidden marker, whose width is 0.
const std::vector<int32_t> kCheckWidths{350, 350, 2420, 0};
constexpr typOleColor kFaultCell = 0xFFC0C0;
constexpr int16_t kPagesAlignCentre = 4;
constexpr int32_t kSpeakerVisibleRows = 17;

// Position (from 1) of each input whose SFId is not 0, in list order.
std::vector<int16_t> SfInputPositions(const typSvFactWork& w) {
    std::vector<int16_t> positions;
    for (size_t i = 0; i < w.CinRec.size(); ++i) {
        if (w.CinRec[i].SFId != 0) {
            positions.push_back(static_cast<int16_t>(i + 1));
        }
    }
    return positions;
}

// Positions count from 1 over the whole input list and are not grid rows: checked inputs at
// indexes 0 and 17 give 1 and 18.
std::vector<int16_t> CheckedInputPositions(const typSvFactWork& w) {
    std::vector<int16_t> positions;
    for (size_t i = 0; i < w.CinRec.size(); ++i) {
        if (w.CinRec[i].CinFaultCheck == 1) {
            positions.push_back(static_cast<int16_t>(i + 1));
        }
    }
    return positions;
}

// Column 2 of row r.
std::string RowName(const typSvFactWork& w, int16_t grid, int32_t r,
                    const clsSvFactPages::typTexts& texts) {
    // Rows count from 1, the lists from 0. The caller must keep r within GridRows, as most lists
    // are read without a test. The two SF unit cases do test, because the global unit table can
    // differ in length from the model's count.
    const auto at = static_cast<size_t>(r - 1);
    switch (grid) {
        case kSvGridRM:
            return w.RmRec[at].Name;
        case kSvGridEV:
            return texts.EvRow;
        case kSvGridKZ:
            return texts.KzName;
        case kSvGridSF:
            return at < g_SfUnitTbl.size() ? g_SfUnitTbl[at].Name : std::string();
        case kSvGridSAmp:
            return at < g_SfUnitTbl.size() ? g_SfUnitTbl[at].SAmpName : std::string();
        case kSvGridExtFault:
            return w.ExtCinRec[at].Name;
        case kSvGridAmp:
            return w.AmpRec[at].Name;
        case kSvGridDS:
            return w.DsName[at];
        case kSvGridCinFault:
            return w.CinRec[at + 16].Name;
        default:
            return {};
    }
}

}  // namespace

// Pages, panels and labels are created with a Qt parent, which deletes them, so nothing here has
// to.
clsSvFactPages::clsSvFactPages(QWidget* parent) {
    for (int i = 0; i < kPages; ++i) {
        QWidget* page = gfn_PlaceTwips(new QWidget(parent), 360, 600, 7665, 5295);
        page->setObjectName(QString("picBase%1").arg(i));
        // Stays hidden until ShowPage picks a page.
        page->setVisible(false);
        m_Pages[static_cast<size_t>(i)] = page;
    }
    // The pages have to exist by now, because each panel becomes a child of its page.
    for (int16_t g = 0; g < kSvGridCount; ++g) {
        const typPlace& p = kPlaces[static_cast<size_t>(g)];
        QWidget* panel = gfn_PlaceTwips(new QWidget(m_Pages[static_cast<size_t>(p.Page)]), p.Left,
                                        p.Top, p.Width, p.Height);
        panel->setObjectName(QString("picBackGround%1").arg(p.Panel));
        m_Panels[static_cast<size_t>(p.Panel)] = panel;
        // Taking 240 off the panel's width leaves a margin of 120 on either side: 3495 gives a
        // label of 3255.
        m_Labels[static_cast<size_t>(g)] =
            gfn_PlaceTwips(new QLabel(panel), 120, 120, p.Width - 240, 225);
        const bool speaker = g == kSvGridSpeaker;
        // The speaker grid needs eight columns: number, zone, three faults and their three hidden
        // markers.
        auto* grid = new FlexGrid(panel, 2, speaker ? 8 : 4);
        grid->setObjectName(gfn_SvFactGrid(g).Grid);
        grid->Model().Move(speaker ? 240 : 120, 360, speaker ? 6800 : 3150, 540);
        m_Grids[static_cast<size_t>(g)] = grid;
    }
    // The number and zone columns stand fixed at the left: the current cell keeps to the
    // three fault columns.
    FlexGridModel& speaker = m_Grids[kSvGridSpeaker]->Model();
    // Columns 0 and 1 lead to 2, and columns 5 to 7 lead to 4. Should SetCol raise the event
    // again, the column already equals its clamped value and the handler does nothing.
    speaker.Events.SelChange = [&speaker] {
        const int32_t col = std::clamp(speaker.Col(), kSpeakerFirstCol, kSpeakerLastCol);
        if (col != speaker.Col() && speaker.Row() >= 1) {
            speaker.SetCol(col);
        }
    };
    m_Panels[7]->setVisible(false);
    m_Panels[8]->setVisible(false);
}

void clsSvFactPages::Build(const clsSvFactModel& model, const typTexts& texts) {
    const bool patterns = model.Work().SavPFCnt > 0;
    for (int16_t g = 0; g < kSvGridCount; ++g) {
        BuildOne(model, g, texts);
        const bool rows = model.GridRows(g) > 0;
        // A toggle needs both a row to click and a pattern to store the mark in, so a panel
        // lacking either is disabled.
        Panel(kPlaces[static_cast<size_t>(g)].Panel).setEnabled(rows && patterns);
    }
    // Drawn only after the loop, when each grid has its rows; without patterns there are no marks
    // to read.
    if (patterns) {
        Draw(model, 0);
    }
}

// Each grid by its builder; the bus grids take the common one.
void clsSvFactPages::BuildOne(const clsSvFactModel& model, int16_t grid, const typTexts& texts) {
    // Every branch except the speaker one ends in FillRows. The speaker grid has other columns and
    // writes its texts itself.
    switch (grid) {
        case kSvGridRM:
            sb_InitRMFlexGrid(model, texts);
            break;
        case kSvGridEV:
        case kSvGridKZ:
            sb_InitChkFlexGrid(model, grid, texts);
            break;
        case kSvGridSF:
            sb_InitSFFlexGrid(model, texts);
            break;
        case kSvGridExtFault:
            sb_InitExtFaultCinFlexGrid(model, texts);
            break;
        case kSvGridAmp:
            sb_InitAmpFlexGrid(model, texts);
            break;
        case kSvGridSAmp:
            sb_InitSAmpFlexGrid(model, texts);
            break;
        case kSvGridSpeaker:
            sb_InitFlexGridS(model);
            break;
        case kSvGridDS:
            sb_InitDSFlexGrid(model, texts);
            break;
        case kSvGridCinFault:
            sb_InitCinFaultFlexGrid(model, texts);
            break;
        default:
            BuildGrid(model, grid, texts);
            break;
    }
}

void clsSvFactPages::sb_InitRMFlexGrid(const clsSvFactModel& model, const typTexts& texts) {
    BuildGrid(model, kSvGridRM, texts);
}

// The EV and KZ grids: one text in column 2 of every row.
void clsSvFactPages::sb_InitChkFlexGrid(const clsSvFactModel& model, int16_t grid,
                                        const typTexts& texts) {
    BuildGrid(model, grid, texts);
}

void clsSvFactPages::sb_InitSFFlexGrid(const clsSvFactModel& model, const typTexts& texts) {
    BuildGrid(model, kSvGridSF, texts);
}

// Numbered by the inputs' positions among all control inputs.
void clsSvFactPages::sb_InitExtFaultCinFlexGrid(const clsSvFactModel& model,
                                                const typTexts& texts) {
    const typSvFactWork& w = model.Work();
    const int32_t rows = model.GridRows(kSvGridExtFault);
    std::vector<int16_t> positions;
    // The entries of ExtCinRec are copies out of CinRec, so the search finds a match. In the
    // header's example of door, bell and smoke, rows 1 and 2 get the numbers 1 and 3.
    for (int32_t r = 1; r <= rows; ++r) {
        const auto pos =
            std::find(w.CinRec.begin(), w.CinRec.end(), w.ExtCinRec[static_cast<size_t>(r - 1)]);
        positions.push_back(static_cast<int16_t>(pos - w.CinRec.begin() + 1));
    }
    gsb_SetCheckFlexGridEx(Grid(kSvGridExtFault).Model(), rows, kCheckWidths, 2, positions,
                           kPlaces[kSvGridExtFault].VisibleRows);
    FillRows(model, kSvGridExtFault, texts);
}

void clsSvFactPages::sb_InitAmpFlexGrid(const clsSvFactModel& model, const typTexts& texts) {
    BuildGrid(model, kSvGridAmp, texts);
}

// A row for every SF unit; those without a standby amplifier get no height.
void clsSvFactPages::sb_InitSAmpFlexGrid(const clsSvFactModel& model, const typTexts& texts) {
    BuildGrid(model, kSvGridSAmp, texts);
}

void clsSvFactPages::sb_InitDSFlexGrid(const clsSvFactModel& model, const typTexts& texts) {
    BuildGrid(model, kSvGridDS, texts);
}

// The control inputs from the seventeenth on.
void clsSvFactPages::sb_InitCinFaultFlexGrid(const clsSvFactModel& model, const typTexts& texts) {
    const typSvFactWork& w = model.Work();
    // Both position lists run over the whole input list, while the row count leaves out the first
    // 16: 20 inputs give 4 rows, yet positions can reach 20.
    gsb_SetCheckFlexGridEx2(Grid(kSvGridCinFault).Model(), model.GridRows(kSvGridCinFault),
                            kCheckWidths, 2, SfInputPositions(w), CheckedInputPositions(w),
                            kPlaces[kSvGridCinFault].VisibleRows);
    FillRows(model, kSvGridCinFault, texts);
}

void clsSvFactPages::BuildGrid(const clsSvFactModel& model, int16_t grid, const typTexts& texts) {
    // The layout comes first because FillRows writes into the rows it sets up.
    gsb_SetCheckFlexGrid(Grid(grid).Model(), model.GridRows(grid), kCheckWidths, 2,
                         kPlaces[static_cast<size_t>(grid)].VisibleRows);
    FillRows(model, grid, texts);
}

void clsSvFactPages::FillRows(const clsSvFactModel& model, int16_t grid, const typTexts& texts) {
    const typSvFactWork& w = model.Work();
    FlexGridModel& g = Grid(grid).Model();
    const int32_t rows = model.GridRows(grid);
    gsb_Guard("sb_InitFlexGrid", [&] {
        for (int32_t r = 1; r <= rows; ++r) {
            g.SetTextMatrix(r, 2, gfn_QText(RowName(w, grid, r, texts)));
        }
        if (grid == kSvGridSAmp) {
            // Every SF unit has its row, so row r stays bit r-1; units without a standby
            // amplifier get no height and the others are numbered without gaps.
            int32_t shown = 0;
            for (int32_t r = 1; r <= rows; ++r) {
                const auto at = static_cast<size_t>(r - 1);
                // With units 1 and 3 in use, rows 1 and 3 show the numbers 1 and 2. The shown
                // number is therefore not the row, and bits must be taken from the row.
                if (at < g_SfUnitTbl.size() && g_SfUnitTbl[at].SAmpUse == 1) {
                    g.SetTextMatrix(r, 1, QString::number(++shown));
                } else {
                    g.SetRowHeight(r, 0);
                    // The grid gives up 255 for each hidden row, so two hidden rows make it 510
                    // lower.
                    g.SetHeight(g.Height() - 255);
                }
            }
        }
        // This also runs for a grid without data, so row 1 must exist even then.
        g.SetRow(1);
        g.SetCol(0);
    });
}

void clsSvFactPages::sb_InitFlexGridS(const clsSvFactModel& model) {
    gsb_Guard("sb_InitFlexGridS", [&] {
        const typSvFactWork& w = model.Work();
        FlexGridModel& g = Grid(kSvGridSpeaker).Model();
        const int32_t rows = w.ZoneCnt;
        g.SetCols(8);
        // The last three widths are 0, which hides the marker columns 5 to 7.
        gsb_LayoutListRows(g, rows, {350, 2440, 1300, 1300, 1300, 0, 0, 0}, 1, kSpeakerVisibleRows,
                           240);
        g.SetScrollBars(2);
        // The cell settings below act on the current cell; single fill keeps each of them from
        // spreading over a selection.
        g.SetFillStyle(FlexGridModel::kFillSingle);
        // Row 1 exists even without zones and takes the placeholder. The return leaves only the
        // lambda, before any zone is read.
        if (rows < 1) {
            g.SetTextMatrix(1, 0, QStringLiteral(" * "));
            return;
        }
        const QString font = QString::fromStdString(gfn_GetFont(1));
        for (int32_t r = 1; r <= rows; ++r) {
            g.SetRow(r);
            g.SetCol(0);
            g.SetCellAlignment(kPagesAlignCentre);
            g.SetText(QString::number(r));
            g.SetTextMatrix(r, 1, gfn_QText(w.ZoneRec[static_cast<size_t>(r - 1)].Name));
            // Runs on through column 7, so the hidden markers are emptied along with the fault
            // cells and a rebuild starts without old marks.
            for (int32_t c = kSpeakerFirstCol; c < 8; ++c) {
                g.SetCol(c);
                g.SetCellFontBold(true);
                g.SetCellFontItalic(true);
                g.SetCellAlignment(kPagesAlignCentre);
                g.SetCellBackColor(kFaultCell);
                g.SetText(QString());
            }
        }
        g.SetTopRow(1);
        g.SetRow(1);
        // Starts on the first fault column, the lowest one the SelChange handler allows.
        g.SetCol(kSpeakerFirstCol);
    });
}

void clsSvFactPages::Draw(const clsSvFactModel& model, int32_t idx) {
    for (int16_t g = 0; g < kSvGridCount; ++g) {
        DrawGrid(model, idx, g);
    }
}

void clsSvFactPages::DrawGrid(const clsSvFactModel& model, int32_t idx, int16_t grid) {
    const int32_t rows = model.GridRows(grid);
    // Grids without rows and indexes outside the patterns are skipped, so Draw can pass every grid
    // without asking first.
    if (rows < 1 || idx < 0 || idx >= model.Work().SavPFCnt) {
        return;
    }
    FlexGridModel& g = Grid(grid).Model();
    const auto rowCount = static_cast<int16_t>(rows);
    if (grid != kSvGridSpeaker) {
        // The column that shows the mark is made current before the call, which is told only the
        // marker column.
        g.SetCol(0);
        // The offset of 16 makes row 1 of msgCinFault read bit 16. The external-fault grid has
        // offset 0, because Marks already returns its bits by row.
        gsb_SetFlexGridChecked(g, model.Marks(idx, grid, 0), 3, rowCount,
                               gfn_SvFactGrid(grid).BitOffset);
        return;
    }
    // The loop moves the current column, so it is kept here and restored below; a redraw then
    // leaves the chosen fault column as it was.
    const int32_t col = g.Col();
    for (int32_t c = kSpeakerFirstCol; c <= kSpeakerLastCol; ++c) {
        g.SetCol(c);
        // Each fault column has its own member and marker: column 3 draws the short marks and
        // writes its markers to column 6.
        gsb_SetFlexGridChecked(g, model.Marks(idx, grid, c), c + kSpeakerMarkerShift, rowCount, 0);
    }
    g.SetCol(col);
}

// Updates a single row after a toggle, without a redraw of the whole grid. The row and, in the
// speaker grid, the column must be the ones that were toggled.
void clsSvFactPages::MarkRow(int16_t grid, int32_t row, int32_t col, bool set) {
    FlexGridModel& g = Grid(grid).Model();
    const bool speaker = grid == kSvGridSpeaker;
    const int32_t markCol = speaker ? col : 0;
    g.SetTextMatrix(row, speaker ? col + kSpeakerMarkerShift : 3,
                    set ? QStringLiteral("V") : QString());
    // Single fill confines the picture to one cell; the earlier style is put back once it is set.
    const int16_t fill = g.FillStyle();
    g.SetFillStyle(FlexGridModel::kFillSingle);
    g.SetRow(row);
    g.SetCol(markCol);
    // An empty image takes the check mark away.
    g.SetCellPicture(set ? gfn_CheckPicture() : QImage());
    g.SetFillStyle(fill);
    // Returns to the caller's column, which in the common grids need not be column 0, where the
    // picture went.
    g.SetCol(col);
}

void clsSvFactPages::ShowPage(int i) {
    // Visits every page, so at most one stays visible; an index that matches no page hides them
    // all.
    for (int p = 0; p < kPages; ++p) {
        Page(p).setVisible(p == i);
    }
}
