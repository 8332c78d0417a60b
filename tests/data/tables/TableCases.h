#pragma once
// One case per project table for the descriptor tests: the descriptor's problems and
// columns, the parent rows its keys need, and a round trip of a filled record through the
// table's own add and select functions.
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "data/project/ProjectSchema.h"
#include "data/tables/TableDesc.h"

struct typTableCase {
    std::string Table;
    std::function<std::vector<std::string>()> Problems;
    std::function<std::vector<std::string>()> Columns;
    std::vector<std::function<void()>> Parents;
    std::function<void()> RoundTrip;
    // Adds the filled record with every text blank through the table's own add.
    std::function<void()> BlankAdd;
};

// A case prints as its table: the test framework would otherwise print the bytes of the
// functions it holds.
inline void PrintTo(const typTableCase& c, std::ostream* os) {
    *os << c.Table;
}

// A record whose every bound member holds a value of its own (texts with an apostrophe);
// the keys that name a parent row (KZId, KZSlotNo, RMNo, SFId, SFSlotNo) and the ids of the
// single-row tables hold 1.
template <class R>
R gfn_FilledRecord(const clsTableDesc<R>& desc) {
    R rec{};
    int n = 0;
    for (const auto& f : desc.Fields()) {
        ++n;
        if (f.AddOnly) {
            continue;
        }
        if (!f.Fixed.empty()) {
            f.Load(rec, DbValue::Long(std::stoi(f.Fixed)), f.Read);
            continue;
        }
        static const std::vector<std::string> parentKeys{"KZId", "KZSlotNo", "RMNo",
                                                         "SFId", "SFSlotNo", "Id"};
        const bool parentKey = gfn_FindColumn(parentKeys, f.Column) >= 0;
        switch (f.Read) {
            case enmReadKind::Long:
            case enmReadKind::Byte:
                f.Load(rec, DbValue::Long(parentKey ? 1 : 20 + n), f.Read);
                break;
            case enmReadKind::TextNotNull:
                f.Load(rec, DbValue::Text("0930"), f.Read);
                break;
            default:
                f.Load(rec, DbValue::Text("A'" + std::to_string(n % 100)), f.Read);
                break;
        }
    }
    return rec;
}

// The filled record with every text member blank, as a user leaves every name.
template <class R>
R gfn_BlankRecord(const clsTableDesc<R>& desc) {
    R rec = gfn_FilledRecord(desc);
    for (const auto& f : desc.Fields()) {
        if (!f.AddOnly && f.Fixed.empty() && f.Read != enmReadKind::Long &&
            f.Read != enmReadKind::Byte) {
            f.Load(rec, DbValue::Text(""), f.Read);
        }
    }
    return rec;
}

template <class R>
typTableCase gfn_TableCase(const clsTableDesc<R>& desc, std::vector<std::function<void()>> parents,
                           std::function<int16_t(R&)> add,
                           std::function<int16_t(std::vector<R>&)> selectAll) {
    typTableCase c;
    c.Table = desc.Table();
    c.Problems = [&desc] { return desc.Problems(); };
    c.Columns = [&desc] {
        std::vector<std::string> names;
        for (const auto& f : desc.Fields()) {
            names.push_back(f.Column);
        }
        return names;
    };
    c.Parents = std::move(parents);
    c.RoundTrip = [&desc, add, selectAll] {
        R rec = gfn_FilledRecord(desc);
        ASSERT_EQ(add(rec), 0);
        std::vector<R> read(3);
        ASSERT_EQ(selectAll(read), 1);
        ASSERT_EQ(read.size(), 1U);
        EXPECT_TRUE(read[0] == rec);
    };
    c.BlankAdd = [&desc, add] {
        R rec = gfn_BlankRecord(desc);
        ASSERT_EQ(add(rec), 0);
    };
    return c;
}

std::vector<typTableCase> gfn_TableCases();
