#pragma once
// The audio dialogs' models on a real project file. Unit 1: slot 1 an RM input with RM 1,
// slot 2 an RM input without RM, slot 3 a music source, slot 4 an audio module (code 5)
// without a music row, slots 5, 6 and 8 empty, slot 7 a music source; its InitVol r holds
// -r; EQ slots 1 and 3 fitted (EQOption 5), its four EQ rows with gains EQNo × band.
// Unit 2: a music source on slot 2 only. Amplifiers SF 1 slots 1, 2 (standby) and 3, SF 2
// slot 1, with InitVol -3, -4, -5 and -6; all have their EQ on but SF 1 slot 3, and the
// gains of SF 2 slot 1 are 2 in every band. Rows are asserted with SQL.
#include <cstdint>
#include <string>
#include <vector>

#include "comm/CommState.h"
#include "shell/UnitLink.h"
#include "support/DataTest.h"

inline const char* const kKzVols =
    "SELECT InitVol1,InitVol2,InitVol3,InitVol4,InitVol5,InitVol6,InitVol7,InitVol8,InitVol9,"
    "InitVol10,InitVol11 FROM kz_tbl WHERE KZId=";
inline const char* const kAmpVols =
    "SELECT SFId,SFSlotNo,InitVol FROM amp_tbl ORDER BY SFId,SFSlotNo";
inline const char* const kAmpEqs =
    "SELECT SFId,SFSlotNo,EQBand1,EQBand5,EQBand9,EQBypass FROM amp_tbl ORDER BY SFId,SFSlotNo";

// A link that offers one kind and records, at each transfer, what the unit would be sent.
class FakeAudioLink : public IUnitLink {
  public:
    explicit FakeAudioLink(uint8_t kind) : Kind(kind) {}
    bool Supports(uint8_t kind) const override { return Offered && kind == Kind; }
    void CtrlComm(uint8_t& kind, int32_t& unit) override;
    void EndComm(uint8_t&, std::string&) override {}
    void SetClockView(IUnitClockView*) override {}
    void SetFirmwareView(IFirmwareView*) override {}

    uint8_t Kind;
    bool Offered = true;
    std::vector<std::string> Calls;  // "kind/unit", and for kind 5 "/position"
    std::string SentKz;
    std::string SentAmps;
};

class AudioTest : public DataTest {
  protected:
    void SetUp() override;
    void TearDown() override;
    // The standard messages and those of the setting tables that cannot be read or written.
    std::vector<MsgRow> Messages() override;
    static void SetEvOption(int ev);
    // Form tests: the Qt application, the built master database in place of the fixture's
    // (a copy of its own, as it is opened exclusively), amp mode and the diagram's selection
    // on unit 1, slot 1 and SF 1, slot 1.
    void OpenFormMaster();
    // Makes every update of table fail.
    static void Inject(const std::string& table);
};
