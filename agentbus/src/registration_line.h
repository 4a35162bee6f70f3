#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "corekit/string.h"

// The lines of "AgentDll List". Those of dynamic agents are fields, each closed by the line's first character:
//
//   #factory#implementation#identifier#module#
//   *factory*implementation*identifier*module*identifier*module*
namespace tq::bus {

inline constexpr char kMultipleMarker = '@';
inline constexpr std::string_view kSingleDynamicMarkers = "#$";
inline constexpr std::string_view kMultipleDynamicMarkers = "*!";

inline constexpr size_t kFactoryField = 0;
inline constexpr size_t kImplementationField = 1;
inline constexpr size_t kFirstAgentField = 2;

bool BeginsWithOneOf(const TQString& line, std::string_view markers);

// Whether the line wants its first agent loaded without waiting for a message.
inline bool LoadsAtOnce(const TQString& line) { return BeginsWithOneOf(line, "$!"); }

// The fields that are closed. None when the line begins with none of the markers.
std::vector<TQString> ReadFields(const TQString& line, std::string_view markers);

}  // namespace tq::bus
