#pragma once

#include <algorithm>
#include <string_view>

#include "corekit/list.h"
#include "utilkit/format.h"

namespace tq {

// Walks a format's items, and hands out the literal text between them. Positions may come from a stored format, so one
// that lies outside the text, or behind the walk, is taken for the nearest that does not.
class ItemCursor {
 public:
  explicit ItemCursor(const TQFormat& format) : ItemCursor(format.GetItems(), format.GetLiteralText().View()) {}
  ItemCursor(const TQListLPTQFirst* items, std::string_view literal)
      : next_(items ? items->begin() : Iterator()), literal_(literal) {}

  // Null after the last.
  TQTimeFmt* Next() {
    if (next_ == Iterator()) return nullptr;
    auto* item = static_cast<TQTimeFmt*>(*next_++);
    start_ = end_;
    end_ = std::clamp<int>(item->GetPosition(), start_, static_cast<int>(literal_.size()));
    return item;
  }

  // What lies between the previous item and this one, and what follows this one.
  std::string_view GetTextBefore() const { return literal_.substr(start_, end_ - start_); }
  std::string_view GetRest() const { return literal_.substr(end_); }

 private:
  using Iterator = TQListLPTQFirst::const_iterator;

  Iterator next_;
  std::string_view literal_;
  int start_ = 0;
  int end_ = 0;
};

}  // namespace tq
