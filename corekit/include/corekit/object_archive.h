#pragma once

#include <concepts>
#include <memory>
#include <utility>
#include <vector>

#include "corekit/filter_archive.h"
#include "corekit/version_tag.h"

class TQMapLPVoidULong;

// Object streams: archives that also carry graphs of registered objects, shared ones and cycles included.
//
// Classes and objects are numbered together from 1, as they first appear. A reference to an object is a 32-bit tag:
//
//   0               null
//   n               the object numbered n, which came earlier
//   0xFFFFFFFF      a new object of a new class; the class name follows, then what the object's Save wrote
//   0x80000000 | n  a new object of the class numbered n; what its Save wrote follows
//
// Reader and writer both borrow the archive beneath them.

// How deep objects may lie within objects. It keeps a damaged stream from overflowing the stack, and the writer
// observes it too, so that whatever was saved can be loaded.
inline constexpr int kTQMaxObjectDepth = 2000;

class TQ_EXPORT TQArchiveReader : public TQFilterInArchive {
 public:
  // These two read the stream's header at once. Judging it is up to the caller: the expected one is never compared.
  explicit TQArchiveReader(TQInArchive* source);
  TQArchiveReader(TQInArchive* source, const TQVersionTag& /*expected*/) : TQArchiveReader(source) {}
  // For a stream without a header.
  TQArchiveReader(TQInArchive* source, int32_t user_value);

  // The next object. One that is new belongs to the caller.
  //
  // Null for a null reference, and for one that cannot be followed, which also fails the archive. Null as well for an
  // object that is not of the expected class: the stream is still sound then, and later references can reach it.
  TQFirst* ReadObject(const TQClassRecord* expected = nullptr);

  // Every object created so far, oldest first, so that a load that fails can dispose of those that nobody took.
  // With a mark, only those created since it was taken.
  std::vector<TQFirst*> GetCreatedObjects(size_t mark = 0) const;
  size_t GetMark() const { return table_.size(); }

  // From here on, a new object of a class that the filter refuses fails the archive, and is not created. Null lets
  // every class pass. Answers the filter that was in place.
  using ClassFilter = bool (*)(const TQClassRecord& record);
  ClassFilter SetClassFilter(ClassFilter filter) { return std::exchange(class_filter_, filter); }

  const TQVersionTag& GetHeader() const { return header_; }
  int32_t GetUserValue() const { return user_value_; }
  // Says nothing about the stream: HasFailed does.
  bool IsValid() const { return true; }

  // Forgets the classes and objects seen so far. The writer must have done so at the same place.
  void ResetTable() { table_.clear(); }
  // A reader buffers nothing.
  void Close() { Flush(); }
  void Flush() {}

 private:
  // One of the two is set.
  struct Entry {
    const TQClassRecord* record = nullptr;
    TQFirst* object = nullptr;
  };

  Entry GetEntry(uint32_t number) const;
  const TQClassRecord* ReadNewClass();
  TQFirst* ReadNewObject(const TQClassRecord* record);

  int32_t user_value_ = 0;
  TQVersionTag header_;
  std::vector<Entry> table_;
  ClassFilter class_filter_ = nullptr;
  int depth_ = 0;
};

class TQ_EXPORT TQArchiveWriter : public TQFilterOutArchive {
 public:
  // Writes the header at once.
  TQArchiveWriter(TQOutArchive* target, const TQVersionTag& header);
  // For a stream without a header.
  TQArchiveWriter(TQOutArchive* target, int32_t user_value);
  ~TQArchiveWriter() override;

  // Objects are recognised by their address, so each must stay alive until the writer is done or reset.
  void WriteObject(const TQFirst* object);

  const TQVersionTag& GetHeader() const { return header_; }
  int32_t GetUserValue() const { return user_value_; }

  // Forgets the classes and objects written so far.
  void ResetTable();
  // A writer buffers nothing.
  void Close() { Flush(); }
  void Flush() {}

  using TQFilterOutArchive::operator<<;
  TQArchiveWriter& operator<<(const TQFirst* object) {
    WriteObject(object);
    return *this;
  }

 private:
  uint32_t FindNumber(const void* key) const;
  void AssignNumber(const void* key);
  void WriteClass(const TQClassRecord* record);

  int32_t user_value_ = 0;
  TQVersionTag header_;
  std::unique_ptr<TQMapLPVoidULong> numbers_;
  int depth_ = 0;
};

// Reads an object of any registered class; see ReadObject.
template <std::derived_from<TQFirst> T>
TQArchiveReader& operator>>(TQArchiveReader& archive, T*& object) {
  object = dynamic_cast<T*>(archive.ReadObject(&T::class_record));
  return archive;
}
