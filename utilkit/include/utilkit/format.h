#pragma once

#include <cstdint>

#include "corekit/first.h"
#include "corekit/string.h"

class TQListLPTQFirst;

// What an item of a format stands for, with its default spelling in a pattern. The numbers are stored.
enum class FormatCode : int32_t {
  AmPm,                 // am/pm
  LongMonthName,        // mmmm
  ShortMonthName,       // mmm
  PaddedHour24,         // HH
  Hour24,               // H
  PaddedHour12,         // hh
  Hour12,               // h
  PaddedMonth,          // mm
  Month,                // m
  PaddedMinute,         // mm after an hour
  Minute,               // m after an hour
  PaddedSecond,         // ss
  Second,               // s
  LongYear,             // yyyy
  ShortYear,            // yy
  LongDayName,          // dddd
  ShortDayName,         // ddd
  PaddedDay,            // dd
  Day,                  // d
  DateSeparator,        // the locale's
  TimeSeparator,        // the locale's
  Sign,                 // the locale's negative sign
  OptionalDigit,        // #
  Digit,                // 0
  DecimalSeparator,     // the locale's
  ThousandsSeparator,   // the locale's
  OpenParenthesis,      // (
  CloseParenthesis,     // )
  CurrencySymbol,       // the locale's
  SignedExponent,       // E+
  Exponent,             // E-
  SignedLowerExponent,  // e+
  LowerExponent,        // e-
  Space,
  Tab,
  Nothing,
};
inline constexpr int32_t kFormatCodeCount = 36;

// How an item's letters are written. The numbers are stored.
enum class LetterCase : int32_t { Upper, Lower, Capitalized, AsWritten };

// One item of a format, be it for dates, times or numbers.
class TQ_EXPORT TQTimeFmt : public TQFirst {
  TQ_DECLARE_CLASS();

 public:
  TQTimeFmt() = default;
  // Only am/pm, names and hours keep the style that is asked for. The currency symbol is as written, the rest lower.
  TQTimeFmt(FormatCode code, int16_t position, LetterCase style);

  FormatCode GetCode() const { return code_; }
  void SetCode(FormatCode code) { code_ = code; }
  // How many characters of the format's literal text come before the item.
  int16_t GetPosition() const { return position_; }
  LetterCase GetStyle() const { return style_; }

  void Restore(TQArchiveReader& reader) override;
  void Save(TQArchiveWriter& writer) const override;

 private:
  FormatCode code_ = FormatCode::AmPm;
  int16_t position_ = -1;
  LetterCase style_ = LetterCase::Upper;
};

// A pattern such as "dd/mm/yyyy" or "$#,##0.00" as TQNumberFormatter compiles it: a list of items, and the literal
// text that is left between them.
class TQ_EXPORT TQFormat : public TQFirst {
  TQ_DECLARE_CLASS();

 public:
  TQFormat() = default;
  // Only keeps the text: there are no items until it is compiled.
  explicit TQFormat(const TQString& pattern_text) : pattern_text_(pattern_text) {}
  // Takes over the list and the TQTimeFmt objects in it.
  TQFormat(const TQString& pattern_text, TQListLPTQFirst* items, const TQString& literal_text)
      : pattern_text_(pattern_text), items_(items), literal_text_(literal_text) {}
  TQFormat(const TQFormat& other);
  ~TQFormat() override;
  virtual TQFormat& operator=(const TQFormat& other);

  // In the order of their positions. Null, which counts as empty, when the format was never compiled.
  TQListLPTQFirst* GetItems() const { return items_; }
  // Takes over the new list; the previous one and its items are the caller's from then on.
  void SetItems(TQListLPTQFirst* items) { items_ = items; }
  // The same, but deletes them.
  void ReplaceItems(TQListLPTQFirst* items);
  // The pattern text is not stored: a restored format has none.
  const TQString& GetPatternText() const { return pattern_text_; }
  void SetPatternText(const TQString& text) { pattern_text_ = text; }
  const TQString& GetLiteralText() const { return literal_text_; }
  void SetLiteralText(const TQString& text) { literal_text_ = text; }

  void Restore(TQArchiveReader& reader) override;
  void Save(TQArchiveWriter& writer) const override;

 private:
  TQString pattern_text_;
  TQListLPTQFirst* items_ = nullptr;
  TQString literal_text_;
};

// A flat stored form, without object tags. Impossible items fail the archive, and a failed read changes nothing.
TQ_EXPORT void TQWriteFormat(const TQFormat& format, TQOutArchive& archive);
TQ_EXPORT void TQReadFormat(TQFormat& format, TQInArchive& archive);
