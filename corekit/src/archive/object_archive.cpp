/*
 * Stores graphs of objects so that an object or class met again is only a number. Classes and
 * objects share one sequence from 1, which the reader keeps as places in table_ and the writer as
 * values in numbers_. Nothing in the stream states a new number, so both sides must count at the
 * same moments: the class, then the object, then whatever its contents add.
 */
#include "corekit/object_archive.h"

#include "corekit/map.h"

namespace {

constexpr uint32_t kNullTag = 0;
constexpr uint32_t kNewClassTag = 0xFFFFFFFF;
constexpr uint32_t kKnownClassBit = 0x80000000;
// The number 0x7FFFFFFF is left out because with the class bit it would equal kNewClassTag.
constexpr uint32_t kMaxNumber = 0x7FFFFFFE;

}  // namespace

TQArchiveReader::TQArchiveReader(TQInArchive* source) : TQArchiveReader(source, 0) { *this >> header_; }

TQArchiveReader::TQArchiveReader(TQInArchive* source, int32_t user_value)
    : TQFilterInArchive(source, /*borrowed=*/true), user_value_(user_value) {}

TQFirst* TQArchiveReader::ReadObject(const TQClassRecord* expected) {
  const auto tag = ReadValue<uint32_t>();
  if (HasFailed() || tag == kNullTag) return nullptr;

  TQFirst* object = nullptr;
  // For two simple objects of one new class and then the first again, the tags are 0xFFFFFFFF,
  // 0x80000001 and 2: the class is 1, the objects 2 and 3.
  if (tag == kNewClassTag) {
    object = ReadNewObject(ReadNewClass());
  } else if (tag & kKnownClassBit) {
    object = ReadNewObject(GetEntry(tag & ~kKnownClassBit).record);
  } else {
    object = GetEntry(tag).object;
  }

  if (!object) {
    Fail();
    return nullptr;
  }
  // An object of the wrong kind gives null without failing the archive. It keeps its number, and
  // GetCreatedObjects still lists it.
  return !expected || object->IsKindOf(expected) ? object : nullptr;
}

std::vector<TQFirst*> TQArchiveReader::GetCreatedObjects(size_t mark) const {
  std::vector<TQFirst*> objects;
  for (size_t i = mark; i < table_.size(); ++i) {
    if (table_[i].object) objects.push_back(table_[i].object);
  }
  return objects;
}

TQArchiveReader::Entry TQArchiveReader::GetEntry(uint32_t number) const {
  return number >= 1 && number <= table_.size() ? table_[number - 1] : Entry();
}

const TQClassRecord* TQArchiveReader::ReadNewClass() {
  const TQClassRecord* record = TQClassRecord::Load(*this);
  if (record) table_.push_back({.record = record});
  return record;
}

TQFirst* TQArchiveReader::ReadNewObject(const TQClassRecord* record) {
  if (!record || depth_ >= kTQMaxObjectDepth || table_.size() >= kMaxNumber) return nullptr;
  // The filter decides before the object exists, so a refused class is never instantiated.
  if (class_filter_ && !class_filter_(*record)) return nullptr;
  TQFirst* object = record->CreateObject();
  if (!object) return nullptr;

  // Numbered before it is read, since its contents may refer back to it.
  table_.push_back({.object = object});
  ++depth_;
  object->Restore(*this);
  --depth_;
  return object;
}

TQArchiveWriter::TQArchiveWriter(TQOutArchive* target, const TQVersionTag& header) : TQArchiveWriter(target, 0) {
  header_ = header;
  *this << header;
}

TQArchiveWriter::TQArchiveWriter(TQOutArchive* target, int32_t user_value)
    : TQFilterOutArchive(target, /*borrowed=*/true),
      user_value_(user_value),
      numbers_(std::make_unique<TQMapLPVoidULong>()) {}

TQArchiveWriter::~TQArchiveWriter() = default;

void TQArchiveWriter::WriteObject(const TQFirst* object) {
  const uint32_t number = FindNumber(object);
  if (!object || number != kNullTag) {
    *this << number;
    return;
  }
  if (depth_ >= kTQMaxObjectDepth) {
    Fail();
    return;
  }

  WriteClass(object->GetRuntimeClass());
  // The number must exist before Save, or a reference back to this object would be followed again
  // instead of written as a number.
  AssignNumber(object);
  ++depth_;
  object->Save(*this);
  --depth_;
}

void TQArchiveWriter::ResetTable() { numbers_->RemoveAll(); }

uint32_t TQArchiveWriter::FindNumber(const void* key) const {
  const uint32_t* number = numbers_->Find(key);
  return number ? *number : kNullTag;
}

void TQArchiveWriter::AssignNumber(const void* key) {
  const uint32_t number = static_cast<uint32_t>(numbers_->GetCount()) + 1;
  if (number > kMaxNumber) {
    Fail();
  } else {
    // Addresses are the keys, so an object must stay alive until the table is reset or no longer
    // used; a new one at the same address would be taken for it.
    numbers_->SetAt(key, number);
  }
}

void TQArchiveWriter::WriteClass(const TQClassRecord* record) {
  if (const uint32_t number = FindNumber(record)) {
    *this << (number | kKnownClassBit);
    return;
  }
  *this << kNewClassTag;
  record->Store(*this);
  AssignNumber(record);
}
