#pragma once
// The two sides of a comparison as the result window, its saved text and its report name
// them. The differences are said from the open project's side ("this project"): a value reads
// "the other side's -> this project's", in that order under the headers of the window and
// the report and in every text line (ProjectCompare.h). The other side is the other file,
// its column headed by the file's name, or the unit, named with the time of its upload:
//
//     This project:   /home/hall/site.md2
//     Compared with:  /home/hall/2023/site.md2                   header "site.md2"
//     Compared with:  KZ main unit, uploaded 2025/06/01 14:03     header "KZ main unit"
//     Project name:   Town hall
//     Printed:        2025/06/01 14:05
#include <string>
#include <utility>
#include <vector>

#include "data/compare/ProjectCompare.h"
#include "shell/compare/CmpCaptions.h"

struct typCmpSides {
    std::string OpenPath;    // this project's file
    std::string OtherPath;   // the other file; empty: the unit
    std::string UploadedAt;  // the unit: when its settings were uploaded, as the program shows it
    std::string ProjName;    // this project's name (File > Properties)
    bool WithUnit() const { return OtherPath.empty(); }
};

// This project at open against the file at other, or against the unit, whose upload has just
// ended, when other is empty; the project's name is the open project's (g_System).
typCmpSides gfn_CmpSides(const std::string& open, const std::string& other);

// The other side's column header: the other file's name, or the unit's.
std::string gfn_CmpOtherHeader(const typCmpSides& sides, const std::vector<std::string>& captions);
// What follows "Compared with:": the other file's path, or the unit with the time of its upload.
std::string gfn_CmpOtherText(const typCmpSides& sides, const std::vector<std::string>& captions);

// The lines that head the report and the saved text, each a label and its value: this project,
// the other side, the project's name (the word of an empty text when it has none) and the
// date and time now under dateLabel (kCmpResPrinted, kCmpResSaved).
std::vector<std::pair<std::string, std::string>> gfn_CmpHeadLines(
    const typCmpSides& sides, const std::vector<std::string>& captions, enmCmpCaption dateLabel);

// The saved text: the title, the head lines, an empty line, the columns as a text line reads
// them ("Window | Place | Setting | site.md2 → This project"), then lines, each ended by a
// line feed.
std::string gfn_CmpSavedText(const typCmpSides& sides, const std::vector<std::string>& captions,
                             const std::string& lines);
