// The texts of every configuration kind against its record layout, in each firmware variant
// that the layout tells apart. The expected bytes are worked out by hand from the project
// rows (MsgFixture.cpp and kLayoutRows below) and the byte tables of the message layouts;
// each text is written as its field groups, with the field and its width beside it.
#include <string>
#include <vector>

#include "MsgFixture.h"
#include "comm/CommState.h"
#include "data/model/ReadData.h"
#include "data/model/SfEdits.h"
#include "data/model/Topology.h"
#include "support/ProjectQuery.h"

namespace {

// n bytes 0 as hex text.
std::string Z(int n) {
    std::string s;
    for (int i = 0; i < n; ++i) {
        s += i == 0 ? "00" : " 00";
    }
    return s;
}

// Field groups joined into one hex text; empty groups are left out.
std::string H(std::initializer_list<std::string> groups) {
    std::string s;
    for (const std::string& g : groups) {
        if (!g.empty()) {
            s += (s.empty() ? "" : " ") + g;
        }
    }
    return s;
}

// The rows that the kinds below carry on top of the message project, each set so that its
// field stands out: distinct priorities with both rules for equal priority, a source zone
// beyond the zones that exist, and values that the older variants leave out or reduce.
constexpr const char* kLayoutRows =
    // Priority 16 x slot + RM + EV; the rule for equal priority is 1 for an odd RM or EV.
    "UPDATE pri_tbl SET Pri=16*KZSlotNo+RMNo+EVNo, PriStyle=(RMNo+EVNo)%2;"
    // Slot 2's source also feeds zone 5 (SF 6) and zone 12, which no SF unit has.
    "UPDATE music_tbl SET Zone1=28, Zone2=8 WHERE KZSlotNo=2;"
    "UPDATE rm_tbl SET MicCheck=CASE WHEN RMNo=2 THEN 0 ELSE 1 END;"
    "UPDATE rm_tbl SET Kind=2 WHERE KZSlotNo=4;"
    // KZ control inputs 3 to 11: voice monitor of amplifier 3 (SF 1 slot 3), external fault,
    // emergency EV mute, base pattern 6 with the fault check, voice monitor of amplifier 5
    // (SF 6 slot 1), EV pattern 4, output pattern 9, volume down pattern 3 by 1, supervision
    // acknowledge of output terminal 12.
    "UPDATE cin_tbl SET Function=5, Monitor_SFID=1, Monitor_SFSlotNo=3, Monitor_SSNo=1 "
    "WHERE SFId=0 AND TermNo=3;"
    "UPDATE cin_tbl SET Function=28 WHERE SFId=0 AND TermNo=4;"
    "UPDATE cin_tbl SET Function=30 WHERE SFId=0 AND TermNo=5;"
    "UPDATE cin_tbl SET Function=3, BasePtnID=6, CinFaultCheck=1 WHERE SFId=0 AND TermNo=6;"
    "UPDATE cin_tbl SET Function=5, Monitor_SFID=6, Monitor_SFSlotNo=1, Monitor_SSNo=1 "
    "WHERE SFId=0 AND TermNo=7;"
    "UPDATE cin_tbl SET Function=2, EVPtnID=4 WHERE SFId=0 AND TermNo=8;"
    "UPDATE cin_tbl SET Function=4, CoutPtnID=9 WHERE SFId=0 AND TermNo=9;"
    "UPDATE cin_tbl SET Function=7, VolWidth=1, VolPtnID=3 WHERE SFId=0 AND TermNo=10;"
    "UPDATE cin_tbl SET Function=8, CoutTermNo=12 WHERE SFId=0 AND TermNo=11;"
    // Supervision factor 12 also collects control input 3's fault and DS bit 10 (SF unit 6);
    // factor 13 collects only SF unit 6.
    "UPDATE svfact_tbl SET CinFault1=4, DS2=4 WHERE SvFactID=12;"
    "UPDATE svfact_tbl SET Use=1, Name='SAVPF-13', SF=32 WHERE SvFactID=13;"
    // Day program 2, event 3: base pattern 6 at 12:00.
    "UPDATE timerevent_tbl SET Function=3, BasePtnID=6, StrTime='1200', EndTime='1201' "
    "WHERE DayProgramID=2 AND Id=3;"
    // Keys of RM 1: a PTT talk key with a time-out of 5 and chimes 2 and 3, the lamp test,
    // base pattern 6, voice monitor of amplifier 5 (SF 6 slot 1), output pattern 7, volume
    // up pattern 3, emergency recovery EV 4, business EV 5, chime 2, warning EV 6; keys of
    // RM 2: evacuation EV 7, emergency EV mute.
    "UPDATE rmsw_tbl SET Timeout=5, OnChime=2, OffChime=3 WHERE KZSlotNo=1 AND RMNo=1 AND SWNo=3;"
    "UPDATE rmsw_tbl SET Function=25 WHERE KZSlotNo=1 AND RMNo=1 AND SWNo=7;"
    "UPDATE rmsw_tbl SET Function=3, BasePtnID=6 WHERE KZSlotNo=1 AND RMNo=1 AND SWNo=8;"
    "UPDATE rmsw_tbl SET Function=5, SFId=6, SFSlotNo=1, SSNo=1 "
    "WHERE KZSlotNo=1 AND RMNo=1 AND SWNo=9;"
    "UPDATE rmsw_tbl SET Function=4, CoutPtnID=7 WHERE KZSlotNo=1 AND RMNo=1 AND SWNo=10;"
    "UPDATE rmsw_tbl SET Function=6, VolPtnID=3 WHERE KZSlotNo=1 AND RMNo=1 AND SWNo=11;"
    "UPDATE rmsw_tbl SET Function=11, EVNo_Res=4 WHERE KZSlotNo=1 AND RMNo=1 AND SWNo=12;"
    "UPDATE rmsw_tbl SET Function=18, EVNo=5 WHERE KZSlotNo=1 AND RMNo=1 AND SWNo=13;"
    "UPDATE rmsw_tbl SET Function=19, ChimeNo=2 WHERE KZSlotNo=1 AND RMNo=1 AND SWNo=14;"
    "UPDATE rmsw_tbl SET Function=20, EVNo_War=6 WHERE KZSlotNo=1 AND RMNo=1 AND SWNo=15;"
    "UPDATE rmsw_tbl SET Function=21, EVNo_Eva=7 WHERE KZSlotNo=1 AND RMNo=2 AND SWNo=1;"
    "UPDATE rmsw_tbl SET Function=30 WHERE KZSlotNo=1 AND RMNo=2 AND SWNo=2;"
    // Volume pattern 4 on amplifier 5 (SF 6) alone, 5 on amplifier 9, which is not there.
    "UPDATE volptn_tbl SET Use=1, InOut=1, Amp1=16, Name='VOLPTN-4' WHERE VolPtnID=4;"
    "UPDATE volptn_tbl SET Use=1, InOut=1, Amp2=1, Name='VOLPTN-5' WHERE VolPtnID=5;";

struct LayoutCase {
    std::vector<uint8_t> Variants;
    std::vector<std::string> Texts;
};

class MsgLayoutTest : public MsgTest {
  protected:
    // The message project with SF units 4 to 6 on top, SF 6 with an amplifier (PA, EQ,
    // initial volume -5 dB, one zone): what the older variants, which carry SF units 1 to 5,
    // leave out.
    void Fill(int32_t evOption) {
        gsb_FillMsgProject(evOption);
        for (int32_t id : {4, 5, 6}) {
            typSf sf;
            gsb_InitSF(sf, id);
            sf.KZId = 1;
            sf.Name = "SF-" + std::to_string(id);
            ASSERT_EQ(fnc_SfAdd(sf), 0);
        }
        typAmp amp;
        gsb_InitAmp(amp);
        amp.SFId = 6;
        amp.SFSlotNo = 1;
        amp.EQ = 1;
        amp.InitVol = -5;
        ASSERT_EQ(fnc_AmpAdd(amp, 1, 2), 0);
        gsb_ProjectExec(kLayoutRows);
        ASSERT_EQ(gfn_ReadData(), 0);
    }
    // The data texts of a kind (by its old code) in each variant of each case.
    void Expect(uint8_t oldCode, const std::vector<LayoutCase>& cases) {
        for (const LayoutCase& c : cases) {
            for (uint8_t v : c.Variants) {
                SetVariant(v);
                std::vector<std::string> texts;
                for (const Bytes& t : Texts(0x21, oldCode)) {
                    texts.push_back(gfn_Hex(t));
                }
                EXPECT_EQ(texts, c.Texts) << "kind " << gfn_Hex({oldCode}) << " variant " << int{v};
            }
        }
    }
};

TEST_F(MsgLayoutTest, TheProjectIsOneWithSfUnits) {
    Fill(1);
    // The counts the layouts below rest on: five zones (one per amplifier), five
    // amplifiers (four in SF units 1 to 5), sixteen control inputs and outputs of the KZ
    // unit before those of SF 1.
    EXPECT_EQ(g_KzStatus.SfCnt, 6);
    EXPECT_EQ(gfn_ProjectInt("SELECT COUNT(*) FROM zone_tbl"), 5);
    EXPECT_EQ(gfn_ProjectRows("SELECT SFId, SFSlotNo, StandbyFlg FROM amp_tbl ORDER BY SFId, "
                              "SFSlotNo"),
              "1|1|0\n1|2|0\n1|3|0\n3|1|0\n6|1|0\n");
    EXPECT_EQ(gfn_ProjectInt("SELECT COUNT(*) FROM cin_tbl WHERE SFId=0"), 16);
    EXPECT_EQ(gfn_ProjectInt("SELECT COUNT(*) FROM cout_tbl WHERE SFId=0"), 16);
}

TEST_F(MsgLayoutTest, UnitKinds) {
    Fill(1);
    // KZ unit: unit 1, operating type 0, mode 1, EV option 1, timer option 1, EQ option 1.
    Expect(0x20, {{{0, 1, 2}, {"21 20 01 00 01 01 01 01"}}});

    // KZ slots: number, kind, BGM, priority, rule; Z zone bytes; 16 control-output bytes.
    // Slot 1 (RM input) takes RM 1's priority 17 and rule 1; slot 2 (kind 2) sends its
    // source's zones 3 and 4, and 5 where SF 6 travels (zone 12 masked off), and outputs 1
    // and 3; slot 3 (kind 9) its BGM and priority only; slot 4 RM 1's priority 65.
    const auto slots = [](int z) {
        std::vector<std::string> t = {
            H({"01 01 00 11 01", Z(z), Z(16)}),
            H({"02 02 01 20 00", z == 10 ? "1C" : "0C", Z(z - 1), "05", Z(15)}),
            H({"03 09 01 30 00", Z(z), Z(16)}),
            H({"04 01 00 41 01", Z(z), Z(16)}),
        };
        for (int s = 5; s <= 8; ++s) {
            t.push_back(H({"0" + std::to_string(s), Z(4), Z(z), Z(16)}));
        }
        return t;
    };
    auto v0 = slots(10), v12 = slots(7);
    for (auto& t : v0) {
        t = "21 61 " + t;
    }
    for (auto& t : v12) {
        t = "21 21 " + t;
    }
    Expect(0x21, {{{0}, v0}, {{1, 2}, v12}});

    // RMs: ordinal, slot, device, kind, microphone check, priority, rule, expansion units,
    // four password digits.
    Expect(0x22, {{{0, 1, 2},
                   {"21 22 01 01 00 01 01 11 01 00 01 02 03 04",
                    "21 22 02 01 01 01 00 12 00 02 05 00 00 00",
                    "21 22 03 04 00 02 01 41 01 01 00 00 00 00"}}});

    // EV messages: 16 entries of kind, priority, rule. EV 2 (kind 1) and 3 (kind 3) with the
    // priorities of EV 2 and 3; EV option 1 sends no entry above 8.
    Expect(0x23, {{{0, 1, 2}, {H({"21 23", "00 00 00", "01 02 00", "03 03 01", Z(13 * 3)})}}});
}

TEST_F(MsgLayoutTest, EvMessagesAboveEightTravelWithEvOptionThree) {
    Fill(3);
    // EV 10 (kind 2) is entry 9, with priority 10 and rule 0.
    Expect(0x23,
           {{{0, 1, 2},
             {H({"21 23", "00 00 00", "01 02 00", "03 03 01", Z(6 * 3), "02 0A 00", Z(6 * 3)})}}});
}

TEST_F(MsgLayoutTest, SfKinds) {
    Fill(1);
    // SF units: SF number, KZ unit; per slot module code, amplifier number, standby
    // amplifier number, control-input number, control-output number, EQ.
    // SF 1: PA with no attenuation (1), PA-2 with attenuation (2), PB (3), control inputs
    // 17 on (7), control outputs 17 on (8). SF 3: a standby amplifier, 83 or 53. SF 6, with
    // amplifier 5, travels in variant 0 only.
    const auto sf = [](const std::string& code, const std::string& standby) {
        std::vector<std::string> t = {
            H({"21", code, "01 01", "01 01 00 00 00 01", "02 02 00 00 00 00", "03 03 00 00 00 01",
               "07 00 00 11 00 00", "08 00 00 00 11 00", Z(5 * 6)}),
            H({"21", code, "02 01", Z(10 * 6)}),
            H({"21", code, "03 01", "01 04", standby, "00 00 00"}),
        };
        for (int s = 2; s <= 10; ++s) {
            t.back() = H({t.back(), "00 00", standby, "00 00 00"});
        }
        t.push_back(H({"21", code, "04 01", Z(10 * 6)}));
        t.push_back(H({"21", code, "05 01", Z(10 * 6)}));
        return t;
    };
    auto sf0 = sf("7C", "53");
    sf0.push_back(H({"21 7C", "06 01", "01 05 00 00 00 01", Z(9 * 6)}));
    Expect(0x3C, {{{0}, sf0}, {{1, 2}, sf("3C", "35")}});

    // Amplifiers: per amplifier of SF units 1 to S its SF unit's KZ unit and standby
    // amplifier number, then two bytes 0 up to 80 (or 50) entries.
    Expect(0x3D, {{{0}, {H({"21 7D", "01 00 01 00 01 00 01 53 01 00", Z(75 * 2)})}},
                  {{1, 2}, {H({"21 3D", "01 00 01 00 01 00 01 35", Z(46 * 2)})}}});
}

TEST_F(MsgLayoutTest, ControlInputs) {
    Fill(1);
    // Number, function, fault check, volume step, parameter. KZ inputs 1 to 16, then SF 1
    // slot 4's as 17 to 32. The older variants drop the fault check, base patterns above 5,
    // function 30 and the monitor of an amplifier beyond SF unit 5; variant 2 also
    // function 28.
    const auto cin = [](const std::string& code, uint8_t v) {
        std::vector<std::string> t;
        for (int n = 1; n <= 32; ++n) {
            char num[12];
            std::snprintf(num, sizeof num, "%02X", n);
            t.push_back(H({"21", code, num, Z(4)}));
        }
        t[0] = H({"21", code, "01", "01 00 00 02"});  // interrupt pattern 2
        t[1] = H({"21", code, "02", "0A 00 00 07"});  // emergency pattern 7
        t[2] = H({"21", code, "03", "05 00 00 03"});  // monitor of amplifier 3
        t[3] = H({"21", code, "04", v == 2 ? "00 00 00 00" : "1C 00 00 00"});
        t[4] = H({"21", code, "05", v == 0 ? "1E 00 00 00" : "00 00 00 00"});
        t[5] = H({"21", code, "06", v == 0 ? "03 01 00 06" : "00 00 00 00"});
        t[6] = H({"21", code, "07", v == 0 ? "05 00 00 05" : "00 00 00 00"});
        t[7] = H({"21", code, "08", "02 00 00 04"});
        t[8] = H({"21", code, "09", "04 00 00 09"});
        t[9] = H({"21", code, "0A", "07 00 01 03"});
        t[10] = H({"21", code, "0B", "08 00 00 0C"});
        t[18] = H({"21", code, "13", "06 00 02 02"});  // SF 1 slot 4 input 3: volume up
        return t;
    };
    Expect(0x24, {{{0}, cin("64", 0)}, {{1}, cin("64", 1)}, {{2}, cin("24", 2)}});
}

TEST_F(MsgLayoutTest, ControlInputOfAnAlarmPatternTravelsWithinItsBlock) {
    Fill(3);
    // Emergency pattern 57 with EV option 3 travels as 7.
    SetVariant(0);
    EXPECT_EQ(gfn_Hex(Texts(0x21, 0x24).at(1)), "21 64 02 0A 00 00 07");
}

TEST_F(MsgLayoutTest, AudioKinds) {
    Fill(1);
    // Initial volumes: the eleven inputs (21, 0 ... 0, 6), then the amplifiers of the list
    // (3, 0, 21, 10, and 5 of SF 6 in variant 0) and bytes 0 up to 80 (or 50).
    Expect(0x25, {{{0}, {H({"21 65", "15", Z(9), "06", "03 00 15 0A 05", Z(75)})}},
                  {{1, 2}, {H({"21 25", "15", Z(9), "06", "03 00 15 0A", Z(46)})}}});
    // Equaliser of the amplifiers with an EQ setting: amplifier number, bypass, nine gain
    // codes (+12, -12, -2, 0, +4, 0, 0, 0, +6 dB); amplifier 5 of SF 6 in variant 0 only.
    const auto eq = [](const std::string& code) {
        return std::vector<std::string>{H({"21", code, "01", "01", "06 0E 09 00 02 00 00 00 03"}),
                                        H({"21", code, "03", "00", Z(9)})};
    };
    auto eq0 = eq("69");
    eq0.push_back(H({"21 69", "05", "00", Z(9)}));
    Expect(0x29, {{{0}, eq0}, {{1, 2}, eq("29")}});
}

TEST_F(MsgLayoutTest, SupervisionKinds) {
    Fill(1);
    // Settings: weekly battery check (3), day 2 + 1, 07:05, weekday 2; impedance from
    // 23:30 every 24 hours (1440 minutes, high byte first); standby every 30 minutes.
    Expect(0x26, {{{0, 1, 2}, {"21 26 03 03 07 05 02 17 1E 05 A0 00 1E"}}});

    // Factor patterns: number (2 bytes), use, RM, EV, KZ, SF; n amplifier bytes; standby
    // amplifiers; n bytes each of open, short and ground; DS (2); control output; with
    // n = 10 the 16 external fault and 16 control-input fault bytes.
    // Pattern 12: RM 1, amplifiers 1 and 2, DS bits 0 and 10, the third control output,
    // external fault 2, control-input fault 3. Pattern 13: SF unit 6 alone, which the older
    // variants mask off, so it does not travel there.
    const std::string p12 = "00 0C 01 01 00 00 00";
    Expect(0x27,
           {{{0},
             {H({"21 67", p12, "03", Z(9), "00", Z(30), "01 04", "03", "02", Z(15), "04", Z(15)}),
              H({"21 67", "00 0D 01 00 00 00 20", Z(10), "00", Z(30), "00 00", "00", Z(32)})}},
            {{1}, {H({"21 67", p12, "03", Z(9), "00", Z(30), "01 00", "03", "02", Z(15), Z(16)})}},
            {{2}, {H({"21 27", p12, "03", Z(6), "00", Z(21), "01 00", "03"})}}});
}

TEST_F(MsgLayoutTest, CalendarKinds) {
    Fill(1);
    // Day program 2 in two halves: number, half, then per event start hour, minute,
    // function, 1, volume step, pattern and end hour, minute, function, 0, volume step,
    // pattern. Event 1: EV pattern 5 at 08:00 (no end: 255); event 3: base pattern 6 at
    // 12:00, an empty event in the older variants; event 18: volume down pattern 3, step 2,
    // 09:15 to 09:45. The other events are empty, 00:00 to 00:15.
    const std::string none = "00 00 00 01 00 00 00 0F 00 00 00 00";
    const auto day = [&](const std::string& code, const std::string& ev3) {
        std::vector<std::string> t = {
            H({"21", code, "02 01", "08 00 02 01 00 05 FF FF 02 00 00 05", none, ev3}),
            H({"21", code, "02 02", none, "09 0F 07 01 02 03 09 2D 07 00 02 03"})};
        for (int i = 0; i < 13; ++i) {
            t[0] += " " + none;
        }
        for (int i = 0; i < 14; ++i) {
            t[1] += " " + none;
        }
        return t;
    };
    Expect(0x2A, {{{0}, day("6A", "0C 00 03 01 00 06 FF FF 03 00 00 06")},
                  {{1, 2}, day("2A", "00 00 00 01 00 00 00 00 00 00 00 00")}});
    // Week: day program per weekday from Sunday.
    Expect(0x2B, {{{0, 1, 2}, {"21 2B 02 00 00 00 00 00 00"}}});
    // Holiday 3: 29 April 2004 (year high byte first) to 5 May 2004, day program 2.
    Expect(0x2C, {{{0, 1, 2}, {"21 2C 03 07 D4 04 1D 07 D4 05 05 02"}}});
    // Summer time: start and end as year (2 bytes), month, day, hour, minute, second.
    Expect(0x2D, {{{0, 1, 2}, {"21 2D 07 E8 03 1F 02 00 00 07 E8 0A 1B 03 00 00"}}});
}

// The key texts of the message project: RM 1 of slot 1 (15 keys), RM 2 of slot 1 (25) and
// RM 1 of slot 4 (25). Ordinal, key, function; Z zone bytes; 16 output bytes; talk type,
// time-out, on-chime, off-chime; two parameter bytes.
std::vector<std::string> KeyTexts(const std::string& code, uint8_t v, int evOption) {
    const int z = v == 2 ? 7 : 10;
    const bool older = v != 0;
    std::vector<std::string> t;
    for (auto [rm, keys] : {std::pair{1, 15}, {2, 25}, {3, 25}}) {
        for (int k = 1; k <= keys; ++k) {
            char head[24];
            std::snprintf(head, sizeof head, "%02X %02X", rm, k);
            t.push_back(H({"21", code, head, "00", Z(z), Z(16), Z(4), Z(2)}));
        }
    }
    const auto key = [&](const char* head, const std::string& zones, const std::string& outs,
                         const char* talk, const std::string& param) {
        return H({"21", code, head, zones.empty() ? Z(z) : zones, outs.empty() ? Z(16) : outs, talk,
                  param});
    };
    t[0] = key("01 01 08", "", "", "00 00 00 00", "01 2C");  // supervision accept 300
    // Emergency start 20, or 120 as 70 with EV option 3.
    t[1] = key("01 02 0A", "", "", "00 00 00 00", evOption == 3 ? "00 46" : "00 14");
    // PTT talk: its time-out 5 goes in the older variants.
    t[2] = key("01 03 11", "", "", older ? "00 00 02 03" : "00 05 02 03", "00 00");
    t[3] = key("01 04 0E", H({"02", Z(z - 1)}), H({"01", Z(15)}), "00 00 00 00", "00 00");
    t[4] = key("01 05 05", "", "", "00 00 00 00", "00 02");  // monitor of amplifier 2
    // Password lock with time-out 5: variant 2 drops the function and so its time-out.
    t[5] = key(v == 2 ? "01 06 00" : "01 06 1B", "", "", v == 2 ? "00 00 00 00" : "00 05 00 00",
               "00 00");
    t[6] = key(v == 2 ? "01 07 00" : "01 07 19", "", "", "00 00 00 00", "00 00");  // lamp test
    t[7] = key(older ? "01 08 00" : "01 08 03", "", "", "00 00 00 00", older ? "00 00" : "00 06");
    // Monitor of amplifier 5, beyond the amplifiers of SF units 1 to 5.
    t[8] = key(older ? "01 09 00" : "01 09 05", "", "", "00 00 00 00", older ? "00 00" : "00 05");
    // Keys whose second parameter byte is their pattern, EV message or chime.
    t[9] = key("01 0A 04", "", "", "00 00 00 00", "00 07");
    t[10] = key("01 0B 06", "", "", "00 00 00 00", "00 03");
    t[11] = key("01 0C 0B", "", "", "00 00 00 00", "00 04");
    t[12] = key("01 0D 12", "", "", "00 00 00 00", "00 05");
    t[13] = key("01 0E 13", "", "", "00 00 00 00", "00 02");
    t[14] = key("01 0F 14", "", "", "00 00 00 00", "00 06");
    t[15] = key("02 01 15", "", "", "00 00 00 00", "00 07");
    t[16] = key(older ? "02 02 00" : "02 02 1E", "", "", "00 00 00 00", "00 00");
    return t;
}

TEST_F(MsgLayoutTest, RmKeys) {
    Fill(1);
    Expect(0x32,
           {{{0}, KeyTexts("72", 0, 1)}, {{1}, KeyTexts("72", 1, 1)}, {{2}, KeyTexts("32", 2, 1)}});
}

TEST_F(MsgLayoutTest, RmKeysWithEvOptionThree) {
    Fill(3);
    Expect(0x32, {{{0}, KeyTexts("72", 0, 3)}, {{2}, KeyTexts("32", 2, 3)}});
}

TEST_F(MsgLayoutTest, PatternKinds) {
    Fill(1);
    // Control-output pattern 7: number, 16 output bytes (outputs 1 and 8).
    Expect(0x33, {{{0, 1, 2}, {H({"21 33", "07", "81", Z(15)})}}});
    // Interrupt pattern 2: number, source slot 2, Z zone bytes (zone 1), 16 output bytes
    // (output 10).
    Expect(0x34, {{{0}, {H({"21 74", "02 02", "01", Z(9), "00 02", Z(14)})}},
                  {{1, 2}, {H({"21 34", "02 02", "01", Z(6), "00 02", Z(14)})}}});
    // EV pattern 3: number, EV message 2, Z zone bytes (zone 2), 16 output bytes.
    Expect(0x35, {{{0}, {H({"21 75", "03 02", "02", Z(9), Z(16)})}},
                  {{1, 2}, {H({"21 35", "03 02", "02", Z(6), Z(16)})}}});
    // Base pattern 4: number; per slot 1 to 8 the slot number when its source is BGM and
    // its Z zone bytes (slot 2: no zone, slot 3: zone 3); 16 output bytes (output 21).
    const auto base = [](const std::string& code, int z) {
        const std::string empty = H({"00", Z(z)});
        return std::vector<std::string>{H({"21", code, "04", empty, "02", Z(z), "03 04", Z(z - 1),
                                           empty, empty, empty, empty, empty, "00 00 10", Z(13)})};
    };
    Expect(0x36, {{{0}, base("76", 10)}, {{1, 2}, base("36", 7)}});
    // Volume patterns: number, form, input slot, single amplifier, Z amplifier bytes.
    // 1: input slot 2; 2: amplifier 2 alone; 3: amplifiers 1 and 3; 4: amplifier 5 (SF 6),
    // in variant 0 only; 5 (amplifier 9, which is not there) does not travel.
    const auto vol = [](const std::string& code, int z) {
        return std::vector<std::string>{H({"21", code, "01 00 02 00", Z(z)}),
                                        H({"21", code, "02 00 00 02", Z(z)}),
                                        H({"21", code, "03 01 00 00", "05", Z(z - 1)})};
    };
    auto vol0 = vol("77", 10);
    vol0.push_back(H({"21 77", "04 00 00 05", Z(10)}));
    Expect(0x37, {{{0}, vol0}, {{1, 2}, vol("37", 7)}});
}

TEST_F(MsgLayoutTest, EmergencyKindsOfTheTwoPhaseLayout) {
    Fill(1);
    // Sequence: phase 1 EV message and continuation, phase 2 the same.
    Expect(0x28, {{{0, 1, 2}, {"21 28 02 03 04 05"}}});
    // Pattern 5: number; n phase-1 zone bytes (zone 2), 16 phase-1 output bytes, n phase-2
    // zone bytes, 16 phase-2 output bytes (output 1).
    Expect(0x38, {{{0}, {H({"21 78", "05", "02", Z(9), Z(16), Z(10), "01", Z(15)})}},
                  {{1, 2}, {H({"21 38", "05", "02", Z(6), Z(16), Z(7), "01", Z(15)})}}});
    // Control outputs 1 to 4 (16 bytes) and the after-message option.
    Expect(0x3B, {{{0, 1, 2}, {H({"21 3B", "0F", Z(15)})}}});
    Expect(0x4B, {{{0, 1, 2}, {"21 4B 01"}}});
}

TEST_F(MsgLayoutTest, AlarmAndEvacuationPatterns) {
    Fill(3);
    // Number within the block (57 - 50, 120 - 100), EV message 3, n phase-1 zone bytes
    // (zone 2), 16 phase-1 output bytes.
    Expect(0x39, {{{0}, {H({"21 79", "07 03", "02", Z(9), Z(16)})}},
                  {{1, 2}, {H({"21 39", "07 03", "02", Z(6), Z(16)})}}});
    Expect(0x3A, {{{0}, {H({"21 7A", "14 03", "02", Z(9), Z(16)})}},
                  {{1, 2}, {H({"21 3A", "14 03", "02", Z(6), Z(16)})}}});
}

// The request and prepare texts of every kind: its code in each variant, the prepare
// payload, the number of requests an upload makes and the first and last request payloads.
struct RequestCase {
    const char* Name;
    uint8_t OldCode;
    const char* Codes;  // variants 0, 1, 2
    const char* Prepare;
    int Requests[3];
    const char* First;
    const char* Last[3];
};

// clang-format off
const RequestCase kRequests[] = {
    {"KZ unit", 0x20, "20 20 20", "", {1, 1, 1}, "", {"", "", ""}},
    {"KZ slots", 0x21, "61 21 21", "00", {8, 8, 8}, "01", {"08", "08", "08"}},
    {"SF units", 0x3C, "7C 3C 3C", "00", {8, 5, 5}, "01", {"08", "05", "05"}},
    {"amplifiers", 0x3D, "7D 3D 3D", "", {1, 1, 1}, "", {"", "", ""}},
    {"RMs", 0x22, "22 22 22", "00", {8, 8, 8}, "01", {"08", "08", "08"}},
    {"EV messages", 0x23, "23 23 23", "", {1, 1, 1}, "", {"", "", ""}},
    {"control inputs", 0x24, "64 64 24", "00", {128, 128, 128}, "01", {"80", "80", "80"}},
    {"initial volumes", 0x25, "65 25 25", "", {1, 1, 1}, "", {"", "", ""}},
    {"supervision", 0x26, "26 26 26", "", {1, 1, 1}, "", {"", "", ""}},
    {"factor patterns", 0x27, "67 67 27", "00 00", {315, 315, 315}, "00 01",
     {"01 3B", "01 3B", "01 3B"}},
    {"emergency sequence", 0x28, "28 28 28", "", {1, 1, 1}, "", {"", "", ""}},
    {"equaliser", 0x29, "69 29 29", "00", {80, 50, 50}, "01", {"50", "32", "32"}},
    {"day programs", 0x2A, "6A 2A 2A", "00", {20, 20, 20}, "01 01", {"0A 02", "0A 02", "0A 02"}},
    {"week programs", 0x2B, "2B 2B 2B", "", {1, 1, 1}, "", {"", "", ""}},
    {"holidays", 0x2C, "2C 2C 2C", "00", {40, 40, 40}, "01", {"28", "28", "28"}},
    {"summer time", 0x2D, "2D 2D 2D", "", {1, 1, 1}, "", {"", "", ""}},
    {"control-output patterns", 0x33, "33 33 33", "00", {50, 50, 50}, "01", {"32", "32", "32"}},
    {"interrupt patterns", 0x34, "74 34 34", "00", {50, 50, 50}, "01", {"32", "32", "32"}},
    {"EV patterns", 0x35, "75 35 35", "00", {20, 20, 20}, "01", {"14", "14", "14"}},
    {"base patterns", 0x36, "76 36 36", "00", {20, 5, 5}, "01", {"14", "05", "05"}},
    {"volume patterns", 0x37, "77 37 37", "00", {156, 156, 156}, "01", {"9C", "9C", "9C"}},
    {"emergency patterns", 0x38, "78 38 38", "00", {50, 50, 50}, "01", {"32", "32", "32"}},
    {"alarm patterns", 0x39, "79 39 39", "00", {50, 50, 50}, "01", {"32", "32", "32"}},
    {"evacuation patterns", 0x3A, "7A 3A 3A", "00", {50, 50, 50}, "01", {"32", "32", "32"}},
    {"emergency outputs", 0x3B, "3B 3B 3B", "", {1, 1, 1}, "", {"", "", ""}},
    {"after-message setting", 0x4B, "4B 4B 4B", "", {1, 1, 1}, "", {"", "", ""}},
};
// clang-format on

TEST_F(MsgLayoutTest, RequestAndPrepareTexts) {
    Fill(1);
    for (const RequestCase& c : kRequests) {
        for (uint8_t v = 0; v < 3; ++v) {
            SCOPED_TRACE(std::string(c.Name) + " variant " + std::to_string(v));
            SetVariant(v);
            const std::string code = std::string(c.Codes).substr(3 * v, 2);
            EXPECT_EQ(Texts(0x22, c.OldCode),
                      std::vector<Bytes>{gfn_Unhex(H({"22", code, c.Prepare}))});
            const auto requests = Texts(0x20, c.OldCode);
            ASSERT_EQ(static_cast<int>(requests.size()), c.Requests[v]);
            EXPECT_EQ(gfn_Hex(requests.front()), H({"20", code, c.First}));
            EXPECT_EQ(gfn_Hex(requests.back()), H({"20", code, c.Last[v]}));
        }
    }
    // The RM keys ask for the ordinal and key that the replies move on: 1 and 1 at first.
    SetVariant(0);
    EXPECT_EQ(gfn_Hex(Texts(0x20, 0x32).front()), "20 72 01 01");
    EXPECT_EQ(Texts(0x22, 0x32), std::vector<Bytes>{gfn_Unhex("22 72 00 00")});
}

}  // namespace
