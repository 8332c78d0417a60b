#pragma once
// The project around an upload, as the main window keeps it. An upload writes the unit's
// configuration into the open project inside one transaction, and its parsers keep what
// later replies depend on (the KZ unit's options) in the model as they go. So after every
// end the model is read from the file again:
//
//   success:          committed -> model read -> scroll extent -> diagram redrawn,
//                     and the project is no longer the empty file made for the upload
//   failure, cancel:  rolled back -> project closed and opened again on g_ProjectPath ->
//                     model read, so nothing of the unit's replies stays in memory
//
// The same reopening runs before an upload that follows a failed operation.
#include "comm/CommUi.h"

class UploadProjectHost : public ICommProjectHost {
  public:
    void ReloadAfterUpload() override;
    void ReopenProject() override;
};
