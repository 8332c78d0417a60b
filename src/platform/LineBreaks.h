#pragma once
#include <string>

// The line breaks of a text as a message box or a label shows them. Message texts break their
// lines with a carriage return ("//" in the master text becomes CR), some composed messages
// with CR LF, and the version dialog's labels with a lone CR; a Qt widget breaks only at LF
// and would show CR LF as two breaks. Each CR LF, lone CR and lone LF becomes one LF:
//   "closed.\rDo you"  -> "closed.\nDo you"
//   "opened.\r\nWhy"   -> "opened.\nWhy"
std::string gfn_ShownLineBreaks(const std::string& text);
