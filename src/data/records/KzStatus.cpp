#include "data/records/KzStatus.h"

#include "data/app/Guard.h"

typKzStatus g_KzStatus;

void gsb_InitKZStatus(typKzStatus& rec) {
    gsb_Guard("gsb_InitKZStatus", [&] {
        rec = typKzStatus{.KzCnt = 1, .SfCnt = 1};
        rec.KzSf[0] = typKzSf{.SfMax = 8, .SfCnt = 1};
        // Every position is cleared, so counts of a larger project never survive into
        // the next one.
        rec.KzCode.fill(2);
    });
}
