#pragma once

#include <memory>
#include <string>

#include "containerstore/container.h"
#include "cubestore/store.h"

namespace tq::host {

// A local data store in a file, which the resource manager keeps open while this lives. Nothing but Save changes the
// file, or creates it. Every failure is a CommandError that names the file.
class Document {
 public:
  enum class Mode {
    Read,
    Change,          // locked, and no other process can write the file meanwhile
    ChangeOrCreate,  // the same, but a file that is missing or empty gives a new document
  };

  Document(std::string path, Mode mode);

  TQLDB& GetStore() const { return *store_; }
  // Refuses a document with a formula that cannot be computed. After a failure the file is as it was.
  void Save();

 private:
  struct Releaser {
    void operator()(TQLDB* store) const;

    bool is_locked;
  };

  TQContainerNodePtr OpenFile(ContainerMode mode) const;

  std::string path_;
  std::unique_ptr<TQLDB, Releaser> store_;
};

}  // namespace tq::host
