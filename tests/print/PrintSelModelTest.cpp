// The selection dialog's model: which page slots of the system diagram hold a page, the page
// shift and what "one" prints, the RMs and numbers of the key labels, the preselection of
// one RM and its mend, and the disabled state when there is nothing to print.
#include <gtest/gtest.h>

#include "print/front/PrintSelModel.h"

namespace {

typRm Rm(int32_t kz, int32_t slot, int32_t no, const std::string& name) {
    typRm r;
    r.KZId = kz;
    r.KZSlotNo = slot;
    r.RMNo = no;
    r.Name = name;
    return r;
}

// All RMs sit on slot 1 of KZ unit 1, so that just their numbers vary.
std::vector<typRm> Rms(std::initializer_list<int32_t> numbers) {
    std::vector<typRm> rms;
    for (int32_t n : numbers) {
        rms.push_back(Rm(1, 1, n, "RM-" + std::to_string(n)));
    }
    return rms;
}

// Each name carries its slot number, which lets a test tell from a list entry which slot it came
// from.
std::array<std::string, kPageSlotCount> Names() {
    std::array<std::string, kPageSlotCount> names;
    for (size_t i = 0; i < names.size(); ++i) {
        names[i] = "Page " + std::to_string(i);
    }
    return names;
}

// Lists the held slots in ascending order, the order in which PrintSlots is expected to return
// them.
std::vector<int16_t> Slots(const typPagePlan& plan) {
    std::vector<int16_t> slots;
    for (int16_t i = 0; i < kPageSlotCount; ++i) {
        if (plan[static_cast<size_t>(i)]) {
            slots.push_back(i);
        }
    }
    return slots;
}

}  // namespace

TEST(PrintSelModelTest, SlotPlansShiftAndTheSlotOnePrints) {
    // Slots from 2 on stand for one SF unit each, and the shift is the first slot held. Three SF
    // units without RMs or music hold slots 2, 3 and 4, so the shift is 2. An RM 5 brings in slot
    // 0, and without any SF unit slot 1 remains. Nine SF units would reach slot 10, but the plan
    // ends at slot 9.
    struct Case {
        const char* Name;
        std::vector<typRm> Rms;
        int16_t Music, Sf;
        std::vector<int16_t> Slots;
        int16_t Shift;
    } cases[] = {
        {"two SF units, RMs 1 to 3, no music", Rms({1, 2, 3}), 0, 2, {1, 2, 3}, 1},
        {"the same with an RM 5", Rms({1, 2, 3, 5}), 0, 2, {0, 1, 2, 3}, 0},
        {"SF units, no RM, no music", {}, 0, 3, {2, 3, 4}, 2},
        {"no SF unit", {}, 0, 0, {1}, 1},
        {"music only", {}, 2, 1, {1, 2}, 1},
        {"eight SF units and an RM 5: ten pages",
         Rms({5}),
         0,
         8,
         {0, 1, 2, 3, 4, 5, 6, 7, 8, 9},
         0},
        {"nine SF units still ten pages", Rms({5}), 0, 9, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const typPagePlan plan = gfn_PageSlotPlan(c.Rms, c.Music, c.Sf);
        EXPECT_EQ(Slots(plan), c.Slots);
        PrintSelModel m = PrintSelModel::ForPages(plan, Names());
        EXPECT_EQ(m.Mode(), 3);
        EXPECT_EQ(m.PageCount(), static_cast<int16_t>(c.Slots.size()));
        EXPECT_EQ(m.PageShift(), c.Shift);
        // Names of empty slots are left out, so the list starts with the first held slot and not
        // with slot 0.
        EXPECT_EQ(m.Names().front(), "Page " + std::to_string(c.Slots.front()));
        EXPECT_EQ(m.PrintSlots(), c.Slots);
        EXPECT_TRUE(m.CloseAfterPrint());
        // "one": list row r prints slot r + shift, and the dialog stays open.
        m.SetOption(kPrnOne);
        // Adding the shift is enough because the held slots have no holes: with slots 2, 3 and 4,
        // row 1 prints slot 3.
        for (int16_t row = 0; row < m.PageCount(); ++row) {
            m.SetListIndex(row);
            EXPECT_EQ(m.PrintSlots(), std::vector<int16_t>{static_cast<int16_t>(row + c.Shift)});
        }
        EXPECT_FALSE(m.CloseAfterPrint());
    }
    EXPECT_EQ(kPageSlots[0].Left, -13000);
    EXPECT_EQ(kPageSlots[9].Top, -48760);
}

TEST(PrintSelModelTest, AllOrOneSwitchesTheSummaryAndTheList) {
    PrintSelModel m = PrintSelModel::ForKeyLabels(Rms({1, 2, 3}), false, {});
    // Under "all" the label counts the whole list, and the list is disabled although row 0 is
    // already chosen in it.
    EXPECT_EQ(m.PageLabel(), "3");
    EXPECT_FALSE(m.ListEnabled());
    EXPECT_EQ(m.ListIndex(), 0);
    m.SetOption(kPrnOne);
    EXPECT_EQ(m.PageLabel(), "1");
    EXPECT_TRUE(m.ListEnabled());
    m.SetOption(kPrnAll);
    EXPECT_EQ(m.PageLabel(), "3");
    // One RM and two SF units hold slots 1, 2 and 3, hence three pages.
    PrintSelModel pages = PrintSelModel::ForPages(gfn_PageSlotPlan(Rms({1}), 0, 2), Names());
    EXPECT_EQ(pages.PageLabel(), "3");
}

TEST(PrintSelModelTest, KeyLabelNumbersCountWithinEachKzUnit) {
    const std::vector<typRm> rms{Rm(1, 1, 1, "A"), Rm(1, 2, 1, "B"), Rm(1, 2, 2, "C"),
                                 Rm(2, 1, 1, "D"), Rm(2, 3, 4, "E")};
    PrintSelModel m = PrintSelModel::ForKeyLabels(rms, false, {});
    const typRmPrintArgs all = m.PrintRms();
    EXPECT_EQ(all.Count, 5);
    EXPECT_EQ(all.Rms, rms);
    // The count runs on across the slots of a KZ unit and restarts at the next unit. It does not
    // follow RMNo: E is RM 4 but the second RM of unit 2.
    EXPECT_EQ(all.Numbers, (std::vector<int32_t>{1, 2, 3, 1, 2}));
    m.SetOption(kPrnOne);
    m.SetListIndex(4);
    const typRmPrintArgs one = m.PrintRms();
    EXPECT_EQ(one.Count, 1);
    EXPECT_EQ(one.Rms.at(0).Name, "E");
    // An RM printed alone keeps its number from the full list, so E is still 2 and not 1.
    EXPECT_EQ(one.Numbers, std::vector<int32_t>{2});
}

TEST(PrintSelModelTest, PreselectsOnlyAListedRm) {
    const std::vector<typRm> rms{Rm(1, 1, 1, "A"), Rm(1, 2, 1, "B"), Rm(2, 1, 3, "C")};
    // The records to find have empty names, so the match must rest on KZ unit, slot and RM number.
    // The record 2, 1, 3 is found at index 2; number 9 is not listed, and the model falls back to
    // "all" at row 0.
    struct Case {
        const char* Name;
        bool One;
        typRm Rec;
        int16_t Option, Index;
        std::string Label;
    } cases[] = {
        {"for all", false, Rm(2, 1, 3, ""), kPrnAll, 0, "3"},
        {"the RM window's RM", true, Rm(2, 1, 3, ""), kPrnOne, 2, "1"},
        {"an RM not in the list opens as for all", true, Rm(2, 1, 9, ""), kPrnAll, 0, "3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const PrintSelModel m = PrintSelModel::ForKeyLabels(rms, c.One, c.Rec);
        EXPECT_EQ(m.Option(), c.Option);
        EXPECT_EQ(m.ListIndex(), c.Index);
        EXPECT_EQ(m.PageLabel(), c.Label);
        EXPECT_EQ(m.PrintRms().Count, c.Option == kPrnOne ? 1 : 3);
    }
}

TEST(PrintSelModelTest, NothingToPrintDisablesPrinting) {
    // Asking for one RM of an empty list must not select a row: the index is -1, not 0.
    const PrintSelModel rms = PrintSelModel::ForKeyLabels({}, true, Rm(1, 1, 1, ""));
    const PrintSelModel pages = PrintSelModel::ForPages(typPagePlan{}, Names());
    // Key labels and diagram pages must reach the same disabled state.
    for (const PrintSelModel* m : {&rms, &pages}) {
        EXPECT_FALSE(m->CanPrint());
        EXPECT_FALSE(m->ListEnabled());
        EXPECT_EQ(m->ListIndex(), -1);
        EXPECT_EQ(m->PageLabel(), "0");
    }
    EXPECT_EQ(rms.PrintRms().Count, 0);
    EXPECT_TRUE(pages.PrintSlots().empty());
}
