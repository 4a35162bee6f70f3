#pragma once

#include <cstdint>
#include <string>

#include "utilkit/resource_string.h"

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

inline std::string LoadText(Text id, const TQString& subject = {}) {
  TQString text;
  text.Sprintf(TQLoadResourceString(static_cast<uint16_t>(id), "valuelist"), subject);
  return std::string(text.View());
}

}  // namespace tq::lov
