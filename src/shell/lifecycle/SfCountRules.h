#pragma once
// The unit counts of the system information variant with editable counts: one to four KZ
// units, each with one to five SF units, eight SF units at most in all. The counts live in a
// typKzStatus (KzCnt, and SfCnt and SfMax of KZ units 1 to 4); the dialog's SF-count options
// mirror them as the selected option index of each KZ page (count - 1).
//
// The maximum of a KZ unit leaves one SF unit for every other KZ unit in use:
//
//     unit 1: 9 - K                         unit 3: 8 - (c1 + c2 + [c4 >= 1])
//     unit 2: 8 - (c1 + [c3 >= 1] + [c4 >= 1])   unit 4: 8 - (c1 + c2 + c3)
//
// Example: with K = 2 and c1 = 5, c2 = 3, choosing four KZ units gives units 3 and 4 one SF
// unit each; the maxima then are 5, 1, 1 and 1, so c2 comes down to 1 and the total is 8.
#include <array>
#include <cstdint>

#include "data/records/KzStatus.h"

// The selected SF-count option of KZ units 1 to 4 (index = count - 1; -1 none selected).
using typSfCntOptions = std::array<int16_t, 4>;

// The largest SF count KZ unit u (1 to 4) may have now; 0 for any other u.
int16_t fn_GetSFMax(const typKzStatus& status, int16_t u);
// The SF count an option index stands for: index + 1, 0 when none is selected.
int16_t fn_GetSFCnt(int16_t selected);
// One count change and its consequences: which 0 sets the KZ count to value, 1 to 4 the SF
// count of that KZ unit. KZ units beyond the KZ count get count 0, maximum 0 and option 0;
// every KZ unit in use has at least one SF unit and at most its maximum, lowered in unit
// order; the maxima of all four are set again.
void sb_CtrlSFInf(typKzStatus& status, typSfCntOptions& options, int16_t which, int16_t value);
