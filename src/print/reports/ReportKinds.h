#pragma once
// The report kinds the print dialog offers and the builder call of each: kind k runs its
// builder for all units (argument 0) or without an argument, as the builder takes it.
#include <cstdint>
#include <vector>

struct typReportKind {
    int16_t Kind;
    const char* Builder;  // the builder's name
    int16_t (*Run)();
};

// Every kind that has a builder, in kind order.
const std::vector<typReportKind>& gfn_ReportKinds();

// Runs the builder of a kind; False (0) when no builder serves it.
int16_t gfn_RunReportKind(int16_t kind);
