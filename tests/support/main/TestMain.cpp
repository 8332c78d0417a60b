// The main of every test program: GoogleTest and GoogleMock as their own main would run them,
// with the stray-box guard as the fallback presenter, so that a box shown while no test
// presenter is installed fails the test that showed it.
#include <gmock/gmock.h>

#include "support/StrayBoxGuard.h"

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    gsb_InstallStrayBoxGuard();
    return RUN_ALL_TESTS();
}
