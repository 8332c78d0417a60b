#pragma once
// The one place where the shell reaches the configuration model: reading the open project
// into memory after it was opened (gfn_ReadData), and the project's descriptive texts for the
// version dialog (from g_System). Tests may put other functions in.
#include <cstdint>
#include <functional>
#include <string>

// The three descriptive texts of the project's system row.
struct typProjectTexts {
    std::string SystemName;
    std::string ApExpl;
    std::string Warning;
};

struct typProjectModelSeam {
    // Reads the open project (g_ProjectDb) into memory: 0, or -2 after its own message, the
    // model in memory then unchanged.
    std::function<int16_t()> ReadData;
    // The texts of the model in memory.
    std::function<typProjectTexts()> Texts;
};

typProjectModelSeam& gfn_ProjectModel();
// Puts back the configuration model's reader.
void gsb_ResetProjectModel();
