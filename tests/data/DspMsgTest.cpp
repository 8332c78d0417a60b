// The message routine: composing the text, the icon and button styles, the result, the beep,
// missing messages and the first-line reader.
#include <gtest/gtest.h>

#include "data/app/DspMsg.h"
#include "data/app/Guard.h"
#include "data/records/DspCtrlInf.h"
#include "platform/RuntimeFault.h"
#include "support/DataTest.h"

namespace {

// Each ** takes the next insert in order, and a fourth one becomes empty because there are only
// three. Each // becomes a carriage return. Inserts go in as they are, so markers inside them stay
// visible.
TEST(ComposeMsgTest, MarkersAndInserts) {
    struct Case {
        const char* Text;
        const char* Ins1;
        const char* Ins2;
        const char* Ins3;
        const char* Shown;
    };
    // Markers are taken from left to right without overlap: A///B breaks at the first two slashes
    // and keeps the third, and **** is two markers side by side.
    const Case cases[] = {
        {"First//Second", "", "", "", "First\rSecond"},
        {"Unit ** failed.", "3", "", "", "Unit 3 failed."},
        {"**,**,**,**.", "a", "b", "c", "a,b,c,."},
        {"Name: **", "x**y//z", "", "", "Name: x**y//z"},
        {"A///B", "", "", "", "A\r/B"},
        {"****", "1", "2", "", "12"},
        {"** then //**", "one", "two", "", "one then \rtwo"},
        {"Left ** right", "", "", "", "Left  right"},
        {"plain", "a", "b", "c", "plain"},
        {"", "a", "", "", ""},
        {"//", "", "", "", "\r"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(gfn_ComposeMsg(c.Text, c.Ins1, c.Ins2, c.Ins3), c.Shown) << c.Text;
    }
}

TEST(ComposeMsgTest, IconAndButtonStyles) {
    struct Case {
        int Icon;
        int Buttons;
        int Style;
    };
    // The style is 16 times the icon number plus one, added to the button number: icon 2 with
    // buttons 5 gives 48 + 5 = 53. An icon outside 0 to 3 counts as 0, giving 16, and button
    // numbers 6, 9 and -1 add nothing. In 260 the 256 is carried through beside button set 4.
    const Case cases[] = {
        {0, 0, 16}, {1, 1, 33},   {2, 2, 50}, {3, 3, 67},         {1, 4, 36}, {2, 5, 53},
        {7, 9, 16}, {-1, -1, 16}, {3, 6, 64}, {1, 260, 36 + 256},  // the second button as the
                                                                   // default
    };
    for (const auto& c : cases) {
        EXPECT_EQ(gfn_MsgStyle(c.Icon, c.Buttons), c.Style) << c.Icon << "/" << c.Buttons;
    }
}

class DspMsgTest : public DataTest {
  protected:
    // Message 9/2 is there twice on purpose, to show which row wins, and 9/3 has a Null text.
    std::vector<MsgRow> Messages() override {
        auto rows = StandardMessages();
        rows.push_back({9, 1, "Delete ** ?//It is gone for good.", 1, 3});
        rows.push_back({9, 2, "Twice, first", 3, 0});
        rows.push_back({9, 2, "Twice, last", 2, 4});
        rows.push_back({9, 3, nullptr, 0, 0});
        rows.push_back({9, 4, "Line one **//Line two **", 0, 0});
        return rows;
    }
};

TEST_F(DspMsgTest, ShowsTheComposedTextUnderTheTitleAndReturnsTheButton) {
    // The queued answer is No, so the result shows that the user's button is passed back.
    Presenter.Answers = {kResultNo};
    EXPECT_EQ(gfn_DspMsg(9, 1, kTrue, "Zone-1", "", ""), kResultNo);
    ASSERT_EQ(Presenter.Boxes.size(), 1U);
    EXPECT_EQ(Presenter.Boxes[0].Title, "Teron");
    EXPECT_EQ(Presenter.Boxes[0].Text, "Delete Zone-1 ?\rIt is gone for good.");
    EXPECT_EQ(Presenter.Boxes[0].Style, 32 + 3);
    EXPECT_TRUE(Presenter.Boxes[0].BeepedBefore);
}

// The beep flag is compared with -1, not tested for being nonzero: a caller passing 1 gets no
// sound.
TEST_F(DspMsgTest, BeepsOnlyForTrue) {
    gfn_DspMsg(9, 1, 1, "", "", "");
    gfn_DspMsg(9, 1, 0, "", "", "");
    EXPECT_EQ(Presenter.Beeps, 0);
    gfn_DspMsg(9, 1, -1, "", "", "");
    EXPECT_EQ(Presenter.Beeps, 1);
    ASSERT_EQ(Presenter.Boxes.size(), 3U);
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(Presenter.Boxes[i].Text, "Delete  ?\rIt is gone for good.") << i;
        EXPECT_EQ(Presenter.Boxes[i].BeepedBefore, i == 2) << i;
    }
}

// A missing row does not stop the box. Text, icon and buttons stay empty or zero, which gives
// style 16, and the inserts vanish because there is no marker to take them.
TEST_F(DspMsgTest, AMissingMessageShowsAnEmptyCriticalOkBox) {
    EXPECT_EQ(gfn_DspMsg(55, 55, kTrue, "a", "b", "c"), kResultOk);
    ASSERT_EQ(Presenter.Boxes.size(), 1U);
    EXPECT_EQ(Presenter.Boxes[0].Text, "");
    EXPECT_EQ(Presenter.Boxes[0].Style, 16);
    EXPECT_EQ(Presenter.Beeps, 1);
}

// Rows with the same key are not an error; text, icon and buttons all come from the last one.
TEST_F(DspMsgTest, TheLastOfSeveralRowsDecides) {
    typMsgRec rec;
    EXPECT_EQ(gfn_MsgCtrlSelectRs(9, 2, rec), 0);
    EXPECT_EQ(rec.Text, "Twice, last");
    EXPECT_EQ(rec.Icon, 2);
    EXPECT_EQ(rec.Buttons, 4);
}

TEST_F(DspMsgTest, ReadsTheCurrentLanguageColumn) {
    gsb_SetLanguage(kLangGer);
    typMsgRec rec;
    EXPECT_EQ(gfn_MsgCtrlSelectRs(9, 2, rec), 0);
    EXPECT_EQ(rec.Text, "Ger:Twice, last");
    gsb_SetLanguage(7);  // any unknown index reads English
    EXPECT_EQ(gfn_MsgCtrlSelectRs(9, 2, rec), 0);
    EXPECT_EQ(rec.Text, "Twice, last");
}

TEST_F(DspMsgTest, ANullTextIsReportedAndKeepsTheRecord) {
    typMsgRec rec;
    rec.Text = "before";
    // The Null raises fault 94, which is reported in a box and turned into -2. The record keeps
    // its earlier text, so a caller must check the result before using it.
    EXPECT_EQ(gfn_MsgCtrlSelectRs(9, 3, rec), -2);
    EXPECT_EQ(rec.Text, "before");
    ASSERT_EQ(Presenter.Boxes.size(), 1U);
    EXPECT_EQ(Presenter.Boxes[0].Text, "Failure in gfn_MsgCtrlSelectRs.\r(94) Invalid use of Null");
    // A missing row gives the same -2 as a Null text, so the code alone cannot tell the two apart.
    EXPECT_EQ(gfn_MsgCtrlSelectRs(55, 1, rec), -2);
    EXPECT_EQ(rec.Text, "before");
}

// The text is cut at the first // and its ** markers are left unfilled. A missing message empties
// the caller's string instead of leaving the old text, and does so without a box or a beep.
TEST_F(DspMsgTest, FirstLineKeepsInsertMarkers) {
    std::string text = "old";
    gsb_SetMsgContent(9, 4, text);
    EXPECT_EQ(text, "Line one **");
    gsb_SetMsgContent(99, 1001, text);
    EXPECT_EQ(text, "The file ** cannot be created.");
    gsb_SetMsgContent(55, 55, text);
    EXPECT_EQ(text, "");
    EXPECT_TRUE(Presenter.Boxes.empty());
    EXPECT_EQ(Presenter.Beeps, 0);
}

TEST_F(DspMsgTest, FailureReportNamesTheProcedureAndTheFault) {
    // The second argument is what the guard returns when the body throws, so the fault does not
    // reach the caller.
    int16_t r = gfn_Guard("sb_Sample", static_cast<int16_t>(-2),
                          []() -> int16_t { throw RuntimeFault(13, "Type mismatch"); });
    EXPECT_EQ(r, -2);
    ASSERT_EQ(Presenter.Boxes.size(), 1U);
    EXPECT_EQ(Presenter.Boxes[0].Text, "Failure in sb_Sample.\r(13) Type mismatch");
    EXPECT_TRUE(Presenter.Boxes[0].BeepedBefore);
}

TEST_F(DspMsgTest, AMarkerBeyondSixteenBitPositionsIsAFailure) {
    // Marker positions are held to the signed 16-bit range, which ends at 32767; here the marker
    // comes after 40000 letters.
    EXPECT_THROW(gfn_ComposeMsg(std::string(40000, 'y') + "//", "", "", ""), RuntimeFault);
    // The row is added to the file by its path while the master database is closed. It must be
    // open again before gfn_DspMsg can read the row.
    g_MasterDb.CloseDB();
    gsb_ExecRaw(Folder.File("Teron.mdb"),
                "INSERT INTO DspMsg (FormID, MsgNo, Msg_Eng, Icon, "
                "Buttons) VALUES (9, 9, '" +
                    std::string(40000, 'y') + "**', 3, 0)");
    ASSERT_EQ(g_MasterDb.OpenDB(Folder.File("Teron.mdb")), kTrue);
    // The one box shown is the failure report, not the message, so there is no button to return
    // and the result is kResultNone.
    EXPECT_EQ(gfn_DspMsg(9, 9, 0, "", "", ""), kResultNone);
    ASSERT_EQ(Presenter.Boxes.size(), 1U);
    // Only the start of the report is checked, which leaves the fault's number and wording open.
    EXPECT_EQ(Presenter.Boxes[0].Text.rfind("Failure in gfn_DspMsg.", 0), 0U);
    // Inserts are never searched, so a long insert is no failure.
    Presenter.Boxes.clear();
    EXPECT_EQ(gfn_DspMsg(9, 1, 0, std::string(40000, 'x'), "", ""), kResultYes);
    ASSERT_EQ(Presenter.Boxes.size(), 1U);
    EXPECT_EQ(Presenter.Boxes[0].Text,
              "Delete " + std::string(40000, 'x') + " ?\rIt is gone for good.");
}

}  // namespace
