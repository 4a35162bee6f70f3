#pragma once

#include <string>

#include "repodefs/rdbms_connect.h"

namespace tq::host {

// A temporary folder with a small SQLite database:
//
//   sales(day, country, city, product, quantity, price)
//
// The folder becomes the process's TQ_HOME, so make this before the Application: whatever the kernel then stores goes
// away with it, and none of the user's files is touched.
class Sample {
 public:
  Sample();

  std::string GetPath(const std::string& name) const { return folder_.path + '/' + name; }
  TQRdbmsConnect GetConnection() const;

 private:
  struct TemporaryFolder {
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    std::string path;
  };

  TemporaryFolder folder_;
};

}  // namespace tq::host
