#pragma once

// All that a user function library needs, in plain C.
//
// Such a library defines OnInit, and registers its functions from there. A function has neither parameters nor a return
// value: it takes its arguments with the getters below, the last one first, and gives its result with a setter.
//
//   static void Subtract(void) {
//     double a, b;
//     TQGetDouble(&b);
//     TQGetDouble(&a);
//     TQSetDouble(a - b);
//   }
//
//   void OnInit(void) { TQRegisterFunction(Subtract, "double SUBTRACT(double, double)"); }
//
// A process runs user functions on one thread at a time. No pointer argument may be null.

#include <stdint.h>
#include <time.h>

#include "os/export.h"

#ifdef __cplusplus
extern "C" {
#endif

// A Julian day number; 0 is "not set".
typedef uint32_t TQUserDate;
// Seconds since 1 January 1901 00:00:00 GMT.
typedef uint32_t TQUserTime;

enum TQUserType {
  TQ_USER_OTHER = 0,  // an empty value, an error, a date-time, a list, a frame or a column
  TQ_USER_CHAR = 1,
  TQ_USER_DATE = 2,
  TQ_USER_TIME = 3,
  TQ_USER_BOOLEAN = 4,
  TQ_USER_DOUBLE = 5,
  TQ_USER_STRING = 6,
  TQ_USER_ULONG = 7,
  TQ_USER_LONG = 8
};

typedef struct TQUserValue {
  int32_t type;  // a TQUserType
  int32_t unused;
  union {
    char character;
    TQUserDate date;
    TQUserTime time;
    int32_t boolean;
    double real;
    const char* text;
    uint32_t unsigned_long;
    int32_t signed_long;
  } as;
} TQUserValue;

// Both count the NUL.
enum { TQ_DECLARATION_SIZE = 512, TQ_DATE_TEXT_SIZE = 256 };

// Defined by the library, and called once when it has been loaded.
TQ_EXPORT void OnInit(void);

// For OnInit. Formulas know the function by what stands between the declaration's first blank and the next "("; the
// rest is for people to read. A name that is taken already is ignored, and so is a declaration that is too long.
TQ_EXPORT void TQRegisterFunction(void (*function)(void), const char* declaration);

// Each of these takes the next argument. A nested call is computed then, and not at all when it is never taken. An
// argument of another type gives 0 or an empty text, and one more than the call has counts as empty.

// These three take any number. A double is cut toward zero, and held to the range.
TQ_EXPORT void TQGetLong(int32_t* number);
TQ_EXPORT void TQGetULong(uint32_t* number);
TQ_EXPORT void TQGetDouble(double* number);
// The eight bytes of a number as they are: an integer is in the first four. Another type leaves the buffer alone.
TQ_EXPORT void TQGetNumber(void* buffer);
TQ_EXPORT void TQGetChar(char* character);
// The text is in code page 1252. Like every text that is handed out, it lasts until the function returns.
TQ_EXPORT void TQGetString(const char** text);
// These three take a date, a time or a date-time.
TQ_EXPORT void TQGetDate(TQUserDate* date);
TQ_EXPORT void TQGetTime(TQUserTime* time_point);
TQ_EXPORT void TQGetDateTime(TQUserDate* date, TQUserTime* time_point);
// For TQ_USER_OTHER, only the type is written.
TQ_EXPORT void TQGetValue(TQUserValue* value);

// These look at the next argument and leave it for a getter.
TQ_EXPORT void TQIsEmpty(int* answer);
TQ_EXPORT void TQIsError(int* answer);
TQ_EXPORT void TQGetType(int* type);

// The last result that is set counts. A function that sets none gives an error. Texts are copied.
TQ_EXPORT void TQSetLong(int32_t number);
TQ_EXPORT void TQSetULong(uint32_t number);
TQ_EXPORT void TQSetDouble(double number);
TQ_EXPORT void TQSetNumber(double number);
TQ_EXPORT void TQSetChar(char character);
TQ_EXPORT void TQSetString(const char* text);
TQ_EXPORT void TQSetDate(TQUserDate date);
TQ_EXPORT void TQSetTime(TQUserTime time_point);
TQ_EXPORT void TQSetDateTime(TQUserDate date, TQUserTime time_point);
TQ_EXPORT void TQSetEmpty(void);
// The error has code 0, which a stored column reads back as empty.
TQ_EXPORT void TQSetError(void);
// TQ_USER_OTHER, or a type that does not exist, gives an error.
TQ_EXPORT void TQSetValue(const TQUserValue* value);

// Takes the next argument. When that is a list, it becomes the one that the next two read.
TQ_EXPORT void TQSelectList(void);
// Also returns the count, which is 0 without a list.
TQ_EXPORT int TQGetListCount(int* count);
// TQ_USER_OTHER, and a payload of 0, for an index outside the list too.
TQ_EXPORT void TQGetListValue(int index, TQUserValue* value);

// In the locale's formats, the time in GMT. The buffer must hold TQ_DATE_TEXT_SIZE characters.
TQ_EXPORT void TQDateToText(const TQUserDate* date, char** buffer);
TQ_EXPORT void TQTimeToText(const TQUserTime* time_point, char** buffer);

TQ_EXPORT void TQDateToTm(struct tm* fields, const TQUserDate* date);
TQ_EXPORT void TQDateFromTm(const struct tm* fields, TQUserDate* date);
// Beware: the first gives GMT, while the second reads the fields in the current time zone.
TQ_EXPORT void TQTimeToTm(struct tm* fields, const TQUserTime* time_point);
TQ_EXPORT void TQTimeFromTm(const struct tm* fields, TQUserTime* time_point);

#ifdef __cplusplus
}
#endif
