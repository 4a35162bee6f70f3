#pragma once

#include <string>
#include <string_view>

#include "corekit/string.h"
#include "errors.h"
#include "sqlhub/types.h"

// Between the database's values and the kernel's. Whatever would lose something throws.
//
// Numbers and dates arrive as text and are read here, because ODBC drivers cannot be trusted to report a value that
// does not fit: they wrap it, cut it, or hand out 0 or NULL.
namespace tq::odbc {

// Room for the text of a number or a date.
inline constexpr TQSqlLength kScalarTextCapacity = 96;

// For a statement or a name, where a NUL would end it early.
std::string ToDatabase(const TQString& text);
std::string FromDatabase(std::string_view utf8);
TQString ToString(std::string_view text);

// What becomes of a value's text that has characters that the code page lacks.
enum class Lacking {
  Refuse,       // throws a LackingCharacter
  TakeNearest,  // as os::FromUtf8Nearest does
};

// Thrown for the first character of a value that the code page lacks, so that the cursor can tell how a query would
// replace it. The character is negative for a sequence that is not UTF-8.
struct LackingCharacter : Error {
  int32_t character;
};

struct ValueText {
  std::string text;
  bool is_changed = false;  // by Lacking::TakeNearest
};

ValueText FromDatabase(std::string_view utf8, Lacking lacking);

// What Lacking::TakeNearest puts in the place of a character that the code page lacks.
std::string GetNearest(int32_t character);

struct Received {
  TQSqlLength length;  // that of the value, or kSqlCut
  bool is_changed = false;
};

// For text or bytes that ODBC has put in a buffer, with the length that it reported. Turns text into the code page, in
// place. A text that has grown by that beyond the buffer is cut.
Received FinishReceived(SqlBufferType type, char* buffer, TQSqlLength capacity, TQSqlLength length,
                        Lacking lacking = Lacking::Refuse);

// A number or a date, as opposed to text and bytes.
constexpr bool IsScalar(SqlBufferType type) { return type != SqlBufferType::Text && type != SqlBufferType::Binary; }
// The least that a buffer of the type must hold, which for a scalar is its size.
TQSqlLength GetMinimumCapacity(SqlBufferType type);
// Gives the size of what it stored.
TQSqlLength ReadScalar(std::string_view text, SqlBufferType type, void* value);
// The same for the texts that a fetch has left for a column, one in each kScalarTextCapacity bytes. Each length becomes
// that of the value, which goes to its row's place in the values; NULL stays as it is.
void ReadScalars(SqlBufferType type, const char* texts, TQSqlLength* lengths, char* values, TQSqlLength capacity,
                 size_t count, size_t& row);

// As much of it as the type has.
std::string WriteTimestamp(const TQSqlTimestamp& time, SqlDataType type);

}  // namespace tq::odbc
