/*
 * Writes and opens a temporary master database with one message, and closes it before its folder
 * goes.
 */
#include "LinkFixture.h"

#include "data/db/DbGlobals.h"
#include "support/MasterFixture.h"

FailureTexts::FailureTexts() {
    const std::string path =
        gfn_WriteMasterFixture(m_Folder.File("Teron.mdb"), {{0, 102, "** failed (**) **", 0, 0}});
    g_MasterDb.OpenDB(path);
}

FailureTexts::~FailureTexts() {
    g_MasterDb.CloseDB();
}
