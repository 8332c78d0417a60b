#pragma once
// The ten module pages of the SF unit dialog, laid one over the other right of the slot grid
// in the slot frame (left 3960, top 640, 4860 x 2655 twips), and the controls on them, by the
// indices the dialog's captions and fill routines use:
//
//   page  kinds   frames               value controls
//   0     0       -                    (title hidden)
//   1     1       -                    lblStandbyAmpNo(0), txtAmpName(0), chkEQStandby
//   2     2, 10   fraAmp(0), fraZone(0) lblAmpNo(1), txtAmpName(1), chkEQAmp(0), chkOutAtt,
//                                      cmdDtl; standby row (1) and fraZone(0) never shown
//   3     3       fraAmp(1), fraZone(1) standby and amplifier rows (2), lblZoneNo(1)
//   4     4       fraAmp(2), fraZone(2) standby row (3), lblAmpNo(3), txtAmpName(2),
//                                      chkEQAmp5SS, zone rows 2 to 6
//   5     5       fraAmp(3), fraZone(3) standby and amplifier rows (4), cmbZoneCnt(1),
//                                      zone rows 7 to 11
//   6     6, 12   -                    lblCInNo(0..1), msgCin, cmdCin(0..1)
//   7     7       -                    lblCOutNo(0..1)
//   8     8       fraAmp(4)            standby and amplifier rows (5)
//   9     9, 11   fraAmp(5), fraPilot  lblAmpNo(0), txtAmpName(3), chkEQAmp(1)
//
// Every page has its title lblModule(n). The captions lblSlotSet(0..35) run through the pages
// in page order (0, 1 on page 1; 2 to 7 on page 2; 8 to 13 on page 3; 14 to 18 on page 4;
// 19 to 23 on page 5; 24, 25 on page 6; 26, 27 on page 7; 28 to 31 on page 8; 32 to 35 on
// page 9); lblSlotSet(36) heads the failure-detect list of page 6. An amplifier row is a
// caption, the number, the caption "Name" and the name:
//
//     | Standby amplifier  2  Name  SAmp-1        |
//     | Amplifier          5  Name  Zone-5        |
//
// Page 1 has no size and stands outside the dialog, so a standby amplifier module's slot
// shows an empty page area.
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <array>

class FlexGrid;
class VbComboBox;
class VbTextBox;

struct typSfPageControls {
    std::array<QWidget*, 10> picModule{};
    std::array<QLabel*, 10> lblModule{};
    std::array<QGroupBox*, 6> fraAmp{};
    std::array<QGroupBox*, 4> fraZone{};
    std::array<QLabel*, 37> lblSlotSet{};
    // Element k is on the page of the row index k (0 pages 1 and 9, 1 page 2, 2 page 3,
    // 3 page 4, 4 page 5, 5 page 8); an element a page does not have is null.
    std::array<QLabel*, 6> lblStandbyAmpNo{};
    std::array<QLabel*, 6> lblStandbyAmpName{};
    std::array<QLabel*, 6> lblAmpNo{};
    std::array<QLabel*, 6> lblAmpName{};
    std::array<VbTextBox*, 4> txtAmpName{};
    std::array<QLabel*, 12> lblZoneNo{};
    std::array<VbTextBox*, 12> txtZoneName{};
    QCheckBox* chkEQStandby = nullptr;
    std::array<QCheckBox*, 2> chkEQAmp{};
    QCheckBox* chkEQAmp5SS = nullptr;
    QCheckBox* chkOutAtt = nullptr;
    QPushButton* cmdDtl = nullptr;
    std::array<VbComboBox*, 2> cmbZoneCnt{};
    QGroupBox* fraPilot = nullptr;
    std::array<QLabel*, 2> lblPilot{};
    std::array<QLabel*, 2> lblCInNo{};
    std::array<QLabel*, 2> lblCOutNo{};
    FlexGrid* msgCin = nullptr;
    std::array<QPushButton*, 2> cmdCin{};
};

// Builds the pages in the slot frame, all hidden, with the controls that are hidden or
// disabled from the start so (page 2's standby row and zone frame, page 4's zone count,
// the standby page's EQ box, the Detail button).
void gsb_BuildSfPages(QWidget& fraSlotSet, typSfPageControls& c);
