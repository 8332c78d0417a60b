#pragma once
// Report kind 30, the key-label sheet: one portrait page per RM that has keys, with the
// outlines of its key blocks (the main unit and its expansion units) and every key's name at
// the place of its key, fitted by LabelText.h.
//
// A page has eleven blocks. Block 1 is the main unit; blocks 2 to 11 hold ten keys each
// (block b keys 10 b - 14 to 10 b - 5). An RM-6400 (device 0) shows its main unit as
// blocks 1 ("... A", keys 1 to 4 and LEDs 1 and 2) and 2 ("... B"), then expansion unit u as
// block 2 + u; an FM-6400 (device 1) its main unit as block 1 (keys 2 to 5, LEDs 1 to 3) and
// expansion unit u as block 1 + u. Blocks after the last unit are covered by mask boxes,
// which the row fills only for those blocks.
//
// The work table TempRmSw holds one row per printed RM: field f (1 to 250) feeds text box
// txtItem<f>, field 251 SeqNo is the RM's index in rms. Every label has an odd-line box
// (suffix _1, for 1 or 3 lines) and an even-line box (_0, 2 lines); a row fills only the
// one its label needs.
#include <cstdint>
#include <string>
#include <vector>

#include "data/records/DeviceRecords.h"
#include "print/engine/ReportLayout.h"
#include "print/labels/LabelText.h"

// Prints the first count RMs of rms, heading each page with its number from rmNos. True
// when the preview was shown or no RM had keys; False when the texts of the sheet are
// incomplete (message 32/1) or the sheet could not be made (message 0/102).
int16_t gfn_PrintRmSwName(const std::vector<typRm>& rms, const std::vector<int32_t>& rmNos,
                          int16_t count);

// The 251 fields of TempRmSw, in order.
std::vector<std::string> gfn_RmSwNameFields();

// The layout with every control placed for the label metrics and the label font.
RptLayout gfn_LayoutRmSwName(const typLabelMetrics& metrics, const RptFont& labelFont);
