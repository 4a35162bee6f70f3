/*
 * Names the texts of the list's window by number and loads them, putting in a subject where a text
 * takes one.
 */
#pragma once

#include <cstdint>
#include <string>

#include "corekit/string.h"
#include "utilkit/library_texts.h"

namespace tq::lov {

enum class Text : uint16_t {
  Ok = 15400,
  Cancel = 15401,
  Help = 15402,
  Title = 15404,
  PickedOnly = 15405,
  TableView = 15406,
  TreeView = 15407,
  UnknownUniverse = 15408,
  CannotOpen = 15409,  // takes the reason
  BadName = 15410,     // takes the name
  Damaged = 15411,     // takes the path
};

inline constexpr TQLibraryTexts<Text> kTexts{"valuelist"};

// The subject may be left out for texts that take none.
inline std::string LoadText(Text id, const TQString& subject = {}) { return kTexts.FormatForWindow(id, subject); }

}  // namespace tq::lov
