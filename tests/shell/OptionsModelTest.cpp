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

// A box keeps what it was given, and the first box from the year to the minute that holds no
// number of its range is named with that range; the date and time to send stay the last real
// ones until the boxes form one again.
TEST_F(OptionsModelTest, TheFirstBoxOutOfItsRangeIsNamedAndNothingIsPutBack) {
    struct Case {
        std::array<const char*, 5> Boxes;
        int16_t Box;  // -1: the boxes can be sent
        int Low;
        int High;
        const char* Sent;
    };
    const Case cases[] = {
        {{"2026", "2", "31", "18", "51"}, kBoxDay, 1, 28, nullptr},
        {{"2028", "2", "29", "18", "51"}, -1, 0, 0, "20280229185100"},
        {{"2026", "2", "29", "18", "51"}, kBoxDay, 1, 28, nullptr},
        {{"2000", "2", "29", "0", "0"}, kBoxYear, 2002, 2999, nullptr},
        {{"2400", "2", "29", "0", "0"}, -1, 0, 0, "24000229000000"},
        {{"2100", "2", "29", "0", "0"}, kBoxDay, 1, 28, nullptr},
        {{"2026", "4", "31", "0", "0"}, kBoxDay, 1, 30, nullptr},
        {{"2026", "13", "1", "0", "0"}, kBoxMonth, 1, 12, nullptr},
        {{"2026", "0", "1", "0", "0"}, kBoxMonth, 1, 12, nullptr},
        {{"2026", "1", "0", "0", "0"}, kBoxDay, 1, 31, nullptr},
        {{"2026", "12", "31", "24", "0"}, kBoxHour, 0, 23, nullptr},
        {{"2026", "12", "31", "23", "60"}, kBoxMinute, 0, 59, nullptr},
        {{"2026", "12", "31", "23", "59"}, -1, 0, 0, "20261231235900"},
        {{"2026", "01", "07", "07", "05"}, -1, 0, 0, "20260107070500"},
        {{"2026", "", "1", "0", "0"}, kBoxMonth, 1, 12, nullptr},
        {{"2026", "1", "1", "", "0"}, kBoxHour, 0, 23, nullptr},
        {{"2026", "1", "1ab", "0", "0"}, kBoxDay, 1, 31, nullptr},
        {{"2026", "1", "1", "0", "5x"}, kBoxMinute, 0, 59, nullptr},
        {{"2026", "1", "1", "0", "123"}, kBoxMinute, 0, 59, nullptr},
        {{"202", "1", "1", "0", "0"}, kBoxYear, 2002, 2999, nullptr},
        {{"02026", "1", "1", "0", "0"}, kBoxYear, 2002, 2999, nullptr},
        {{"3000", "13", "32", "24", "60"}, kBoxYear, 2002, 2999, nullptr},
    };
    for (const Case& c : cases) {
        OptionsModel model;
        model.Load({2024, 6, 1, 9, 5, 30});
        ASSERT_EQ(model.TakeSendText(), "20240601090500");
        for (int16_t box = kBoxYear; box <= kBoxMinute; ++box) {
            model.BoxChanged(box, c.Boxes[static_cast<size_t>(box)]);
        }
        std::array<std::string, 5> typed;
        std::copy(c.Boxes.begin(), c.Boxes.end(), typed.begin());
        EXPECT_EQ(model.Boxes(), typed) << "nothing is put back";
        EXPECT_TRUE(model.SendEnabled());
        const typTimePartFault fault = model.CheckBoxes();
        const std::string trace = c.Boxes[0] + std::string("/") + c.Boxes[1] + "/" + c.Boxes[2] +
                                  " " + c.Boxes[3] + ":" + c.Boxes[4];
        EXPECT_EQ(fault.Part, c.Box) << trace;
        EXPECT_EQ(fault.Low, c.Low) << trace;
        EXPECT_EQ(fault.High, c.High) << trace;
        EXPECT_EQ(model.CheckBoxes(kBoxYear, kBoxYear).Found(), c.Box == kBoxYear) << trace;
        if (c.Sent != nullptr) {
            EXPECT_EQ(model.TakeSendText(), c.Sent) << trace;
        } else {
            EXPECT_THROW(model.TakeSendText(), RuntimeFault) << trace;
        }
    }
}

TEST_F(OptionsModelTest, KeysEnterTheBoxAsTypedAndSpinButtonsStopAtTheirRange) {
    for (const char key : {'0', '9', 'a', ' ', '\b'}) {
        EXPECT_TRUE(OptionsModel::KeyAllowed(key)) << key;
    }
    EXPECT_FALSE(OptionsModel::KeyAllowed('\r'));
    // A spin button steps within the box's range; from no number it starts at the low end.
    EXPECT_EQ(Model.BoxChanged(kBoxMinute, "59")[kBoxMinute], "59");
    EXPECT_EQ(Model.Spin(kBoxMinute, 1)[kBoxMinute], "59");
    EXPECT_EQ(Model.SetTime(), "0959");
    EXPECT_EQ(Model.Spin(kBoxYear, -1)[kBoxYear], "2023");
    Model.BoxChanged(kBoxMonth, "13");
    EXPECT_EQ(Model.Spin(kBoxMonth, 1)[kBoxMonth], "12");
    Model.BoxChanged(kBoxHour, "x");
    EXPECT_EQ(Model.Spin(kBoxHour, -1)[kBoxHour], "0");
    EXPECT_EQ(Model.SetDate(), "20231201");
    EXPECT_EQ(Model.SetTime(), "0059");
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
