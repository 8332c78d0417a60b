#pragma once
// The pattern block: the reports of the control-output, interrupt, EV and volume patterns
// print one block per pattern row with its running number, its name, for some a source pair
// (number and name) and then stacked fixed-pitch set lines (zones, amplifiers, outputs).
//
// A description names the source table and the block's fields; the one fill loop reads the
// rows of a unit (0: all, by KZId and the pattern id), numbers every row read, writes a row
// in use as No, Name, the source pair and the lines, and a row not in use (Use other than 1,
// or Null) as its number and blanks. The interrupt report, for example:
//
//   Source intptn_tbl by IntPtnID, source field No1, Pair(rs) = "3,'BGM One',", Lines(rs) =
//   the eight zone literals and the eight output literals.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "data/db/clsRecordSet.h"
#include "print/engine/ReportLayout.h"

struct typPtnBlock {
    const char* ProcName = "";
    int16_t Kind = 0;
    int32_t Mask = 0;
    std::string Table;         // Temp<Report>
    const char* Source = "";   // the pattern table
    const char* IdField = "";  // its pattern id, the order after KZId
    // A fixed range in place of the unit filter, for a table without KZId (the emergency
    // patterns); the rows are then ordered by the id alone.
    std::string Range;
    // The source pair's number field (Text 2); empty: the block has no source pair.
    std::string PairField;
    // The pair of a row in use, each value followed by a comma.
    std::function<std::string(const clsRecordSet&)> Pair;
    // The names of the line fields (Text 64 each), in order.
    std::vector<std::string> LineFields;
    // The lines of a row in use: as many values as LineFields, no comma after the last.
    std::function<std::string(const clsRecordSet&)> Lines;
    std::function<RptLayout()> Layout;
    // The captions also go to the labels of the detail (headings repeated in every block).
    bool DetailCaptions = false;
};

int16_t gfn_RunPtnBlock(const typPtnBlock& p, int32_t KZId);

// The source pair of a row from its number column: "n," and the name fragment name(row, n)
// when n > 0, two blanks otherwise.
std::string gfn_PtnPair(const clsRecordSet& rs, const char* column,
                        const std::function<std::string(const clsRecordSet&, int32_t n)>& name);

// The fields Name<prefix>1 ... : "Zone1" to "Zone8" for ("Zone", 8).
std::vector<std::string> gfn_PtnFieldRun(const std::string& prefix, int count);

// The layout of a pattern block: number and name columns, an optional source pair under a
// two-level caption, then columns of stacked set lines.
struct RptPtnLineColumn {
    int32_t HeadLeft, HeadWidth;
    int32_t Left, Width;
};
struct RptPtnLayoutDesc {
    std::string Name;
    int32_t ReportWidth = 15700;
    int32_t FrameWidth = 15700;
    int32_t TitleWidth = 4480;
    int32_t DetailHeight = 1720;
    int32_t NameHeadWidth = 2900, NameWidth = 2895;
    bool Pair = false;
    int32_t PairNoWidth = 840, PairNameLeft = 4400, PairNameWidth = 2395;
    std::vector<RptPtnLineColumn> LineColumns;
    std::vector<int32_t> Separators;
};
RptLayout gfn_RptPtnLayout(const RptPtnLayoutDesc& desc);
