#pragma once

#include <string_view>

namespace tq {

// Cuts a formula into tokens, each with the delimiter that ends it. Nothing is skipped: a blank is part of its token.
class Tokenizer {
 public:
  enum class Kind {
    Name,
    Literal,
    Empty,
    End,  // no delimiter is left, or a string is not closed
  };

  struct Token {
    Kind kind = Kind::End;
    std::string_view text;
    char delimiter = '\0';
  };

  // Whether the text would be read as one name.
  static bool IsName(std::string_view text);

  // The text is borrowed.
  explicit Tokenizer(std::string_view text) : rest_(text) { Advance(); }

  const Token& Current() const { return token_; }
  // Moves on when the current token ends with this delimiter.
  bool Accept(char delimiter);
  // Whether this is the next delimiter after the current one.
  bool IsNext(char delimiter) const;

 private:
  void Advance();

  std::string_view rest_;
  Token token_;
};

}  // namespace tq
