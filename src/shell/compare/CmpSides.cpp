/*
 * Turns one typCmpSides into the texts that name both sides of a comparison. An empty OtherPath is
 * the only mark of the unit, and the header and the "compared with" text both branch on it through
 * WithUnit. The saved text is built on the same head lines a report can ask for, so their wording
 * stays in step.
 */
#include "shell/compare/CmpSides.h"

#include "data/app/DspMsg.h"
#include "data/db/DateTimeText.h"
#include "data/model/Topology.h"
#include "ui/common/PathsAndLists.h"

namespace {

// A row past the end, or a negative one, which the cast makes huge, gives the empty text; it is
// static because a reference is returned.
const std::string& fn_SideCaption(const std::vector<std::string>& captions, int row) {
    static const std::string none;
    return static_cast<size_t>(row) < captions.size() ? captions[static_cast<size_t>(row)] : none;
}

}  // namespace

typCmpSides gfn_CmpSides(const std::string& open, const std::string& other) {
    typCmpSides sides;
    sides.OpenPath = open;
    sides.OtherPath = other;
    if (other.empty()) {
        // Fixed at this call, so later texts repeat this time, while the date line of
        // gfn_CmpHeadLines reads the clock anew.
        sides.UploadedAt = gfn_NowShown();
    }
    sides.ProjName = g_System.ProjName;
    return sides;
}

std::string gfn_CmpOtherHeader(const typCmpSides& sides, const std::vector<std::string>& captions) {
    return sides.WithUnit() ? fn_SideCaption(captions, kCmpResColUnit)
                            : gfn_GetFileName(sides.OtherPath);
}

std::string gfn_CmpOtherText(const typCmpSides& sides, const std::vector<std::string>& captions) {
    return sides.WithUnit()
               ? gfn_ComposeMsg(fn_SideCaption(captions, kCmpResUnitAt), {sides.UploadedAt})
               : sides.OtherPath;
}

std::vector<std::pair<std::string, std::string>> gfn_CmpHeadLines(
    const typCmpSides& sides, const std::vector<std::string>& captions, enmCmpCaption dateLabel) {
    // The lambda returns a copy, so the pairs own their strings.
    const auto label = [&](int row) { return fn_SideCaption(captions, row); };
    return {
        {label(kCmpResOpenLabel), sides.OpenPath},
        {label(kCmpResOtherLabel), gfn_CmpOtherText(sides, captions)},
        {label(kCmpResProjName), sides.ProjName.empty() ? label(kCmpResNone) : sides.ProjName},
        {label(dateLabel), gfn_NowShown()},
    };
}

std::string gfn_CmpSavedText(const typCmpSides& sides, const std::vector<std::string>& captions,
                             const std::string& lines) {
    const auto label = [&](int row) { return fn_SideCaption(captions, row); };
    std::string text = label(kCmpResReportTitle) + "\n";
    for (const auto& [name, value] : gfn_CmpHeadLines(sides, captions, kCmpResSaved)) {
        text += name + " " + value + "\n";
    }
    // Each head line has ended its own line, so this leading line feed leaves one empty line.
    text += "\n" +
            gfn_DiffLine(label(kCmpResColWindow), label(kCmpResColPlace), label(kCmpResColSetting),
                         gfn_CmpOtherHeader(sides, captions), label(kCmpResColThis)) +
            "\n";
    return text + lines;
}
