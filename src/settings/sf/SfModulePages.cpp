#include "settings/sf/SfModulePages.h"

#include "platform/qt/VbComboBox.h"
#include "platform/qt/VbTextBox.h"
#include "ui/common/FlexGrid.h"
#include "ui/common/SettingDialog.h"

namespace {

// The page area in the slot frame, and the standby page's place outside the dialog.
constexpr int32_t kPageLeft = 3960;
constexpr int32_t kPageTop = 640;
constexpr int32_t kPageWidth = 4860;
constexpr int32_t kPageHeight = 2655;

// Every line of a page is 270 twips high, the height of a name box; a frame's first line
// stands 225 twips below its top, under its caption and line, and a frame ends 45 twips
// below its last line.
constexpr int32_t kLine = 270;
constexpr int32_t kTitleHeight = 225;
constexpr int32_t kFrameFirst = 225;
constexpr int32_t kFrameEnd = 45;

// The columns of a frame's lines: the row's caption, its number, the caption "Name" and the
// name. "Standby amplifier" is the widest row caption.
constexpr int32_t kColCaption = 120;
constexpr int32_t kColNo = 1740;
constexpr int32_t kColNameCaption = 2190;
constexpr int32_t kColName = 2820;
constexpr int32_t kCaptionWidth = kColNo - kColCaption - 60;
constexpr int32_t kNoWidth = kColNameCaption - kColNo - 60;
constexpr int32_t kNameCaptionWidth = kColName - kColNameCaption - 60;
constexpr int32_t kNameWidth = kPageWidth - kColName - 120;

// The right of a page's title line: the zone count of the 5-station pages.
constexpr int32_t kColZoneCnt = 3420;
constexpr int32_t kColZoneCntList = 4080;

int32_t LineTop(int32_t line) {
    return kFrameFirst + kLine * line;
}

int32_t FrameHeight(int32_t lines) {
    return kFrameFirst + kLine * lines + kFrameEnd;
}

QLabel* PageLabel(QWidget* parent, int32_t left, int32_t top, int32_t width) {
    return gfn_PlaceTwips(new QLabel(parent), left, top, width, kLine);
}

QGroupBox* Frame(QWidget* page, int32_t top, int32_t lines, int32_t extra = 0) {
    return gfn_PlaceTwips(new QGroupBox(page), 0, top, kPageWidth, FrameHeight(lines) + extra);
}

VbTextBox* NameBox(QWidget* parent, int32_t top) {
    return gfn_PlaceTwips(new VbTextBox(parent), kColName, top, kNameWidth, kLine);
}

// One line of a frame: caption, number and "Name"; the name control is the caller's.
void ZoneLine(QWidget* frame, int32_t line, QLabel*& caption, QLabel*& number,
              QLabel*& nameCaption) {
    const int32_t top = LineTop(line);
    caption = PageLabel(frame, kColCaption, top, kCaptionWidth);
    number = PageLabel(frame, kColNo, top, kNoWidth);
    nameCaption = PageLabel(frame, kColNameCaption, top, kNameCaptionWidth);
}

// A line whose name is shown as a label (the standby amplifier, or the amplifier feeding an
// SS or crossing module).
void LabelLine(QWidget* frame, int32_t line, QLabel*& caption, QLabel*& number,
               QLabel*& nameCaption, QLabel*& name) {
    ZoneLine(frame, line, caption, number, nameCaption);
    name = PageLabel(frame, kColName, LineTop(line), kNameWidth);
}

void BoxLine(QWidget* frame, int32_t line, QLabel*& caption, QLabel*& number, QLabel*& nameCaption,
             VbTextBox*& name) {
    ZoneLine(frame, line, caption, number, nameCaption);
    name = NameBox(frame, LineTop(line));
}

// The five zone lines of a 5-station page, 270 twips apart, boxes first to first + 4.
void PlaceZoneLines(typSfPageControls& c, QWidget* frame, int32_t first) {
    for (int32_t i = 0; i < 5; ++i) {
        const auto k = static_cast<size_t>(first + i);
        c.lblZoneNo[k] = PageLabel(frame, kColNo, LineTop(i), kNoWidth);
        c.txtZoneName[k] = NameBox(frame, LineTop(i));
    }
}

QWidget* Page(QWidget& fraSlotSet, typSfPageControls& c, int n) {
    auto* page = new QWidget(&fraSlotSet);
    page->setObjectName(QString("picModule%1").arg(n));
    if (n == 1) {
        gfn_PlaceTwips(page, 10590, 6870, 0, 0);
    } else {
        gfn_PlaceTwips(page, kPageLeft, kPageTop, kPageWidth, kPageHeight);
    }
    page->hide();
    c.picModule[static_cast<size_t>(n)] = page;
    c.lblModule[static_cast<size_t>(n)] =
        gfn_PlaceTwips(new QLabel(page), 0, 0, 2400, kTitleHeight);
    return page;
}

// The zone count of a 5-station page on its title line.
void ZoneCount(typSfPageControls& c, QWidget* page, size_t list, size_t caption) {
    c.lblSlotSet[caption] = gfn_PlaceTwips(new QLabel(page), kColZoneCnt, 0, 600, kTitleHeight);
    c.cmbZoneCnt[list] = gfn_PlaceTwips(new VbComboBox(page), kColZoneCntList, 0, 735, 300);
}

void StandbyPage(typSfPageControls& c, QWidget* page) {
    auto& s = c.lblSlotSet;
    s[0] = PageLabel(page, 0, 300, 1200);
    c.lblStandbyAmpNo[0] = PageLabel(page, 1260, 300, 390);
    s[1] = PageLabel(page, 1710, 300, 600);
    c.txtAmpName[0] = NameBox(page, 300);
    c.chkEQStandby = gfn_PlaceTwips(new QCheckBox(page), 0, 630, 900, kLine);
    c.chkEQStandby->setEnabled(false);
}

void AmpPage(typSfPageControls& c, QWidget* page) {
    auto& s = c.lblSlotSet;
    // The Detail button is 105 twips taller than a line.
    QGroupBox* amp = c.fraAmp[0] = Frame(page, kTitleHeight, 2, 90);
    BoxLine(amp, 0, s[4], c.lblAmpNo[1], s[5], c.txtAmpName[1]);
    c.chkEQAmp[0] = gfn_PlaceTwips(new QCheckBox(amp), kColCaption, LineTop(1) + 30, 900, kLine);
    c.chkOutAtt = gfn_PlaceTwips(new QCheckBox(amp), 1080, LineTop(1) + 30, 1950, kLine);
    c.cmdDtl = gfn_PlaceTwips(new QPushButton(amp), 3600, LineTop(1) - 15, 1080, 375);
    c.cmdDtl->setEnabled(false);
    // Never shown: a standby amplifier row and the zone of the slot, whose name follows the
    // amplifier's.
    LabelLine(page, 5, s[2], c.lblStandbyAmpNo[1], s[3], c.lblStandbyAmpName[1]);
    for (QWidget* w :
         {static_cast<QWidget*>(s[2]), static_cast<QWidget*>(c.lblStandbyAmpNo[1]),
          static_cast<QWidget*>(s[3]), static_cast<QWidget*>(c.lblStandbyAmpName[1])}) {
        w->hide();
    }
    QGroupBox* zone = c.fraZone[0] = Frame(page, LineTop(6), 1);
    BoxLine(zone, 0, s[6], c.lblZoneNo[0], s[7], c.txtZoneName[0]);
    zone->hide();
}

void SsPage(typSfPageControls& c, QWidget* page) {
    auto& s = c.lblSlotSet;
    QGroupBox* amp = c.fraAmp[1] = Frame(page, kTitleHeight, 2);
    LabelLine(amp, 0, s[8], c.lblStandbyAmpNo[2], s[9], c.lblStandbyAmpName[2]);
    LabelLine(amp, 1, s[10], c.lblAmpNo[2], s[11], c.lblAmpName[2]);
    const int32_t zoneTop = kTitleHeight + FrameHeight(2) + kFrameEnd;
    QGroupBox* zone = c.fraZone[1] = Frame(page, zoneTop, 1);
    BoxLine(zone, 0, s[12], c.lblZoneNo[1], s[13], c.txtZoneName[1]);
}

void AmpFiveStationPage(typSfPageControls& c, QWidget* page) {
    auto& s = c.lblSlotSet;
    c.chkEQAmp5SS = gfn_PlaceTwips(new QCheckBox(page), 2460, 0, 900, kTitleHeight);
    QGroupBox* amp = c.fraAmp[2] = Frame(page, kTitleHeight, 2);
    LabelLine(amp, 0, s[14], c.lblStandbyAmpNo[3], s[15], c.lblStandbyAmpName[3]);
    BoxLine(amp, 1, s[16], c.lblAmpNo[3], s[17], c.txtAmpName[2]);
    // The zone count of this module is set by the program alone: it is never shown.
    ZoneCount(c, page, 0, 18);
    s[18]->hide();
    c.cmbZoneCnt[0]->hide();
    c.fraZone[2] = Frame(page, kTitleHeight + FrameHeight(2), 5);
    PlaceZoneLines(c, c.fraZone[2], 2);
}

void FiveStationPage(typSfPageControls& c, QWidget* page) {
    auto& s = c.lblSlotSet;
    QGroupBox* amp = c.fraAmp[3] = Frame(page, kTitleHeight, 2);
    LabelLine(amp, 0, s[19], c.lblStandbyAmpNo[4], s[20], c.lblStandbyAmpName[4]);
    LabelLine(amp, 1, s[21], c.lblAmpNo[4], s[22], c.lblAmpName[4]);
    ZoneCount(c, page, 1, 23);
    c.fraZone[3] = Frame(page, kTitleHeight + FrameHeight(2), 5);
    PlaceZoneLines(c, c.fraZone[3], 7);
}

// The number range of a control-input or control-output module: caption, first, "to", last.
void RangeLine(typSfPageControls& c, QWidget* page, size_t caption, std::array<QLabel*, 2>& no) {
    c.lblSlotSet[caption] = PageLabel(page, 0, 300, 1440);
    no[0] = PageLabel(page, 1500, 300, 390);
    c.lblSlotSet[caption + 1] = PageLabel(page, 1950, 300, 300);
    no[1] = PageLabel(page, 2310, 300, 390);
}

void CinPage(typSfPageControls& c, QWidget* page) {
    RangeLine(c, page, 24, c.lblCInNo);
    c.lblSlotSet[36] = PageLabel(page, 0, 630, 2300);
    c.msgCin = new FlexGrid(page, 17, 4);
    c.msgCin->setObjectName("msgCin");
    c.msgCin->Model().Move(0, 900, 2300, 1500);
    for (size_t i = 0; i < 2; ++i) {
        c.cmdCin[i] = gfn_PlaceTwips(new QPushButton(page), 2500,
                                     900 + 420 * static_cast<int32_t>(i), 1000, 375);
    }
}

void CrossingPage(typSfPageControls& c, QWidget* page) {
    auto& s = c.lblSlotSet;
    QGroupBox* amp = c.fraAmp[4] = Frame(page, kTitleHeight, 2);
    LabelLine(amp, 0, s[28], c.lblStandbyAmpNo[5], s[29], c.lblStandbyAmpName[5]);
    LabelLine(amp, 1, s[30], c.lblAmpNo[5], s[31], c.lblAmpName[5]);
}

void PilotPage(typSfPageControls& c, QWidget* page) {
    auto& s = c.lblSlotSet;
    QGroupBox* amp = c.fraAmp[5] = Frame(page, kTitleHeight, 3);
    BoxLine(amp, 0, s[32], c.lblAmpNo[0], s[33], c.txtAmpName[3]);
    // The zone of the slot takes the amplifier's name; the line says so.
    s[34] = PageLabel(amp, kColCaption, LineTop(1), kCaptionWidth);
    s[35] = PageLabel(amp, kColNo, LineTop(1), kPageWidth - kColNo - 120);
    c.chkEQAmp[1] = gfn_PlaceTwips(new QCheckBox(amp), kColCaption, LineTop(2), 900, kLine);
    const int32_t pilotTop = kTitleHeight + FrameHeight(3) + kFrameEnd;
    c.fraPilot = Frame(page, pilotTop, 2);
    for (size_t i = 0; i < 2; ++i) {
        c.lblPilot[i] = PageLabel(c.fraPilot, kColCaption, LineTop(static_cast<int32_t>(i)),
                                  kPageWidth - 2 * kColCaption);
    }
}

}  // namespace

void gsb_BuildSfPages(QWidget& fraSlotSet, typSfPageControls& c) {
    for (int n = 0; n < 10; ++n) {
        QWidget* page = Page(fraSlotSet, c, n);
        switch (n) {
            case 0:
                c.lblModule[0]->hide();  // no module, no title
                break;
            case 1:
                StandbyPage(c, page);
                break;
            case 2:
                AmpPage(c, page);
                break;
            case 3:
                SsPage(c, page);
                break;
            case 4:
                AmpFiveStationPage(c, page);
                break;
            case 5:
                FiveStationPage(c, page);
                break;
            case 6:
                CinPage(c, page);
                break;
            case 7:
                RangeLine(c, page, 26, c.lblCOutNo);
                break;
            case 8:
                CrossingPage(c, page);
                break;
            default:
                PilotPage(c, page);
                break;
        }
    }
}
