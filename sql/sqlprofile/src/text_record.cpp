/*
 * Holds two texts and a number and copies them out on request; the getters have no failing case
 * and give Ok.
 */
#include "sqlprofile/text_record.h"

TQSqlTextRecord::TQSqlTextRecord() = default;
TQSqlTextRecord::TQSqlTextRecord(const Value& value) : value_(value) {}

TQSuccess TQSqlTextRecord::GetFirstText(TQString& text) const {
  text = value_.first_text;
  return TQSuccess::Ok();
}

TQSuccess TQSqlTextRecord::GetNumber(int32_t& number) const {
  number = value_.number;
  return TQSuccess::Ok();
}

TQSuccess TQSqlTextRecord::GetSecondText(TQString& text) const {
  text = value_.second_text;
  return TQSuccess::Ok();
}
