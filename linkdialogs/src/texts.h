/*
 * Ties the numbers of one component's string resources to names, and loads, formats and shows the
 * texts behind them. LoadText and FormatText hand the enumerator to kTexts, and ShowWarning gets
 * its default title the same way. Component wraps the loading under the same component name.
 */
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>

#include "corekit/resource_file.h"
#include "utilkit/library_texts.h"
#include "widgetkit/control.h"

namespace tq {

// The texts of dac.strings.
enum class Text : uint16_t {
  // Each later name is one higher, so inserting or moving a line renumbers those after it:
  // ConfirmDeletion is 16825 and ReadOnly 16826.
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

inline constexpr char kComponentName[] = "dac";
inline constexpr TQLibraryTexts<Text> kTexts{kComponentName};

// While it lives, the texts are those of the current language. When they are missing it tells the user so.
struct Component : TQLoadedComponent {
  Component() : TQLoadedComponent(kComponentName) {}
};

inline std::string LoadText(Text text) { return kTexts.LoadForWindow(text); }

std::string FormatText(Text format, const auto&... arguments) { return kTexts.FormatForWindow(format, arguments...); }

struct Caption {
  // Held by reference, so the control must outlive the Caption.
  widgets::Control& control;
  Text text;
};

void SetCaptions(widgets::Window& dialog, Text title, std::initializer_list<Caption> captions);

// The default title is loaded anew at each call that omits it.
void ShowWarning(widgets::Window* parent, std::string text, std::string title = LoadText(Text::MessageTitle));

}  // namespace tq
