/*
 * Holds the parts of the descriptor engine that do not depend on the record type. While a
 * descriptor is built, it takes its columns from the schema and matches bindings to them by name
 * here; when rows are read or written, cells and texts are converted here.
 */
#include "data/tables/TableDesc.h"

#include <strings.h>

#include "data/app/Guard.h"
#include "data/db/SqlText.h"
#include "data/project/ProjectSchema.h"
#include "platform/RuntimeFault.h"

DbValue gfn_BindText(const std::string& text, enmWriteForm form) {
    if (text.empty() && form != enmWriteForm::KeptText) {
        return DbValue();
    }
    return DbValue::Text(text);
}

int32_t gfn_ReadLong(const DbValue& v) {
    return v.AsInt32();
}

uint8_t gfn_ReadByte(const DbValue& v) {
    return v.AsByte();
}

std::string gfn_ReadText(const DbValue& v, enmReadKind kind) {
    return kind == enmReadKind::TextNotNull ? v.AsText() : v.AsTextOrEmpty();
}

typDescSchema gfn_DescSchema(const std::string& table) {
    typDescSchema schema;
    const typTableDef& def = gfn_ProjectTable(table);
    // Both lists grow together, since the descriptor looks up a column's name and its empty flag
    // with the same index.
    for (const auto& field : gfn_ExpandColumns(def.Columns)) {
        schema.Columns.push_back(field.Name);
        schema.MayBeEmpty.push_back(field.MayBeEmpty);
    }
    schema.Keys = def.Keys;
    return schema;
}

bool gfn_SameColumn(const std::string& a, const std::string& b) {
    return a.size() == b.size() && strcasecmp(a.c_str(), b.c_str()) == 0;
}

int gfn_FindColumn(const std::vector<std::string>& names, const std::string& name) {
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (gfn_SameColumn(names[i], name)) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

const DbValue& gfn_CellOf(const clsRecordSet& rs, int at, const std::string& column) {
    // A position of -1 means the query returned no such column; throwing ends the row's read at
    // this field.
    if (at < 0) {
        throw RuntimeFault(kFaultItemNotFound, "Item not found in this collection: " + column);
    }
    return rs.Fields(at);
}

DbValue gfn_RsDataCell(const clsRecordSet& rs, const std::string& column) {
    return DbValue::Text(gfn_GetRsData(rs, column));
}

DbValue gfn_RsDataCell(const clsRecordSet& rs, int at, const std::string& column) {
    if (at < 0) {
        return gfn_RsDataCell(rs, column);  // reports the missing column
    }
    // A failing cell yields the empty text instead of an exception, so the fields after it are
    // still read.
    return DbValue::Text(
        gfn_Guard("gfn_GetRsData", std::string(), [&] { return rs.Fields(at).AsTextOrEmpty(); }));
}
