#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "corekit/string.h"

namespace tq {

// The "key = value" lines of one section of an .ini file. Names ignore case, and the first of two equal keys holds.
class ProfileSection {
 public:
  // Empty when the file or the section is missing, and also when the file cannot be read, which HasFailed tells.
  ProfileSection(const std::string& path, const char* section);

  bool HasFailed() const { return failed_; }

  TQString GetText(const TQString& key, const char* fallback = "") const;
  // The integer that the text starts with, or 0.
  int32_t GetNumber(const TQString& key, const char* fallback = "") const;

 private:
  std::vector<std::pair<TQString, TQString>> entries_;
  bool failed_ = false;
};

}  // namespace tq
