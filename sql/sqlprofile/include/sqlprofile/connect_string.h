#pragma once

#include <cstdint>

#include "corekit/string.h"
#include "corekit/success.h"

// Reads and edits a text of items, such as "USER=ann;DATABASE=sales;". In a value, a backslash and the separator are
// written with a backslash before them. Keys are matched as they stand, case included; spaces around them do not count.
class TQ_EXPORT TQConnectString {
 public:
  TQConnectString() = default;
  explicit TQConnectString(const TQString& text) : text_(text) {}
  virtual ~TQConnectString() = default;

  // Beware: these succeed when they replace a value, and fail when they add the item. A text that would grow beyond
  // what a string holds stays as it is, and the failure has the code kTooLong.
  virtual TQSuccess SetLong(const TQString& key, int32_t value);
  virtual TQSuccess SetULong(const TQString& key, uint32_t value);
  virtual TQSuccess SetValue(const TQString& key, const TQString& value);

  virtual TQSuccess GetULong(const TQString& key, uint32_t& value) const;
  // Fails, and empties the value, when the item is missing or no separator closes it.
  virtual TQSuccess GetValue(const TQString& key, TQString& value) const;

  virtual TQSuccess SetSeparator(const TQString& separator);
  virtual const TQString& GetSeparator() const { return separator_; }

  const TQString& GetText() const { return text_; }

  static constexpr uint16_t kTooLong = 1;

 private:
  TQString text_;
  TQString separator_ = ";";
};

// Copies a connect string with "***" for the value of every item whose key is PWD or ends in PASSWORD, in any case.
// Fails when there is no such item. The two strings may be one.
TQ_EXPORT TQSuccess TQSqlProfile_MaskPassword(const TQString& text, TQString& masked);
