/*
 * Turns the text of a dialog template into a tree of elements. The parser stands on one line at a
 * time: ReadElement takes its own line, moves to the next, and reads deeper lines as children
 * through ReadChild, which calls it again. A fault at whatever depth is thrown and becomes an
 * error message in ParseDialogTemplate. The lines are views, so the source must stay alive during
 * parsing.
 */
#include "widgetkit/dialog_template.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <set>

#include "os/code_page.h"

namespace tq::widgets {
namespace {

constexpr std::string_view kBlanks = " \r";
// Bounds the recursion of ReadElement and ReadChild. The dialog is at depth 0, so an element at
// depth 16 passes and one at 17 is refused.
constexpr size_t kMaxDepth = 16;
constexpr int kMaxNumber = 65535;

template <class T>
struct Keyword {
  std::string_view name;
  T value;
};

constexpr auto kKinds = std::to_array<Keyword<ElementKind>>({
    {"column", LayoutKind::Column},
    {"row", LayoutKind::Row},
    {"form", LayoutKind::Form},
    {"group", LayoutKind::Group},
    {"buttons", LayoutKind::Buttons},
    {"space", LayoutKind::Space},
    {"label", ControlKind::Label},
    {"button", ControlKind::Button},
    {"check", ControlKind::CheckBox},
    {"radio", ControlKind::RadioButton},
    {"field", ControlKind::TextField},
    {"text", ControlKind::TextBox},
    {"dropdown", ControlKind::DropDown},
    {"picture", ControlKind::Picture},
    {"scrollbar", ControlKind::ScrollBar},
    {"list", ControlKind::ListView},
    {"table", ControlKind::TableView},
    {"tree", ControlKind::TreeView},
});

// Pointers to members let ReadOption set a named field without a branch for each name.
constexpr auto kFlags = std::to_array<Keyword<bool Element::*>>({
    {"stretch", &Element::stretch},
    {"wrap", &Element::wrap},
    {"elide", &Element::elide},
    {"bold", &Element::bold},
});

constexpr auto kSettings = std::to_array<Keyword<int Element::*>>({
    {"width", &Element::width},
    {"lines", &Element::lines},
    {"for", &Element::label_for},
});

// Gives a pointer into the table, or null for an unknown name.
template <class T, size_t kCount>
const T* Find(const std::array<Keyword<T>, kCount>& keywords, std::string_view name) {
  const auto found = std::ranges::find(keywords, name, &Keyword<T>::name);
  return found == keywords.end() ? nullptr : &found->value;
}

std::string Quoted(std::string_view word) { return '"' + std::string(word) + '"'; }

// Stops the parser; it never leaves this file.
struct Fault {
  int line;
  std::string what;
};

class Parser {
 public:
  explicit Parser(std::string_view source) : rest_(source) { NextLine(); }

  // Moves the result out, so a parser serves for one call.
  DialogTemplate Parse() && {
    if (at_end_ || indent_ != 0 || TakeWord() != "dialog") Fail("a template starts with \"dialog\"");
    result_.root = ReadElement(LayoutKind::Column, 0);
    if (!at_end_) Fail("everything belongs under the one \"dialog\"");
    return std::move(result_);
  }

 private:
  [[noreturn]] void Fail(std::string what) const { throw Fault{line_number_, std::move(what)}; }

  // Moves to the next line with content. Blank lines and comments are skipped but still counted,
  // which keeps line numbers in faults right.
  void NextLine() {
    while (!rest_.empty()) {
      const size_t length = std::min(rest_.find('\n'), rest_.size());
      line_ = rest_.substr(0, length);
      // Takes the line break too, if there is one: "ab\ncd" leaves "cd", and the last line leaves
      // nothing.
      rest_.remove_prefix(std::min(length + 1, rest_.size()));
      ++line_number_;
      // Measured before HasMore strips the leading blanks. A tab is not a blank, so it does not
      // indent.
      indent_ = line_.find_first_not_of(kBlanks);
      if (HasMore()) return;
    }
    at_end_ = true;
  }

  // Also strips leading blanks, so after a true result the next word or quote is at the front. A #
  // ends the line only where a new item could start; inside quotes it is text.
  bool HasMore() {
    line_.remove_prefix(std::min(line_.find_first_not_of(kBlanks), line_.size()));
    return !line_.empty() && line_.front() != '#';
  }

  char TakeCharacter() {
    // Text cannot run on to the next line; a line break has to be written as an escape.
    if (line_.empty()) Fail("the closing quote is missing");
    const char character = line_.front();
    line_.remove_prefix(1);
    return character;
  }

  std::string_view TakeWord() {
    // Just a blank ends a word, so an id and a quoted text need one between them.
    const std::string_view word = line_.substr(0, line_.find_first_of(kBlanks));
    line_.remove_prefix(word.size());
    return word;
  }

  char TakeEscape() {
    const char character = TakeCharacter();
    if (character != 'n' && character != '"' && character != '\\') Fail("unknown escape");
    return character == 'n' ? '\n' : character;
  }

  std::string TakeText() {
    std::string text;
    // Drops the opening quote, which the caller has already seen.
    TakeCharacter();
    for (char character = TakeCharacter(); character != '"'; character = TakeCharacter()) {
      // An escaped quote is added here and does not reach the loop's test, so it does not end the
      // text.
      text += character == '\\' ? TakeEscape() : character;
    }
    os::CodePageText converted = os::FromUtf8(text);
    if (!converted.IsComplete()) Fail("the text does not fit code page 1252");
    return std::move(converted.text);
  }

  int ToNumber(std::string_view word) const {
    int number = 0;
    const char* end = word.data() + word.size();
    // The number must fill the whole word, so "12a" fails. One too large for an int leaves 0
    // behind and fails the range test.
    if (std::from_chars(word.data(), end, number).ptr != end || number < 1 || number > kMaxNumber) {
      Fail(Quoted(word) + " is not a number from 1 to " + std::to_string(kMaxNumber));
    }
    return number;
  }

  void ReadId(Element& element) {
    element.id = ToNumber(TakeWord());
    if (!std::holds_alternative<ControlKind>(element.kind)) Fail("only a control has an id");
    // Ids are unique over the whole template, because FindControl looks a control up by its id.
    if (!ids_.insert(element.id).second) Fail("id " + std::to_string(element.id) + " is used twice");
  }

  void ReadOption(Element& element) {
    const std::string_view word = TakeWord();
    const size_t equals = word.find('=');
    const auto* flag = Find(kFlags, word);
    // For "width=40" the name is "width" and the value 40. Without an equals sign the whole word
    // is looked up, so "width" alone is found but refused below.
    const auto* setting = Find(kSettings, word.substr(0, equals));
    if (flag) {
      element.** flag = true;
    } else if (setting && equals != std::string_view::npos) {
      element.** setting = ToNumber(word.substr(equals + 1));
    } else {
      Fail("unknown option " + Quoted(word));
    }
  }

  // Reads the optional parts in a fixed order: id, text, options. It ends on the next line, so
  // indent_ then belongs to whatever follows the element.
  Element ReadRestOfLine(ElementKind kind) {
    Element element;
    element.kind = kind;
    if (HasMore() && line_.front() >= '0' && line_.front() <= '9') ReadId(element);
    if (HasMore() && line_.front() == '"') element.text = TakeText();
    while (HasMore()) ReadOption(element);
    NextLine();
    return element;
  }

  Element ReadElement(ElementKind kind, size_t depth) {
    const size_t indent = indent_;
    // Kept because reading the children moves on, and a fault in a form should name the line of
    // the form itself.
    const int line_number = line_number_;
    Element element = ReadRestOfLine(kind);
    // The first deeper line sets the indentation for its siblings. With a parent at 2 and a first
    // child at 4, a later line at 3 is a fault.
    const size_t child_indent = indent_;
    // The end must be tested first, since trailing blank lines leave indent_ without a usable
    // value.
    while (!at_end_ && indent_ > indent) {
      if (indent_ != child_indent) Fail("the indentation matches no line above");
      ReadChild(element, depth + 1);
    }
    if (element.Is(LayoutKind::Form) && element.children.size() % 2 != 0) {
      throw Fault{line_number, "a form holds pairs"};
    }
    return element;
  }

  void ReadChild(Element& parent, size_t depth) {
    const std::string_view word = TakeWord();
    // Help counts directly under the dialog; deeper down the word is an unknown element.
    if (word == "help" && depth == 1) return ReadHelp();
    const auto* kind = Find(kKinds, word);
    if (!kind) Fail("unknown element " + Quoted(word));
    if (std::holds_alternative<ControlKind>(parent.kind) || parent.Is(LayoutKind::Space)) {
      Fail("the element above cannot hold others");
    }
    if (parent.Is(LayoutKind::Buttons) && word != "button") Fail("\"buttons\" holds only buttons");
    if (depth > kMaxDepth) Fail("layouts are nested too deeply");
    parent.children.push_back(ReadElement(*kind, depth));
  }

  void ReadHelp() {
    // Several help lines become paragraphs with an empty line between them.
    if (!result_.help.empty()) result_.help += "\n\n";
    // A layout kind makes ReadId refuse an id here. Only the text is kept.
    result_.help += ReadRestOfLine(LayoutKind::Space).text;
  }

  std::string_view rest_;
  std::string_view line_;
  int line_number_ = 0;
  size_t indent_ = 0;
  bool at_end_ = false;
  std::set<ControlId> ids_;
  DialogTemplate result_;
};

}  // namespace

// On failure, error holds the line number and the fault; on success it is left as it was.
std::optional<DialogTemplate> ParseDialogTemplate(std::string_view source, std::string& error) {
  try {
    return Parser(source).Parse();
  } catch (const Fault& fault) {
    error = std::to_string(fault.line) + ": " + fault.what;
    return std::nullopt;
  }
}

}  // namespace tq::widgets
