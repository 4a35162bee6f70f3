#pragma once

#include <cstdint>
#include <optional>
#include <string>

// What the library keeps from its open to its close, besides the servers.
namespace tq {

// A text of the component "pvrs", and of no other: its numbers are not unique among the components. Nothing unless the
// library is open.
std::optional<std::string> FindOwnText(uint16_t id);

void ForgetScriptService();

}  // namespace tq
