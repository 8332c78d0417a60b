// The options dialog's logic: the working copy and the set-time boxes.
#include <gtest/gtest.h>

#include "data/records/DspCtrlInf.h"
#include "shell/OptionsModel.h"

namespace {

class OptionsModelTest : public ::testing::Test {
  protected:
    void SetUp() override {
        g_CommSetting = {2, 3, 1, 1};
        Model.Load({2024, 6, 1, 9, 5, 30});
    }
    void TearDown() override { g_CommSetting = typCommSetting{}; }
    OptionsModel Model;
};

TEST_F(OptionsModelTest, LoadShowsThePcClockAndSendHandsItOverWithZeroSeconds) {
    EXPECT_EQ(Model.Boxes(), (std::array<std::string, 5>{"2024", "6", "1", "9", "5"}));
    EXPECT_EQ(Model.SetDate(), "20240601");
    EXPECT_EQ(Model.SetTime(), "0905");
    EXPECT_TRUE(Model.SendEnabled());
    EXPECT_EQ(Model.ListIndex(kListPort), 1);
    EXPECT_FALSE(Model.ApplyEnabled());
    EXPECT_EQ(Model.TakeSendText(), "20240601090500");
    EXPECT_FALSE(Model.SendEnabled());
    Model.Spin(kBoxMinute, 1);  // any change enables Send again
    EXPECT_TRUE(Model.SendEnabled());
    EXPECT_EQ(Model.SetTime(), "0906");
}

TEST_F(OptionsModelTest, KeyFiltersPerBox) {
    struct Case {
        int16_t Box;
        const char* Text;
        int SelStart;
        int SelLength;
        char Key;
        bool Kept;
    };
    const Case cases[] = {
        {kBoxHour, "9", 0, 1, '2', true},     {kBoxHour, "2", 1, 0, '3', true},
        {kBoxHour, "2", 1, 0, '4', false},    {kBoxMinute, "6", 1, 0, '0', false},
        {kBoxMinute, "5", 1, 0, '9', true},   {kBoxHour, "12", 2, 0, '1', false},
        {kBoxHour, "12", 0, 0, '\b', true},   {kBoxHour, "1", 1, 0, 'a', false},
        {kBoxHour, "1", 1, 0, '\r', false},   {kBoxYear, "202", 3, 0, '5', true},
        {kBoxYear, "2", 1, 0, '0', true},     {kBoxYear, "199", 3, 0, '9', false},
        {kBoxYear, "2024", 4, 0, '1', false}, {kBoxMonth, "1", 1, 0, '2', true},
        {kBoxMonth, "1", 1, 0, '3', false},   {kBoxMonth, "", 0, 0, '0', false},
        {kBoxDay, "3", 1, 0, '1', true},      {kBoxDay, "3", 1, 0, '2', false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Model.KeyAllowed(c.Box, c.Text, c.SelStart, c.SelLength, c.Key), c.Kept)
            << c.Box << " '" << c.Text << "' + " << c.Key;
    }
}

TEST_F(OptionsModelTest, DefaultsAndClampingKeepTheDateReal) {
    // An emptied box gets its default at once.
    EXPECT_EQ(Model.BoxChanged(kBoxHour, "")[kBoxHour], "00");
    EXPECT_EQ(Model.BoxChanged(kBoxDay, "")[kBoxDay], "01");
    // Day 31 with the month spun from 1 to 2: the month goes back to 01.
    Model.BoxChanged(kBoxMonth, "1");
    Model.BoxChanged(kBoxDay, "31");
    EXPECT_EQ(Model.Spin(kBoxMonth, 1)[kBoxMonth], "01");
    EXPECT_EQ(Model.SetDate(), "20240131");
    // Day 30 in April spun up to 31: the day goes back to 01.
    Model.BoxChanged(kBoxDay, "30");
    Model.BoxChanged(kBoxMonth, "4");
    EXPECT_EQ(Model.Spin(kBoxDay, 1)[kBoxDay], "01");
    // 29 February with a year that has none: the year goes back to 2002, which has none
    // either, so the day is clamped and a real date is what Send hands over.
    Model.BoxChanged(kBoxMonth, "2");
    Model.BoxChanged(kBoxDay, "29");
    EXPECT_EQ(Model.SetDate(), "20240229");
    const auto& boxes = Model.BoxChanged(kBoxYear, "2023");
    EXPECT_EQ(boxes[kBoxYear], "2002");
    EXPECT_EQ(boxes[kBoxDay], "28");
    EXPECT_EQ(Model.SetDate(), "20020228");
    // A year being typed is left alone until it is complete or the box is left.
    EXPECT_EQ(Model.BoxChanged(kBoxYear, "20")[kBoxYear], "20");
    EXPECT_EQ(Model.SetDate(), "20020228");
    EXPECT_EQ(Model.BoxLeft(kBoxYear)[kBoxYear], "2002");
    // Spin buttons stop at the ends of their ranges.
    Model.BoxChanged(kBoxMinute, "59");
    EXPECT_EQ(Model.Spin(kBoxMinute, 1)[kBoxMinute], "59");
    EXPECT_EQ(Model.Spin(kBoxYear, -1)[kBoxYear], "2002");
}

TEST_F(OptionsModelTest, ListsEnableApplyWhichCopiesTheWorkingCopy) {
    EXPECT_FALSE(Model.ListClick(kListPort, 1));  // the port shown already
    EXPECT_FALSE(Model.ApplyEnabled());
    EXPECT_TRUE(Model.ListClick(kListPort, 4));
    EXPECT_TRUE(Model.ListClick(kListPort, 1));  // back to the first: Apply stays enabled
    EXPECT_TRUE(Model.ApplyEnabled());
    Model.ListClick(kListPort, 6);
    EXPECT_EQ(g_CommSetting.Port, 2);
    Model.Apply();
    EXPECT_EQ(g_CommSetting.Port, 7);
    EXPECT_FALSE(Model.ApplyEnabled());
}

}  // namespace
