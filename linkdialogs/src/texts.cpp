#include "texts.h"

#include <utility>

#include "widgetkit/message.h"

namespace tq {

void SetCaptions(widgets::Window& dialog, Text title, std::initializer_list<Caption> captions) {
  dialog.SetTitle(LoadText(title));
  for (const Caption& caption : captions) caption.control.SetText(LoadText(caption.text));
}

void ShowWarning(widgets::Window* parent, std::string text, std::string title) {
  widgets::ShowMessage(
      {.title = std::move(title), .text = std::move(text), .icon = widgets::MessageIcon::Warning, .parent = parent});
}

}  // namespace tq
