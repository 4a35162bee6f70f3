#pragma once

#include <optional>
#include <unordered_map>

#include "operators/set_call.h"

namespace tq {

enum class JoinKind { OneToOne, Full };

// The arguments of JOIN and JOIN_FULL: (frame 1, frame 2 [, outer mark 1, outer mark 2] [, group, ...])
//
// A group is "column, column, name" for a pair of keys. In JOIN alone, the name counts, and "column, name" renames.
struct JoinRequest {
  static constexpr char kOuter = '+';
  static constexpr char kInner = '-';

  static std::optional<JoinRequest> Read(const SetCall& call, JoinKind kind);

  char first_mark = kInner;
  char second_mark = kInner;
  ColumnPairs keys;
  std::unordered_map<const _TQColumn*, TQString> new_names;
};

}  // namespace tq
