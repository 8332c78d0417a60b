#pragma once
// The loopback of a comparison with the unit: the project on g_ProjectDb put through the
// download's own builders and the upload's own parsers, with no line and no unit between them,
// so that the file it writes holds what an upload would bring back from a unit that has just
// been given the project by a download. Compare with unit compares the unit's upload with that
// file: what the link never carries (a name, Lock out, the rows of KZ units other than 1)
// reads alike on both sides, and so do the rows a download never sends (a holiday not in
// use), which both uploads fill in the same way.
//
// It runs in two halves, each on whatever project g_ProjectDb holds at the time:
//   gfn_LoopbackDownload  the data texts a download of the project sends, built in the
//                         sequencer's order and kept as the unit keeps them, by kind and record
//   gfn_LoopbackUpload    the upload's requests in the upload's order, each answered from those
//                         records, stored into the new upload file open on g_ProjectDb in one
//                         transaction that commits as an upload's does (UploadStore.h)
// A request is answered with the last record of its kind that begins with the request's
// number bytes (a single record's request has none, so it finds the one record); a request
// for a record no text carried gets what the kind table says the unit answers (CommKinds.h).
//
// Example: a project with holiday 3 of 40 in use. The download half keeps one holiday record,
// 03 followed by its dates and day program. The upload half asks 20 2C 01 and is answered
// 21 2C 00 00 ... (holidays answer "nothing here"), so holiday 1 keeps what the new file holds;
// it asks 20 2C 03 and is answered 21 2C 03 ..., so holiday 3 is stored as an upload stores it.
//
// Neither half writes to the link, its driver or the communication dialog, and each leaves the
// operation's state as it found it (CommState.h, the send text, the firmware variant, the
// record place, the progress count). Both refuse to run while an operation is under way.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

// The records a unit would hold after a download, in one firmware variant.
struct typLoopbackRecords {
    uint8_t Variant = 0;
    // The payload of every data text (the text less its two codes) by the kind's old code, in
    // the order the download sent them.
    std::map<uint8_t, std::vector<std::vector<uint8_t>>> Records;
};

// The data texts a download of the project on g_ProjectDb sends a unit of the variant. 0 when
// every text was built; kCommBusy (nothing done) while an operation runs; kCommNoSystem when
// the system row cannot be read; kCommSendFail when a text could not be built or is too long
// for a frame, as a download of the project would fail.
uint8_t gfn_LoopbackDownload(uint8_t variant, typLoopbackRecords& records);

// Uploads the records into the new upload file open on g_ProjectDb (gfn_NewUploadMdb and its
// system information, as an upload's file is made). 0 when stored and committed; otherwise
// the code an upload would end with (kCommBusy, a parser's refusal, kCommDbFail,
// kCommUnitsUnusable with fault saying why) and nothing stored.
uint8_t gfn_LoopbackUpload(const typLoopbackRecords& records, std::string& fault);
