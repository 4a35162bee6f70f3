#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>

#include "corekit/string.h"
#include "widgetkit/control.h"

class TQFirst;
class TQResourceFile;

namespace tq {

// The texts of dac.strings.
enum class Text : uint16_t {
  MessageTitle = 16800,
  ListTitle,
  Ok,
  Cancel,
  Help,
  New,
  Delete,
  Edit,
  Test,
  ListIntroduction,
  ListLabel,
  Personal,
  Shared,
  Repository,
  NameColumn,
  KindColumn,
  DriverColumn,
  RdbmsColumn,
  NewTitle,
  NewIntroduction,
  DriverLabel,
  RdbmsLabel,
  CannotCreate,
  CannotEdit,
  CannotTest,
  ConfirmDeletion,
  ReadOnly,
  NoDriverChosen,
  SetUpTitle,
  NoRepository,
  CannotSave,
};

// While it lives, the texts are those of the current language. When they are missing it tells the user so.
class Component {
 public:
  Component();
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;
  ~Component();

  bool IsLoaded() const { return catalogue_ != nullptr; }

 private:
  TQResourceFile* file_ = nullptr;
  TQFirst* catalogue_ = nullptr;
};

std::string LoadText(Text text);

std::string FormatText(Text format, const auto&... arguments) {
  TQString text;
  text.Sprintf(LoadText(format).c_str(), arguments...);
  return std::string(text.View());
}

struct Caption {
  widgets::Control& control;
  Text text;
};

void SetCaptions(widgets::Window& dialog, Text title, std::initializer_list<Caption> captions);

void ShowWarning(widgets::Window* parent, std::string text, std::string title = LoadText(Text::MessageTitle));

}  // namespace tq
