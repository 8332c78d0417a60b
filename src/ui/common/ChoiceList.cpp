/*
 * Stores the entries as two parallel vectors, so one index addresses a text and its id; lookups
 * that find nothing answer 0 instead of failing.
 */
#include "ui/common/ChoiceList.h"

void clsChoiceList::Clear() {
    m_Texts.clear();
    m_Ids.clear();
    m_Index = 0;
}

void clsChoiceList::Add(const std::string& text, int32_t id) {
    m_Texts.push_back(text);
    m_Ids.push_back(id);
}

int32_t clsChoiceList::IdAt(int32_t index) const {
    return index >= 0 && index < Count() ? m_Ids[static_cast<std::size_t>(index)] : 0;
}

int32_t clsChoiceList::IndexOf(int32_t id) const {
    for (int32_t i = 0; i < Count(); ++i) {
        if (m_Ids[static_cast<std::size_t>(i)] == id) {
            return i;
        }
    }
    return 0;
}

int32_t clsChoiceList::Show(int32_t id) {
    m_Index = IndexOf(id);
    return m_Index;
}

bool clsChoiceList::Pick(int32_t index) {
    // In an empty list the remembered index is 0, so Pick(0) is refused as well.
    if (index == m_Index || index < 0 || index >= Count()) {
        return false;
    }
    m_Index = index;
    return true;
}
