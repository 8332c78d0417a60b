#pragma once
// Texts and looks the supervision forms share.
#include <QLabel>
#include <cstdint>
#include <string>

// The name of KZ unit KZId from g_KzUnitTbl; empty for a unit the table lacks.
std::string gfn_KzUnitName(int32_t KZId);
// The unit name label: bold, underlined, sized to its text.
void gsb_StyleKzName(QLabel& label);
// Caption rows first to first + count - 1 of g_Caption, one a line, empty ones included.
std::string gfn_CaptionLines(std::size_t first, std::size_t count);
