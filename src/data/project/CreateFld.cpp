/*
 * Keeps the column definitions in three parallel vectors and fills them one position per call,
 * with the caller's index as the cursor.
 */
#include "data/project/CreateFld.h"

#include "data/app/Guard.h"
#include "platform/RuntimeFault.h"

// One more than the last position, so 301 entries make subscript 300 valid.
std::vector<std::string> g_CreateFldName(kCreateFldLast + 1);
std::vector<int16_t> g_CreateFldType(kCreateFldLast + 1, 0);
std::vector<int16_t> g_CreateFldSize(kCreateFldLast + 1, 0);

void gsb_SetCreateFld(const std::string& name, int16_t type, int16_t size, int16_t& index) {
    gsb_Guard("gsb_SetCreateFld", [&] {
        if (index < 0 || index > kCreateFldLast) {
            throw RuntimeFault(kFaultSubscript, "Subscript out of range");
        }
        const auto k = static_cast<size_t>(index);
        g_CreateFldName[k] = name;
        g_CreateFldType[k] = type;
        g_CreateFldSize[k] = size;
        ++index;
    });
}
