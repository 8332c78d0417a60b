#pragma once
// The words of the comparison and of the listing that no window shows: rows of the master
// table CmpWords, in its order.
#include <cstdint>

#include "data/compare/SettingViews.h"

enum typCmpWord : int16_t {
    kCmpAdded = 0,         // the caption of a row only in the second project
    kCmpRemoved = 1,       // ... only in the first
    kCmpNotThere = 2,      // the value of the side without the row
    kCmpThere = 3,         // the value of the side with it
    kCmpDb = 4,            // the unit of a level
    kCmpSaveUnderWay = 5,  // a journal stands beside the file
    kCmpKeptChanging = 6,  // the file changed during every read of it
    kCmpNoCopy = 7,        // the private copy cannot be made
    kCmpNotShown = 8,      // the value of a setting its window hides (SettingViews.h)
    kCmpPassTimeOut = 9,   // the caption of a password-lock key's time-out
};

inline typCaptionRef gfn_CmpWord(typCmpWord word) {
    return {"CmpWords", static_cast<int16_t>(word)};
}
