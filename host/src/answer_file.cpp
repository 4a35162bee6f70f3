/*
 * Reads a file of answers whole and checks it line by line, throwing a CommandError at the first
 * line that lacks a question or an answer. Blank lines pass, but they still count, so the number
 * in the message is the one an editor shows.
 */
#include "answer_file.h"

#include <algorithm>
#include <string_view>

#include "command_error.h"
#include "os/file_system.h"
#include "os/lines.h"

namespace tq::host {
namespace {

std::string_view TrimBlanks(std::string_view text) {
  const size_t first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

}  // namespace

void CheckAnswerFile(const std::string& path) {
  const auto [text, error] = os::ReadWholeFile(path);
  if (error) throw CommandError("cannot read the answers in " + path, error.message());
  int number = 0;
  os::ForEachLine(text, [&](std::string_view part) {
    std::string line(part);
    ++number;
    if (line.ends_with('\r')) line.pop_back();
    // Leaves the lambda for this line alone; the walk goes on with the next one.
    if (TrimBlanks(line).empty()) return;
    const size_t equals = line.find('=');
    std::string_view question = TrimBlanks(std::string_view(line).substr(0, std::min(equals, line.size())));
    // Text up to the first comma is no part of the question: "sales, city = Rome" has the question
    // "city", and "sales, = Rome" has none and is refused.
    if (const size_t comma = question.find(','); comma != std::string_view::npos) {
      question = TrimBlanks(question.substr(comma + 1));
    }
    const std::string_view answer =
        equals == std::string::npos ? "" : TrimBlanks(std::string_view(line).substr(equals + 1));
    if (equals == std::string::npos || question.empty() || answer.empty() || answer.starts_with(',')) {
      throw CommandError(path + ", line " + std::to_string(number) + ": \"" + line +
                         "\" is not of the form \"question = answer\"");
    }
  });
}

}  // namespace tq::host
