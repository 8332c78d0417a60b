#pragma once
// The large sample project with a text in every report field (the equaliser on every
// amplifier, a history log of every detail code, key names of one to three lines), every
// report the program prints, and the measure of each printed text against its box.
#include <map>
#include <string>
#include <vector>

#include "ReportTest.h"

// A text wider or taller than its box: where (layout.box and direction), the text and the
// room it needs and has, in twips.
struct typMisfit {
    std::string Where;
    std::string Text;
    double Need = 0;
    int32_t Have = 0;
};

// A text on one line, its line breaks shown as "|".
std::string gfn_OneLine(std::string text);

// A mask box prints a white filler over a block not in use: it has no text to read.
bool gfn_IsMaskBox(const RptLayout& layout, const std::string& name);

// The boxes of the reports whose text does not fit, one per box and direction (its widest
// text).
std::map<std::string, typMisfit> gfn_ReportMisfits(
    const std::vector<RecordingReportPresenter::Shown>& reports);

class ReportFitFixture : public ReportTest {
  protected:
    void SetUp() override;
    void FillProject() override;
    // Every report the program prints, each once, to the presenter in use.
    void PrintEveryReport();
};
