/*
 * Checks how the driver opens its port from the four codes in g_CommSetting, and how a port number
 * becomes a device path. InitMSComm turns the codes into line settings, replaces codes out of
 * range and stores the replacements in g_CommSetting, so the fixture saves that global and
 * restores it after each test. A port that cannot be opened must give kFalse and a failure report.
 */
#include <gmock/gmock.h>

#include "LinkFixture.h"
#include "comm/CommSettings.h"
#include "data/db/DbGlobals.h"
#include "platform/RuntimeFault.h"

using ::testing::ElementsAre;
using ::testing::HasSubstr;

namespace {

class CommSettingsTest : public LinkTest {
  protected:
    // LinkTest has already opened the link, so PortOpen is cleared here and again before each row;
    // otherwise it would be true without InitMSComm.
    CommSettingsTest() : m_Saved(g_CommSetting) { link.PortOpen = false; }
    ~CommSettingsTest() override { g_CommSetting = m_Saved; }

  private:
    typCommSetting m_Saved;
};

struct SettingsCase {
    typCommSetting Codes;
    int32_t Port;
    const char* Text;
    typCommSetting Stored;
};

TEST_F(CommSettingsTest, OpensThePortAndRepairsCodesOutOfRange) {
    // The codes run port, baud rate, parity, stop bits. In the fifth row 0, 9, 0 and 4 are out of
    // range and become 1, 4, 3 and 1, which opens port 1 with 19200,E,8,1.
    const SettingsCase cases[] = {
        {{1, 3, 1, 1}, 1, "9600,N,8,1", {1, 3, 1, 1}},
        {{9, 1, 2, 2}, 9, "2400,O,8,1.5", {9, 1, 2, 2}},
        {{4, 6, 3, 3}, 4, "38400,E,8,2", {4, 6, 3, 3}},
        {{2, 5, 1, 1}, 2, "28800,N,8,1", {2, 5, 1, 1}},
        {{0, 9, 0, 4}, 1, "19200,E,8,1", {1, 4, 3, 1}},
        {{12, 0, 4, 0}, 1, "19200,E,8,1", {1, 4, 3, 1}},
        {{-1, -3, -2, -5}, 1, "19200,E,8,1", {1, 4, 3, 1}},
    };
    for (const SettingsCase& c : cases) {
        SCOPED_TRACE(c.Text);
        g_CommSetting = c.Codes;
        link.PortOpen = false;
        EXPECT_EQ(drv.InitMSComm(), kTrue);
        EXPECT_TRUE(link.PortOpen);
        EXPECT_EQ(link.Opened.Port, c.Port);
        EXPECT_EQ(link.Opened.Text(), c.Text);
        EXPECT_EQ(link.Opened.DataBits, 8);
        EXPECT_EQ(g_CommSetting.Port, c.Stored.Port);
        EXPECT_EQ(g_CommSetting.Baud_Rate, c.Stored.Baud_Rate);
        EXPECT_EQ(g_CommSetting.Parity, c.Stored.Parity);
        EXPECT_EQ(g_CommSetting.Stop_Bit, c.Stored.Stop_Bit);
    }
}

class FailingPort : public ICommPort {
  public:
    void Open(const typPortSettings&) override {
        throw RuntimeFault(kFaultPortOpen, "Port cannot be opened");
    }
    void Output(const uint8_t*, size_t) override {}
    size_t InBufferCount() override { return 0; }
    uint8_t Input() override { return 0; }
};

TEST_F(CommSettingsTest, PortThatCannotBeOpenedIsReportedAndGivesFalse) {
    FailureTexts texts;
    FailingPort port;
    clsCommDrv d;
    d.Attach(&port, nullptr, nullptr, nullptr);
    EXPECT_EQ(d.InitMSComm(), kFalse);
    // A driver with no port attached must end the same way, with a report and kFalse.
    clsCommDrv unattached;
    EXPECT_EQ(unattached.InitMSComm(), kFalse);
    EXPECT_THAT(FailureTexts::Shown(presenter),
                ElementsAre(HasSubstr("InitMSComm"), HasSubstr("InitMSComm")));
    EXPECT_THAT(FailureTexts::Shown(presenter)[0], HasSubstr("8002"));
}

TEST(CommDevicePath, PortNumberOrDeviceKey) {
    // Without a key the device number is the port number less one; a key is taken as the whole
    // path.
    EXPECT_EQ(gfn_SerialDevicePath(1, ""), "/dev/ttyS0");
    EXPECT_EQ(gfn_SerialDevicePath(9, ""), "/dev/ttyS8");
    EXPECT_EQ(gfn_SerialDevicePath(3, "/dev/ttyUSB0"), "/dev/ttyUSB0");
}

}  // namespace
