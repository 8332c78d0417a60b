#pragma once
// The control input and output dialogs on the audio project (AudioTest.h) with unit 1's own
// 16 control inputs (SF 0, slot 1, named "Cin") and outputs (output 3 named "Door"),
// interrupt and volume patterns 1 to 3 (interrupt 2 out of use), emergency patterns 3, 4 (out
// of use) and 60, base pattern 4 in use, two zones of SF 1, and three supervision factors
// over the inputs' external-fault map: factor 1 input 1, factor 2 inputs 1 and 2 and an RM,
// factor 3 input 3; RM keys 1 and 3 of RM 1 select factors 1 and 3. The inputs:
//
//     1 external fault (28)        5 unknown code 20            9-16 none, named "Cin"
//     2 interrupt, pattern 3       6 supervision ack., output 99
//     3 volume up, pattern 2, 12   7 emergency start, pattern 60, level
//     4 base stop (3, pattern 0)   8 voice monitor, zone 1-1-2
#include <string>

#include "AudioTest.h"
#include "settings/cio/CinSetModel.h"

inline const char* const kSvFact =
    "SELECT SvFactID,Use,Name,ExtFaultCin1,RM FROM svfact_tbl WHERE SvFactID<=3 ORDER BY SvFactID";
inline const char* const kRmKeys = "SELECT SWNo,SvFactID,Function,Name FROM rmsw_tbl ORDER BY SWNo";

class CioTest : public AudioTest {
  protected:
    void SetUp() override;
};
