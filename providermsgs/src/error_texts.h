#pragma once

#include <cstdint>

#include "corekit/string.h"
#include "utilkit/library_texts.h"

namespace tq::providers {

enum class Text : uint16_t {
  NoSqlManager = 24100,
  NoSuchLayer,
  NotConnected,
  Unexplained,
  BadPrompt,
  Unanswered,
  BadAnswer,
  NoResult,
  TextTooLong,
  ResultTooLarge,
  AnswersDoNotFit,
};

inline constexpr TQLibraryTexts<Text> kTexts{"providermsgs"};

inline TQString LoadText(Text id, const TQString& subject = {}) { return kTexts.Format(id, subject); }

// What the last operation of a connection or a cursor has left to say, a message a line, and the state of the first.
TQString TakeErrors(auto& source, TQString* first_state = nullptr) {
  TQString errors;
  TQString state;
  TQString text;
  for (int32_t number = 0; source.GetError(state, text, number).IsSuccess();) {
    if (first_state && errors.IsEmpty()) *first_state = state;
    errors += errors.IsEmpty() ? text : '\n' + text;
  }
  return errors.IsEmpty() ? LoadText(Text::Unexplained) : errors;
}

}  // namespace tq::providers
