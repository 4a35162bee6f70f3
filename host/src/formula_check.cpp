#include "formula_check.h"

#include <string_view>

#include "cubestore/column.h"
#include "text.h"

namespace tq::host {
namespace {

constexpr std::string_view kDelimiters = "()[]/,";
constexpr std::string_view kLiteralStarts = "0123456789+-'\"";
constexpr char kEnd = '\0';

// What lies between two delimiters, and the delimiter after it.
struct Token {
  std::string_view text;
  size_t start = 0;
  char delimiter = kEnd;
  size_t delimiter_at = 0;

  bool IsEmpty() const { return text.empty(); }
  bool IsLiteral() const { return !text.empty() && kLiteralStarts.find(text.front()) != std::string_view::npos; }
};

// Thrown at the first mistake, with its description.
struct Mistake {
  std::string text;
  // Text after a closing bracket, which the compiler passes over.
  bool is_ignored_text = false;
};

std::string Place(size_t at) { return "at character " + std::to_string(at + 1); }

class Checker {
 public:
  // Refreshing brings the columns of a derived frame that the compiler did not find.
  Checker(TQLDB& store, std::string_view text, bool refresh_frames)
      : store_(store), text_(text), refresh_frames_(refresh_frames) {}

  void Check() {
    Read();
    if (current_.delimiter != '(' && current_.delimiter != '/') {
      throw Mistake{"a formula is one call, such as ADD(1,2), or one cell, such as sales/price[]"};
    }
    Call(/*outermost=*/true);
  }

 private:
  void Read() {
    if (next_ > text_.size()) throw Mistake{"the formula ends too early"};
    Token token{.text = {}, .start = next_};
    size_t search_from = next_;
    if (next_ < text_.size() && text_[next_] == '"') {
      const size_t closing = text_.find('"', next_ + 1);
      if (closing == std::string_view::npos) throw Mistake{"the text that begins " + Place(next_) + " has no end"};
      search_from = closing + 1;
    }
    const size_t at = text_.find_first_of(kDelimiters, search_from);
    token.delimiter_at = at == std::string_view::npos ? text_.size() : at;
    token.delimiter = at == std::string_view::npos ? kEnd : text_[at];
    token.text = text_.substr(next_, token.delimiter_at - next_);
    next_ = token.delimiter_at + 1;
    current_ = token;
  }

  // The next token is read when the expected delimiter is there.
  void Expect(char delimiter) {
    if (current_.delimiter == delimiter) return delimiter == ')' || delimiter == ']' ? ReadUnlessAtEnd() : Read();
    const std::string where = current_.delimiter == kEnd ? "at the end" : Place(current_.delimiter_at);
    throw Mistake{std::string("a \"") + delimiter + "\" is missing " + where};
  }

  // The compiler reads nothing between a closing bracket and the next delimiter, nor anything after the formula's own
  // closing bracket: what stands there was meant to count, as the "+1" of sales/quantity[]+1, and would not.
  void Close(char bracket, bool outermost) {
    Expect(bracket);
    if (outermost && current_.start < text_.size()) {
      throw Mistake{Quote(TQString(text_.substr(current_.start))) + " " + Place(current_.start) +
                        " comes after the end of the formula",
                    /*is_ignored_text=*/true};
    }
    if (!current_.IsEmpty()) {
      throw Mistake{Quote(TQString(current_.text)) + " " + Place(current_.start) + " comes after the \"" + bracket +
                        "\" that ends " + (bracket == ')' ? "a call" : "a cell"),
                    /*is_ignored_text=*/true};
    }
  }

  void ReadUnlessAtEnd() {
    if (next_ <= text_.size()) return Read();
    current_ = {.text = {}, .start = text_.size(), .delimiter = kEnd, .delimiter_at = text_.size()};
  }

  // A blank is part of the name that it stands in. Names may hold blanks, as "unit price", so only one at either end
  // is taken for the mistake.
  void RefuseName(const Token& token, const std::string& unknown) const {
    const std::string_view name = token.text;
    if (name.starts_with(' ') || name.ends_with(' ')) {
      const size_t blank = name.starts_with(' ') ? 0 : name.size() - 1;
      throw Mistake{"the blank " + Place(token.start + blank) + " makes " + Quote(TQString(name)) +
                    " one name; formulas have no blanks between their parts"};
    }
    throw Mistake{unknown};
  }

  // Leaves the token after its closing bracket current.
  void Call(bool outermost = false) {
    if (current_.delimiter == '/') return Cell(outermost);
    const Token name = current_;
    if (name.IsEmpty()) throw Mistake{"a function's name is missing " + Place(name.start)};
    if (!store_.HasFunction(TQString(name.text))) {
      RefuseName(name, "there is no function " + Quote(TQString(name.text)) + ", " + Place(name.start));
    }
    Read();
    if (current_.IsEmpty() && current_.delimiter == ')') return Close(')', outermost);
    Argument();
    while (current_.delimiter == ',') {
      Read();
      Argument();
    }
    Close(')', outermost);
  }

  // Leaves the token whose delimiter follows the argument current.
  void Argument() {
    const Token token = current_;
    if (token.IsLiteral()) return;
    if (token.IsEmpty()) {
      if (token.delimiter == '/') return Cell();
      throw Mistake{"an argument is missing " + Place(token.start)};
    }
    if (token.delimiter == '(') return Call();
    if (token.delimiter == '/') return Cell();
    path_frame_ = FindFrame(token.text);
    if (!path_frame_) RefuseName(token, "there is no frame " + Quote(TQString(token.text)) + ", " + Place(token.start));
  }

  // frame/column, or /column for the frame named last, and for a cell an index in brackets.
  void Cell(bool outermost = false) {
    Path();
    if (current_.delimiter != '[') return;
    Read();
    if (!current_.IsEmpty() && !current_.IsLiteral()) Call();
    Close(']', outermost);
  }

  void Path() {
    TQFrame* frame = path_frame_;
    const Token frame_name = current_;
    if (!frame_name.IsEmpty()) {
      frame = FindFrame(frame_name.text);
      if (!frame) {
        RefuseName(frame_name,
                   "there is no frame " + Quote(TQString(frame_name.text)) + ", " + Place(frame_name.start));
      }
    } else if (!frame) {
      throw Mistake{"the column " + Place(frame_name.start) + " needs a frame's name before its \"/\""};
    }
    Read();
    const Token column = current_;
    TQColumn* found = nullptr;
    if (column.IsEmpty() || !frame->FindColumn(TQString(column.text), found)) {
      TQString name;
      frame->GetName(name);
      RefuseName(column, "the frame " + Quote(name) + " has no column " + Quote(TQString(column.text)) + ", " +
                             Place(column.start));
    }
  }

  // A derived frame makes its columns when it is refreshed.
  TQFrame* FindFrame(std::string_view name) const {
    TQFrame* frame = nullptr;
    if (!store_.GetFrame(TQString(name), frame, /*copy=*/false)) return nullptr;
    if (refresh_frames_ && !frame->IsValid()) frame->Refresh();
    return frame;
  }

  TQLDB& store_;
  std::string_view text_;
  bool refresh_frames_;
  size_t next_ = 0;
  Token current_;
  TQFrame* path_frame_ = nullptr;
};

}  // namespace

std::string FindFormulaMistake(TQLDB& store, const TQString& text) {
  try {
    Checker(store, text.View(), /*refresh_frames=*/true).Check();
    return {};
  } catch (const Mistake& mistake) {
    return mistake.text;
  }
}

std::string FindIgnoredText(TQLDB& store, const TQString& text) {
  try {
    Checker(store, text.View(), /*refresh_frames=*/false).Check();
    return {};
  } catch (const Mistake& mistake) {
    return mistake.is_ignored_text ? mistake.text : std::string();
  }
}

}  // namespace tq::host
