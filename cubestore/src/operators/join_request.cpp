/*
 * Turns the loose arguments of a join call into the marks, key pairs and new names that the join
 * works from. Read takes two leading marks off the list, then either pairs the columns by name or
 * hands the rest to ReadGroups, which cuts it into groups from the front. A refused group ends the
 * reading with no request, which the callers answer as a wrong argument.
 */
#include "operators/join_request.h"

#include <algorithm>

namespace tq {
namespace {

using Arguments = std::span<const TQValue>;
using Claim = Operand::Claim;

constexpr size_t kMarkCount = 2;
constexpr size_t kKeyGroupSize = 3;
constexpr size_t kRenameGroupSize = 2;

bool IsMark(const TQValue& argument) { return argument.GetType() == ValueType::Character; }

// A column that fits neither named frame is passed over. With a temporary frame, it is one without its namesake.
bool ToleratesStrayColumns(const SetCall& call) { return !call.first.IsTemporary() && !call.second.IsTemporary(); }

bool ReadKeyGroup(const SetCall& call, Arguments group, JoinKind kind, JoinRequest& request) {
  const bool reversed = call.AreReversed(group[0], group[1]);
  const TQValue& of_first = group[reversed ? 1 : 0];
  const TQValue& of_second = group[reversed ? 0 : 1];
  // A pair passed over adds no key. If that leaves none at all, JoinFull makes the product.
  if (call.first.GetClaim(of_first) == Claim::None || call.second.GetClaim(of_second) == Claim::None) {
    return ToleratesStrayColumns(call);
  }
  const ColumnPair key = request.keys.emplace_back(*call.Pair(of_first, of_second));
  // The joined frame shows a key once, under the first frame's column, so the name is kept for
  // that one.
  if (kind == JoinKind::OneToOne && group.back().IsString()) request.new_names[key.first] = group.back().AsText();
  return true;
}

bool ReadRenameGroup(const SetCall& call, const TQValue& column, const TQValue& name, JoinRequest& request) {
  // On equal claims the first frame's column is renamed.
  const Operand& operand = call.second.GetClaim(column) > call.first.GetClaim(column) ? call.second : call.first;
  if (operand.GetClaim(column) == Claim::None) return ToleratesStrayColumns(call);
  return name.GetText(request.new_names[operand.FindColumn(column)]).IsSuccess();
}

bool ReadGroups(const SetCall& call, Arguments rest, JoinKind kind, JoinRequest& request) {
  while (!rest.empty()) {
    if (!AsColumn(rest[0])) return false;
    if (rest.size() == 1) break;
    const bool is_key = AsColumn(rest[1]) != nullptr;
    // The last pair may lack its name: column, column, name, column, column splits into three and
    // two.
    const Arguments group = rest.first(is_key ? std::min(kKeyGroupSize, rest.size()) : kRenameGroupSize);
    const bool understood = is_key ? ReadKeyGroup(call, group, kind, request)
                                   : kind == JoinKind::OneToOne && ReadRenameGroup(call, group[0], group[1], request);
    if (!understood) return false;
    rest = rest.subspan(group.size());
  }
  return true;
}

}  // namespace

std::optional<JoinRequest> JoinRequest::Read(const SetCall& call, JoinKind kind) {
  JoinRequest request;
  Arguments rest = call.arguments;
  const bool has_groups = rest.size() > kMarkCount;
  // Exactly two arguments must both be marks, so a single pair of columns without a name is
  // refused unless marks precede it.
  if (has_groups ? IsMark(rest[0]) : rest.size() == kMarkCount) {
    if (!IsMark(rest[0]) || !IsMark(rest[1])) return std::nullopt;
    request.first_mark = rest[0].AsChar();
    request.second_mark = rest[1].AsChar();
    rest = rest.subspan(kMarkCount);
  }
  // Once groups are given, keys come from them alone.
  if (!has_groups) request.keys = call.PairByName();
  if (has_groups && !ReadGroups(call, rest, kind, request)) return std::nullopt;
  return request;
}

}  // namespace tq
