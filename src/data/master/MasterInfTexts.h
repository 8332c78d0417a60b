#pragma once
#include <cstdint>
#include <string>
#include <vector>

// The communication texts and report texts of the master text database.

// The CommInf text of group InfNo, number InfDatNo in the current g_DatCol. Without a row
// it is InfDatNo in decimal; with several rows the last one wins; "" after a failure
// (reported with message 0/102).
std::string gfn_GetCommInf(uint8_t InfNo, uint8_t InfDatNo);

// Loads the PrintInf list (InfNo, InfKind) in the current g_PrnCol, in InfDatNo order, into
// texts: positions 0 to n-1 and an empty text at n. Returns n. Without rows (or when the
// query fails) it shows message 32/1 and returns -2; a text that cannot be read is reported
// with message 0/102 and also gives -2, texts holding what was read before it.
int16_t gfn_GetPrintInf(int16_t InfNo, int16_t InfKind, std::vector<std::string>& texts);
