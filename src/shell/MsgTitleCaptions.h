#pragma once
// The rows that end the caption table Main (masterdb/tables/Main.tsv), after the main window's
// own captions: four progress captions, one row passed over and, last, the title of every
// message box of the program. The main window's caption walk takes them where its menus end;
// start-up, whose boxes come before the window exists, takes them from the table's end without
// walking the window's captions:
//
//   g_Caption: ... "Saving..." "Reading..." "Deleting..." "Adding..." "(reserved)" "Teron" ""
//                  PrgCaption(0) .. PrgCaption(3), up to an empty text  passed over
//                                                                  g_MsgTitle, then the end marker
#include <cstdint>
#include <string>

// The caption text at index of the table read into g_Caption; reading past the table is a
// run-time failure.
const std::string& gfn_CaptionAt(int16_t index);

// The row of g_Caption, holding table Main whole, at which its progress captions begin.
int16_t gfn_MsgTitleCaptionsRow();

// The progress captions and g_MsgTitle from g_Caption, the first progress caption at index;
// index is left past the title.
void gsb_SetMsgTitleCaptions(int16_t& index);

// Reads table Main in the current language and takes its progress captions and g_MsgTitle.
// Nothing happens without the table: the main window names it when it loads.
void gsb_TakeMsgTitle();
