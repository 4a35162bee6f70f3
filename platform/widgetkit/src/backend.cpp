/*
 * Keeps the back end that the toolkit talks to and passes calls on to it, beginning with a
 * headless one that answers in place of a user. One mutex guards the current back end and the
 * count of busy scopes. Busy and status feedback is given under that lock, whereas GetBackend
 * releases it before its caller uses the reference.
 */
#include "widgetkit/backend.h"

#include <mutex>
#include <utility>

#include "idle_scope.h"
#include "os/message_box.h"
#include "widgetkit/feedback.h"

namespace tq::widgets {
namespace {

constexpr Rect kImaginaryScreen{0, 0, 1024, 768};

// Keeps a back end from being replaced while another thread gives it feedback.
std::recursive_mutex backend_mutex;
Backend headless;
Backend* current = &headless;
int busy_scopes = 0;

// Tells the back end only when the count leaves or reaches zero: 0 to 1 shows busy, 1 to 2 says
// nothing.
void AddBusyScopes(int count) {
  const std::lock_guard lock(backend_mutex);
  const bool was_busy = busy_scopes > 0;
  busy_scopes += count;
  if (was_busy != (busy_scopes > 0)) current->ShowBusy(!was_busy);
}

}  // namespace

void Backend::RunDialog(Dialog& dialog, const Element&) { UserInput::Dismiss(dialog); }

Answer Backend::ShowMessage(const Message& message) {
  os::ShowMessageBox({.title = message.title, .text = message.text});
  // The box is given no answers to choose from, so the reply is the one that declines.
  return GetDecliningAnswer(message);
}

std::vector<Rect> Backend::GetScreens() { return {kImaginaryScreen}; }

// 6 by 13 pixels for a character of 8 points.
Size Backend::MeasureText(std::string_view text, const Font& font) {
  // At 8 points, 10 bytes of text measure 10 * 6 = 60 by 13.
  return {static_cast<int32_t>(text.size()) * (font.points * 3 / 4), font.points * 13 / 8};
}

// NOLINTNEXTLINE(performance-unnecessary-value-param): the overrides keep the function
std::unique_ptr<IconPeer> Backend::ShowIcon(const Image&, const std::string&, std::function<void()>) { return nullptr; }

Backend* SetBackend(Backend* backend) {
  const std::lock_guard lock(backend_mutex);
  // Null brings the headless back end back; the returned pointer lets a caller restore the
  // previous one.
  return std::exchange(current, backend ? backend : &headless);
}

Backend& GetBackend() {
  const std::lock_guard lock(backend_mutex);
  return *current;
}

std::optional<Font> GetSystemFont() { return GetBackend().GetSystemFont(); }

Size MeasureText(std::string_view text, const Font& font) { return GetBackend().MeasureText(text, font); }

BusyScope::BusyScope() { AddBusyScopes(1); }

BusyScope::~BusyScope() { AddBusyScopes(-1); }

IdleScope::IdleScope() {
  // Held over both steps, so that no other thread changes the count between them; AddBusyScopes
  // locks again, which needs the recursive mutex.
  const std::lock_guard lock(backend_mutex);
  set_aside_ = busy_scopes;
  AddBusyScopes(-set_aside_);
}

// Adds rather than assigns, so scopes opened in the meantime still count.
IdleScope::~IdleScope() { AddBusyScopes(set_aside_); }

void ShowStatusText(const std::string& text) {
  const std::lock_guard lock(backend_mutex);
  current->ShowStatusText(text);
}

}  // namespace tq::widgets
