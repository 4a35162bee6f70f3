/*
 * Fills a dialog's title and control captions from the component's texts; a missing title stops it
 * before any control changes, while a missing caption is set as an empty text.
 */
#pragma once

#include <cstdint>
#include <initializer_list>

#include "process_state.h"
#include "widgetkit/control.h"
#include "widgetkit/window.h"

namespace tq {

struct Caption {
  widgets::Control& control;
  uint16_t text_id;
};

// False when the component's texts are not loaded.
inline bool SetCaptions(widgets::Window& dialog, uint16_t title_id, std::initializer_list<Caption> captions) {
  const std::optional<std::string> title = FindOwnText(title_id);
  if (!title) return false;
  dialog.SetTitle(*title);
  for (const Caption& caption : captions) caption.control.SetText(FindOwnText(caption.text_id).value_or(""));
  return true;
}

}  // namespace tq
