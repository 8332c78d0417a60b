// The initial volume model on the audio project (AudioTest.h).
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "AudioTest.h"
#include "data/db/DbGlobals.h"
#include "data/model/Topology.h"
#include "settings/vol/InitVolModel.h"
#include "settings/vol/VolKeyFilter.h"
#include "support/ProjectQuery.h"

namespace {

class InitVolTest : public AudioTest {
  protected:
    void Open(int32_t kz = 1, int32_t kzSlot = 1, int32_t sf = 1, int32_t sfSlot = 1) {
        ASSERT_EQ(Model.Load(kz, kzSlot, sf, sfSlot), 0);
    }
    std::vector<int32_t> Values(int16_t list) const {
        std::vector<int32_t> out;
        for (int32_t r = 1; r <= Model.Rows(list); ++r) {
            out.push_back(Model.Value(list, r));
        }
        return out;
    }
    std::vector<int32_t> Flagged(int16_t list) const {
        std::vector<int32_t> out;
        for (int32_t r = 1; r <= Model.Rows(list); ++r) {
            if (Model.Changed(list, r)) {
                out.push_back(r);
            }
        }
        return out;
    }

    clsInitVolModel Model;
};

}  // namespace

TEST_F(InitVolTest, RowsNineToElevenFollowTheEvOption) {
    // EV option, then whether rows 9, 10 and 11 take a value.
    const std::vector<std::tuple<int, bool, bool>> cases = {
        {0, false, false}, {1, true, false}, {2, false, true}, {3, true, true}};
    for (const auto& [ev, nine, ten] : cases) {
        SetEvOption(ev);
        Open();
        EXPECT_EQ(Model.fn_ChkMdlSet(9), nine) << ev;
        EXPECT_EQ(Model.fn_ChkMdlSet(10), ten) << ev;
        EXPECT_TRUE(Model.fn_ChkMdlSet(11)) << ev;
        EXPECT_FALSE(Model.fn_ChkMdlSet(12)) << ev;
    }
}

TEST_F(InitVolTest, RowNamesComeFromSourcesOrCaptions) {
    SetEvOption(0);
    Open();
    std::vector<std::string> captions(22);
    captions[18] = "EV alarm";
    captions[19] = "EV evac";
    captions[20] = "Line";
    captions[21] = "(none)";
    std::vector<std::string> names;
    for (int32_t r = 1; r <= 11; ++r) {
        names.push_back(Model.RowName(r, captions));
    }
    EXPECT_EQ(names, (std::vector<std::string>{"RM-1", "", "BGM-3", "", "(none)", "(none)", "BGM-7",
                                               "(none)", "(none)", "(none)", "Line"}));
    EXPECT_EQ(Values(kVolListM),
              (std::vector<int32_t>{-1, -2, -3, -4, -5, -6, -7, -8, -9, -10, -11}));
    SetEvOption(3);
    Open();
    EXPECT_EQ(Model.RowName(9, captions), "EV alarm");
    EXPECT_EQ(Model.RowName(10, captions), "EV evac");
}

TEST_F(InitVolTest, AmplifierListLeavesStandbyOutAndShowsOnUnitOneOnly) {
    Open(1, 1, 2, 1);
    ASSERT_TRUE(Model.ShowsAmps());
    EXPECT_EQ(Model.Rows(kVolListA), 3);
    EXPECT_EQ(Model.AmpName(1) + "|" + Model.AmpName(2) + "|" + Model.AmpName(3),
              "Amp-1-1|Amp-1-3|Amp-2-1");
    EXPECT_EQ(Values(kVolListA), (std::vector<int32_t>{-3, -5, -6}));
    EXPECT_EQ(Model.Work().SelRowA, 3);

    Open(2);
    EXPECT_FALSE(Model.ShowsAmps());
    EXPECT_EQ(Model.Rows(kVolListA), 0);
    std::vector<std::string> captions(22, "c");
    EXPECT_EQ(Model.RowName(2, captions), "BGM-2");
}

TEST_F(InitVolTest, PreselectionFollowsTheOpener) {
    // unit, KZ slot, SF unit, SF slot -> source row, amplifier row
    const std::vector<std::tuple<int, int, int, int, int, int>> cases = {
        {1, 1, 1, 1, 1, 1},  // the unit's button: row 1 fitted, amplifier SF 1 slot 1
        {1, 5, 1, 1, 5, 1},  // a source's popup on slot 5 (even an empty slot)
        {1, 1, 1, 3, 1, 2},  // an amplifier's popup
        {1, 1, 1, 2, 1, 1},  // a standby amplifier is not listed
        {2, 1, 1, 1, 2, 1},  // unit 2's first fitted row is row 2
    };
    for (const auto& [kz, kzSlot, sf, sfSlot, rowM, rowA] : cases) {
        Open(kz, kzSlot, sf, sfSlot);
        EXPECT_EQ(Model.Work().SelRowM, rowM) << kz << "/" << kzSlot;
        EXPECT_EQ(Model.Work().SelRowA, rowA) << sf << "/" << sfSlot;
    }
}

TEST_F(InitVolTest, SliderWritesFittedRowsOfTheRangeOnly) {
    Open();
    EXPECT_EQ(Model.SetRange(kVolListM, 2, 6, -15), 3);
    EXPECT_EQ(Values(kVolListM),
              (std::vector<int32_t>{-1, -15, -15, -15, -5, -6, -7, -8, -9, -10, -11}));
    EXPECT_EQ(Flagged(kVolListM), (std::vector<int32_t>{2, 3, 4}));
    EXPECT_TRUE(Model.Dirty());
    EXPECT_FALSE(Model.RangeFitted(kVolListM, 5, 6));
    EXPECT_TRUE(Model.RangeFitted(kVolListM, 5, 7));
    // Values outside -21..0 and unfitted rows are refused.
    EXPECT_EQ(Model.SetRange(kVolListA, 1, 3, -22), 0);
    EXPECT_EQ(Model.SetRange(kVolListA, 1, 3, 1), 0);
    EXPECT_FALSE(Model.SetValue(kVolListM, 5, -2));
    EXPECT_TRUE(Model.SetValue(kVolListA, 2, -21));
    EXPECT_EQ(Values(kVolListA), (std::vector<int32_t>{-3, -21, -6}));
}

TEST_F(InitVolTest, GridCommandsPassOverUnfittedRows) {
    Open();
    // Copy 2..4 (all fitted), paste on 5..7 with 5 and 6 unfitted: they keep their values
    // and skip their clipboard values; row 7 takes the third.
    Model.GridCommand(kVolListM, kVolCopy, 2, 4);
    EXPECT_EQ(Model.Clip(kVolListM).ClipCount(), 3);
    EXPECT_FALSE(Model.Clip(kVolListA).HasClip());
    auto paste = Model.GridCommand(kVolListM, kVolPaste, 5, 7);
    EXPECT_FALSE(paste.Refused);
    EXPECT_EQ(paste.Changed, 1);
    EXPECT_EQ(Values(kVolListM)[4], -5);
    EXPECT_EQ(Values(kVolListM)[5], -6);
    EXPECT_EQ(Values(kVolListM)[6], -4);
    EXPECT_EQ(Flagged(kVolListM), (std::vector<int32_t>{7}));
    // Undo writes back the fitted row only; the unfitted rows keep their stored values.
    Model.GridCommand(kVolListM, kVolUndo, 5, 7);
    EXPECT_EQ(Values(kVolListM),
              (std::vector<int32_t>{-1, -2, -3, -4, -5, -6, -7, -8, -9, -10, -11}));
    // Cut and clear zero fitted rows only.
    Model.GridCommand(kVolListM, kVolCut, 4, 6);
    EXPECT_EQ(Values(kVolListM)[3], 0);
    EXPECT_EQ(Values(kVolListM)[4], -5);
    EXPECT_EQ(Values(kVolListM)[5], -6);
    Model.GridCommand(kVolListM, kVolUndo, 4, 6);
    EXPECT_EQ(Values(kVolListM)[3], -4);
    // One value fills every fitted row of the range.
    Model.GridCommand(kVolListA, kVolCopy, 1, 1);
    Model.GridCommand(kVolListA, kVolPaste, 2, 3);
    EXPECT_EQ(Values(kVolListA), (std::vector<int32_t>{-3, -3, -3}));
    EXPECT_EQ(Flagged(kVolListA), (std::vector<int32_t>{2, 3}));
}

TEST_F(InitVolTest, PasteThatDoesNotFitChangesNothing) {
    Open();
    Model.GridCommand(kVolListM, kVolCopy, 1, 3);
    // first row, last row -> refused
    const std::vector<std::tuple<int, int, bool>> cases = {
        {10, 10, true},  // 10 + 3 - 1 runs past row 11
        {9, 9, false},   // fills 9 to 11
        {1, 2, true},    // two rows for three values
        {4, 6, false},
    };
    for (const auto& [first, last, refused] : cases) {
        const auto before = Values(kVolListM);
        const auto result = Model.GridCommand(kVolListM, kVolPaste, first, last);
        EXPECT_EQ(result.Refused, refused) << first << ".." << last;
        if (refused) {
            EXPECT_EQ(Values(kVolListM), before);
        }
    }
    EXPECT_EQ(Values(kVolListM)[8], -1);
    EXPECT_EQ(Values(kVolListM)[10], -3);
}

TEST_F(InitVolTest, ApplyWritesTheFlaggedRowsOnce) {
    Open();
    ASSERT_TRUE(Model.SetValue(kVolListM, 11, -20));
    ASSERT_TRUE(Model.SetValue(kVolListA, 2, -12));
    EXPECT_EQ(Model.PlanSave().Texts(), "gsb_WriteAmp(3,1)\ngsb_WriteKZ(1)\n");
    ASSERT_EQ(Model.Apply(), 0);
    EXPECT_EQ(gfn_ProjectRows(std::string(kKzVols) + "1"), "-1|-2|-3|-4|-5|-6|-7|-8|-9|-10|-20\n");
    EXPECT_EQ(gfn_ProjectRows(kAmpVols), "1|1|-3\n1|2|-4\n1|3|-12\n2|1|-6\n");
    EXPECT_EQ(g_KzUnitTbl[0].InitVol[10], -20);
    EXPECT_FALSE(Model.Dirty());
    EXPECT_TRUE(Flagged(kVolListM).empty());
    EXPECT_TRUE(Flagged(kVolListA).empty());
    // An amplifier edit alone writes no unit row.
    ASSERT_TRUE(Model.SetValue(kVolListA, 1, 0));
    EXPECT_EQ(Model.PlanSave().Texts(), "gsb_WriteAmp(3,1)\n");
    // Undo after Apply brings the command's former values back, flagged again.
    Model.GridCommand(kVolListA, kVolClear, 2, 2);
    ASSERT_EQ(Model.Apply(), 0);
    EXPECT_EQ(gfn_ProjectInt("SELECT InitVol FROM amp_tbl WHERE SFId=1 AND SFSlotNo=3"), 0);
    Model.GridCommand(kVolListA, kVolUndo, 2, 2);
    EXPECT_EQ(Model.Value(kVolListA, 2), -12);
    EXPECT_TRUE(Model.Dirty());
}

TEST_F(InitVolTest, FailedWriteChangesNothingAndKeepsTheEdits) {
    Open();
    ASSERT_TRUE(Model.SetValue(kVolListM, 3, -9));
    ASSERT_TRUE(Model.SetValue(kVolListA, 1, -9));
    Inject("kz_tbl");
    const std::string before = gfn_ProjectDump();
    EXPECT_EQ(Model.Apply(), -2);
    EXPECT_EQ(gfn_ProjectDump(), before);
    EXPECT_EQ(g_KzUnitTbl[0].InitVol[2], -3);
    EXPECT_TRUE(Model.Dirty());
    EXPECT_EQ(Flagged(kVolListM), (std::vector<int32_t>{3}));
    ASSERT_FALSE(Presenter.Boxes.empty());
    EXPECT_NE(Presenter.Boxes.back().Text.find("Writing failed."), std::string::npos);
}

TEST_F(InitVolTest, AFailedReadOpensWithoutThatListAndItsRowsAreNotWritten) {
    // The box names the list; the dialog goes on without it. Without the amplifiers a save
    // writes the unit's volumes alone.
    const std::pair<const char*, const char*> cases[] = {
        {"rm_tbl", "The remote microphone settings cannot be read."},
        {"amp_tbl", "The amplifier settings cannot be read."}};
    for (const auto& [table, box] : cases) {
        SCOPED_TRACE(table);
        gsb_ProjectExec(std::string("ALTER TABLE ") + table + " RENAME TO gone_tbl");
        Presenter.Boxes.clear();
        ASSERT_EQ(Model.Load(1, 1, 1, 1), 0);
        ASSERT_EQ(Presenter.Boxes.size(), 1U);
        EXPECT_EQ(Presenter.Boxes[0].Text, box);
        const typInitVolWork& w = Model.Work();
        EXPECT_EQ(w.RmCnt == 0, std::string(table) == "rm_tbl");
        EXPECT_EQ(w.AmpCnt == 0, std::string(table) == "amp_tbl");
        gsb_ProjectExec(std::string("ALTER TABLE gone_tbl RENAME TO ") + table);
    }
    const std::string amps = gfn_ProjectRows("SELECT SFId,SFSlotNo,InitVol FROM amp_tbl");
    ASSERT_TRUE(Model.SetValue(kVolListM, 1, -21));
    ASSERT_EQ(Model.Apply(), 0);
    EXPECT_EQ(gfn_ProjectRows("SELECT InitVol1 FROM kz_tbl WHERE KZId=1"), "-21\n");
    EXPECT_EQ(gfn_ProjectRows("SELECT SFId,SFSlotNo,InitVol FROM amp_tbl"), amps);
}

// A list that cannot be read because the file holds a value its reader cannot take: the
// user hears once that the file is damaged, not once more that the list cannot be read.
TEST_F(InitVolTest, AListMetOnDamagedContentsShowsOneBox) {
    gsb_ProjectExec("UPDATE rm_tbl SET Device=NULL");
    Presenter.Boxes.clear();
    ASSERT_EQ(Model.Load(1, 1, 1, 1), 0);
    ASSERT_EQ(Presenter.Boxes.size(), 1U);
    EXPECT_NE(Presenter.Boxes[0].Text, "The remote microphone settings cannot be read.");
    EXPECT_EQ(Model.Work().RmCnt, 0);
}

TEST_F(InitVolTest, SendCarriesPendingEditsAndLeavesTheFileAsItWas) {
    FakeAudioLink link(kCommInitVol);
    Open();
    ASSERT_TRUE(Model.CanSend(link));
    ASSERT_TRUE(Model.SetValue(kVolListM, 1, -21));
    ASSERT_TRUE(Model.SetValue(kVolListA, 3, 0));
    const std::string before = gfn_ProjectDump();
    ASSERT_EQ(Model.Send(link), 0);
    EXPECT_EQ(link.Calls, (std::vector<std::string>{"4/1"}));
    EXPECT_EQ(link.SentKz, "-21|-2|-3|-4|-5|-6|-7|-8|-9|-10|-11\n");
    EXPECT_EQ(link.SentAmps, "1|1|-3\n1|2|-4\n1|3|-5\n2|1|0\n");
    EXPECT_EQ(gfn_ProjectDump(), before);
    EXPECT_EQ(g_KzUnitTbl[0].InitVol[0], -1);
    EXPECT_TRUE(Model.Dirty());
    EXPECT_EQ(Flagged(kVolListM), (std::vector<int32_t>{1}));
    EXPECT_EQ(Flagged(kVolListA), (std::vector<int32_t>{3}));
    // The edits are still the model's and Apply stores them.
    ASSERT_EQ(Model.Apply(), 0);
    EXPECT_EQ(gfn_ProjectInt("SELECT InitVol1 FROM kz_tbl WHERE KZId=1"), -21);
}

TEST_F(InitVolTest, SendIsOfferedOnUnitOneWithAKindFourLink) {
    FakeAudioLink link(kCommInitVol);
    Open(2);
    EXPECT_FALSE(Model.CanSend(link));
    EXPECT_EQ(Model.Send(link), -2);
    Open(1);
    link.Offered = false;
    EXPECT_FALSE(Model.CanSend(link));
    EXPECT_TRUE(link.Calls.empty());
}

TEST_F(InitVolTest, SendWhoseRowsCannotBeStoredDoesNotTransfer) {
    FakeAudioLink link(kCommInitVol);
    Open();
    ASSERT_TRUE(Model.SetValue(kVolListA, 1, -1));
    Inject("amp_tbl");
    const std::string before = gfn_ProjectDump();
    EXPECT_EQ(Model.Send(link), -2);
    EXPECT_TRUE(link.Calls.empty());
    EXPECT_EQ(gfn_ProjectDump(), before);
    EXPECT_TRUE(Model.Dirty());
    ASSERT_EQ(Presenter.Boxes.size(), 1U);
    EXPECT_EQ(Presenter.Boxes[0].Text, "Writing failed.\rTable " + g_ProjectDb.FileName());
}

TEST(VolKeyFilter, TypedKeysAsTextSelectionKey) {
    struct Case {
        const char* Text;
        int32_t SelStart;
        int32_t SelLen;
        char Key;
        std::optional<int32_t> Value;
    };
    const std::vector<Case> cases = {
        {"", 0, 0, '5', std::nullopt},       // above 0
        {"", 0, 0, '0', 0},                  //
        {"", 0, 0, '-', 0},                  // a lone minus is read as -0
        {"-", 1, 0, '2', -2},                //
        {"-2", 2, 0, '1', -21},              //
        {"-21", 3, 0, '0', std::nullopt},    // length limit
        {"-2", 2, 0, '2', std::nullopt},     // -22 is below -21
        {"-2", 1, 0, '-', std::nullopt},     // a minus only at the start
        {"2", 1, 0, '-', std::nullopt},      //
        {"-", 0, 0, '1', std::nullopt},      // nothing in front of a lone minus
        {"0", 0, 0, '-', 0},                 // -0 is stored as 0
        {"-12", 0, 3, '7', std::nullopt},    // whole text selected: 7 is above 0
        {"-12", 0, 3, '-', 0},               //
        {"-1", 2, 0, 'a', std::nullopt},     // not a digit
        {"-1", 2, 0, '\x16', std::nullopt},  // a control key
        {"-05", 0, 0, '1', std::nullopt},    //
        {"12", 0, 0, '1', std::nullopt},     // two digits without a minus
        {"-1", 5, 0, '2', std::nullopt},     // a caret past the text
    };
    for (const auto& c : cases) {
        EXPECT_EQ(gfn_VolKeyValue(c.Text, c.SelStart, c.SelLen, c.Key), c.Value)
            << c.Text << " " << c.SelStart << "+" << c.SelLen << " " << c.Key;
    }
}

TEST(VolKeyFilter, DeletionsStayInTheRange) {
    const std::vector<std::pair<const char*, std::optional<int32_t>>> cases = {
        {"-1", -1},           {"", 0},  {"-", 0}, {"-05", -5}, {"12", std::nullopt},
        {"05", std::nullopt}, {"0", 0},
    };
    for (const auto& [text, value] : cases) {
        EXPECT_EQ(gfn_VolDeletionValue(text), value) << text;
    }
}
