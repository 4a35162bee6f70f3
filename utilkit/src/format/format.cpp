/*
 * Gives formats ownership of their items, copies them, and stores and reads them back. A TQFormat
 * owns its list and the items in it, and ReplaceItems is where one list gives way to another. New
 * lists are held by OwnedItems until they are complete, so a failure on the way frees them. Two
 * stored forms exist: Save and Restore go through the object archive, while TQWriteFormat and
 * TQReadFormat handle the items as plain values.
 */
#include "utilkit/format.h"

#include <algorithm>
#include <memory>
#include <span>
#include <utility>
#include <vector>

#include "corekit/list.h"
#include "corekit/object_archive.h"
#include "format/codes.h"
#include "format/item_cursor.h"

TQ_DEFINE_CREATABLE_CLASS(TQTimeFmt, TQFirst);
TQ_DEFINE_CREATABLE_CLASS(TQFormat, TQFirst);

namespace {

struct ItemsDeleter {
  void operator()(TQListLPTQFirst* items) const {
    for (TQFirst* item : *items) delete item;
    delete items;
  }
};
using OwnedItems = std::unique_ptr<TQListLPTQFirst, ItemsDeleter>;

OwnedItems CopyItems(const TQFormat& format) {
  if (!format.GetItems()) return nullptr;
  OwnedItems copy(new TQListLPTQFirst);
  for (tq::ItemCursor cursor(format); const TQTimeFmt* item = cursor.Next();) copy->AddTail(new TQTimeFmt(*item));
  return copy;
}

// The comparison with Hour12 relies on the order of the FormatCode values. Codes that are not free
// get Lower, whatever style was asked for.
LetterCase StyleOf(FormatCode code, LetterCase wanted) {
  if (code == FormatCode::CurrencySymbol) return LetterCase::AsWritten;
  const bool is_free =
      code <= FormatCode::Hour12 || code == FormatCode::LongDayName || code == FormatCode::ShortDayName;
  return is_free ? wanted : LetterCase::Lower;
}

void WriteItem(TQOutArchive& archive, const TQTimeFmt& item) {
  archive << static_cast<int16_t>(item.GetCode()) << item.GetPosition() << static_cast<int16_t>(item.GetStyle());
}

struct StoredItem {
  FormatCode code;
  int16_t position;
  LetterCase style;
};

StoredItem ReadItem(TQInArchive& archive) {
  // Braces fix the evaluation from left to right, so the reads follow the order in which WriteItem
  // wrote: code, position, style.
  const StoredItem item{static_cast<FormatCode>(archive.ReadValue<int16_t>()), archive.ReadValue<int16_t>(),
                        static_cast<LetterCase>(archive.ReadValue<int16_t>())};
  // The item is returned even so; callers test HasFailed before they keep it.
  if (!tq::IsKnown(item.code)) archive.Fail();
  return item;
}

bool IsItem(const TQFirst* object) { return object->IsKindOf(&TQTimeFmt::class_record); }

bool IsListOrItemClass(const TQClassRecord& record) {
  return &record == &TQListLPTQFirst::class_record || &record == &TQTimeFmt::class_record;
}

// A damaged stream can put anything into the list, or refer to objects that have an owner already. So what the reader
// has just made must be the list, followed by exactly its items.
OwnedItems RestoreItems(TQArchiveReader& reader) {
  const size_t mark = reader.GetMark();
  const TQArchiveReader::ClassFilter outer_filter = reader.SetClassFilter(IsListOrItemClass);
  TQFirst* object = reader.ReadObject();
  reader.SetClassFilter(outer_filter);
  if (!object) return nullptr;

  const std::vector<TQFirst*> created = reader.GetCreatedObjects(mark);
  auto* list = created.empty() ? nullptr : dynamic_cast<TQListLPTQFirst*>(object);
  // The list is non-null here only if something was created, which keeps subspan(1) in range. An
  // item listed twice fails the comparison: a list of a, a does not match the single created a,
  // and would otherwise delete it twice.
  if (list && std::ranges::equal(*list, std::span(created).subspan(1)) && std::ranges::all_of(*list, IsItem)) {
    return OwnedItems(list);
  }
  reader.Fail();
  for (const TQFirst* stray : created) delete stray;
  return nullptr;
}

}  // namespace

TQTimeFmt::TQTimeFmt(FormatCode code, int16_t position, LetterCase style)
    : code_(code), position_(position), style_(StyleOf(code, style)) {}

void TQTimeFmt::Restore(TQArchiveReader& reader) {
  const StoredItem item = ReadItem(reader);
  if (reader.HasFailed()) return;
  code_ = item.code;
  position_ = item.position;
  style_ = item.style;
}

void TQTimeFmt::Save(TQArchiveWriter& writer) const { WriteItem(writer, *this); }

TQFormat::TQFormat(const TQFormat& other)
    : TQFormat(other.pattern_text_, CopyItems(other).release(), other.literal_text_) {}

TQFormat::~TQFormat() { ReplaceItems(nullptr); }

TQFormat& TQFormat::operator=(const TQFormat& other) {
  if (this == &other) return *this;
  ReplaceItems(CopyItems(other).release());
  pattern_text_ = other.pattern_text_;
  literal_text_ = other.literal_text_;
  return *this;
}

// Takes ownership of the new list and deletes the old one with its items. It must not be given the
// list already held, which would be deleted while still in use.
void TQFormat::ReplaceItems(TQListLPTQFirst* items) { const OwnedItems previous(std::exchange(items_, items)); }

void TQFormat::Restore(TQArchiveReader& reader) {
  ReplaceItems(RestoreItems(reader).release());
  // The pattern text is not stored, so a restored format has none.
  pattern_text_.Empty();
  reader >> literal_text_;
}

void TQFormat::Save(TQArchiveWriter& writer) const { writer << items_ << literal_text_; }

void TQWriteFormat(const TQFormat& format, TQOutArchive& archive) {
  archive << (format.GetItems() ? format.GetItems()->GetCount() : 0);
  for (tq::ItemCursor cursor(format); const TQTimeFmt* item = cursor.Next();) WriteItem(archive, *item);
  archive << format.GetLiteralText();
}

void TQReadFormat(TQFormat& format, TQInArchive& archive) {
  // Items are read into a separate list, so a failed read leaves the format as it was.
  OwnedItems items(new TQListLPTQFirst);
  for (int32_t left = archive.ReadCount(); left > 0 && !archive.HasFailed(); --left) {
    const StoredItem item = ReadItem(archive);
    items->AddTail(new TQTimeFmt(item.code, item.position, item.style));
  }
  const auto literal = archive.ReadValue<TQString>();
  if (archive.HasFailed()) return;
  format.ReplaceItems(items.release());
  format.SetLiteralText(literal);
}
