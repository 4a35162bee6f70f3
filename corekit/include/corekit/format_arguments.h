#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <variant>

#include "corekit/text_view.h"

// One argument of TQString::Sprintf, with its type. What the formatter has no directive for does not compile.
struct TQPrintArgument {
  TQPrintArgument(const char* text) : value(text) {}
  TQPrintArgument(std::string_view text) : value(text) {}
  TQPrintArgument(const TQString& text) : value(TQTextView(text)) {}
  TQPrintArgument(const TQString* text) : value(text ? TQTextView(*text) : TQTextView("")) {}
  TQPrintArgument(const std::string& text) : value(std::string_view(text)) {}
  TQPrintArgument(int32_t number) : value(static_cast<uint32_t>(number)) {}
  TQPrintArgument(uint32_t number) : value(number) {}
  TQPrintArgument(double number) : value(number) {}
  template <std::floating_point Real>
  TQPrintArgument(const Real* number) {
    if (number) value = double{*number};
  }

  std::variant<std::monostate, const char*, std::string_view, uint32_t, double> value;
};

// One target of TQString::Sscanf, with its type.
struct TQScanArgument {
  template <class Field>
  TQScanArgument(Field* const& field) : target(field) {}
  // An array, unlike a pointer, tells how much it can hold.
  template <size_t kSize>
  TQScanArgument(char (&buffer)[kSize]) : target(buffer), buffer_size(kSize) {}

  std::variant<TQString*, char*, double*, float*, int32_t*, uint32_t*> target;
  size_t buffer_size = SIZE_MAX;
};

using TQPrintArguments = std::span<const TQPrintArgument>;
using TQScanArguments = std::span<const TQScanArgument>;
