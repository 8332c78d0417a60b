/*
 * Fills the open project with fixed test rows by building SQL text and running it on g_ProjectDb.
 * Small helpers turn names, bitmaps and runs of zeros into pieces of a statement, one-row helpers
 * insert a single table row, and two large functions combine them into a small, varied project or
 * a very full one. All inserts run in one transaction, so a failing statement, which throws,
 * leaves none of them behind. After the commit the project is loaded with gfn_ReadData. Order
 * matters within a fill: later statements update or select from rows that earlier ones inserted.
 * Nothing is deleted first, and the ids are fixed.
 */
#include "support/ReportProject.h"

#include <sqlite3.h>

#include <stdexcept>
#include <vector>

#include "data/db/DbGlobals.h"
#include "data/model/ReadData.h"

namespace {

// Makes an SQL text literal: the text goes between apostrophes and each apostrophe inside is
// doubled, so Main 'A' becomes 'Main ''A'''. Without the doubling such a name would end the
// literal early and break the statement.
std::string Q(const std::string& text) {
    std::string out = "'";
    for (char c : text) {
        out += c;
        if (c == '\'') {
            out += '\'';
        }
    }
    return out + "'";
}

// Empty names are stored as empty texts, as the dialogs store them.
std::string Name(const std::string& text) {
    return Q(text);
}

// Byte columns Prefix1..PrefixN of a bitmap with the given items (from 1) set.
std::string MapColumns(const std::string& prefix, int bytes) {
    // Every name gets a leading comma, so the result can only follow another column: for "Zone"
    // and 2 bytes it is ",Zone1,Zone2". The byte count must equal the one given to MapValues, or
    // columns and values no longer pair up.
    std::string out;
    for (int i = 1; i <= bytes; ++i) {
        out += "," + prefix + std::to_string(i);
    }
    return out;
}

// Item n sets bit (n-1)%8 of byte (n-1)/8, counted from 0. With 13 bytes, items 1, 3, 12 and 80
// give 5 in the first byte (1+4), 8 in the second and 128 in the tenth. Items must lie between 1
// and bytes*8, because the index is not checked. A repeated item changes nothing, and an empty
// list gives all zeros.
std::string MapValues(const std::vector<int>& items, int bytes) {
    std::vector<int> map(static_cast<size_t>(bytes), 0);
    for (int item : items) {
        map[static_cast<size_t>((item - 1) / 8)] |= 1 << ((item - 1) % 8);
    }
    std::string out;
    for (int b : map) {
        out += "," + std::to_string(b);
    }
    return out;
}

// Pads an INSERT that has no column list. SQLite accepts such a statement only when the number of
// values equals the number of columns, so each count passed here depends on the table's layout and
// must change with it.
std::string Zeros(int n) {
    std::string out;
    for (int i = 0; i < n; ++i) {
        out += ",0";
    }
    return out;
}

// Both ends are included, so Range(1, 16) holds sixteen numbers; the result is empty when from is
// greater than to.
std::vector<int> Range(int from, int to) {
    std::vector<int> v;
    for (int i = from; i <= to; ++i) {
        v.push_back(i);
    }
    return v;
}

// Both sizes start from these two rows. The emr_tbl row has to exist before Rich or Maximal runs,
// because they only update it, and an UPDATE that matches no row succeeds without an error.
void System() {
    gsb_ExecProject(
        "INSERT INTO system_tbl (Id,RunType,RunMode,Sv,BatIntvl,SSSv,Mixing,MakeDate,ProjName,"
        "MakePerson,Version1,Version2,Version3,SmrTmStr,SmrTmEnd,ImpTime,ImpIntv,ImpUnit,BatTime,"
        "BatCycle,SmrTmEnabled,StbySvInterval,StbySvUnit) VALUES (1,0,1,2,2,0,0,'20260214',"
        "'O''Hara Hall','Kim',1,2,3,'202603290200','202610250300','0800',30,0,'0930',0,1,2,1)");
    gsb_ExecProject("INSERT INTO emr_tbl VALUES (1,'Phase-1',0,1,'Phase-2',0,0,'Phase-3',0,0" +
                    Zeros(16) + ",1)");
}

// The values are positional, so their order has to follow the table's columns. The volumes start
// at 0, and Rich sets some of them afterwards with an UPDATE.
void Kz(int kz, const std::string& name, int ev, int timer) {
    gsb_ExecProject("INSERT INTO kz_tbl VALUES (" + std::to_string(kz) + "," + Name(name) + ",0," +
                    std::to_string(ev) + "," + std::to_string(timer) + ",0" + Zeros(11) + ")");
}

void KzSlot(int kz, int slot, int module) {
    gsb_ExecProject("INSERT INTO kzslot_tbl VALUES (" + std::to_string(kz) + "," +
                    std::to_string(slot) + ",'Slot-" + std::to_string(slot) + "'," +
                    std::to_string(module) + ",0)");
}

// The parameters take zones before couts, while the statement lists the Cout columns first; both
// column lists and both value lists keep that same order. The bitmaps are 16 bytes for outputs (1
// to 128) and 13 bytes for zones (1 to 104).
void Music(int kz, int slot, const std::string& name, int bgm, const std::vector<int>& zones,
           const std::vector<int>& couts) {
    gsb_ExecProject("INSERT INTO music_tbl (KZId,KZSlotNo,Name,BGM,InitVol" +
                    MapColumns("Cout", 16) + MapColumns("Zone", 13) + ") VALUES (" +
                    std::to_string(kz) + "," + std::to_string(slot) + "," + Name(name) + "," +
                    std::to_string(bgm) + ",0" + MapValues(couts, 16) + MapValues(zones, 13) + ")");
}

// sampName is written even when sampUse is 0, which lets Rich store a name ("Ignored") on a unit
// that does not use it.
void Sf(int sf, int kz, const std::string& name, int sampUse, const std::string& sampName) {
    gsb_ExecProject("INSERT INTO sf_tbl VALUES (" + std::to_string(sf) + "," + Name(name) + "," +
                    std::to_string(kz) + ",0,0,0,0," + std::to_string(sampUse) + "," +
                    Name(sampName) + ")");
}

void SfSlot(int sf, int slot, int module) {
    gsb_ExecProject("INSERT INTO sfslot_tbl VALUES (" + std::to_string(sf) + "," +
                    std::to_string(slot) + ",'Slot-" + std::to_string(slot) + "'," +
                    std::to_string(module) + ")");
}

void Amp(int sf, int slot, const std::string& name, int eq, int att) {
    gsb_ExecProject("INSERT INTO amp_tbl VALUES (" + std::to_string(sf) + "," +
                    std::to_string(slot) + "," + Name(name) + ",0,0," + std::to_string(eq) +
                    Zeros(9) + "," + std::to_string(att) + ",0)");
}

// Inserts terminals 1 to count of one slot, named "In 1", "In 2" and so on, or all with an empty
// name when prefix is empty. Rows of cin_tbl take thirteen more values: twelve zeros and a flag
// that is 1 for the terminals in faultChecked. For other tables faultChecked has no effect, so
// Maximal can pass it for inputs and outputs alike.
void Terminals(const char* table, int kz, int sf, int slot, int count, const std::string& prefix,
               const std::vector<int>& faultChecked = {}) {
    // Compared as std::string because comparing two const char* values would compare addresses,
    // not text.
    const bool inputs = std::string(table) == "cin_tbl";
    for (int t = 1; t <= count; ++t) {
        const std::string name = prefix.empty() ? "" : prefix + " " + std::to_string(t);
        std::string sql = std::string("INSERT INTO ") + table + " VALUES (" + std::to_string(kz) +
                          "," + std::to_string(sf) + "," + std::to_string(slot) + "," +
                          std::to_string(t) + "," + Name(name);
        if (inputs) {
            bool on = false;
            for (int f : faultChecked) {
                on = on || f == t;
            }
            sql += Zeros(12) + (on ? ",1" : ",0");
        }
        gsb_ExecProject(sql + ")");
    }
}

void Rm(int kz, int slot, int rm, const std::string& name, int device, int kind, int unit,
        const std::string& password) {
    gsb_ExecProject("INSERT INTO rm_tbl VALUES (" + std::to_string(kz) + "," +
                    std::to_string(slot) + "," + std::to_string(rm) + "," + Name(name) + "," +
                    std::to_string(device) + "," + std::to_string(kind) + "," +
                    std::to_string(unit) + ",0,0," + Name(password) + ",0)");
}

void EvMsg(int kz, int ev, const std::string& name, int kind) {
    gsb_ExecProject("INSERT INTO evmsg_tbl VALUES (" + std::to_string(kz) + "," +
                    std::to_string(ev) + "," + Name(name) + "," + std::to_string(kind) + ")");
}

// The callers fill in only the numbers that belong to the kind: kind 1 gives a slot and an RM,
// kind 2 a slot with RM 0, and kind 3 only the EV number, with slot and RM 0.
void Pri(int kz, int slot, int rm, int ev, int kind, int pri, int style) {
    gsb_ExecProject("INSERT INTO pri_tbl VALUES (" + std::to_string(kz) + "," +
                    std::to_string(slot) + "," + std::to_string(rm) + "," + std::to_string(ev) +
                    "," + std::to_string(kind) + "," + std::to_string(pri) + "," +
                    std::to_string(style) + ")");
}

// Columns a statement left Null, other than Name, become 0, as the dialogs write them.
void ZeroNulls(const std::string& table) {
    sqlite3_stmt* st = nullptr;
    // Reading the column names from SQLite keeps this independent of the table's layout. An
    // unknown table yields no rows, so the SET list stays empty and the UPDATE below fails with a
    // syntax error instead of passing unnoticed.
    sqlite3_prepare_v2(g_ProjectDb.Handle(),
                       ("SELECT name FROM pragma_table_info('" + table + "')").c_str(), -1, &st,
                       nullptr);
    std::string set;
    while (sqlite3_step(st) == SQLITE_ROW) {
        // Copied at once, because the text SQLite returns is valid only until the next step or the
        // finalize.
        const std::string c = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
        if (c != "Name") {
            set += (set.empty() ? "" : ",") + c + "=COALESCE(" + c + ",0)";
        }
    }
    sqlite3_finalize(st);
    // There is no WHERE, so this covers every row the table holds at that moment and has to run
    // after the inserts. COALESCE keeps values already set, and a Null Name stays Null so that
    // reports meet one.
    gsb_ExecProject("UPDATE " + table + " SET " + set);
}

// Builds the varied project. Most rows exist for one edge case, and many refer to each other by
// number: slots to modules, keys and inputs to patterns, priorities to RMs. Changing an id here
// can turn a reference that should resolve into a missing one, or the reverse.
void Rich() {
    Kz(1, "Main 'A'", 1, 1);
    Kz(2, "", 5, 0);
    // Module codes of unit 1's slots 1 to 8 in order. Unit 2 has a module in slot 1 only, and 0 in
    // its other slots.
    const int modules1[] = {3, 2, 0, 1, 18, 99, 0, 0};
    for (int s = 1; s <= 8; ++s) {
        KzSlot(1, s, modules1[s - 1]);
        KzSlot(2, s, s == 1 ? 7 : 0);
    }
    // The zones become Zone1=5, Zone2=8 and Zone10=128; the outputs become Cout1=1, Cout2=128,
    // Cout3=1 and Cout16=128. Both lists thus cover a first bit, a last bit and a step into the
    // next byte.
    Music(1, 1, "BGM 'One'", 1, {1, 3, 12, 80}, {1, 16, 17, 128});
    Music(1, 2, "Pager", 1, {2}, {});
    Music(1, 4, "Hidden", 1, {5}, {5});
    Music(1, 5, "", 7, {}, {});
    Music(2, 1, "Second", 0, {10}, {2});

    Sf(1, 1, "SF 'North'", 1, "Standby");
    Sf(2, 1, "", 0, "Ignored");
    Sf(3, 2, "South", 1, "");
    const int modules1sf[] = {2, 6, 9, 7, 77, 7, 0, 0, 0, 0};
    for (int s = 1; s <= 10; ++s) {
        SfSlot(1, s, modules1sf[s - 1]);
        // SF unit 2 gets no row for slot 10, so a reader meets a unit whose slot rows are
        // incomplete.
        if (s <= 9) {
            SfSlot(2, s, s == 1 ? 10 : 0);
        }
        SfSlot(3, s, s == 1 ? 12 : (s == 3 || s == 4 ? 7 : 0));
    }
    Amp(1, 1, "Amp 'L'", 1, 1);
    Amp(1, 3, "Amp R", 5, 0);
    Amp(2, 1, "Amp2", 0, 3);
    // The terminals sit on SF unit 1's slot 2, whose module code is 6, and the outputs below on
    // slots with code 7. This is the only block of inputs in unit 1, which is why the later
    // updates of cin_tbl can pick a single row by unit and terminal number.
    Terminals("cin_tbl", 1, 1, 2, 16, "In", {1, 16});
    Terminals("cin_tbl", 2, 3, 1, 16, "In3", {2});
    Terminals("cout_tbl", 1, 1, 4, 16, "Out 'A'");
    Terminals("cout_tbl", 1, 1, 6, 16, "");
    Terminals("cout_tbl", 2, 3, 3, 16, "Out C");
    // Only two terminals here: with the three blocks of 16 above, the project has 3*16+2 = 50
    // control outputs.
    Terminals("cout_tbl", 2, 3, 4, 2, "Out D");

    Rm(1, 2, 1, "Desk 'A'", 0, 1, 2, "1234");
    Rm(1, 2, 2, "", 5, 2, 0, "");
    Rm(2, 1, 1, "Lobby", 1, 0, 1, "9");
    for (int ev = 1; ev <= 16; ++ev) {
        // EV 3 gets kind 0. The others get the remainder by 5, with 0 replaced by 1: EV 4 gives 4,
        // EV 5 gives 1 and EV 7 gives 2, so kind 0 occurs once in this unit.
        const int kind = ev == 3 ? 0 : (ev % 5) + (ev % 5 == 0 ? 1 : 0);
        EvMsg(1, ev, ev == 4 ? "" : (ev == 2 ? "Fire 'B'" : "EV " + std::to_string(ev)), kind);
        EvMsg(2, ev, "Unit2 EV " + std::to_string(ev), 1);
    }
    Pri(1, 2, 1, 0, 1, 10, 0);
    // Shares priority 10 with the RM row above, so the order of two equal priorities matters here.
    Pri(1, 1, 0, 0, 2, 10, 1);
    Pri(1, 2, 2, 0, 1, 20, 5);
    // No rm_tbl row has RM 9 in slot 3, so this priority points to a missing source.
    Pri(1, 3, 9, 0, 1, 30, 0);
    for (int ev = 1; ev <= 16; ++ev) {
        // All sixteen EV messages share priority 64, a longer run of equal values.
        Pri(1, 0, 0, ev, 3, 64, 0);
    }
    // Initial volumes of unit 1's eleven inputs, of two amplifiers; the EQ of the first
    // amplifier with negative gains.
    gsb_ExecProject(
        "UPDATE kz_tbl SET InitVol1=1,InitVol2=2,InitVol4=4,InitVol9=9,InitVol11=-11 "
        "WHERE KZId=1");
    gsb_ExecProject(
        "UPDATE amp_tbl SET InitVol=-20,EQBand1=-12,EQBand5=3,EQBand9=10 WHERE SFId=1 "
        "AND SFSlotNo=1");
    gsb_ExecProject("UPDATE amp_tbl SET InitVol=5 WHERE SFId=2");
    // The emergency sequence: phase 1 with EV 2 for one minute, phase 2 with EV 9 and a
    // duration beyond the list; outputs 1, 17 and 128 switched in an emergency.
    gsb_ExecProject(
        "UPDATE emr_tbl SET Phase1_EVNo=2,Phase2_EVNo=9,Phase2_Continue=25,Cout1=1,"
        "Cout3=1,Cout16=128");
    // Day programs, week rows (Id 8 beyond the weekday names, a day program of another unit)
    // and holidays (one not in use, one without day program).
    gsb_ExecProject(
        "INSERT INTO dayprogram_tbl VALUES (1,1,'Morning',1),(1,2,'Night ''N''',0),"
        "(2,3,'Unit 2 day',1)");
    gsb_ExecProject(
        "INSERT INTO weekprogram_tbl VALUES (1,1,NULL,1,1),(1,2,NULL,1,0),"
        "(1,3,NULL,1,2),(1,8,NULL,1,3),(2,1,NULL,1,3)");
    // ZeroNulls does not run on this table, so the third row keeps its Null name and its Null
    // first date.
    gsb_ExecProject(
        "INSERT INTO holidayprogram_tbl VALUES (1,1,'New ''Year''',1,'20270101',"
        "'20270103',2),(1,2,'Hidden',0,'20270201','20270202',1),"
        "(1,3,NULL,1,NULL,'20271231',0)");
    // Timer events of day program 1: none, an EV pattern (no end time), a base stop, a
    // control-output pattern and an interrupt pattern the unit does not hold.
    gsb_ExecProject(
        "INSERT INTO timerevent_tbl VALUES (1,1,1,0,0,0,0,0,0,0,'0000','0015'),"
        "(1,1,2,2,0,0,1,0,0,0,'0800','0900'),(1,1,3,3,0,0,0,0,0,0,'1200','1300'),"
        "(1,1,4,4,0,0,0,0,1,0,'1830','1900'),(1,1,5,1,0,9,0,0,0,0,'2300','2359')");
    // Patterns the keys and inputs name.
    gsb_ExecProject(
        "INSERT INTO baseptn_tbl (KZId,BasePtnID,Name,Use) VALUES (1,1,'Base ''X''',1),"
        "(2,1,'Base Two',1)");
    // Zone rows of base pattern 1 for slots 1 to 8: only BGM sources (slots 1, 2 and 4)
    // fill a block; slot 1 feeds zones 1, 2 and 10.
    gsb_ExecProject(
        "INSERT INTO basezone_tbl (KZId,BasePtnID,KZSlotNo,Zone1,Zone2) WITH RECURSIVE "
        "k(n) AS (SELECT 1 UNION ALL SELECT n+1 FROM k WHERE n<8) SELECT 1,1,n,"
        "CASE n WHEN 1 THEN 3 WHEN 2 THEN 16 ELSE 0 END,CASE n WHEN 1 THEN 2 ELSE 0 END "
        "FROM k");
    // Cout1=1 is output 1 and Cout16=128 is output 128, the two ends of the bitmap.
    gsb_ExecProject("UPDATE baseptn_tbl SET Cout1=1,Cout16=128 WHERE KZId=1 AND BasePtnID=1");
    // Pattern 1 is in use without any output. Pattern 2 has outputs 1 and 16 and a Null name,
    // pattern 3 has an output but is not in use, and pattern 4 has outputs 17 and 128.
    gsb_ExecProject(
        "INSERT INTO outptn_tbl (KZId,CoutPtnID,Name,Use,Cout1,Cout2,Cout3,Cout16) VALUES "
        "(1,1,'Cout P1',1,0,0,0,0),(1,2,NULL,1,1,128,0,0),(1,3,'Off',0,1,0,0,0),"
        "(1,4,'Far',1,0,0,1,128),(2,1,'Unit 2',1,0,0,0,0)");
    // Pattern 1 sets zones 1, 10 and 80, and with Zone11=255 also the bits of zones 81 to 88,
    // above the 80 that Maximal gives its sources. Pattern 2 has slot 0, so it names no source.
    // The Null in Use of pattern 3 becomes 0 in the ZeroNulls loop below.
    gsb_ExecProject(
        "INSERT INTO intptn_tbl (KZId,IntPtnID,Name,Use,KZSlotNo,Zone1,Zone2,Zone10,"
        "Zone11,Cout1) VALUES (1,1,'Int ''1''',1,1,1,2,128,255,1),"
        "(1,2,'No source',1,0,0,0,0,0,0),(1,3,'Off',NULL,1,1,0,0,0,0)");
    gsb_ExecProject(
        "INSERT INTO evptn_tbl (KZId,EVPtnID,Name,Use,EVNo,Zone2) VALUES "
        "(1,1,'EV P1',1,2,4),(2,1,'EV U2',1,2,0)");
    // Unit 1 has volume patterns 1 and 2 only; control input 2 below names pattern 9 and so finds
    // none.
    gsb_ExecProject(
        "INSERT INTO volptn_tbl (KZId,VolPtnID,Name,Use,InOut,KZSlotNo,SFId,SFSlotNo,"
        "Amp1,Amp10) VALUES (1,1,'Vol P1',1,0,1,0,0,1,0),(1,2,'Vol out',1,1,0,1,1,1,128)");
    // The ids leave gaps on purpose of the rows themselves: 1, 2, 51, 52 and 101, so an id is not
    // the row's position. Pattern 1 has zone 1 and output 1 in its first phase, zone 80 and output
    // 128 in its second.
    gsb_ExecProject(
        "INSERT INTO emrptn_tbl (EmrPtnID,Name,Use,EVNo,Phase1_Zone1,Phase2_Zone10,"
        "Phase1_Cout1,Phase2_Cout16) VALUES (1,'Emr ''A''',1,2,1,128,1,128),"
        "(2,'Off',0,0,1,0,0,0),(51,'EX 51',1,9,2,0,0,0),(52,NULL,0,0,0,0,0,0),"
        "(101,'EX 101',1,0,0,0,0,128)");
    // Keys of RM 1 and 2 of unit 1 and of the first RM of unit 2: no function, zone select
    // (zones 1, 10, 11, 80), Talk with a time-out beyond 20, base stop, emergency start
    // without pattern, an interrupt pattern (which the table cannot name), a code beyond the
    // function names, a base pattern of unit 2.
    gsb_ExecProject(
        "INSERT INTO rmsw_tbl (KZId,KZSlotNo,RMNo,SWNo,Name,Function,Zone1,Zone2,Zone10,TalkSwType,"
        "Timeout,OnChime,OffChime,BasePtnID,EmrPtnID) VALUES "
        "(1,2,1,1,NULL,0,0,0,0,0,0,0,0,0,0),(1,2,1,2,'Zones',14,1,6,128,0,0,0,0,0,0),"
        "(1,2,1,3,'Talk ''T''',17,0,0,0,1,21,2,0,0,0),(1,2,1,4,'Stop',3,0,0,0,0,0,0,0,0,0),"
        "(1,2,1,5,'Emr',10,0,0,0,0,0,0,0,0,0),(1,2,1,6,'Int',1,0,0,0,0,0,0,0,0,0),"
        "(1,2,2,1,'Odd',40,0,0,0,0,0,0,0,0,0),(2,1,1,1,'Base',3,0,0,0,0,0,0,0,1,0)");
    // The inserts above name only a few columns, and the rest of each bitmap is Null until this
    // runs. It has to follow the last insert into these tables.
    for (const char* t : {"baseptn_tbl", "outptn_tbl", "intptn_tbl", "evptn_tbl", "volptn_tbl",
                          "emrptn_tbl", "rmsw_tbl", "basezone_tbl"}) {
        ZeroNulls(t);
    }
    // Supervision factors: 1 with EV 5, DS 9 and control-input fault 128 and no output, 2 not
    // in use, 3 switching output 2 of unit 1, 4 switching an output the project lacks.
    gsb_ExecProject(
        "INSERT INTO svfact_tbl (SvFactID,Name,Use,RM,EV,Amp1,DS2,CinFault16,KZId,SFId,"
        "SFSlotNo,TermNo) VALUES (1,'Fact ''1''',1,129,5,1,1,128,0,0,0,0),"
        "(2,'Unused',0,0,0,0,0,0,0,0,0,0),(3,NULL,1,0,0,0,0,0,1,1,4,2),"
        "(4,'Lost',1,0,0,0,0,0,1,1,4,99)");
    // Separate from the loop above because these rows are inserted only after it.
    ZeroNulls("svfact_tbl");
    // Control inputs 1 to 6 of unit 1: volume up and down (the second pattern missing),
    // supervision accept without and with an output, base stop, emergency recovery.
    gsb_ExecProject(
        "UPDATE cin_tbl SET Function=6,VolPtnID=1,VolWidth=3 WHERE KZId=1 AND TermNo=1");
    gsb_ExecProject(
        "UPDATE cin_tbl SET Function=7,VolPtnID=9,VolWidth=2 WHERE KZId=1 AND TermNo=2");
    gsb_ExecProject("UPDATE cin_tbl SET Function=8,CoutTermNo=0 WHERE KZId=1 AND TermNo=3");
    gsb_ExecProject("UPDATE cin_tbl SET Function=8,CoutTermNo=2 WHERE KZId=1 AND TermNo=4");
    gsb_ExecProject("UPDATE cin_tbl SET Function=3,BasePtnID=0 WHERE KZId=1 AND TermNo=5");
    // Terminals named this input "In 6"; setting Null here gives the inputs one name that is Null
    // rather than empty.
    gsb_ExecProject("UPDATE cin_tbl SET Function=11,Name=NULL WHERE KZId=1 AND TermNo=6");
    // History log: an RM key of RM 1, a record without date and time whose detail code 0x24
    // lies between the decoded ranges, a mode and a code beyond their lists with code 0x0A,
    // and an RM key of an RM the project does not hold.
    gsb_ExecProject(
        "INSERT INTO log_tbl VALUES (1,'20260301','101010',1,0,17,1,3,200,100,1,0,0),"
        "(2,NULL,NULL,4,1,36,0,0,0,0,0,0,0),(3,'20261231','235959',9,7,10,0,0,0,0,0,0,0),"
        "(4,'20260302','080000',2,0,17,9,0,0,0,0,0,0)");
}

// Fills the tables close to their full numbers with regular, computed rows. The per-unit part
// comes first, because the statements after the loop select from kz_tbl and rm_tbl to multiply
// their rows.
void Maximal() {
    for (int kz = 1; kz <= 7; ++kz) {
        Kz(kz, "KZ unit " + std::to_string(kz), 3, 1);
        for (int s = 1; s <= 8; ++s) {
            KzSlot(kz, s, 3);
            // Zones 1 to 80 fill Zone1 to Zone10 with 255 and leave Zone11 to Zone13 at 0; outputs
            // 1 to 128 fill all sixteen Cout bytes.
            Music(kz, s, "Source " + std::to_string(kz) + "-" + std::to_string(s), 1, Range(1, 80),
                  Range(1, 128));
            Rm(kz, s, 1, "Microphone " + std::to_string(kz) + "-" + std::to_string(s), 0, 1, 4,
               "1234");
            // RMs take priorities 1 to 8, sources 101 to 108 and EV messages 201 to 216, so no two
            // rows of a unit share a value, unlike in Rich.
            Pri(kz, s, 1, 0, 1, s, 0);
            Pri(kz, s, 0, 0, 2, 100 + s, 1);
        }
        for (int ev = 1; ev <= 16; ++ev) {
            EvMsg(kz, ev, "Message " + std::to_string(ev), 1 + ev % 5);
            Pri(kz, 0, 0, ev, 3, 200 + ev, 0);
        }
        for (int u = 0; u < 4; ++u) {
            // Numbers the SF units through the whole project, four to a KZ unit: unit 2 starts at
            // 5 and unit 7 ends at 28.
            const int sf = (kz - 1) * 4 + u + 1;
            Sf(sf, kz, "SF unit " + std::to_string(sf), 1, "Standby " + std::to_string(sf));
            for (int s = 1; s <= 10; ++s) {
                // Slots 1 to 6 take code 2 and get an amplifier row, slots 7 and 8 take 6 for
                // inputs, and slots 9 and 10 take 7 for outputs.
                const int module = s <= 6 ? 2 : (s <= 8 ? 6 : 7);
                SfSlot(sf, s, module);
                if (module == 2) {
                    Amp(sf, s, "Amplifier " + std::to_string(sf) + "-" + std::to_string(s), 1, 1);
                } else if (u < 2) {
                    // 128 inputs and 128 outputs per KZ unit: two 16-terminal modules on each
                    // of its first two SF units.
                    Terminals(module == 6 ? "cin_tbl" : "cout_tbl", kz, sf, s, 16,
                              module == 6 ? "Input" : "Output", Range(1, 16));
                }
            }
        }
    }
    // 55 zone-select keys with every zone on each RM (four expansion units).
    std::string zones, all;
    // Column names and values grow in the same loop, so their numbers cannot drift apart.
    for (int n = 1; n <= 13; ++n) {
        zones += ",Zone" + std::to_string(n);
        all += ",255";
    }
    // The recursive k counts 1 to 55 and is joined with every RM without a condition. With 7 units
    // of 8 RMs that makes 56*55 = 3080 keys. The rows of rm_tbl must already be there, or nothing
    // is inserted.
    gsb_ExecProject("INSERT INTO rmsw_tbl (KZId,KZSlotNo,RMNo,SWNo,Name,Function" + zones +
                    ") WITH RECURSIVE k(n) AS (SELECT 1 UNION ALL SELECT n+1 FROM k WHERE n<55) "
                    "SELECT r.KZId,r.KZSlotNo,r.RMNo,k.n,'Key '||k.n,14" +
                    all + " FROM rm_tbl r, k");
    ZeroNulls("rmsw_tbl");
    // Every pattern of every unit in use with every zone, amplifier and output set.
    std::string zoneSet, coutSet, ampSet;
    // Zone and amplifier bitmaps have 13 bytes and output bitmaps 16, so the shorter ones stop
    // early. Each piece starts with a comma because it is appended after ",Use=1" below.
    for (int n = 1; n <= 16; ++n) {
        const std::string i = std::to_string(n);
        if (n <= 13) {
            zoneSet += ",Zone" + i + "=255";
            ampSet += ",Amp" + i + "=255";
        }
        coutSet += ",Cout" + i + "=255";
    }
    struct {
        const char* Table;
        const char* Id;
        int Count;
        std::string Set;
    } patterns[] = {{"outptn_tbl", "CoutPtnID", 50, coutSet},
                    {"intptn_tbl", "IntPtnID", 50, ",KZSlotNo=1" + zoneSet + coutSet},
                    {"evptn_tbl", "EVPtnID", 20, ",EVNo=16" + zoneSet + coutSet},
                    {"volptn_tbl", "VolPtnID", 50, ",InOut=1" + ampSet},
                    {"baseptn_tbl", "BasePtnID", 50, coutSet}};
    // Each table gets Count rows per KZ unit, for example 50*7 = 350 output patterns. Columns that
    // Set leaves out, such as KZSlotNo of volptn_tbl, end as 0 through ZeroNulls.
    for (const auto& p : patterns) {
        gsb_ExecProject(std::string("INSERT INTO ") + p.Table + " (KZId," + p.Id +
                        ") WITH RECURSIVE k(n) AS (SELECT 1 UNION ALL SELECT n+1 FROM k WHERE n<" +
                        std::to_string(p.Count) + ") SELECT u.KZId,k.n FROM kz_tbl u, k");
        ZeroNulls(p.Table);
        gsb_ExecProject(std::string("UPDATE ") + p.Table + " SET Name='Pattern '||" + p.Id +
                        ",Use=1" + p.Set);
    }
    // Every base pattern feeds every zone from the eight BGM sources of its unit.
    std::string zoneCols, zoneVals;
    for (int n = 1; n <= 13; ++n) {
        zoneCols += ",Zone" + std::to_string(n);
        zoneVals += ",255";
    }
    // Selects from baseptn_tbl, so it has to follow the loop above: 350 base patterns with 8 slots
    // each give 2800 rows.
    gsb_ExecProject("INSERT INTO basezone_tbl (KZId,BasePtnID,KZSlotNo" + zoneCols +
                    ") WITH RECURSIVE k(n) AS (SELECT 1 UNION ALL SELECT n+1 FROM k WHERE n<8) "
                    "SELECT p.KZId,p.BasePtnID,k.n" +
                    zoneVals + " FROM baseptn_tbl p, k");
    gsb_ExecProject(
        "UPDATE emr_tbl SET "
        "Phase1_EVNo=16,Phase2_EVNo=16,Cout1=255,Cout2=255,Cout3=255,Cout4=255,Cout5=255,Cout6=255,"
        "Cout7=255,Cout8=255,Cout9=255,Cout10=255,Cout11=255,Cout12=255,Cout13=255,Cout14=255,"
        "Cout15=255,Cout16=255");
    // Ten day programs, seven week rows and forty holidays per unit, all in use.
    gsb_ExecProject(
        "INSERT INTO dayprogram_tbl WITH RECURSIVE k(n) AS (SELECT 1 UNION ALL SELECT "
        "n+1 FROM k WHERE n<10) SELECT u.KZId,k.n,'Day program '||k.n,1 FROM kz_tbl u, k");
    // Weekday n names day program n, so all seven refer to one of the ten programs just inserted.
    gsb_ExecProject(
        "INSERT INTO weekprogram_tbl WITH RECURSIVE k(n) AS (SELECT 1 UNION ALL SELECT "
        "n+1 FROM k WHERE n<7) SELECT u.KZId,k.n,NULL,1,k.n FROM kz_tbl u, k");
    // 1+k.n%10 cycles through day programs 1 to 10: holiday 9 gets 10 and holiday 10 gets 1.
    gsb_ExecProject(
        "INSERT INTO holidayprogram_tbl WITH RECURSIVE k(n) AS (SELECT 1 UNION ALL "
        "SELECT n+1 FROM k WHERE n<40) SELECT u.KZId,k.n,'Holiday '||k.n,1,'20270101',"
        "'20271231',1+k.n%10 FROM kz_tbl u, k");
    // Reads dayprogram_tbl, so the day programs must be in place: 70 of them with 32 events each
    // give 2240 rows. The fourth value cycles through 1 to 4.
    gsb_ExecProject(
        "INSERT INTO timerevent_tbl WITH RECURSIVE k(n) AS (SELECT 1 UNION ALL SELECT "
        "n+1 FROM k WHERE n<32) SELECT d.KZId,d.DayProgramID,k.n,1+k.n%4,0,1,1,1,1,1,"
        "'0800','0900' FROM dayprogram_tbl d, k");
    // The 150 emergency patterns, every zone and output of both phases set.
    std::string emr = "UPDATE emrptn_tbl SET Name='Emergency '||EmrPtnID,Use=1,EVNo=16";
    // Adds 16 outputs and 13 zones for each of the two phases, 58 assignments in a single UPDATE
    // that runs once the rows exist.
    for (int n = 1; n <= 16; ++n) {
        const std::string i = std::to_string(n);
        for (const char* phase : {"Phase1_", "Phase2_"}) {
            emr += std::string(",") + phase + "Cout" + i + "=255";
            if (n <= 13) {
                emr += std::string(",") + phase + "Zone" + i + "=255";
            }
        }
    }
    // These patterns belong to the project, not to a KZ unit, so there is no join with kz_tbl and
    // the count stays at 150.
    gsb_ExecProject(
        "INSERT INTO emrptn_tbl (EmrPtnID) WITH RECURSIVE k(n) AS (SELECT 1 UNION ALL "
        "SELECT n+1 FROM k WHERE n<150) SELECT n FROM k");
    ZeroNulls("emrptn_tbl");
    gsb_ExecProject(emr);
    // Every supervision-factor pattern in use with every fault set.
    std::string facts =
        "UPDATE svfact_tbl SET Name='Pattern '||SvFactID,Use=1,RM=255,EV=1,KZ=1,SF=255,"
        "SAmp=255,DS1=255,DS2=255";
    for (int n = 1; n <= 16; ++n) {
        const std::string i = std::to_string(n);
        if (n <= 13) {
            facts += ",Amp" + i + "=255,Sp_Open" + i + "=255,Sp_Short" + i + "=255,Sp_Ground" + i +
                     "=255";
        }
        facts += ",ExtFaultCin" + i + "=255,CinFault" + i + "=255";
    }
    gsb_ExecProject(
        "INSERT INTO svfact_tbl (SvFactID) WITH RECURSIVE k(n) AS (SELECT 1 UNION ALL "
        "SELECT n+1 FROM k WHERE n<315) SELECT n FROM k");
    ZeroNulls("svfact_tbl");
    // KZId, SFId, SFSlotNo and TermNo are not in this text, so they keep the 0 from ZeroNulls and
    // no factor switches an output.
    gsb_ExecProject(facts);
    // A full history log: every detail code in turn over the devices of unit 1.
    std::string log;
    for (int i = 1; i <= 1000; ++i) {
        // Runs through the 28 codes 0x11 to 0x2C: record 1 gets 0x12, record 27 gets 0x2C and
        // record 28 starts again at 0x11.
        const int code = 0x11 + i % 28;
        log += std::string(log.empty() ? "" : ",") + "(" + std::to_string(i) + ",'20260301','" +
               std::to_string(100000 + i % 1000) + "'," + std::to_string(i % 8) + "," +
               std::to_string(i % 3) + "," + std::to_string(code) + "," +
               std::to_string(1 + i % 8) + ",1,2,3,4,5,6)";
    }
    // One INSERT carries all 1000 records; each holds thirteen values, as many as the log rows in
    // Rich.
    gsb_ExecProject("INSERT INTO log_tbl VALUES " + log);
}

}  // namespace

void gsb_ExecProject(const std::string& sql) {
    char* err = nullptr;
    const int rc = sqlite3_exec(g_ProjectDb.Handle(), sql.c_str(), nullptr, nullptr, &err);
    // The message belongs to SQLite and is freed on the next line, so it is copied first. It is
    // null on success, and sqlite3_free accepts null.
    const std::string text = err != nullptr ? err : "";
    sqlite3_free(err);
    if (rc != SQLITE_OK) {
        // The statement is added to the message because most of them are assembled from pieces and
        // hard to find from SQLite's text alone.
        throw std::runtime_error(text + "\n" + sql);
    }
}

void gsb_FillReportProject(ReportProjectSize size) {
    // Stands outside the try: if BEGIN itself fails, there is no transaction of this function to
    // roll back.
    gsb_ExecProject("BEGIN");
    try {
        System();
        if (size == ReportProjectSize::Rich) {
            Rich();
        } else {
            Maximal();
        }
        // Inside the try, so a failing COMMIT is rolled back as well.
        gsb_ExecProject("COMMIT");
    } catch (...) {
        // Calls SQLite directly and ignores the result, because gsb_ExecProject could throw here
        // and replace the exception that tells what went wrong.
        sqlite3_exec(g_ProjectDb.Handle(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
    // Loading comes after the commit, so when it fails the exception leaves the inserted rows in
    // the project.
    if (gfn_ReadData() != 0) {
        throw std::runtime_error("The report project cannot be loaded: " +
                                 std::to_string(gfn_ReadData()));
    }
}
