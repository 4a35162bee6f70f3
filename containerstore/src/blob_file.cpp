#include "blob_file.h"

#include <sqlite3.h>

#include <algorithm>
#include <new>

#include "fault.h"
#include "intercepted_vfs.h"

namespace tq::containers {
namespace {

constexpr int32_t kApplicationId = 0x54514331;  // "TQC1"

// Large pages mean few system calls for a large stream; this size still keeps a small document small.
constexpr int kPageSize = 16 * 1024;

// The system's own words, where SQLite has them from the system.
std::string DescribeFileCallFailure(std::errc otherwise) {
  const std::error_code failure = TakeFileCallFailure();
  return (failure ? failure : make_error_code(otherwise)).message();
}

bool IsFileCallFailure(int status) {
  const int primary = status & 0xFF;
  return primary == SQLITE_IOERR || primary == SQLITE_CANTOPEN || primary == SQLITE_FULL;
}

void CheckRead(int status) {
  switch (status & 0xFF) {
    case SQLITE_OK:
    case SQLITE_ROW:
      return;
    case SQLITE_NOTADB:
      throw NotAContainer();
    case SQLITE_NOMEM:
      throw std::bad_alloc();
    default:
      if (IsFileCallFailure(status)) {
        throw Fault{ContainerErrorCode::CannotRead,
                    "cannot read the file: " + DescribeFileCallFailure(std::errc::io_error)};
      }
      // Whatever else SQLite finds wrong with a file that no writer touches is damage.
      throw Damaged("its pages are not as they were written");
  }
}

void CheckWrite(int status) {
  if (status == SQLITE_OK || status == SQLITE_DONE) return;
  if ((status & 0xFF) == SQLITE_NOMEM) throw std::bad_alloc();
  if ((status & 0xFF) == SQLITE_FULL) throw WriteFailed(DescribeFileCallFailure(std::errc::no_space_on_device));
  if (IsFileCallFailure(status)) throw WriteFailed(DescribeFileCallFailure(std::errc::io_error));
  throw WriteFailed(sqlite3_errstr(status));
}

std::string MakeUri(const std::string& absolute_path, std::string_view query) {
  std::string uri = "file://";
  for (const char c : absolute_path) {
    uri += c == '%' ? "%25" : c == '?' ? "%3F" : c == '#' ? "%23" : std::string(1, c);
  }
  return uri.append("?").append(query);
}

}  // namespace

void BlobFile::Closer::operator()(sqlite3* database) const { sqlite3_close(database); }
void BlobFile::Closer::operator()(sqlite3_blob* blob) const { sqlite3_blob_close(blob); }
void BlobFile::Closer::operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }

BlobFile::BlobFile(const std::string& path, Mode mode) {
  const bool reading = mode == Mode::Read;
  const std::string uri = MakeUri(path, reading ? "immutable=1" : "nolock=1");
  const int access = reading ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOFOLLOW;
  sqlite3* database = nullptr;
  const int status =
      sqlite3_open_v2(uri.c_str(), &database, access | SQLITE_OPEN_URI | SQLITE_OPEN_NOMUTEX, GetInterceptedVfsName());
  database_.reset(database);
  if (reading) {
    CheckRead(status);
    CheckSignature();
  } else {
    CheckWrite(status);
    CreateTable();
  }
}

void BlobFile::CheckSignature() const {
  const auto query = Prepare("PRAGMA application_id");
  CheckRead(sqlite3_step(query.get()));
  if (sqlite3_column_int(query.get(), 0) != kApplicationId) throw NotAContainer();
  Prepare("PRAGMA cell_size_check = ON");  // This one takes effect as it is compiled.
}

void BlobFile::CreateTable() {
  Execute("PRAGMA page_size = " + std::to_string(kPageSize));
  Execute("PRAGMA locking_mode = EXCLUSIVE; PRAGMA journal_mode = MEMORY; PRAGMA synchronous = OFF");
  Execute("PRAGMA application_id = " + std::to_string(kApplicationId));
  Execute("CREATE TABLE blobs (id INTEGER PRIMARY KEY, bytes BLOB)");
  insert_ = Prepare("INSERT INTO blobs VALUES (?, ?)");
}

// The row is made with a blob of zeros, which is then written in place: that copies the bytes once, straight into its
// pages, where a bound blob is copied into a record first. Outside a batch the two are one transaction, as one insert
// would be, so that the pages go to the file once and a failure leaves nothing behind.
void BlobFile::Add(int64_t id, std::string_view bytes) {
  const bool in_batch = sqlite3_get_autocommit(database_.get()) == 0;
  if (!in_batch) BeginBatch();
  try {
    sqlite3_stmt* insert = insert_.get();
    CheckWrite(sqlite3_bind_int64(insert, 1, id));
    CheckWrite(sqlite3_bind_zeroblob64(insert, 2, bytes.size()));
    const int status = sqlite3_step(insert);
    sqlite3_reset(insert);
    CheckWrite(status);
    sqlite3_blob* opened = nullptr;
    CheckWrite(sqlite3_blob_open(database_.get(), "main", "blobs", "bytes", id, /*flags=*/1, &opened));
    const Owned<sqlite3_blob> blob(opened);
    CheckWrite(sqlite3_blob_write(blob.get(), bytes.data(), static_cast<int>(bytes.size()), 0));
  } catch (...) {
    if (!in_batch) sqlite3_exec(database_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
    throw;
  }
  if (!in_batch) EndBatch();
  ++added_count_;
}

// It grows by steps, because a damaged file can claim any size.
std::string BlobFile::ReadAll(int64_t id) const {
  const auto blob = OpenBlob(id);
  const int size = sqlite3_blob_bytes(blob.get());
  std::string bytes;
  for (int offset = 0; offset < size;) {
    const int step = std::min(size - offset, kPageSize);
    bytes.resize(bytes.size() + step);
    CheckRead(sqlite3_blob_read(blob.get(), bytes.data() + offset, step, offset));
    offset += step;
  }
  return bytes;
}

void BlobFile::Read(int64_t id, std::span<char> bytes) const {
  CheckRead(sqlite3_blob_read(OpenBlob(id).get(), bytes.data(), static_cast<int>(bytes.size()), 0));
}

void BlobFile::Execute(const std::string& sql) {
  CheckWrite(sqlite3_exec(database_.get(), sql.c_str(), nullptr, nullptr, nullptr));
}

BlobFile::Owned<sqlite3_stmt> BlobFile::Prepare(const char* sql) const {
  sqlite3_stmt* statement = nullptr;
  CheckRead(sqlite3_prepare_v2(database_.get(), sql, -1, &statement, nullptr));
  return Owned<sqlite3_stmt>(statement);
}

// Unlike a query, this cannot be made to run a view or a function that a foreign file has put in the table's place.
BlobFile::Owned<sqlite3_blob> BlobFile::OpenBlob(int64_t id) const {
  sqlite3_blob* blob = nullptr;
  CheckRead(sqlite3_blob_open(database_.get(), "main", "blobs", "bytes", id, 0, &blob));
  return Owned<sqlite3_blob>(blob);
}

}  // namespace tq::containers
