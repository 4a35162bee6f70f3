// The file of assignments, with lines such as "N, Years = 1995, 1996".

#include <algorithm>
#include <bit>
#include <optional>
#include <vector>

#include "corekit/file_manager.h"
#include "corekit/text_file.h"
#include "os/code_page.h"
#include "promptvars/variable_server.h"
#include "syntax/call_grammar.h"
#include "variables/value_texts.h"

namespace tq {
namespace {

constexpr uint16_t kBufferSize = 256;
constexpr size_t kNowhere = std::string_view::npos;
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

struct Assignment {
  TQString name;
  VariableType type = VariableType::Character;
  std::vector<TQString> values;
};

// A first byte with as many leading ones as the sequence has bytes, and then bytes with a single one.
bool StartsWithUtf8Sequence(std::string_view text) {
  const auto count_ones = [](char byte) { return static_cast<size_t>(std::countl_one(static_cast<uint8_t>(byte))); };
  const size_t length = count_ones(text.front());
  return length > 1 && length <= text.size() &&
         std::ranges::all_of(text.substr(1, length - 1), [&](char byte) { return count_ones(byte) == 1; });
}

// A line that is not UTF-8 is in the code page already. Nothing for UTF-8 that does not fit into it.
std::optional<std::string> Decode(std::string_view line) {
  if (line.starts_with(kByteOrderMark)) line.remove_prefix(kByteOrderMark.size());
  os::CodePageText decoded = os::FromUtf8(line);
  if (decoded.IsComplete()) return std::move(decoded.text);
  if (StartsWithUtf8Sequence(line.substr(decoded.first_loss))) return std::nullopt;
  return std::string(line);
}

// The quote that closes the one with which the text starts.
size_t FindClosingQuote(std::string_view text) {
  size_t at = text.find(kQuote, 1);
  while (at != kNowhere && text.substr(at + 1).starts_with(kQuote)) at = text.find(kQuote, at + 2);
  return at;
}

// Takes one value off the front, and leaves the comma after it.
TQString TakeValue(std::string_view& text) {
  const std::string_view trimmed = TrimBlanks(text);
  const size_t close = trimmed.starts_with(kQuote) ? FindClosingQuote(trimmed) : kNowhere;
  if (close != kNowhere) {
    const size_t offset = static_cast<size_t>(trimmed.data() - text.data());
    const size_t next = std::min(text.find_first_not_of(kBlanks, offset + close + 1), text.size());
    if (next == text.size() || text[next] == ',') {
      text.remove_prefix(next);
      return Undouble(trimmed.substr(1, close - 1));
    }
  }
  const std::string_view value = text.substr(0, text.find(','));
  text.remove_prefix(value.size());
  return TQString(value);
}

std::optional<Assignment> ParseAssignment(std::string_view line) {
  const size_t equals = line.find('=');
  if (equals == kNowhere) return std::nullopt;
  std::string_view target = TrimBlanks(line.substr(0, equals));
  std::string_view values = line.substr(std::min(line.find_first_not_of(kBlanks, equals + 1), line.size()));

  Assignment assignment;
  const size_t comma = target.find(',');
  if (const std::optional<VariableType> type = comma == kNowhere ? std::nullopt : ParseTypeLetter(target.front())) {
    assignment.type = *type;
    target = TrimBlanks(target.substr(comma + 1));
  }
  if (target.empty() || values.starts_with(',')) return std::nullopt;

  assignment.name = target;
  assignment.values.push_back(TakeValue(values));
  while (!values.empty()) {
    values.remove_prefix(1);
    assignment.values.push_back(TakeValue(values));
  }
  return assignment;
}

void Assign(const Assignment& assignment, TQStdVariable& variable) {
  variable.ForceClearValues();
  variable.SetState(VariableState::Locked);
  variable.SetDataType(assignment.type);
  if (assignment.values.size() > 1) variable.SetMultiValue(true);
  for (const TQString& value : assignment.values) variable.AddValue(value);
}

}  // namespace
}  // namespace tq

TQSuccess TQVariableServer::ParseAssignments(const TQFileDescriptor& file) {
  const TQFileManager* files = TQGetFileManager();
  const std::unique_ptr<TQReadFile> source(files ? files->CreateReadFile(file) : nullptr);
  if (!source) return TQSuccess::Failure();
  TQTextFile lines(source.get(), tq::kBufferSize);
  if (!lines.Open()) return TQSuccess::Failure();

  for (TQString line; lines.ReadString(line).IsSuccess();) {
    const std::optional<std::string> decoded = tq::Decode(line.View());
    if (!decoded) return TQSuccess::Failure();
    const std::optional<tq::Assignment> assignment = tq::ParseAssignment(*decoded);
    if (!assignment) continue;
    // This fails, and rightly, when the chain has the name.
    Add(assignment->name, TQStdVariable());
    if (TQStdVariable* variable = Find(assignment->name)) tq::Assign(*assignment, *variable);
  }
  return TQSuccess::Ok();
}
