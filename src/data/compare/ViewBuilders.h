#pragma once
// Entries of the setting views that the group files declare alike: a value a function
// composes, and a run that is one setting composed from all its columns.
#include "data/compare/SettingViews.h"

inline typSettingView gfn_CustomView(const char* column, typCaptionRef caption, typShowFn show) {
    return {.Column = column, .Caption = caption, .Kind = typShowKind::Custom, .Show = show};
}

inline typSettingView gfn_WholeView(const char* column, typCaptionRef caption, typShowFn show) {
    return {.Column = column,
            .Caption = caption,
            .Kind = typShowKind::Custom,
            .Run = typRunShow::RunWhole,
            .Show = show};
}
