// The test programs without Qt have no event loop: nothing can be posted.
#include "support/PostedWork.h"

void gsb_InstallPostedWorkRunner() {
    gsb_SetPostedWork(nullptr);
}
