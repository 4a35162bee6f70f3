#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_blob;
struct sqlite3_stmt;

namespace tq::containers {

// An SQLite database that is one table of numbered blobs. It is filled once and then never changed, so it needs neither
// locks nor a journal on the disk; and it stays readable through this object when its name is given to another file.
class BlobFile {
 public:
  enum class Mode { Read, Fill };

  // To be filled, the file must exist and be empty. Nothing here syncs it.
  BlobFile(const std::string& path, Mode mode);

  // Outside a batch, each blob is handed to the system at once, and a failure leaves the earlier ones intact. In a
  // batch, a failure can leave the blob's row behind with zeros in place of some of its bytes: the batch, and the
  // file, are then to be given up.
  void Add(int64_t id, std::string_view bytes);
  void BeginBatch() { Execute("BEGIN"); }
  void EndBatch() { Execute("COMMIT"); }
  size_t GetAddedCount() const { return added_count_; }

  // These answer whatever the file holds, damaged or not.
  std::string ReadAll(int64_t id) const;
  void Read(int64_t id, std::span<char> bytes) const;

 private:
  struct Closer {
    void operator()(sqlite3* database) const;
    void operator()(sqlite3_blob* blob) const;
    void operator()(sqlite3_stmt* statement) const;
  };
  template <class T>
  using Owned = std::unique_ptr<T, Closer>;

  void CheckSignature() const;
  void CreateTable();
  void Execute(const std::string& sql);
  Owned<sqlite3_stmt> Prepare(const char* sql) const;
  Owned<sqlite3_blob> OpenBlob(int64_t id) const;

  Owned<sqlite3> database_;
  Owned<sqlite3_stmt> insert_;
  size_t added_count_ = 0;
};

}  // namespace tq::containers
