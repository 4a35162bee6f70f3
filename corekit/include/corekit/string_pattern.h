#pragma once

#include <cstdint>

#include "corekit/first.h"
#include "corekit/regexp.h"
#include "corekit/string.h"

class TQCharsetTable;

// A reusable way to search, with two sides that are switched separately: a table through which characters are
// compared (the upper-case table makes a search ignore case), and a TQRegExp separator that cuts the text into fields.
// The table is not owned.
class TQ_EXPORT TQStringPattern : public TQFirst {
 public:
  // A side is unusable when it is in use with a null table, or with a pattern that does not compile.
  enum class State : int32_t { Usable = 0, BothUnusable = 1, TableUnusable = 2, SeparatorUnusable = 3 };

  explicit TQStringPattern(const TQCharsetTable* table);
  explicit TQStringPattern(const TQString& separator);
  TQStringPattern(const TQCharsetTable* table, const TQString& separator);

  // Where the needle first occurs at or after "from", a pointer into the text; null when it does not, or in any state
  // but Usable. With a separator, which has to occur, it is the first field that equals the needle or, when the table
  // is in use too, that begins with it.
  const char* Search(const TQString& text, const char* from, const TQString& needle) const;

  // "Use" sets a side and switches it on; "Set" leaves the switch alone.
  void UseTable(const TQCharsetTable* table);
  void SetTable(const TQCharsetTable* table);
  void UseSeparator(const TQString& separator);
  void SetSeparator(const TQString& separator);

  // These switch a side off. The plain forms then review the other side, the "Only" forms the dropped one. A side that
  // was the only unusable one stays so until it is used again with something good.
  void DropTable();
  void DropTableOnly();
  void DropSeparator();
  void DropSeparatorOnly();

  bool IsTableOn() const { return table_on_; }
  bool IsSeparatorOn() const { return separator_on_; }
  State GetState() const;

 private:
  void ReviewTable();
  void ReviewSeparator();

  const TQCharsetTable* table_ = nullptr;
  TQRegExp separator_{""};
  bool table_on_ = false;
  bool separator_on_ = false;
  bool table_unusable_ = false;
  bool separator_unusable_ = false;
};
