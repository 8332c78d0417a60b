// The main of every test program: GoogleTest and GoogleMock as their own main would run them,
// with the stray-box guard as the fallback presenter, so that a box shown while no test
// presenter is installed fails the test that showed it, and with each test ended by running
// what it posted to the event loop, so that a box it posted fails that test and no other.
#include <gmock/gmock.h>

#include "support/PostedWork.h"
#include "support/StrayBoxGuard.h"

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    gsb_InstallStrayBoxGuard();
    gsb_InstallPostedWorkRunner();
    gsb_AppendPostedWorkListener();
    return RUN_ALL_TESTS();
}
