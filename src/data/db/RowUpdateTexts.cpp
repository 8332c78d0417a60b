/*
 * Builds the UPDATE text for one combination of written values and keeps it under a key, so a
 * repeat of the combination costs one lookup. Text makes the key and calls SetList only when the
 * key is new.
 */
#include "data/db/RowUpdateTexts.h"

#include <cstdint>
#include <cstring>

const std::string& clsRowUpdateTexts::Text(const typRowUpdateShape& shape,
                                           const std::vector<std::size_t>& written) {
    // The key: the table's name, the kind's address and each position as two bytes (a set
    // list is far shorter than 65536 values).
    m_Key.assign(shape.Table);
    // The NUL ends the table's name, so its last letters cannot run into the kind's bytes.
    m_Key.push_back('\0');
    char kind[sizeof shape.Kind];
    std::memcpy(kind, static_cast<const void*>(&shape.Kind), sizeof kind);
    m_Key.append(kind, sizeof kind);
    for (const std::size_t j : written) {
        m_Key.push_back(static_cast<char>(j & 0xFFU));
        m_Key.push_back(static_cast<char>((j >> 8U) & 0xFFU));
    }
    if (const auto it = m_Texts.find(m_Key); it != m_Texts.end()) {
        return it->second;
    }
    if (m_Texts.size() >= kMaxKept) {
        // Frees every text returned so far, so a caller must be done with its reference before
        // asking for another text.
        m_Texts.clear();
    }
    std::string text = "UPDATE " + shape.Table + " SET " + SetList(shape, written) + " WHERE " +
                       shape.KeyText + " ";
    return m_Texts.emplace(m_Key, std::move(text)).first->second;
}

std::string clsRowUpdateTexts::SetList(const typRowUpdateShape& shape,
                                       const std::vector<std::size_t>& written) {
    std::string list;
    for (const std::size_t j : written) {
        if (!list.empty()) {
            list += ',';
        }
        // Two steps lead to the name: the position picks a field, and the field picks its column.
        list += shape.Columns[shape.SetFields[j]];
        list += "=?";
    }
    return list;
}
