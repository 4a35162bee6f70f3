#pragma once

#include <cmath>
#include <cstdint>
#include <type_traits>

#include "columns/cell_types.h"

// How the typed getters and setters of a stored column convert between the seven types of cell.
namespace tq {

// Which of them a column of this type converts to and from.
template <ColumnType kType, class T>
constexpr bool Converts() {
  switch (kType) {
    case ColumnType::Time:
      return kIsOneOf<T, TQString, TQBasicVornTime, int32_t, uint32_t, double>;
    case ColumnType::Date:
      return kIsOneOf<T, TQString, TQBasicVornDate, uint32_t>;
    case ColumnType::DateTime:
      return kIsOneOf<T, TQString, TQBasicVornDateTime, TQBasicVornDate, TQBasicVornTime>;
    case ColumnType::String:
      return true;
    case ColumnType::Blob:
      return kIsOneOf<T, TQString>;
    default:
      return kIsOneOf<T, TQString, int32_t, uint32_t, double>;
  }
}

// By the process's formatter: times in the current zone, date-times in GMT. They fail when there is none.
TQSuccess Format(TQBasicVornDate date, TQString& text);
TQSuccess Format(TQBasicVornTime time, TQString& text);
TQSuccess Format(TQBasicVornDateTime date_time, TQString& text);
TQSuccess Parse(const TQString& text, TQBasicVornDate& date);
TQSuccess Parse(const TQString& text, TQBasicVornTime& time);
TQSuccess Parse(const TQString& text, TQBasicVornDateTime& date_time);

template <class Number>
requires std::is_arithmetic_v<Number> TQSuccess Format(Number number, TQString& text) {
  text.SetNumber(number);
  return TQSuccess::Ok();
}

// A text beyond a double's range would give infinity, which no cell takes from a text.
template <class Number>
requires std::is_arithmetic_v<Number> TQSuccess Parse(const TQString& text, Number& number) {
  Number parsed = 0;
  if (!text.GetNumber(parsed) || !std::isfinite(static_cast<double>(parsed))) return TQSuccess::Failure();
  number = parsed;
  return TQSuccess::Ok();
}

// Integers, day numbers and seconds are all one word.
inline uint32_t WordOf(uint32_t number) { return number; }
inline uint32_t WordOf(TQBasicVornDate date) { return date.GetDayNumber(); }
inline uint32_t WordOf(TQBasicVornTime time) { return time.GetSeconds(); }

// A failure leaves the target alone.
template <class From, class To>
TQSuccess Convert(const From& from, To& to) {
  if constexpr (std::is_base_of_v<To, From> || std::is_same_v<From, To>) {
    to = from;
  } else if constexpr (std::is_same_v<To, TQString>) {
    return Format(from, to);
  } else if constexpr (std::is_same_v<From, TQString>) {
    return Parse(from, to);
  } else if constexpr (std::is_base_of_v<From, To>) {
    to = To();
    static_cast<From&>(to) = from;
  } else if constexpr (std::is_same_v<To, double>) {
    to = static_cast<double>(TQValue(from));
  } else if constexpr (!std::is_same_v<From, double>) {
    to = To(WordOf(from));
  } else if constexpr (std::is_same_v<To, int32_t>) {
    return TQValue(from).GetLong(to);
  } else {
    uint32_t word = 0;
    if (!TQValue(from).GetULong(word)) return TQSuccess::Failure();
    to = To(word);
  }
  return TQSuccess::Ok();
}

// A flagged cell holds the code of its value: as a number, as its decimal text, or as the day number of a date-time.

template <class Cell>
Cell CellOfCode(int32_t code) {
  if constexpr (std::is_same_v<Cell, TQBasicVornDateTime>) {
    return {CellOfCode<TQBasicVornDate>(code), TQBasicVornTime()};
  } else {
    Cell cell{};
    Convert(code, cell);
    return cell;
  }
}

template <class Cell>
int32_t CodeOfCell(const Cell& cell) {
  if constexpr (std::is_same_v<Cell, TQBasicVornDateTime>) {
    return CodeOfCell<TQBasicVornDate>(cell);
  } else {
    int32_t code = 0;
    Convert(cell, code);
    return code;
  }
}

}  // namespace tq
