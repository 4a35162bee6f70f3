#pragma once

#include <cstdint>

#include "corekit/first.h"
#include "corekit/string.h"

// Two texts and a number, such as a driver's error has. The getters always succeed.
class TQ_EXPORT TQSqlTextRecord : public TQFirst {
 public:
  struct Value {
    TQString first_text;
    TQString second_text;
    int32_t number = 0;
  };

  TQSqlTextRecord();
  explicit TQSqlTextRecord(const Value& value);

  virtual TQSuccess GetFirstText(TQString& text) const;
  virtual TQSuccess GetNumber(int32_t& number) const;
  virtual TQSuccess GetSecondText(TQString& text) const;
  virtual int32_t Reserved() const { return 0; }

 private:
  Value value_;
};
