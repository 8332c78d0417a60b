// The writer of the supervision-factor window (TakeWriters.h): each pattern's factor marks,
// toggled row by row in the window's grids, and the control output it switches on, chosen in
// the window's output list, through the window's model on KZ unit 1, the one unit that opens
// the window; then the window's save. A pattern's Use and default name follow its marks as
// the window makes them follow; the take finds them in the file read back.
#include <map>
#include <span>

#include "data/records/DiagramLists.h"
#include "data/tables/SvFactTable.h"
#include "settings/sv/SvFactModel.h"
#include "settings/take/TakeRecord.h"
#include "settings/take/TakeWriters.h"

namespace {

// The unit whose window edits the patterns.
constexpr int32_t kSvFactKzId = 1;

// The grids a user marks factors in, with the speaker grid's three fault columns. The bus and
// connection grids are never filled, and their columns are not compared.
struct typFactGrid {
    int16_t Grid;
    int32_t Col;
};
constexpr typFactGrid kFactGrids[] = {
    {kSvGridRM, 0},       {kSvGridEV, 0},      {kSvGridKZ, 0},   {kSvGridSF, 0},
    {kSvGridExtFault, 0}, {kSvGridAmp, 0},     {kSvGridSAmp, 0}, {kSvGridSpeaker, 2},
    {kSvGridSpeaker, 3},  {kSvGridSpeaker, 4}, {kSvGridDS, 0},   {kSvGridCinFault, 0},
};

// Whether bit b (from 0) of a grid's marks is set.
bool fn_FactBit(std::span<const uint8_t> marks, int32_t b) {
    const auto at = static_cast<std::size_t>(b / 8);
    return at < marks.size() && (marks[at] >> (b % 8) & 1) != 0;
}

// The marks a grid would show for the wanted record: the external-fault grid by its rows,
// every other by the bits of its member.
std::vector<uint8_t> fn_Marks(const clsSvFactModel& model, typSavPF want, const typFactGrid& g) {
    if (g.Grid == kSvGridExtFault) {
        return model.ExtFaultRow(want);
    }
    const std::span<uint8_t> member = gfn_SvFactGrid(g.Grid).Member(want, g.Col);
    return {member.begin(), member.end()};
}

// Toggles each grid row whose mark differs from the wanted record's; a row the window refuses
// (beyond the grid, an input without fault checking) keeps its mark.
void sb_TakeMarks(clsSvFactModel& model, int32_t idx, const typSavPF& want) {
    for (const typFactGrid& g : kFactGrids) {
        const std::vector<uint8_t> target = fn_Marks(model, want, g);
        const int32_t first = g.Grid == kSvGridExtFault ? 0 : gfn_SvFactGrid(g.Grid).BitOffset;
        for (int32_t row = 1; row <= model.GridRows(g.Grid); ++row) {
            const int32_t bit = first + row - 1;
            if (fn_FactBit(model.Marks(idx, g.Grid, g.Col), bit) != fn_FactBit(target, bit)) {
                model.Toggle(idx, g.Grid, row, g.Col);
            }
        }
    }
}

// The output list's entry of the wanted output: 0 for none, -1 when the unit lists no such
// output (it stays as it is).
int16_t fn_CoutEntry(const clsSvFactModel& model, const typSavPF& want) {
    if (want.KZId == 0 && want.SFId == 0 && want.SFSlotNo == 0 && want.TermNo == 0) {
        return 0;
    }
    const std::vector<typCOut>& outputs = model.Work().CoutRec;
    for (std::size_t i = 0; i < outputs.size(); ++i) {
        const typCOut& c = outputs[i];
        if (c.KZId == want.KZId && c.SFId == want.SFId && c.SFSlotNo == want.SFSlotNo &&
            c.TermNo == want.TermNo) {
            return static_cast<int16_t>(i + 1);
        }
    }
    return -1;
}

void sb_TakeCout(clsSvFactModel& model, int32_t idx, const typSavPF& want) {
    const typSavPF& now = model.Work().SavPFRec[static_cast<std::size_t>(idx)];
    const bool same = now.KZId == want.KZId && now.SFId == want.SFId &&
                      now.SFSlotNo == want.SFSlotNo && now.TermNo == want.TermNo;
    const int16_t entry = same ? -1 : fn_CoutEntry(model, want);
    if (entry >= 0) {
        model.ShowPattern(idx);
        model.SetCout(idx, entry);
    }
}

// The pattern of SvFactID in the window's list; -1 when it has none.
int32_t fn_Pattern(const clsSvFactModel& model, int64_t id) {
    const std::vector<typSavPF>& rows = model.Work().SavPFRec;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (rows[i].SvFactID == id) {
            return static_cast<int32_t>(i);
        }
    }
    return -1;
}

// The window's unit as the selection it opens from, put back afterwards.
class clsSvFactUnit {
  public:
    clsSvFactUnit() : m_Was(g_CurKzId) { g_CurKzId = kSvFactKzId; }
    ~clsSvFactUnit() { g_CurKzId = m_Was; }
    clsSvFactUnit(const clsSvFactUnit&) = delete;
    clsSvFactUnit& operator=(const clsSvFactUnit&) = delete;

  private:
    int32_t m_Was;
};

}  // namespace

int16_t gfn_TakeSvFact(const typTakeDiffs& diffs, const clsTakeSource& other) {
    const clsSvFactUnit unit;
    clsSvFactModel model;
    if (model.Load(g_CurKzId) != 0) {
        return -2;
    }
    // The rows' names are the window's to show; the grid takes its count of rows from them.
    model.sb_SetDSName("");
    std::map<int64_t, typTakeDiffs> patterns;
    for (const typSettingDiff* diff : diffs) {
        patterns[diff->Key.at(0)].push_back(diff);
    }
    for (const auto& [id, rows] : patterns) {
        const int32_t idx = fn_Pattern(model, id);
        if (idx < 0) {
            continue;
        }
        const typSavPF want = gfn_TakenRecord(
            gfn_SvFactDesc(), model.Work().SavPFRec[static_cast<std::size_t>(idx)], rows, other);
        sb_TakeMarks(model, idx, want);
        sb_TakeCout(model, idx, want);
    }
    return model.Save();
}
