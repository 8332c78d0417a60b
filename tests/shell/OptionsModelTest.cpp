// The options dialog's logic: the working copy and the set-time boxes.
#include <gtest/gtest.h>

#include "data/records/DspCtrlInf.h"
#include "platform/RuntimeFault.h"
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

// The port list: the nine ports, then the machine's other serial devices; the one the link
// uses is marked, and the settings' choice is selected.
TEST_F(OptionsModelTest, ThePortListOffersTheMachinesDevicesAfterTheNinePorts) {
    const std::vector<typSerialDevice> machine = {
        {"/dev/ttyS0", "built-in"}, {"/dev/ttyUSB0", "USB-Serial"}, {"/dev/ttyACM0", ""}};
    struct Case {
        const char* Device;              // [Comm] Device as start-up read it
        const char* InUse;               // the device the running link uses
        std::vector<std::string> After;  // the entries after the nine ports
        int32_t Chosen;
        int32_t Marked;
    };
    const Case cases[] = {
        {"", "/dev/ttyS1", {"/dev/ttyUSB0", "/dev/ttyACM0"}, 1, 1},
        {"/dev/ttyUSB0", "/dev/ttyUSB0", {"/dev/ttyUSB0", "/dev/ttyACM0"}, 9, 9},
        // A device the machine does not list (a pseudo-terminal, an unplugged adapter).
        {"/dev/pts/7", "/dev/pts/7", {"/dev/ttyUSB0", "/dev/ttyACM0", "/dev/pts/7"}, 11, 11},
        // An override naming one of the nine ports is that port's entry.
        {"/dev/ttyS4", "/dev/ttyS4", {"/dev/ttyUSB0", "/dev/ttyACM0"}, 4, 4},
        // Chosen in an earlier run of the dialog: the link still uses the port of the start.
        {"/dev/ttyACM0", "/dev/ttyS1", {"/dev/ttyUSB0", "/dev/ttyACM0"}, 10, 1},
        // No link: nothing is marked.
        {"", "", {"/dev/ttyUSB0", "/dev/ttyACM0"}, 1, -1},
    };
    for (const Case& c : cases) {
        g_CommSetting = {2, 3, 1, 1, c.Device};
        OptionsModel model;
        model.Load({2024, 6, 1, 9, 5, 30}, machine, c.InUse);
        const auto& entries = model.PortEntries();
        ASSERT_EQ(entries.size(), 9 + c.After.size()) << c.Device;
        for (int32_t code = 1; code <= 9; ++code) {
            EXPECT_EQ(entries[static_cast<size_t>(code - 1)].Code, code);
            EXPECT_EQ(entries[static_cast<size_t>(code - 1)].Path,
                      "/dev/ttyS" + std::to_string(code - 1));
        }
        for (size_t i = 0; i < c.After.size(); ++i) {
            EXPECT_EQ(entries[9 + i].Path, c.After[i]) << c.Device;
            EXPECT_EQ(entries[9 + i].Code, 0);
        }
        EXPECT_EQ(entries[9].Description, "USB-Serial");
        EXPECT_EQ(model.ListIndex(kListPort), c.Chosen) << c.Device;
        for (size_t i = 0; i < entries.size(); ++i) {
            EXPECT_EQ(entries[i].InUse, static_cast<int32_t>(i) == c.Marked) << c.Device << i;
        }
        EXPECT_FALSE(model.ApplyEnabled());
    }
}

TEST_F(OptionsModelTest, AnAdapterSetsTheDeviceAndEachOfTheNinePortsClearsIt) {
    Model.Load({2024, 6, 1, 9, 5, 30}, {{"/dev/ttyUSB0", ""}}, "/dev/ttyS1");
    EXPECT_TRUE(Model.ListClick(kListPort, 9));
    EXPECT_EQ(Model.Working().Device, "/dev/ttyUSB0");
    EXPECT_EQ(Model.Working().Port, 2);  // the code the settings file holds stays
    EXPECT_EQ(g_CommSetting.Device, "");
    Model.Apply();
    EXPECT_EQ(g_CommSetting.Device, "/dev/ttyUSB0");
    EXPECT_EQ(g_CommSetting.Port, 2);
    // Every one of the nine ports gives its code back and clears the override.
    for (int32_t code = 1; code <= 9; ++code) {
        Model.ListClick(kListPort, 9);
        ASSERT_EQ(Model.Working().Device, "/dev/ttyUSB0");
        EXPECT_TRUE(Model.ListClick(kListPort, code - 1));
        EXPECT_EQ(Model.Working().Port, code);
        EXPECT_EQ(Model.Working().Device, "");
    }
    EXPECT_THROW(Model.ListClick(kListPort, 10), RuntimeFault);
}

}  // namespace
