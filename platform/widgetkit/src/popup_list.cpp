/*
 * Collects the entries of a popup list and runs it through the back end. Run holds running_ for
 * the time of RunPopup and gives back what Close left in picked_, or nothing if the list was ended
 * without a pick.
 */
#include "widgetkit/popup_list.h"

#include <utility>

#include "idle_scope.h"
#include "widgetkit/backend.h"

namespace tq::widgets {

void PopupList::Add(std::string entry, bool selected) {
  if (selected) selection_ = static_cast<int32_t>(entries_.size());
  entries_.push_back(std::move(entry));
}

std::optional<int32_t> PopupList::Run() {
  if (running_ || !panel_.IsOpen()) return std::nullopt;
  // The press that opened the list ends in it.
  panel_.GetFrame()->grab_ = {};
  picked_.reset();
  running_ = true;
  const IdleScope idle;
  GetBackend().RunPopup(*this);
  running_ = false;
  return picked_;
}

bool PopupList::IsRunning() const { return running_ && panel_.IsOpen(); }

// The exchange lets one Close count for each run: a second one, or one outside a run, leaves
// picked_ alone.
void PopupList::Close(std::optional<int32_t> picked) {
  if (std::exchange(running_, false)) picked_ = picked;
}

}  // namespace tq::widgets
