#include "texts.h"

#include <utility>

#include "corekit/resource_file.h"
#include "utilkit/resource_string.h"
#include "widgetkit/message.h"

namespace tq {
namespace {

constexpr const char* kComponent = "dac";

}  // namespace

Component::Component() { TQLoadComponent(kComponent, file_, catalogue_); }

Component::~Component() { TQUnloadComponent(file_, catalogue_); }

std::string LoadText(Text text) {
  return std::string(TQLoadResourceString(static_cast<uint16_t>(text), kComponent).View());
}

void SetCaptions(widgets::Window& dialog, Text title, std::initializer_list<Caption> captions) {
  dialog.SetTitle(LoadText(title));
  for (const Caption& caption : captions) caption.control.SetText(LoadText(caption.text));
}

void ShowWarning(widgets::Window* parent, std::string text, std::string title) {
  widgets::ShowMessage(
      {.title = std::move(title), .text = std::move(text), .icon = widgets::MessageIcon::Warning, .parent = parent});
}

}  // namespace tq
