#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "sqlprofile/parameter_file.h"

namespace tq {

// One manager's parameter files. For each RDBMS it answers with the file of the layer that was asked for last, and
// keeps the files that this one has replaced for as long as somebody holds them.
class ParameterFileCache {
 public:
  // Null when the file cannot be loaded.
  TQSqlParameterFile* Get(const TQString& rdbms, const TQString& layer);
  void Release(const TQSqlParameterFile* file);

 private:
  struct Entry {
    std::unique_ptr<TQSqlParameterFile> file;
    uint32_t holder_count = 1;
    bool replaced = false;
  };

  std::vector<Entry> entries_;
};

}  // namespace tq
