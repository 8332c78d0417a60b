/*
 * Passes the engine's calls on a shim's file to the file behind it, arguments and result codes
 * unchanged. Each forwarder finds that file through gfn_ShimReal and hands it, not f, to its own
 * method, which expects its own file layout. No state is kept here, so Real must be set before the
 * first call.
 */
#include "data/db/VfsShim.h"

namespace {

// Nothing is freed: the file behind lies in the shim file's own allocation.
int ShimClose(sqlite3_file* f) {
    return gfn_ShimReal(f)->pMethods->xClose(gfn_ShimReal(f));
}
int ShimRead(sqlite3_file* f, void* p, int n, sqlite3_int64 off) {
    return gfn_ShimReal(f)->pMethods->xRead(gfn_ShimReal(f), p, n, off);
}
int ShimWrite(sqlite3_file* f, const void* p, int n, sqlite3_int64 off) {
    return gfn_ShimReal(f)->pMethods->xWrite(gfn_ShimReal(f), p, n, off);
}
int ShimTruncate(sqlite3_file* f, sqlite3_int64 size) {
    return gfn_ShimReal(f)->pMethods->xTruncate(gfn_ShimReal(f), size);
}
int ShimSync(sqlite3_file* f, int flags) {
    return gfn_ShimReal(f)->pMethods->xSync(gfn_ShimReal(f), flags);
}
int ShimFileSize(sqlite3_file* f, sqlite3_int64* size) {
    return gfn_ShimReal(f)->pMethods->xFileSize(gfn_ShimReal(f), size);
}
int ShimLock(sqlite3_file* f, int lock) {
    return gfn_ShimReal(f)->pMethods->xLock(gfn_ShimReal(f), lock);
}
int ShimUnlock(sqlite3_file* f, int lock) {
    return gfn_ShimReal(f)->pMethods->xUnlock(gfn_ShimReal(f), lock);
}
int ShimCheckReservedLock(sqlite3_file* f, int* out) {
    return gfn_ShimReal(f)->pMethods->xCheckReservedLock(gfn_ShimReal(f), out);
}
// Every control code goes on, so a shim that answers one itself must replace this method.
int ShimFileControl(sqlite3_file* f, int op, void* arg) {
    return gfn_ShimReal(f)->pMethods->xFileControl(gfn_ShimReal(f), op, arg);
}
int ShimSectorSize(sqlite3_file* f) {
    return gfn_ShimReal(f)->pMethods->xSectorSize(gfn_ShimReal(f));
}
int ShimDeviceCharacteristics(sqlite3_file* f) {
    return gfn_ShimReal(f)->pMethods->xDeviceCharacteristics(gfn_ShimReal(f));
}
int ShimShmMap(sqlite3_file* f, int region, int size, int extend, void volatile** p) {
    return gfn_ShimReal(f)->pMethods->xShmMap(gfn_ShimReal(f), region, size, extend, p);
}
int ShimShmLock(sqlite3_file* f, int offset, int n, int flags) {
    return gfn_ShimReal(f)->pMethods->xShmLock(gfn_ShimReal(f), offset, n, flags);
}
void ShimShmBarrier(sqlite3_file* f) {
    gfn_ShimReal(f)->pMethods->xShmBarrier(gfn_ShimReal(f));
}
int ShimShmUnmap(sqlite3_file* f, int deleteFlag) {
    return gfn_ShimReal(f)->pMethods->xShmUnmap(gfn_ShimReal(f), deleteFlag);
}
// The address put in p comes from the file behind and goes back to it through ShimUnfetch.
int ShimFetch(sqlite3_file* f, sqlite3_int64 off, int amount, void** p) {
    return gfn_ShimReal(f)->pMethods->xFetch(gfn_ShimReal(f), off, amount, p);
}
int ShimUnfetch(sqlite3_file* f, sqlite3_int64 off, void* p) {
    return gfn_ShimReal(f)->pMethods->xUnfetch(gfn_ShimReal(f), off, p);
}

}  // namespace

// Returned by value, so a shim that replaces a method changes only its own copy; that copy must
// live as long as a file's pMethods points to it.
sqlite3_io_methods gfn_ShimMethods() {
    // Version 3 lets the engine call the xShm methods, xFetch and xUnfetch, so the file behind
    // must have them too, or a null pointer would be called.
    return {.iVersion = 3,
            .xClose = ShimClose,
            .xRead = ShimRead,
            .xWrite = ShimWrite,
            .xTruncate = ShimTruncate,
            .xSync = ShimSync,
            .xFileSize = ShimFileSize,
            .xLock = ShimLock,
            .xUnlock = ShimUnlock,
            .xCheckReservedLock = ShimCheckReservedLock,
            .xFileControl = ShimFileControl,
            .xSectorSize = ShimSectorSize,
            .xDeviceCharacteristics = ShimDeviceCharacteristics,
            .xShmMap = ShimShmMap,
            .xShmLock = ShimShmLock,
            .xShmBarrier = ShimShmBarrier,
            .xShmUnmap = ShimShmUnmap,
            .xFetch = ShimFetch,
            .xUnfetch = ShimUnfetch};
}
