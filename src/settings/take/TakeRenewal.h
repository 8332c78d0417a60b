#pragma once
// The units a take deletes and adds again when SF unit from and those after it move to other
// KZ units (UnitTake.cpp): those SF units, and each KZ unit but KZ unit 1 whose SF units are
// all among them, as the project holds them before the take.
//
//     project  KZ 1: SF 1, SF 2    KZ 2: SF 3, SF 4
//     SF 2 moves (from 2): SF 2, 3, 4 and KZ 2 go and come back as the other side holds them
#include <cstdint>
#include <set>
#include <vector>

class clsProjectRows;
struct typTableDef;

class clsTakeRenewal {
  public:
    // from 0: nothing moves.
    clsTakeRenewal(clsProjectRows& before, int64_t from);

    bool Empty() const { return m_Kz.empty() && m_Sf.empty(); }
    // Whether a row of table def at key is keyed by one of those units' ids.
    bool Holds(const typTableDef& def, const std::vector<int64_t>& key) const;

  private:
    std::set<int64_t> m_Kz, m_Sf;
};
