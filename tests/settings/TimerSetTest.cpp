/*
 * Prepares what the timer tests share: SQL updates put a few patterns and programs of unit 1 in
 * use, and a later load reads them into the model. Tests that need other stored rows run their own
 * SQL between the two steps. Ready-made event records and additional message rows complete the
 * fixture.
 */
#include "TimerSetTest.h"

#include "data/records/DiagramLists.h"
#include "support/ProjectQuery.h"

// The base rows come first and the timer rows are appended to that copy.
std::vector<MsgRow> TimerSetTest::Messages() {
    auto rows = KzPropTest::Messages();
    static const std::vector<MsgRow> extra = {
        {16, 0, "start date after end date", 0, 0},
        {16, 1, "start after end", 0, 0},
        {16, 2, "start equals end", 0, 0},
        {16, 5, "no end", 0, 0},
        {17, 0, "end time goes", 1, 0},
        {99, 10, "save failed", 0, 0},
    };
    rows.insert(rows.end(), extra.begin(), extra.end());
    return rows;
}

void TimerSetTest::SetUp() {
    KzPropTest::SetUp();
    gsb_ProjectExec("UPDATE intptn_tbl SET Use=1, Name='Bell' WHERE KZId=1 AND IntPtnID=1");
    gsb_ProjectExec("UPDATE intptn_tbl SET Use=1, Name='Chime' WHERE KZId=1 AND IntPtnID=2");
    gsb_ProjectExec("UPDATE volptn_tbl SET Use=1, Name='Hall' WHERE KZId=1 AND VolPtnID=4");
    gsb_ProjectExec("UPDATE baseptn_tbl SET Use=1, Name='Lobby' WHERE KZId=1 AND BasePtnID=3");
    gsb_ProjectExec(
        "UPDATE dayprogram_tbl SET Use=1, Name='Mornings' WHERE KZId=1 AND "
        "DayProgramID=3");
    // This is event index (3 - 1) * 32 + 1 - 1 = 64; cutting it takes day program 3 out of use.
    gsb_ProjectExec(
        "UPDATE timerevent_tbl SET Function=1, IntPtnID=1, StrTime='0800', "
        "EndTime='0830' WHERE KZId=1 AND DayProgramID=3 AND Id=1");
    gsb_ProjectExec(
        "UPDATE weekprogram_tbl SET Use=1, Name='WEEKPROG-2', DayProgramID=3 WHERE "
        "KZId=1 AND Id=2");
    gsb_ProjectExec(
        "UPDATE holidayprogram_tbl SET Use=1, Name='New year', DayProgramID=3 WHERE "
        "KZId=1 AND Id=5");
}

// A repeated call within a test discards unsaved edits and their change flags.
void TimerSetTest::Load(int32_t kz) {
    Timer.SetTexts("(none)", {"F0", "F1", "F2", "F3", "F4", "F5", "F6", "F7", "Stop"});
    g_CurKzId = kz;
    Timer.Load(kz);
}

typTimerEvent TimerSetTest::Ev(int32_t function, int32_t ptn, const char* str, const char* end) {
    typTimerEvent e;
    e.KZId = 1;
    e.Function = function;
    // The function selects which field receives ptn: Ev(2, 4, ...) sets EVPtnID to 4 and leaves
    // the other pattern ids 0. With function 0 or 5, ptn is ignored.
    e.IntPtnID = function == 1 ? ptn : 0;
    e.EVPtnID = function == 2 ? ptn : 0;
    e.BasePtnID = function == 3 ? ptn : 0;
    e.CoutPtnID = function == 4 ? ptn : 0;
    e.VolPtnID = function == 6 || function == 7 ? ptn : 0;
    e.VolWidth = function == 6 || function == 7 ? 3 : 0;
    e.StrTime = str;
    e.EndTime = end;
    return e;
}
