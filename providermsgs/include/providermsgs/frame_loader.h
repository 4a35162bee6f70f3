#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "corekit/string.h"
#include "corekit/success.h"

class TQLDB;
class TQSqlCursor;

// Told how many rows there are so far, after each block of them.
using TQLoadProgress = std::function<void(int32_t row_count)>;

// The error code when a text has a character that code page 1252 lacks.
inline constexpr uint16_t kTQLackingCharacter = 101;

// A column whose texts came with the nearest characters that code page 1252 has in the place of those that it lacks,
// as SqlCursorOption::NearestCharacters has them.
struct TQChangedTexts {
  TQString column;  // its name in the frame
  int64_t count = 0;
  int64_t first_row = 0;  // counted from 1
};
using TQChangedTextList = std::vector<TQChangedTexts>;

// Reads the result of a cursor that has been executed into a new frame, which takes the place of any that has the name.
// After a failure the store is as it was, and `error` says why, in the database's words where it has any.
//
//   integers        Long; Double when one needs more than 32 bits
//   other numbers   Double
//   dates, times    Date, Time (in the current zone) and DateTime (in GMT), in whole seconds, as the store shows them
//   anything else   String. No text is cut: one that a string cannot hold is a failure
//   NULL            a coded empty value, which COUNT and AVERAGE skip
//
// A column of numbers becomes a String when it meets an integer or a DECIMAL of more than 15 digits, which a double
// would round, or something that is no number. A column of dates becomes a DateTime when it meets a time of day.
// Columns keep their names, except that one which is empty or taken gets "_" and the column's number after it.
//
// A text that has a character that code page 1252 lacks fails with the error code kTQLackingCharacter, unless the
// cursor has SqlCursorOption::NearestCharacters: then the columns whose texts have changed so are added to `changed`,
// when it is given, in their order.
//
// The cursor is left without bindings.
TQ_EXPORT TQSuccess TQLoadFrame(TQSqlCursor& cursor, TQLDB& store, const TQString& frame_name, TQString& error,
                                const TQLoadProgress& progress = nullptr, TQChangedTextList* changed = nullptr);
