/*
 * Gives compiled user libraries a C interface to the running call. A C function pulls its
 * arguments one after another with the getters, which convert each into a plain C type, and hands
 * back its answer with a setter. Taking an argument moves on to the next, while the emptiness,
 * error and type queries only peek, so they must come before the getter for the same argument. The
 * list functions work on the list chosen last through TQSelectList, which the user library keeps
 * along with the current context. The date and time conversions at the end need no running call.
 */
#include "tqldb/user_functions.h"

#include <bit>
#include <cstddef>
#include <cstring>

#include "corekit/array.h"
#include "tqldb/user_library.h"
#include "user_call.h"
#include "utilkit/number_formatter.h"
#include "utilkit/time_zone.h"
#include "utilkit/vorn_time.h"

static_assert(offsetof(TQUserValue, as) == 8 && sizeof(TQUserValue) == 16, "compiled libraries rely on the layout");

namespace {

// A value that is not a number gives 0, even a text made of digits. Conversion of a double to an
// integer drops the fraction and clamps: 2.9 gives 2, and 3e9 taken as int32_t gives 2147483647.
template <class Number>
Number TakeNumber() {
  const TQValue argument = tq::TakeArgument();
  return argument.IsNumber() ? static_cast<Number>(argument) : 0;
}

TQBasicVornDateTime TakeDateTime() {
  const TQValue argument = tq::TakeArgument();
  return argument.GetType() == ValueType::Time ? argument.AsDateTime() : static_cast<TQBasicVornDateTime>(argument);
}

// Date-times, lists, errors, empty values and other types without a case become TQ_USER_OTHER, so
// a C function has to tell them apart with TQIsEmpty or TQIsError before it takes the argument.
TQUserValue ToUserValue(const TQValue& value) {
  switch (value.GetType()) {
    case ValueType::Character:
      return {TQ_USER_CHAR, 0, {.character = value.AsChar()}};
    case ValueType::Date:
      return {TQ_USER_DATE, 0, {.date = value.AsDate().GetDayNumber()}};
    case ValueType::Time:
      return {TQ_USER_TIME, 0, {.time = value.AsTime().GetSeconds()}};
    case ValueType::Boolean:
      return {TQ_USER_BOOLEAN, 0, {.boolean = value.AsLong() != 0}};
    case ValueType::Double:
      return {TQ_USER_DOUBLE, 0, {.real = value.AsDouble()}};
    case ValueType::String:
      // The C side gets a bare pointer, and the value that it came from may be a local of the
      // getter, so the characters are lent for the length of the call.
      return {TQ_USER_STRING, 0, {.text = tq::LendText(value.AsText())}};
    case ValueType::ULong:
      return {TQ_USER_ULONG, 0, {.unsigned_long = value.AsULong()}};
    case ValueType::Long:
      return {TQ_USER_LONG, 0, {.signed_long = value.AsLong()}};
    default:
      return {TQ_USER_OTHER, 0, {.real = 0}};
  }
}

// The type number is filled in by library code, so any number can arrive here. One without a case,
// TQ_USER_OTHER included, becomes an Invalid error.
TQValue FromUserValue(const TQUserValue& value) {
  switch (value.type) {
    case TQ_USER_CHAR:
      return value.as.character;
    case TQ_USER_DATE:
      return TQBasicVornDate(value.as.date);
    case TQ_USER_TIME:
      return TQBasicVornTime(value.as.time);
    case TQ_USER_BOOLEAN:
      return value.as.boolean != 0;
    case TQ_USER_DOUBLE:
      return value.as.real;
    case TQ_USER_STRING:
      return value.as.text;
    case TQ_USER_ULONG:
      return value.as.unsigned_long;
    case TQ_USER_LONG:
      return value.as.signed_long;
    default:
      return ValueError::Invalid;
  }
}

// Yields an empty value when no list is selected or the index has no element. An element may
// itself be a call, which is evaluated in the current context; without a context the element is
// returned as stored.
TQValue ListElement(int index) {
  const TQArrayLPVoid* list = TQUserLib_GetCurrentList();
  const auto* element = list ? static_cast<const TQValue*>(list->GetAtOrNull(index)) : nullptr;
  if (!element) return {};
  TQCallContext* context = TQUserLib_GetCurrentContext();
  return context ? _TQInstruction::EvaluateArgument(*element, *context) : *element;
}

// The buffer must have room for TQ_DATE_TEXT_SIZE characters. The copy returns how many characters
// it moved, at most one less than that, and this is the index of the terminator, so a long text is
// cut and an empty one leaves the terminator alone.
void CopyText(const TQString& text, char* buffer) { buffer[text.View().copy(buffer, TQ_DATE_TEXT_SIZE - 1)] = '\0'; }

}  // namespace

void TQGetLong(int32_t* number) { *number = TakeNumber<int32_t>(); }

void TQGetULong(uint32_t* number) { *number = TakeNumber<uint32_t>(); }

void TQGetDouble(double* number) { *number = TakeNumber<double>(); }

void TQGetNumber(void* buffer) {
  const TQValue argument = tq::TakeArgument();
  // An argument that is not a number is used up all the same, and the buffer keeps what it had.
  if (!argument.IsNumber()) return;
  // The buffer must hold eight bytes whatever the type. An integer is widened from its unsigned
  // word, so the long -1 is written as 0x00000000FFFFFFFF; a double goes out as its own bit
  // pattern. The caller has to know which it gets, for instance from TQGetType beforehand.
  const uint64_t bits = argument.IsInteger() ? argument.AsULong() : std::bit_cast<uint64_t>(argument.AsDouble());
  std::memcpy(buffer, &bits, sizeof bits);
}

void TQGetChar(char* character) {
  const TQValue argument = tq::TakeArgument();
  *character = argument.GetType() == ValueType::Character ? argument.AsChar() : '\0';
}

// An argument that is not a text gives an empty C string, not a null pointer.
void TQGetString(const char** text) {
  const TQValue argument = tq::TakeArgument();
  *text = argument.IsString() ? tq::LendText(argument.AsText()) : "";
}

void TQGetDate(TQUserDate* date) { *date = TakeDateTime().GetDayNumber(); }

void TQGetTime(TQUserTime* time_point) { *time_point = TakeDateTime().GetSeconds(); }

// Takes one argument for both parts, whereas TQGetDate followed by TQGetTime takes two.
void TQGetDateTime(TQUserDate* date, TQUserTime* time_point) {
  const TQBasicVornDateTime both = TakeDateTime();
  *date = both.GetDayNumber();
  *time_point = both.GetSeconds();
}

void TQGetValue(TQUserValue* value) {
  const TQUserValue argument = ToUserValue(tq::TakeArgument());
  value->type = argument.type;
  // For TQ_USER_OTHER only the type is written, so the union still holds whatever the caller had
  // in it.
  if (argument.type != TQ_USER_OTHER) value->as = argument.as;
}

// Also answers 1 after the last argument, since peeking then yields an empty value. An empty
// argument and an absent one look the same here.
void TQIsEmpty(int* answer) { *answer = tq::PeekArgument().IsEmpty(); }

void TQIsError(int* answer) { *answer = tq::PeekArgument().IsError(); }

void TQGetType(int* type) { *type = ToUserValue(tq::PeekArgument()).type; }

void TQSetLong(int32_t number) { tq::SetResult(number); }

void TQSetULong(uint32_t number) { tq::SetResult(number); }

void TQSetDouble(double number) { tq::SetResult(number); }

void TQSetNumber(double number) { TQSetDouble(number); }

void TQSetChar(char character) { tq::SetResult(character); }

void TQSetString(const char* text) { tq::SetResult(text); }

void TQSetDate(TQUserDate date) { tq::SetResult(TQBasicVornDate(date)); }

void TQSetTime(TQUserTime time_point) { tq::SetResult(TQBasicVornTime(time_point)); }

void TQSetDateTime(TQUserDate date, TQUserTime time_point) {
  tq::SetResult(TQBasicVornDateTime(TQBasicVornDate(date), TQBasicVornTime(time_point)));
}

void TQSetEmpty() { tq::SetResult({}); }

void TQSetError() { tq::SetResult(ValueError::Unspecified); }

void TQSetValue(const TQUserValue* value) { tq::SetResult(FromUserValue(*value)); }

// An argument that is not a list is used up but leaves the earlier selection in place.
void TQSelectList() {
  const TQValue argument = tq::TakeArgument();
  if (argument.GetType() == ValueType::List) TQUserLib_SetCurrentList(argument.GetList());
}

int TQGetListCount(int* count) {
  const TQArrayLPVoid* list = TQUserLib_GetCurrentList();
  return *count = list ? list->GetSize() : 0;
}

void TQGetListValue(int index, TQUserValue* value) {
  const TQValue element = ListElement(index);
  // Unlike an argument, an element is true only when its word is exactly 1.
  *value = ToUserValue(element.GetType() == ValueType::Boolean ? element.IsTrue() : element);
}

// The inner pointer must already lead to a buffer of TQ_DATE_TEXT_SIZE characters; it is written
// through but not changed.
void TQDateToText(const TQUserDate* date, char** buffer) {
  CopyText(static_cast<TQString>(TQValue(TQBasicVornDate(*date))), *buffer);
}

void TQTimeToText(const TQUserTime* time_point, char** buffer) {
  TQString text;
  // Without a formatter the text stays empty, and the buffer receives just the terminator.
  if (const TQNumberFormatter* formatter = TQGetNumberFormatter()) {
    formatter->TimeToString(TQVornTime(*time_point), text, TQTimeZone::GetGMT());
  }
  CopyText(text, *buffer);
}

void TQDateToTm(tm* fields, const TQUserDate* date) { TQVornDate(*date).FillTm(*fields); }

void TQDateFromTm(const tm* fields, TQUserDate* date) { *date = TQVornDate(*fields).GetDayNumber(); }

void TQTimeToTm(tm* fields, const TQUserTime* time_point) {
  TQVornTime(*time_point).FillTm(*fields, TQTimeZone::GetGMT());
}

void TQTimeFromTm(const tm* fields, TQUserTime* time_point) {
  *time_point = TQVornTime(*fields, TQTimeZone::GetCurrent()).GetSeconds();
}
