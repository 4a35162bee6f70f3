#pragma once

#include <cstdint>

#include "corekit/first.h"

// The base of an object with several owners, who count themselves in and out. For one thread at a time.
class TQ_EXPORT TQRefCounted : public TQFirst {
 public:
  TQRefCounted& AddUser() {
    ++user_count_;
    return *this;
  }

  // True when that was the last user, who then deletes the object.
  bool RemoveUser() { return user_count_-- == 1; }

  uint16_t GetUserCount() const { return static_cast<uint16_t>(user_count_); }

 private:
  int32_t user_count_ = 0;
};
