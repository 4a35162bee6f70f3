#pragma once

#include <cstdint>
#include <string>

namespace tq {

// The texts of TQNumberToText.
inline std::string FormatNumber(int32_t value) { return std::to_string(value); }
inline std::string FormatNumber(uint32_t value) { return std::to_string(value); }
std::string FormatNumber(float value);
std::string FormatNumber(double value);

}  // namespace tq
