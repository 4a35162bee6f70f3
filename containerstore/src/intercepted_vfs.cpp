#include "intercepted_vfs.h"

#include <sqlite3.h>

#include <cerrno>
#include <cstring>
#include <memory>
#include <new>
#include <utility>

#include "os/file_calls.h"

namespace tq::containers {
namespace {

// Writes that continue one another, held back to go to the file as one. SQLite writes a page at a time, and a blob of a
// megabyte fills 64 pages in a row.
struct GatheredWrites {
  // Seven pages of 16 KB: SQLite's own file takes no write of 128 KB or more.
  static constexpr int kCapacity = 112 * 1024;

  bool Continues(sqlite3_int64 at, int count) const {
    return size > 0 && at == offset + size && count <= kCapacity - size;
  }
  void Take(const void* data, int count) {
    std::memcpy(bytes.get() + size, data, static_cast<size_t>(count));
    size += count;
  }

  std::unique_ptr<char[]> bytes{new (std::nothrow) char[kCapacity]};
  sqlite3_int64 offset = 0;
  int size = 0;
};

// SQLite's own file follows this one in the same allocation.
struct InterceptedFile {
  sqlite3_file base;
  sqlite3_file* real;
  GatheredWrites* gathered;  // owned; only a database that is being written has them
};

thread_local std::error_code file_call_failure;

bool Fails(os::FileCall call) {
  const std::error_code error = os::InterceptFileCall(call);
  if (error) file_call_failure = error;
  return static_cast<bool>(error);
}

// SQLite keeps only its own codes, and the number that the system gave goes on to be overwritten.
template <class Call>
int NotingFailure(Call call) {
  errno = 0;
  const int status = call();
  if (status != SQLITE_OK && errno != 0) file_call_failure = {errno, std::generic_category()};
  return status;
}

sqlite3_vfs* Real(sqlite3_vfs* vfs) { return static_cast<sqlite3_vfs*>(vfs->pAppData); }

sqlite3_file* Real(sqlite3_file* file) { return reinterpret_cast<InterceptedFile*>(file)->real; }

GatheredWrites* Gathered(sqlite3_file* file) { return reinterpret_cast<InterceptedFile*>(file)->gathered; }

const sqlite3_io_methods& RealMethods(sqlite3_file* file) { return *Real(file)->pMethods; }

int WriteNow(sqlite3_file* file, const void* bytes, int count, sqlite3_int64 offset) {
  if (Fails(os::FileCall::Write)) return SQLITE_IOERR_WRITE;
  return NotingFailure([&] { return RealMethods(file).xWrite(Real(file), bytes, count, offset); });
}

// Every call on a file but a write that continues them sends the gathered writes first, so that SQLite finds the file
// as it has written it. So does the end of each transaction, which SQLite tells with SQLITE_FCNTL_SYNC even when it
// does not sync: whoever takes the file up from there finds all of it there.
int SendGathered(sqlite3_file* file) {
  GatheredWrites* gathered = Gathered(file);
  if (!gathered || gathered->size == 0) return SQLITE_OK;
  return WriteNow(file, gathered->bytes.get(), std::exchange(gathered->size, 0), gathered->offset);
}

int Close(sqlite3_file* file) {
  const int sent = SendGathered(file);
  delete std::exchange(reinterpret_cast<InterceptedFile*>(file)->gathered, nullptr);
  const int closed = RealMethods(file).xClose(Real(file));
  return sent != SQLITE_OK ? sent : closed;
}

int Read(sqlite3_file* file, void* buffer, int count, sqlite3_int64 offset) {
  if (const int sent = SendGathered(file); sent != SQLITE_OK) return sent;
  if (Fails(os::FileCall::Read)) return SQLITE_IOERR_READ;
  return NotingFailure([&] { return RealMethods(file).xRead(Real(file), buffer, count, offset); });
}

int Write(sqlite3_file* file, const void* bytes, int count, sqlite3_int64 offset) {
  GatheredWrites* gathered = Gathered(file);
  if (!gathered) return WriteNow(file, bytes, count, offset);
  if (!gathered->Continues(offset, count)) {
    if (const int sent = SendGathered(file); sent != SQLITE_OK) return sent;
    if (count > GatheredWrites::kCapacity) return WriteNow(file, bytes, count, offset);
    gathered->offset = offset;
  }
  gathered->Take(bytes, count);
  return SQLITE_OK;
}

int Truncate(sqlite3_file* file, sqlite3_int64 size) {
  if (const int sent = SendGathered(file); sent != SQLITE_OK) return sent;
  if (Fails(os::FileCall::Resize)) return SQLITE_IOERR_TRUNCATE;
  return NotingFailure([&] { return RealMethods(file).xTruncate(Real(file), size); });
}

int Sync(sqlite3_file* file, int flags) {
  if (const int sent = SendGathered(file); sent != SQLITE_OK) return sent;
  if (Fails(os::FileCall::Sync)) return SQLITE_IOERR_FSYNC;
  return NotingFailure([&] { return RealMethods(file).xSync(Real(file), flags); });
}

int FileSize(sqlite3_file* file, sqlite3_int64* size) {
  if (const int sent = SendGathered(file); sent != SQLITE_OK) return sent;
  return RealMethods(file).xFileSize(Real(file), size);
}

int Lock(sqlite3_file* file, int level) { return RealMethods(file).xLock(Real(file), level); }

int Unlock(sqlite3_file* file, int level) {
  if (const int sent = SendGathered(file); sent != SQLITE_OK) return sent;
  return RealMethods(file).xUnlock(Real(file), level);
}

int CheckReservedLock(sqlite3_file* file, int* held) { return RealMethods(file).xCheckReservedLock(Real(file), held); }

int FileControl(sqlite3_file* file, int operation, void* argument) {
  if (const int sent = SendGathered(file); sent != SQLITE_OK) return sent;
  return RealMethods(file).xFileControl(Real(file), operation, argument);
}
int SectorSize(sqlite3_file* file) { return RealMethods(file).xSectorSize(Real(file)); }
int DeviceCharacteristics(sqlite3_file* file) { return RealMethods(file).xDeviceCharacteristics(Real(file)); }

// The first version has neither shared memory nor mapping, which only a write-ahead log or a mapped file would use.
constexpr sqlite3_io_methods kMethods{.iVersion = 1,
                                      .xClose = Close,
                                      .xRead = Read,
                                      .xWrite = Write,
                                      .xTruncate = Truncate,
                                      .xSync = Sync,
                                      .xFileSize = FileSize,
                                      .xLock = Lock,
                                      .xUnlock = Unlock,
                                      .xCheckReservedLock = CheckReservedLock,
                                      .xFileControl = FileControl,
                                      .xSectorSize = SectorSize,
                                      .xDeviceCharacteristics = DeviceCharacteristics,
                                      .xShmMap = nullptr,
                                      .xShmLock = nullptr,
                                      .xShmBarrier = nullptr,
                                      .xShmUnmap = nullptr,
                                      .xFetch = nullptr,
                                      .xUnfetch = nullptr};

int Open(sqlite3_vfs* vfs, sqlite3_filename name, sqlite3_file* file, int flags, int* out_flags) {
  auto* intercepted = reinterpret_cast<InterceptedFile*>(file);
  intercepted->base.pMethods = nullptr;
  intercepted->real = reinterpret_cast<sqlite3_file*>(intercepted + 1);
  intercepted->real->pMethods = nullptr;
  intercepted->gathered = nullptr;
  if (Fails(os::FileCall::Open)) return SQLITE_CANTOPEN;
  const int status =
      NotingFailure([&] { return Real(vfs)->xOpen(Real(vfs), name, intercepted->real, flags, out_flags); });
  // SQLite closes a file that has methods, even one that failed to open.
  if (intercepted->real->pMethods) intercepted->base.pMethods = &kMethods;
  // Without the memory, each write goes on its own.
  if (status == SQLITE_OK && (flags & SQLITE_OPEN_MAIN_DB) && (flags & SQLITE_OPEN_READWRITE)) {
    auto gathered = std::unique_ptr<GatheredWrites>(new (std::nothrow) GatheredWrites);
    if (gathered && gathered->bytes) intercepted->gathered = gathered.release();
  }
  return status;
}

int Delete(sqlite3_vfs* vfs, const char* name, int sync_folder) {
  if (Fails(os::FileCall::Remove)) return SQLITE_IOERR_DELETE;
  return Real(vfs)->xDelete(Real(vfs), name, sync_folder);
}

int Access(sqlite3_vfs* vfs, const char* name, int flags, int* result) {
  return Real(vfs)->xAccess(Real(vfs), name, flags, result);
}
int FullPathname(sqlite3_vfs* vfs, const char* name, int size, char* path) {
  return Real(vfs)->xFullPathname(Real(vfs), name, size, path);
}
void* DlOpen(sqlite3_vfs* vfs, const char* name) { return Real(vfs)->xDlOpen(Real(vfs), name); }
void DlError(sqlite3_vfs* vfs, int size, char* message) { Real(vfs)->xDlError(Real(vfs), size, message); }
void (*DlSym(sqlite3_vfs* vfs, void* library, const char* symbol))(void) {
  return Real(vfs)->xDlSym(Real(vfs), library, symbol);
}
void DlClose(sqlite3_vfs* vfs, void* library) { Real(vfs)->xDlClose(Real(vfs), library); }
int Randomness(sqlite3_vfs* vfs, int size, char* bytes) { return Real(vfs)->xRandomness(Real(vfs), size, bytes); }
int Sleep(sqlite3_vfs* vfs, int microseconds) { return Real(vfs)->xSleep(Real(vfs), microseconds); }
int CurrentTime(sqlite3_vfs* vfs, double* time) { return Real(vfs)->xCurrentTime(Real(vfs), time); }
int GetLastError(sqlite3_vfs* vfs, int size, char* message) {
  return Real(vfs)->xGetLastError(Real(vfs), size, message);
}
int CurrentTimeInt64(sqlite3_vfs* vfs, sqlite3_int64* time) { return Real(vfs)->xCurrentTimeInt64(Real(vfs), time); }

sqlite3_vfs* Register() {
  sqlite3_vfs* real = sqlite3_vfs_find(nullptr);
  // The second version, since the third is only for tests of SQLite itself.
  static sqlite3_vfs vfs{.iVersion = 2,
                         .szOsFile = static_cast<int>(sizeof(InterceptedFile)) + real->szOsFile,
                         .mxPathname = real->mxPathname,
                         .pNext = nullptr,
                         .zName = "tq-intercepted",
                         .pAppData = real,
                         .xOpen = Open,
                         .xDelete = Delete,
                         .xAccess = Access,
                         .xFullPathname = FullPathname,
                         .xDlOpen = DlOpen,
                         .xDlError = DlError,
                         .xDlSym = DlSym,
                         .xDlClose = DlClose,
                         .xRandomness = Randomness,
                         .xSleep = Sleep,
                         .xCurrentTime = CurrentTime,
                         .xGetLastError = GetLastError,
                         .xCurrentTimeInt64 = CurrentTimeInt64,
                         .xSetSystemCall = nullptr,
                         .xGetSystemCall = nullptr,
                         .xNextSystemCall = nullptr};
  sqlite3_vfs_register(&vfs, 0);
  return &vfs;
}

}  // namespace

const char* GetInterceptedVfsName() {
  static const sqlite3_vfs* const vfs = Register();
  return vfs->zName;
}

std::error_code TakeFileCallFailure() { return std::exchange(file_call_failure, {}); }

}  // namespace tq::containers
