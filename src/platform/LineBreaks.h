#pragma once
#include <string>

// The line breaks of a text as a message box or a label shows them. Message texts break their
// lines with a carriage return ("//" in the master text becomes CR), some composed messages
// with CR LF, and the version dialog's labels with a lone CR; a Qt widget breaks only at LF
// and would show CR LF as two breaks. Each CR LF, lone CR and lone LF becomes one LF:
//   "closed.\rDo you"  -> "closed.\nDo you"
//   "opened.\r\nWhy"   -> "opened.\nWhy"
std::string gfn_ShownLineBreaks(const std::string& text);

// A path as a box shows it: a long one breaks onto the next line only after a separator, never
// inside a folder or file name (at its blanks or hyphens, between two kanji). A word joiner
// (U+2060, drawn as nothing) stands between any two letters of a name, a blank is shown as a
// no-break space, and a zero-width space (U+200B) follows each separator but the leading one,
// which a word joiner keeps on the first name; a combining mark stays on its letter. So
// "/tmp/small-look/Bahnhof Süd/site.md2" breaks, where it must, after "/tmp/" or
// "/small-look/", never at "small-" or "Bahnhof ".
std::string gfn_PathInBox(const std::string& path);

// The text without what gfn_PathInBox put into it (a no-break space that a word joiner follows
// is a blank again): the words a user reads in the box.
std::string gfn_WithoutPathJoiners(const std::string& text);
