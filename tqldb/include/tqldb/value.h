#pragma once

#include <bit>
#include <concepts>
#include <cstdint>
#include <memory>
#include <utility>

#include "corekit/string.h"
#include "corekit/success.h"
#include "tqldb/object_ref.h"
#include "utilkit/basic_date_time.h"

class TQArrayLPVoid;
class TQDictionaryProvider;
class _TQInstruction;

// The numbers are stored.
enum class ValueType : uint32_t {
  Empty = 0,
  Error = 1,
  Boolean = 2,
  Character = 3,
  String = 4,
  Long = 5,
  ULong = 6,
  Double = 7,
  Date = 8,
  Time = 9,
  DateTime = 10,
  List = 11,
  Instruction = 12,  // a nested call, computed when it is read
  Reference = 13,    // a frame or a column
};

// The error codes that have a meaning. An error value may carry any other.
enum class ValueError : int32_t {
  Unspecified = 0,
  WrongOperand = 7,
  OutOfDomain = 8,
  WrongArgument = 9,
  DivideByZero = 10,
  Invalid = 11,
  Overflow = 13,
  NoSuchSetting = 14,
};

// A failure that carries the code.
constexpr TQSuccess TQFailure(ValueError error) { return TQSuccess::Failure(static_cast<uint16_t>(error)); }

// The value of a cell, and the operand and result of every formula function: 16 bytes, of which only a text allocates.
// Errors travel as values: arithmetic on an error gives that error.
//
// A value owns neither its list nor its instruction. An object reference turns null when the object is deleted.
class TQ_EXPORT TQValue {
 public:
  // One word holds every kind of missing value: 0 is a plain empty, then come the error codes, then the coded empties.
  static constexpr int32_t kFirstErrorCode = 1;
  static constexpr int32_t kLastErrorCode = 18;
  static constexpr int32_t kFirstCodedEmpty = 19;
  static constexpr int32_t kUnsetCode = -1;

  constexpr TQValue() : bits_(0) {}
  TQValue(TQBool value) : TQValue(ValueType::Boolean, static_cast<uint32_t>(value)) {}
  // A template, so that no pointer turns into a boolean.
  template <std::same_as<bool> Bool>
  TQValue(Bool value) : TQValue(ValueType::Boolean, value) {}
  TQValue(char value) : TQValue(ValueType::Character, static_cast<unsigned char>(value)) {}
  TQValue(int32_t value) : TQValue(ValueType::Long, static_cast<uint32_t>(value)) {}
  TQValue(uint32_t value) : TQValue(ValueType::ULong, value) {}
  TQValue(double value) : TQValue(ValueType::Double, std::bit_cast<uint64_t>(value)) {}
  TQValue(TQBasicVornDate value) : TQValue(ValueType::Date, value.GetDayNumber()) {}
  TQValue(TQBasicVornTime value) : TQValue(ValueType::Time, uint64_t{value.GetSeconds()} << kTimeShift) {}
  TQValue(TQBasicVornDateTime value)
      : TQValue(ValueType::DateTime, uint64_t{value.GetSeconds()} << kTimeShift | value.GetDayNumber()) {}
  TQValue(const char* text) : TQValue(TQString(text)) {}
  TQValue(TQString text) : text_(std::move(text)), type_(ValueType::String) {}
  TQValue(ValueError error) : TQValue(ValueType::Error, static_cast<uint32_t>(error)) {}
  // The list holds pointers to values.
  explicit TQValue(TQArrayLPVoid* list) : TQValue(ValueType::List, std::bit_cast<uint64_t>(list)) {}
  explicit TQValue(_TQInstruction* call) : TQValue(ValueType::Instruction, std::bit_cast<uint64_t>(call)) {}
  explicit TQValue(TQObjectRef object) : object_(std::move(object)), type_(ValueType::Reference) {}
  explicit TQValue(TQReferable* object) : TQValue(TQObjectRef(object)) {}

  // An empty value with any word at all, even one that SetCode would take for an error.
  static TQValue EmptyWithWord(int32_t word) { return {ValueType::Empty, static_cast<uint32_t>(word)}; }

  TQValue(const TQValue& other) { ConstructFrom(other); }
  TQValue(TQValue&& other) noexcept { ConstructFrom(std::move(other)); }
  TQValue& operator=(const TQValue& other) { return AssignFrom(other); }
  TQValue& operator=(TQValue&& other) noexcept { return AssignFrom(std::move(other)); }
  ~TQValue() { Destroy(); }

  ValueType GetType() const { return type_; }
  bool IsEmpty() const { return type_ == ValueType::Empty; }
  bool IsError() const { return type_ == ValueType::Error; }
  bool IsEmptyOrError() const { return type_ <= ValueType::Error; }
  bool IsString() const { return type_ == ValueType::String; }
  bool IsInteger() const { return type_ == ValueType::Long || type_ == ValueType::ULong; }
  bool IsNumber() const { return IsInteger() || type_ == ValueType::Double; }
  // What a condition takes for true: a boolean, long or unsigned long that is exactly 1.
  bool IsTrue() const { return (type_ == ValueType::Boolean || IsInteger()) && bits_ == 1; }

  // Codes.

  void SetError(ValueError error) { *this = TQValue(error); }
  void SetError(int32_t code) { SetError(static_cast<ValueError>(code)); }
  // An error for the codes 1 to 18; for any other, an empty value with that word.
  void SetCode(int32_t code) {
    const bool is_error = code >= kFirstErrorCode && code <= kLastErrorCode;
    *this = TQValue(is_error ? ValueType::Error : ValueType::Empty, static_cast<uint32_t>(code));
  }
  void SetCodedEmpty(int32_t code) {
    *this = TQValue(ValueType::Empty, static_cast<uint32_t>(code) + kFirstCodedEmpty);
  }
  int32_t GetCodedEmpty() const { return static_cast<int32_t>(static_cast<uint32_t>(GetWord()) - kFirstCodedEmpty); }
  // True of the unset marker too.
  bool IsCodedEmpty() const { return IsEmpty() && bits_ != 0; }
  void SetUnset() { SetCode(kUnsetCode); }
  bool IsUnset() const { return IsEmpty() && AsLong() == kUnsetCode; }
  // The word of an empty, error, boolean, character, long or unsigned long; 0 for the other types.
  int32_t GetWord() const { return type_ <= ValueType::ULong && !IsString() ? AsLong() : 0; }

  // The payload as it is, for a caller that has looked at the type. A date-time also answers AsDate and AsTime.

  char AsChar() const { return static_cast<char>(bits_); }
  int32_t AsLong() const { return static_cast<int32_t>(bits_); }
  uint32_t AsULong() const { return static_cast<uint32_t>(bits_); }
  double AsDouble() const { return std::bit_cast<double>(bits_); }
  const TQString& AsText() const { return text_; }
  TQBasicVornDate AsDate() const { return TQBasicVornDate(AsULong()); }
  TQBasicVornTime AsTime() const { return TQBasicVornTime(static_cast<uint32_t>(bits_ >> kTimeShift)); }
  TQBasicVornDateTime AsDateTime() const { return {AsDate(), AsTime()}; }

  // Null for a value of another type.

  TQArrayLPVoid* GetList() const { return PointerIf<TQArrayLPVoid>(ValueType::List); }
  _TQInstruction* GetInstruction() const { return PointerIf<_TQInstruction>(ValueType::Instruction); }
  TQReferable* GetObject() const { return type_ == ValueType::Reference ? object_.Get() : nullptr; }
  // Null as well for an object of another class.
  template <class T>
  T* GetObjectAs() const {
    return dynamic_cast<T*>(GetObject());
  }

  // Conversions that give 0 for a type that they do not take. Booleans, dates and times count as their words, and a
  // text as the number that it starts with. A double is cut toward zero and held to the range; NaN is 0.

  explicit operator int32_t() const;
  explicit operator uint32_t() const;
  explicit operator double() const { return type_ == ValueType::Double ? AsDouble() : ConvertToDouble(); }
  explicit operator TQBasicVornDate() const { return HasDate() ? AsDate() : TQBasicVornDate(); }
  explicit operator TQBasicVornTime() const { return type_ == ValueType::Time ? AsTime() : TQBasicVornTime(); }
  explicit operator TQBasicVornDateTime() const { return HasDate() ? AsDateTime() : TQBasicVornDateTime(); }
  // As the user sees it: "#EMPTY", "#DIVIDE BY ZERO", "True", a date in the locale's format.
  explicit operator TQString() const;

  // Conversions that fail for a type that they do not take or a number out of range, and then leave the target alone.

  TQSuccess GetLong(int32_t& number) const;
  TQSuccess GetULong(uint32_t& number) const;
  // A text must be a number and nothing else. It may have blanks, and a point or a comma as its separator.
  TQSuccess GetDouble(double& number) const;
  // Takes booleans, numbers, and exactly "True" and "False". Any word but 0 is true.
  TQSuccess GetBoolean(int32_t& word) const;
  TQSuccess GetDate(TQBasicVornDate& date) const;
  TQSuccess GetTime(TQBasicVornTime& time) const;
  TQSuccess GetDateTime(TQBasicVornDateTime& date_time) const;
  // Writes "#ERROR" when it fails: for an error, character, list, instruction or reference.
  TQSuccess GetText(TQString& text) const;

  // Numbers compare across their types, texts without case, and a date with a date-time by the day. Empties come after
  // every proper value, and errors after those. Other pairs have no order: neither is less, so both <= and >= hold.

  bool operator==(const TQValue& other) const;
  bool operator<(const TQValue& other) const;
  // Stricter than ==: the same type and payload, and a text with the same bytes, so that either can stand for the
  // other.
  bool IsSameAs(const TQValue& other) const;
  bool operator>(const TQValue& other) const { return other < *this; }
  bool operator<=(const TQValue& other) const { return !(other < *this); }
  bool operator>=(const TQValue& other) const { return !(*this < other); }

  // Arithmetic. Integers wrap; a long and an unsigned long give an unsigned long. An empty operand is skipped in a sum
  // or difference, and makes a product or quotient empty. Adding joins two texts, or a number and a text that is none.

  TQValue operator+(const TQValue& other) const;
  TQValue operator-(const TQValue& other) const;
  TQValue operator*(const TQValue& other) const;
  TQValue operator/(const TQValue& other) const;
  // Beware: unlike the three above, the last three of these also read a text as a number.
  TQValue& operator+=(const TQValue& other);
  TQValue& operator-=(const TQValue& other);
  TQValue& operator*=(const TQValue& other);
  TQValue& operator/=(const TQValue& other);
  // Changes only a double or an error.
  void Sqrt();

  // Of operands that GetBoolean takes.
  TQValue operator&&(const TQValue& other) const;
  TQValue operator||(const TQValue& other) const;

  // The type word, then the payload. Impossible data fails the archive. A list has no stored payload, nor has a
  // reference without a table, nor an instruction in the first two forms: each of those reads back null. An instruction
  // that is read belongs to the caller.

  void Write(TQOutArchive& archive) const;
  void Read(TQInArchive& archive);
  void Write(TQOutArchive& archive, TQReferenceTable* references) const;
  void Read(TQInArchive& archive, TQReferenceTable* references, TQDictionaryProvider* provider);

 private:
  static constexpr int kTimeShift = 32;

  TQValue(ValueType type, uint64_t bits) : bits_(bits), type_(type) {}

  bool IsPlain() const { return type_ != ValueType::String && type_ != ValueType::Reference; }
  bool HasDate() const { return type_ == ValueType::Date || type_ == ValueType::DateTime; }
  double ConvertToDouble() const;

  template <class T>
  T* PointerIf(ValueType type) const {
    return type_ == type ? std::bit_cast<T*>(bits_) : nullptr;
  }

  template <class Source>
  void ConstructFrom(Source&& other) {
    type_ = other.type_;
    if (IsPlain()) [[likely]] {
      bits_ = other.bits_;
    } else if (IsString()) {
      std::construct_at(&text_, std::forward<Source>(other).text_);
    } else {
      std::construct_at(&object_, std::forward<Source>(other).object_);
    }
  }

  template <class Source>
  TQValue& AssignFrom(Source&& other) {
    if (this != &other) {
      Destroy();
      ConstructFrom(std::forward<Source>(other));
    }
    return *this;
  }

  void Destroy() {
    if (!IsPlain()) [[unlikely]]
      DestroyShared();
  }
  void DestroyShared();

  union {
    uint64_t bits_;  // a word or a day number in the low half, a time in the high half; or a double, or a pointer
    TQString text_;
    TQObjectRef object_;
  };
  ValueType type_ = ValueType::Empty;
};

static_assert(sizeof(TQValue) == 16);

// Clears a word and hands it back. It belongs to the interface, though the kernel itself has no use for it.
inline int32_t* TQClearWord(int32_t* word) {
  *word = 0;
  return word;
}
