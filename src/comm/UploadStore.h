#pragma once
// What an upload does with the records it has stored before it may end: the checks that the
// units it stored make a project the program can show, and the commit that makes the file an
// ordinary project. The upload over the link (CommSequencer.cpp) and the loopback of a
// comparison with the unit (CommLoopback.h) both end through here, so that the file a
// loopback writes holds what an upload of the same records would.
#include <cstdint>
#include <string>

// Whether the units stored so far make a project the program can show, the zone maps kept
// to the zones the upload made (ZoneMapBounds.h): 0 when they do; kCommDbFail when the zone
// maps could not be written; kCommUnitsUnusable, with fault saying why, when the units form
// no project (a KZ unit left without an SF unit, a gap in the SF units).
uint8_t gfn_UploadUnusable(std::string& fault);
// Clears the file's mark of an unfinished upload (UploadMark.h) and commits the upload's
// transaction on g_ProjectDb; false when either failed.
bool gfn_CommitUpload();
