#include "data/project/ProjectCopy.h"

#include <sqlite3.h>

#include <cstdio>
#include <fstream>

#include "data/db/clsDataBase.h"

bool gfn_CopyOpenProject(const clsDataBase& db, const std::string& path) {
    if (db.Handle() == nullptr) {
        return false;
    }
    // The serialisation reads every page through the connection's own pager, so the pages a
    // running transaction changed are taken as they stand (a backup would refuse to start).
    sqlite3_int64 size = 0;
    unsigned char* bytes = sqlite3_serialize(db.Handle(), "main", &size, 0);
    if (bytes == nullptr) {
        return false;
    }
    bool written = false;
    {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes), static_cast<std::streamsize>(size));
        out.close();
        written = !out.fail();
    }
    sqlite3_free(bytes);
    if (!written) {
        std::remove(path.c_str());
    }
    return written;
}
