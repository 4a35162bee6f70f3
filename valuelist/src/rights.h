#pragma once

#include <cstdint>

namespace tq::lov {

// The applications whose users have other rights than the rest.
inline constexpr int32_t kApplicationThatChangesAnyList = 3;
inline constexpr int32_t kApplicationWithOwnRights = 6;

// The service object answers these, except for kRefreshCommand, which is the window layer's.
inline constexpr uint32_t kUseRight = 35;
inline constexpr uint32_t kEditRight = 21;
inline constexpr uint32_t kOwnEditRight = 126;
inline constexpr int32_t kRefreshCommand = 22;
inline constexpr uint32_t kOwnRefreshRight = 125;

}  // namespace tq::lov
