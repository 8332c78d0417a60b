// Choosing the serial device in the options dialog of the running program: the list offers
// the nine ports and the machine's other devices (a fixed list here), marks the one the link
// opened, and what is chosen reaches Teron.ini at shutdown.
#include <QApplication>
#include <QTest>

#include "ModalProbe.h"
#include "ProgramFixture.h"
#include "comm/CommLink.h"
#include "comm/CommState.h"
#include "data/app/IniFile.h"
#include "platform/SerialDevices.h"
#include "shell/CommandRegistry.h"
#include "shell/IniSettings.h"
#include "shell/frmOptions.h"

namespace {

class FixedDevices : public ISerialDevices {
  public:
    std::vector<typSerialDevice> Devices() const override {
        return {{"/dev/ttyS0", ""}, {"/dev/ttyUSB0", "USB-Serial Controller"}};
    }
};

class OptionsPortTest : public ProgramFixture {
  protected:
    void SetUp() override {
        ProgramFixture::SetUp();
        INIWriteSetting("Comm", "Port", "2", gfn_IniFilePath());
        g_CommSetting.Port = 2;
        Start();
        gsb_SetSerialDevices(&Devices);
    }
    void TearDown() override {
        gsb_SetSerialDevices(nullptr);
        ProgramFixture::TearDown();
    }

    // Opens Tools, Options, runs pick on its port list and presses OK.
    void PickPort(const std::function<void(VbComboBox&)>& pick) {
        int shows = 0;
        const size_t before = Presenter.Boxes.size();
        gsb_OnModal<frmOptions>(shows, [&](frmOptions& form) {
            pick(*form.List(kListPort));
            form.OkButton()->click();
        });
        gfn_Commands().Run(kCmdShell, 0, kShellOptions);
        ASSERT_EQ(shows, 1);
        // The clock read the dialog started ends once it has gone: there is no unit.
        (void)QTest::qWaitFor([] { return g_CommState == 1 && g_CommDlgLoaded == 0; }, 5000);
        QApplication::processEvents();
        EXPECT_NE(
            Presenter.Boxes.Texts().Since(before).NextUnseen(testing::Truly(gfn_IsUnitRequestEnd)),
            "");
    }

    FixedDevices Devices;
};

TEST_F(OptionsPortTest, TheListMarksTheLinksDeviceAndAnAdapterIsWrittenAtShutdown) {
    const std::string pty = g_CommSetting.Device;
    ASSERT_FALSE(pty.empty());
    PickPort([&](VbComboBox& list) {
        ASSERT_EQ(list.count(), 11);
        EXPECT_EQ(list.itemText(1), "Port 2 (ttyS1)");
        EXPECT_EQ(list.itemText(8), "Port 9 (ttyS8)");
        EXPECT_EQ(list.itemText(9), "/dev/ttyUSB0 (USB-Serial Controller)");
        // The pseudo-terminal the link opened is chosen and marked.
        EXPECT_EQ(list.itemText(10), QString::fromStdString(pty + " (in use)"));
        EXPECT_EQ(list.ListIndex(), 10);
        list.SetListIndex(9);
    });
    EXPECT_EQ(g_CommSetting.Device, "/dev/ttyUSB0");
    Window->close();
    const std::string ini = gfn_IniFilePath();
    EXPECT_EQ(INIGetSettingString("Comm", "Device", ini), "/dev/ttyUSB0");
    EXPECT_EQ(INIGetSettingInteger("Comm", "Port", ini, -9), 2);
}

TEST_F(OptionsPortTest, OneOfTheNinePortsClearsTheDeviceAndItsCodeIsWritten) {
    PickPort([](VbComboBox& list) {
        EXPECT_EQ(list.itemText(0), "Port 1 (ttyS0)");  // no mark: the link uses another
        list.SetListIndex(6);
    });
    Window->close();
    const std::string ini = gfn_IniFilePath();
    EXPECT_EQ(INIGetSettingString("Comm", "Device", ini), "");
    EXPECT_EQ(INIGetSettingInteger("Comm", "Port", ini, -9), 7);
    // The next start reads code 7 and offers Port 7 as the choice.
    IniFileLoad(ini);
    EXPECT_EQ(g_CommSetting.Port, 7);
    EXPECT_EQ(g_CommSetting.Device, "");
}

}  // namespace
