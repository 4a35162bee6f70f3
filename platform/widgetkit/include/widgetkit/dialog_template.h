#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "os/export.h"
#include "widgetkit/control.h"

// A template as back ends get it. docs/dialogs.md describes the file.
namespace tq::widgets {

enum class LayoutKind { Column, Row, Form, Group, Buttons, Space };

using ElementKind = std::variant<LayoutKind, ControlKind>;

struct Element {
  bool Is(ElementKind other) const { return kind == other; }

  ElementKind kind = LayoutKind::Column;
  ControlId id = kNoControl;
  std::string text;

  int width = 0;                     // in characters; 0 leaves it to the back end
  int lines = 0;                     // likewise
  ControlId label_for = kNoControl;  // where a label's shortcut leads
  bool stretch = false;
  bool wrap = false;
  bool elide = false;
  bool bold = false;

  std::vector<Element> children;
  Control* control = nullptr;  // while the dialog runs
};

struct DialogTemplate {
  Element root;  // a column, whose text is the title
  std::string help;
};

// The source is UTF-8. On failure the error is "<line>: <what is wrong>".
TQ_EXPORT std::optional<DialogTemplate> ParseDialogTemplate(std::string_view source, std::string& error);

}  // namespace tq::widgets
