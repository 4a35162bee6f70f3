#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "corekit/charset_table.h"
#include "corekit/ref_counted.h"

class TQFile;

// The records of the shipped charset.dat, in its order.
enum class CharsetId : uint8_t {
  Windows1252,
  Dos437,
  Dos850,
  MacRoman,
  Latin1,
  Latin9,
  Ebcdic037,
  Windows1250,
  Dos852,
};

// The character set of the process's own texts.
TQ_EXPORT CharsetId TQGetInterfaceCharsetId();

// Names the table from one character set into another.
constexpr uint32_t TQGetCharsetTableKey(CharsetId from, CharsetId to) {
  return static_cast<uint32_t>(from) * TQCharsetRecord::kByteCount + static_cast<uint32_t>(to);
}

// Some tables, which it does not own, by key. A key that it has no table for converts nothing.
class TQ_EXPORT TQCharsetTranslater : public TQFirst {
 public:
  void Convert(TQString& text, uint32_t key) const { Convert(text, text, key); }
  void Convert(TQString& out, const TQString& in, uint32_t key) const;

 protected:
  std::map<uint32_t, const TQCharsetTable*> tables_;
};

// Translates both ways between one character set and the process's own.
class TQ_EXPORT TQCharsetInterfaceTranslater : public TQCharsetTranslater {
 public:
  TQCharsetInterfaceTranslater(uint32_t to_key, const TQCharsetTable* to_table, uint32_t from_key,
                               const TQCharsetTable* from_table);

  void ToInterface(TQString& text) const { Convert(text, to_key_); }
  void ToInterface(TQString& out, const TQString& in) const { Convert(out, in, to_key_); }
  void FromInterface(TQString& text) const { Convert(text, from_key_); }
  void FromInterface(TQString& out, const TQString& in) const { Convert(out, in, from_key_); }

 private:
  friend class TQCharsetManager;

  uint32_t to_key_;
  uint32_t from_key_;
};

// A table with the count of its users.
class TQ_EXPORT TQCharsetTableHolder : public TQRefCounted {
 public:
  explicit TQCharsetTableHolder(std::unique_ptr<TQCharsetTable> table) : table_(std::move(table)) {}

  TQCharsetTable* GetTable() const { return table_.get(); }
  // Lets the table outlive the holder.
  TQCharsetTable* DetachTable() { return table_.release(); }

 private:
  std::unique_ptr<TQCharsetTable> table_;
};

// Builds tables from the charset.dat of the program directory, which it reads when first asked, and shares them.
// Failures are traced on kTQFaultTrace. For one thread at a time.
class TQ_EXPORT TQCharsetManager : public TQFirst {
 public:
  TQCharsetManager();
  ~TQCharsetManager() override;

  TQSuccess GetCharsetRecord(CharsetId id, TQCharsetRecord& record);

  // The shared table, or null. Give it back with ReleaseCharsetTable.
  TQCharsetTable* GetCharsetTable(CharsetId from, CharsetId to);
  void ReleaseCharsetTable(CharsetId from, CharsetId to) { RemoveUser(TQGetCharsetTableKey(from, to)); }

  // Null on failure. Give it back with ReleaseCharsetInterfaceTranslater, which deletes it.
  TQCharsetInterfaceTranslater* CreateCharsetInterfaceTranslater(CharsetId id);
  void ReleaseCharsetInterfaceTranslater(TQCharsetInterfaceTranslater* translater);

  // A table that the caller owns, from a character set of its own into the process's. Null when none is needed because
  // the two are the same, and on failure.
  TQCharsetTable* CreateSpecificToInterfaceCharsetTable(const TQCharsetRecord* record);

 private:
  TQSuccess LoadRecords();
  TQSuccess ReadRecords();
  void RemoveUser(uint32_t key);

  std::map<uint32_t, std::unique_ptr<TQCharsetTableHolder>> holders_;
  std::unique_ptr<TQFile> file_;
  std::optional<std::vector<TQCharsetRecord>> records_;
};

// Null unless the library is started. The setter leaves the manager that it replaces to the caller.
TQ_EXPORT TQCharsetManager* TQGetCharsetManager();
TQ_EXPORT void TQSetCharsetManager(TQCharsetManager* manager);
