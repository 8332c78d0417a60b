// The device told of a refused serial port is forgotten once a start opens the port, so that
// access lost later is told again.
#include "ProgramFixture.h"
#include "data/app/IniFile.h"
#include "shell/IniSettings.h"

namespace {

class SerialAccessNoticeTest : public ProgramFixture {};

TEST_F(SerialAccessNoticeTest, AStartWhosePortOpensForgetsTheDeviceTold) {
    INIWriteSetting("Comm", "AccessTold", "/dev/ttyUSB0", gfn_IniFilePath());
    Start();
    ASSERT_TRUE(Window->isVisible());
    EXPECT_EQ(INIGetSettingString("Comm", "AccessTold", gfn_IniFilePath()), "");
    EXPECT_TRUE(Presenter.Boxes.empty());
}

}  // namespace
