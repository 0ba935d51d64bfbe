#include "support/full_disk.h"

#include <sqlite3.h>

#include <sys/stat.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <mutex>
#include <string>

namespace testing_support {
namespace {

struct State {
  std::mutex lock;
  bool full = false;
  std::string part;
  std::atomic<int> refused = 0;

  bool Refuses(const char* name) {
    const std::lock_guard guard(lock);
    return full && (part.empty() || (name && std::strstr(name, part.c_str())));
  }
};

State& Disk() {
  static State state;
  return state;
}

sqlite3_vfs* real = nullptr;

// The file as the wrapper sees it; SQLite's own file follows it in the same block.
struct File {
  sqlite3_file base;
  sqlite3_file* inner;
  const char* name;
  bool writable;
};

sqlite3_file* Inner(sqlite3_file* file) { return reinterpret_cast<File*>(file)->inner; }
const sqlite3_io_methods& Methods(sqlite3_file* file) { return *Inner(file)->pMethods; }

int Close(sqlite3_file* f) { return Methods(f).xClose(Inner(f)); }
int Read(sqlite3_file* f, void* b, int n, sqlite3_int64 o) { return Methods(f).xRead(Inner(f), b, n, o); }
int Write(sqlite3_file* f, const void* b, int n, sqlite3_int64 o) {
  if (Disk().Refuses(reinterpret_cast<File*>(f)->name)) {
    ++Disk().refused;
    return SQLITE_FULL;
  }
  return Methods(f).xWrite(Inner(f), b, n, o);
}
int Truncate(sqlite3_file* f, sqlite3_int64 size) { return Methods(f).xTruncate(Inner(f), size); }
int Sync(sqlite3_file* f, int flags) { return Methods(f).xSync(Inner(f), flags); }
int FileSize(sqlite3_file* f, sqlite3_int64* size) { return Methods(f).xFileSize(Inner(f), size); }
int Lock(sqlite3_file* f, int level) { return Methods(f).xLock(Inner(f), level); }
int Unlock(sqlite3_file* f, int level) { return Methods(f).xUnlock(Inner(f), level); }
int CheckReservedLock(sqlite3_file* f, int* out) { return Methods(f).xCheckReservedLock(Inner(f), out); }
int FileControl(sqlite3_file* f, int op, void* arg) { return Methods(f).xFileControl(Inner(f), op, arg); }
int SectorSize(sqlite3_file* f) { return Methods(f).xSectorSize(Inner(f)); }
int DeviceCharacteristics(sqlite3_file* f) { return Methods(f).xDeviceCharacteristics(Inner(f)); }
// The shared memory file grows a page at a time, which a full disk refuses as SQLite's own file system does; a
// reader that may not write it keeps its index in memory of its own.
int ShmMap(sqlite3_file* f, int page, int size, int extend, void volatile** out) {
  const File& file = *reinterpret_cast<File*>(f);
  if (extend && file.writable && Disk().Refuses(file.name)) {
    struct stat shm {};
    const std::string path = std::string(file.name) + "-shm";
    if (::stat(path.c_str(), &shm) == 0 && shm.st_size < static_cast<off_t>(page + 1) * size) {
      ++Disk().refused;
      errno = ENOSPC;
      return SQLITE_IOERR_SHMSIZE;
    }
  }
  return Methods(f).xShmMap(Inner(f), page, size, extend, out);
}
int ShmLock(sqlite3_file* f, int offset, int n, int flags) { return Methods(f).xShmLock(Inner(f), offset, n, flags); }
void ShmBarrier(sqlite3_file* f) { Methods(f).xShmBarrier(Inner(f)); }
int ShmUnmap(sqlite3_file* f, int deleteFlag) { return Methods(f).xShmUnmap(Inner(f), deleteFlag); }
int Fetch(sqlite3_file* f, sqlite3_int64 offset, int n, void** out) {
  return Methods(f).xFetch(Inner(f), offset, n, out);
}
int Unfetch(sqlite3_file* f, sqlite3_int64 offset, void* p) { return Methods(f).xUnfetch(Inner(f), offset, p); }

const sqlite3_io_methods kMethods = {3,        Close,       Read,     Write,     Truncate, Sync,     FileSize,
                                     Lock,     Unlock,      CheckReservedLock,   FileControl,        SectorSize,
                                     DeviceCharacteristics, ShmMap,   ShmLock,   ShmBarrier,         ShmUnmap,
                                     Fetch,    Unfetch};

int Open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags) {
  File* own = reinterpret_cast<File*>(file);
  own->inner = reinterpret_cast<sqlite3_file*>(own + 1);
  own->name = name;
  own->base.pMethods = nullptr;
  const int rc = real->xOpen(real, name, own->inner, flags, outFlags);
  own->writable = (flags & SQLITE_OPEN_READWRITE) && !(outFlags && (*outFlags & SQLITE_OPEN_READONLY));
  // SQLite's files all have the third version of the methods, which the wrapper forwards.
  if (own->inner->pMethods) own->base.pMethods = own->inner->pMethods->iVersion >= 3 ? &kMethods : nullptr;
  return rc;
}

// Made the default once, for the rest of the process: connections opened through it may outlive any FullDisk.
void Install() {
  static std::once_flag once;
  std::call_once(once, [] {
    real = sqlite3_vfs_find(nullptr);
    // The default's other operations do not look at the file system object they are given.
    static sqlite3_vfs wrapper = *real;
    wrapper.szOsFile = static_cast<int>(sizeof(File)) + real->szOsFile;
    wrapper.zName = "trovix-full-disk";
    wrapper.pNext = nullptr;
    wrapper.xOpen = Open;
    sqlite3_vfs_register(&wrapper, 1);
  });
}

}  // namespace

FullDisk::FullDisk() {
  Install();
  Free();
}

FullDisk::~FullDisk() { Free(); }

void FullDisk::Fill(const std::string& part) {
  const std::lock_guard guard(Disk().lock);
  Disk().full = true;
  Disk().part = part;
  Disk().refused = 0;
}

void FullDisk::Free() {
  const std::lock_guard guard(Disk().lock);
  Disk().full = false;
}

int FullDisk::Refused() const { return Disk().refused; }

}  // namespace testing_support
