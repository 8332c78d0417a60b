#include "comm/CommProgress.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "comm/CommUi.h"
#include "data/app/Guard.h"

typCommProgress g_CommProgress;

namespace {

bool g_Shown = false;

void sb_Draw(float fraction) {
    // Whole percent, a half going up.
    const auto percent = static_cast<int32_t>(std::floor(fraction * 100.0F + 0.5F));
    if (ICommBarView* bar = gfn_CommUi().Bar) {
        bar->Draw(std::to_string(percent) + "%", fraction);
    }
}

float fn_Fraction() {
    return static_cast<float>(g_CommProgress.done) / static_cast<float>(g_CommProgress.total);
}

}  // namespace

void gsb_InitProgress(int32_t total, int16_t mode) {
    gsb_Guard("gsb_InitProgress", [&] {
        g_CommProgress = {0, total, mode};
        g_Shown = true;
        if (ICommBarView* bar = gfn_CommUi().Bar) {
            bar->Start("0%");
        }
    });
}

void gsb_UpdProgress(int32_t step) {
    gsb_Guard("gsb_UpdProgress", [&] {
        if (!g_Shown || g_CommProgress.total <= 0) {
            return;
        }
        if (g_CommProgress.mode == 0) {
            g_CommProgress.done += step;
            if (g_CommProgress.done > g_CommProgress.total) {
                return;  // past the total: the bar keeps its last picture
            }
            sb_Draw(fn_Fraction());
            return;
        }
        for (int32_t i = 0; i < step; ++i) {
            ++g_CommProgress.done;
            if (g_CommProgress.done > g_CommProgress.total) {
                return;
            }
            sb_Draw(fn_Fraction());
        }
    });
}

void gsb_EndProgress() {
    gsb_Guard("gsb_EndProgress", [&] {
        // The totals are the most an operation can take (a log of 2000 records, every kind
        // of a download); one that ends early has ended all the same, and its result
        // message must not stand over a bar that says otherwise.
        if (!g_Shown || g_CommProgress.total <= 0) {
            return;
        }
        g_CommProgress.done = std::max(g_CommProgress.done, g_CommProgress.total);
        sb_Draw(1.0F);
    });
}

void gsb_ClrProgress() {
    gsb_Guard("gsb_ClrProgress", [&] {
        g_Shown = false;
        if (ICommBarView* bar = gfn_CommUi().Bar) {
            bar->Clear();
        }
    });
}

bool gfn_ProgressShown() {
    return g_Shown;
}
