/*
 * Keeps the values of radio buttons, drop-downs and scroll bars within their rules before they are
 * shown.
 */
#include "widgetkit/controls.h"

#include <algorithm>

namespace tq::widgets {

void RadioButton::Choose() {
  // Siblings of the same group are cleared first, so two of them are not chosen at once.
  for (Control* control : GetSiblings()) {
    auto* other = dynamic_cast<RadioButton*>(control);
    if (other && other != this && other->group_ == group_) other->Change(other->chosen_, false, Aspect::Value);
  }
  Change(chosen_, true, Aspect::Value);
}

void DropDown::SetOptions(std::vector<std::string> options) {
  options_ = std::move(options);
  // New options select the first one; an old index could point past the end.
  choice_ = options_.empty() ? kNoChoice : 0;
  Show(Aspect::Items);
}

std::string DropDown::GetChosenText() const {
  return choice_ == kNoChoice ? std::string() : options_[static_cast<size_t>(choice_)];
}

void DropDown::SetChoice(int32_t index) {
  // With three options, 2 is kept, while 3 or -1 means no choice.
  Change(choice_, index >= 0 && index < std::ssize(options_) ? index : kNoChoice, Aspect::Value);
}

void ScrollBar::SetRange(int32_t maximum, int32_t page_step) {
  maximum_ = std::max(maximum, 0);
  page_step_ = std::max(page_step, 1);
  // Lowering the maximum from 100 to 40 pulls a position of 70 back to 40.
  position_ = std::min(position_, maximum_);
  Show(Aspect::Value);
}

void ScrollBar::SetPosition(int32_t position) { Change(position_, std::clamp(position, 0, maximum_), Aspect::Value); }

}  // namespace tq::widgets
