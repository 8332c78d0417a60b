#pragma once
// The project around an upload, as the main window keeps it. An upload writes the unit's
// configuration into the open project inside one transaction, and its parsers keep what
// later replies depend on (the KZ unit's options) in the model as they go. So after every
// end the model is read from the file again:
//
//   success:          committed -> model read -> scroll extent -> diagram redrawn,
//                     and the project is no longer the empty file made for the upload;
//                     all before "Upload has finished." shows, so the box stands over
//                     the uploaded project
//   failure, cancel:  rolled back -> project closed and opened again on g_ProjectPath ->
//                     model read, so nothing of the unit's replies stays in memory
//   ... into the empty file made for the upload: that file is closed and deleted, and
//                     the project open before the upload is opened, read and shown again
//                     (or nothing, when none was open), so the user is back where the
//                     upload started and no file without the unit's data is left behind
//
// The plain reopening also runs before an upload that follows a failed operation.
//
// Example: with "/p/site.md2" open, the user uploads into the new "/p/hall.md2" and the
// unit stops answering: "/p/hall.md2" is deleted and "/p/site.md2" is the open project.
#include <string>

#include "comm/CommUi.h"

class UploadProjectHost : public ICommProjectHost {
  public:
    void ReloadAfterUpload() override;
    void ReopenProject() override;
    void ReopenAfterFailedUpload() override;
};

// The empty project file made for an upload and the project that was open before it
// (empty when none was). File is empty while no upload into a new file is pending.
struct typUploadNewFile {
    std::string File;
    std::string Previous;
};
typUploadNewFile& gfn_UploadNewFile();
