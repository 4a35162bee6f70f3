#pragma once

#include <cstdint>

#include "corekit/success.h"

class TQString;

// What callers and drivers exchange through connections and cursors.

// The work was done, and the error list has something to say about it. It is no success: test it with TQSqlIsDone.
inline constexpr TQSuccess kSqlWarning = TQSuccess::Failure(2);
// There are no more rows, or no more results. Test it with IsThirdState.
inline constexpr TQSuccess kSqlNoData = TQSuccess::ThirdState();

constexpr bool TQSqlIsWarning(TQSuccess result) { return result.GetErrorCode() == kSqlWarning.GetErrorCode(); }
constexpr bool TQSqlIsDone(TQSuccess result) { return result.IsSuccess() || TQSqlIsWarning(result); }

// A column's or a parameter's type in the database, numbered as in the SQL call-level interface. The catalogue's type
// columns hold the same numbers, and may hold others.
enum class SqlDataType : int16_t {
  WideLongVarChar = -10,
  WideVarChar = -9,
  WideChar = -8,
  Bit = -7,
  TinyInt = -6,
  BigInt = -5,
  LongVarBinary = -4,
  VarBinary = -3,
  Binary = -2,
  LongVarChar = -1,
  Unknown = 0,  // any other type, which can be read as text
  Char = 1,
  Numeric = 2,
  Decimal = 3,
  Integer = 4,
  SmallInt = 5,
  Float = 6,
  Real = 7,
  Double = 8,
  VarChar = 12,
  Date = 91,
  Time = 92,
  Timestamp = 93,
};

// What a caller's buffer holds. The driver converts between this and the database's type.
enum class SqlBufferType : int16_t {
  Text,    // code page 1252 and a NUL; see TQSqlTextCapacity
  Binary,  // bytes
  Int32,
  Int64,
  Double,
  Timestamp,  // a TQSqlTimestamp. A date comes at midnight; the date that comes with a time means nothing.
};

struct TQSqlTimestamp {
  uint16_t year = 0;
  uint16_t month = 0;
  uint16_t day = 0;
  uint16_t hour = 0;
  uint16_t minute = 0;
  uint16_t second = 0;
  uint32_t nanoseconds = 0;
};

// Goes with every value in a buffer: its size in bytes, without a text's NUL, or one of these two.
using TQSqlLength = int64_t;
inline constexpr TQSqlLength kSqlNull = -1;
inline constexpr TQSqlLength kSqlCut = -4;  // the buffer was too small

// The buffer that any text of so many characters fits in. A driver may receive the database's UTF-8 there and convert
// it in place, which takes up to three bytes a character.
constexpr TQSqlLength TQSqlTextCapacity(TQSqlLength characters) { return 3 * characters + 1; }

enum class SqlNullability : int16_t { NoNulls = 0, Nullable = 1, Unknown = 2 };

// Also the numbers of the catalogue's SqlProcedureColumnField::Direction.
enum class SqlDirection : int16_t { Unknown = 0, In = 1, InOut = 2, ResultColumn = 3, Out = 4, ReturnValue = 5 };

enum class SqlTransactionEnd : int32_t { Commit = 0, Rollback = 1 };

enum class SqlInfo : int32_t {
  // As the set-up dialog left them. They need no connection to the database.
  ConnectionName = 1,
  RdbmsName = 2,
  ConnectionKind = 3,  // a ConnectionKind, in decimal

  ProductName = 4,
  ProductVersion = 5,
  UserName = 6,
  IdentifierQuote = 7,  // empty when names cannot be quoted
  PatternEscape = 8,    // makes "%" or "_" stand for itself in a catalogue pattern
  DatePattern = 9,      // how a date is written in a statement, without the quotes: a TQFormat pattern
};

// Options whose values are numbers go through the operations that end in 1, and texts through those that end in 2.

enum class SqlConnectionOption : uint16_t {
  AutoCommit = 1,    // 1 at first; with 0, changes wait for Transaction
  ReadOnly = 2,      // 0 at first
  LoginTimeOut = 3,  // in seconds; 0 for none
  TraceModule = 6,   // where the connection and its cursors trace. Only to be set, and no driver sees it.
  Owner = 100,       // the TQSqlConnection's address, which it gives the driver before it connects
};

enum class SqlConnectionTextOption : uint16_t { Catalogue = 1 };

enum class SqlCursorOption : uint16_t {
  RowsPerFetch = 1,       // 1 at first
  MaxRows = 2,            // of a result; 0 for all
  QueryTimeOut = 3,       // in seconds; 0 for none
  ReadsWithinBlocks = 4,  // only to be read: 1 when GetData reaches every row of a fetch of several
  // 0 at first. With 1 each character of a text that code page 1252 lacks comes as the nearest that it has, "Łódź" as
  // "Lódz", and SqlColumnNumber::ChangedTexts counts the texts that have changed so.
  NearestCharacters = 5,
};

enum class SqlCursorTextOption : uint16_t { Name = 1 };

// What a cursor is to let go of.
enum class SqlFree : int32_t {
  Results = 0,   // the rows and results that have not been read
  Recycle = 1,   // everything: results, bindings, parameters and options. The cursor goes to another user.
  Bindings = 2,  // the buffers of columns and parameters
  Reopen = 3,    // everything, like Recycle. The cursor is opened again.
};

enum class SqlColumnText : uint16_t { Name = 1, Label, TypeName, Table, Schema, Catalogue };
enum class SqlColumnNumber : uint16_t {
  DisplaySize = 1,
  Precision,
  Scale,
  IsUnsigned,
  IsAutoIncrement,
  // Of the column's texts that the fetches and reads of this result have brought, those that
  // SqlCursorOption::NearestCharacters has changed: how many, each counted once, and the row of the first, counted
  // from 1 (0 for none).
  ChangedTexts,
  FirstChangedRow,
};

// The state of the failure of a text that has a character that code page 1252 lacks.
inline constexpr char kSqlStateLackingCharacter[] = "22021";

// Receives the variables that a connection defines, usually to put them in a variable server.
class TQSqlVariableSink {
 public:
  virtual TQSuccess SetVariable(const TQString& name, const TQString& value) = 0;

 protected:
  ~TQSqlVariableSink() = default;
};
