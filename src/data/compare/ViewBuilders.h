#pragma once
// Entries of the setting views that the group files declare alike: a column not compared, a
// text, a number, a choice, a reference to another row, a value a function composes, and a
// run that is one setting composed from all its columns.
#include <utility>
#include <vector>

#include "data/compare/SettingViews.h"

inline typSettingView gfn_NotComparedView(const char* column, const char* reason) {
    return {.Column = column, .Reason = reason};
}

inline typSettingView gfn_TextView(const char* column, typCaptionRef caption,
                                   typCaptionRef window = {}) {
    return {.Column = column, .Window = window, .Caption = caption, .Kind = typShowKind::Text};
}

inline typSettingView gfn_NumberView(const char* column, typCaptionRef caption,
                                     typCaptionRef window = {}) {
    return {.Column = column, .Window = window, .Caption = caption, .Kind = typShowKind::Number};
}

// Value base shows caption list, and count captions follow it.
inline typSettingView gfn_ChoiceView(const char* column, typCaptionRef caption, typCaptionRef list,
                                     int16_t count, int16_t base = 0) {
    return {.Column = column,
            .Caption = caption,
            .Kind = typShowKind::Choice,
            .List = list,
            .ListBase = base,
            .ListCount = count};
}

inline typSettingView gfn_RefView(const char* column, typCaptionRef caption, const char* table,
                                  std::vector<const char*> keys) {
    return {.Column = column,
            .Caption = caption,
            .Kind = typShowKind::Ref,
            .RefTable = table,
            .RefKeys = std::move(keys)};
}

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
