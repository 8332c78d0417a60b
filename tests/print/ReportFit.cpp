/*
 * Finds texts in recorded reports that are larger than the place they are drawn in, and prepares a
 * project whose contents strain the layouts. The fixture fills the tables and loads the model
 * first, then prints every report kind, the system configuration and the key labels from it. The
 * misfit check works on recorded pages alone and keeps the largest need for each control and
 * direction.
 */
#include "ReportFit.h"

#include <QImage>
#include <QRectF>
#include <algorithm>
#include <stdexcept>

#include "SampleProject.h"
#include "data/db/DbGlobals.h"
#include "data/model/ReadData.h"
#include "data/model/TableReaders.h"
#include "data/model/Topology.h"
#include "print/engine/ReportRenderer.h"
#include "print/labels/RmSwNameSheet.h"
#include "print/reports/ReportKinds.h"
#include "print/reports/SystemConfigReport.h"
#include "ui/QtTestApp.h"

// The search resumes at the bar just written. A lone carriage return or line feed stays as it is.
std::string gfn_OneLine(std::string text) {
    for (size_t at = text.find("\r\n"); at != std::string::npos; at = text.find("\r\n", at)) {
        text.replace(at, 2, "|");
    }
    return text;
}

// The first section with a control of this name decides; a name found in no section counts as no
// mask.
bool gfn_IsMaskBox(const RptLayout& layout, const std::string& name) {
    for (const auto& s : layout.Sections) {
        if (const RptControl* c = s.Find(name)) {
            return c->Mask;
        }
    }
    return false;
}

std::map<std::string, typMisfit> gfn_ReportMisfits(
    const std::vector<RecordingReportPresenter::Shown>& reports) {
    std::map<std::string, typMisfit> found;
    // One entry is kept per place, with the text that needs most: after a need of 1200, a later
    // 1000 changes nothing.
    auto note = [&](const std::string& where, const std::string& text, double need, int32_t have) {
        typMisfit& m = found[where];
        if (need > m.Need) {
            m = typMisfit{where, text, need, have};
        }
    };
    for (const auto& r : reports) {
        for (const auto& page : r.Pages) {
            for (const auto& it : page.Items) {
                if ((it.Kind != RptCtlKind::Label && it.Kind != RptCtlKind::TextBox) ||
                    it.Text.empty() || gfn_IsMaskBox(r.Layout, it.Name)) {
                    continue;
                }
                // Across, a text has the narrower of its box and its room; down, its letters
                // must stand inside the room, where the renderer moves them.
                const QSizeF need = gfn_RptTextExtent(it.Font, it.Text);
                const std::string where = r.Layout.Name + "." + it.Name;
                const RptRoom room = it.Room.value_or(RptRoom{});
                // A box 2000 wide in a room from 0 to 1800 leaves 1800 across.
                const int32_t across = std::min(it.Width, room.Right - room.Left);
                if (need.width() > across) {
                    note(where + " across", it.Text, need.width(), across);
                }
                if (need.height() > it.Height) {
                    note(where + " down", it.Text, need.height(), it.Height);
                }
                for (const QRectF& ink : gfn_RptTextInk(it)) {
                    // Position decides here, not size: ink from 90 to 110 in a room ending at 100
                    // is noted with a need of 20, even when the room is taller than that.
                    if (ink.top() < room.Top || ink.bottom() > room.Bottom) {
                        note(where + " down in its room", it.Text, ink.height(),
                             room.Bottom - room.Top);
                    }
                }
            }
        }
    }
    return found;
}

// Qt needs its application object before fonts can be measured, so it comes ahead of the base
// set-up.
void ReportFitFixture::SetUp() {
    gfn_TestApp();
    ReportTest::SetUp();
}

void ReportFitFixture::FillProject() {
    if (demo::gfn_FillSample(demo::gfn_SampleShape(demo::enmSampleSize::Large)) != 0) {
        throw std::runtime_error("The large sample cannot be written.");
    }
    // The sample has the equaliser on three amplifiers and leaves the history log empty: the
    // widest gains on every amplifier, and a log record of every detail code over the devices.
    gsb_ExecProject("UPDATE amp_tbl SET EQ=1,EQBand1=-12,EQBand5=-10,EQBand9=12,InitVol=-20");
    std::string log;
    // The remainders vary the fields at different paces. Record 28 gets 4, 1, 17 and 5; the third
    // of these runs from 17 to 44, so 56 records pass through its 28 values twice.
    for (int i = 1; i <= 56; ++i) {
        log += std::string(log.empty() ? "" : ",") + "(" + std::to_string(i) +
               ",'20261231','235959'," + std::to_string(i % 8) + "," + std::to_string(i % 3) + "," +
               std::to_string(0x11 + i % 28) + "," + std::to_string(1 + i % 8) + ",1,2,3,4,5,6)";
    }
    gsb_ExecProject("INSERT INTO log_tbl VALUES " + log);
    // On the key-label sheet: the last RM an FM-6400 with all ten expansion units, and key
    // names of one, two and three lines.
    gsb_ExecProject(
        "UPDATE rm_tbl SET Device=1,Unit=10 WHERE rowid=(SELECT max(rowid) FROM rm_tbl)");
    // Key 3 becomes "Key 3", key 4 "All call//Floor 4" and key 5 "Paging zones 1 to 5 and lobby".
    gsb_ExecProject(
        "UPDATE rmsw_tbl SET Name=CASE SWNo % 3 WHEN 0 THEN 'Key ' || SWNo WHEN 1 THEN "
        "'All call//Floor ' || SWNo ELSE 'Paging zones 1 to ' || SWNo || ' and lobby' END");
    // The statements above write to the tables directly, so the model is loaded after the last of
    // them.
    if (gfn_ReadData() != 0) {
        throw std::runtime_error("The large sample cannot be loaded.");
    }
}

void ReportFitFixture::PrintEveryReport() {
    for (const auto& k : gfn_ReportKinds()) {
        // A failed ASSERT leaves this function alone; the calling test goes on unless it checks
        // for the failure.
        ASSERT_EQ(gfn_RunReportKind(k.Kind), kTrue) << k.Builder;
    }
    QImage page(600, 400, QImage::Format_RGB32);
    page.fill(Qt::white);
    ASSERT_EQ(gfn_PrintSystemConfig({page, page}, 2), kTrue);
    std::vector<typRm> rms;
    const int16_t n = gfn_ReadRM(rms, 0, 0, 0, 110);
    ASSERT_GT(n, 0);
    std::vector<int32_t> numbers;
    // Numbers run from 1 to n over all KZ units, without the restart at each unit that the
    // selection dialog's model makes.
    for (int16_t i = 0; i < n; ++i) {
        numbers.push_back(i + 1);
    }
    ASSERT_EQ(gfn_PrintRmSwName(rms, numbers, n), kTrue);
}
