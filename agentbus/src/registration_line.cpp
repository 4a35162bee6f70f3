/*
 * Splits a registration line at its own first character.
 */
#include "registration_line.h"

namespace tq::bus {

bool BeginsWithOneOf(const TQString& line, std::string_view markers) {
  return markers.find(line.GetAt(0)) != std::string_view::npos;
}

std::vector<TQString> ReadFields(const TQString& line, std::string_view markers) {
  std::vector<TQString> fields;
  if (!BeginsWithOneOf(line, markers)) return fields;
  const std::string_view text = line.View();
  // "#a#b#c" gives "a" and "b"; nothing closes "c", so it is dropped. "##" gives one empty field.
  for (size_t start = 1, end; (end = text.find(text.front(), start)) != std::string_view::npos; start = end + 1) {
    fields.emplace_back(text.substr(start, end - start));
  }
  return fields;
}

}  // namespace tq::bus
