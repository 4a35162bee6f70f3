#pragma once

#include <string_view>

namespace tq::os {

// Calls visit(line) for each line of the text, from the first, without its line feed. A text that ends in a line feed
// has no empty line after it. Each line is a part of the text that was passed.
template <class Visit>
void ForEachLine(std::string_view text, Visit visit) {
  while (!text.empty()) {
    const size_t end = text.find('\n');
    visit(text.substr(0, end));
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
  }
}

}  // namespace tq::os
