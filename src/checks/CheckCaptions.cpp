/*
 * Reads caption rows through one shared index: Group never steps past an empty row, so only a Raw
 * call moves beyond it.
 */
#include "checks/CheckCaptions.h"

std::vector<std::string> CheckCaptions::Group(size_t count) {
    std::vector<std::string> texts(count);
    for (size_t i = 0; i < count; ++i) {
        if (m_Index >= m_Rows.size() || m_Rows[m_Index].empty()) {
            break;
        }
        texts[i] = m_Rows[m_Index++];
    }
    return texts;
}

std::string CheckCaptions::Raw() {
    if (m_Index >= m_Rows.size()) {
        return {};
    }
    return m_Rows[m_Index++];
}
