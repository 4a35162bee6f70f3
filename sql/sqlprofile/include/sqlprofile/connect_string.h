#pragma once

#include <cstdint>
#include <vector>

#include "corekit/string.h"
#include "corekit/success.h"

// Reads and edits a text of items, such as "USER=ann;DATABASE=sales;". In a value, a backslash and the separator are
// written with a backslash before them. Keys are matched as they stand, case included; spaces around them do not count.
class TQ_EXPORT TQConnectString {
 public:
  struct Item {
    TQString key;
    TQString value;
  };

  static constexpr uint16_t kTooLong = 1;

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
  // As a driver reads them: the last need not be closed, and a value may stand in ODBC's braces instead of being
  // escaped.
  std::vector<Item> GetItems() const;

 private:
  TQString text_;
  TQString separator_ = ";";
};

// Whether the key is PWD or ends in PASSWORD, in any case.
TQ_EXPORT bool TQSqlProfile_IsPasswordKey(const TQString& key);
// Copies a connect string with "***" for every password, one in ODBC's braces up to their end. Fails when there is
// none. The two strings may be one.
TQ_EXPORT TQSuccess TQSqlProfile_MaskPassword(const TQString& text, TQString& masked);
