/*
 * Gives file tests a started library, a sandboxed work directory and short helpers to write, read
 * and describe files in it. Names passed to the fixture's helpers are relative to that directory.
 */
#pragma once

#include <gmock/gmock.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "corekit/file_manager.h"
#include "corekit/list.h"
#include "support/sandbox.h"
#include "support/started_base.h"

namespace tq::test {

template <class T>
std::unique_ptr<T> Own(T* object) {
  return std::unique_ptr<T>(object);
}

inline std::vector<std::string> Texts(const TQListTQString& list) {
  std::vector<std::string> texts;
  for (const TQString& text : list) texts.emplace_back(text.View());
  return texts;
}

// Fills in just the full path, with no parsing or checking, so it can name places outside the
// sandbox.
inline TQFileDescriptor DescriptorOf(std::string_view path) { return {"", FileKind::None, {"", TQString(path)}}; }

// It need not exist.
inline TQDirectory DirectoryAt(std::string_view path) { return TQDirectory(DescriptorOf(path)); }

// A started library, and an empty directory to work in.
class FileFixture : public testing::Test {
 protected:
  static std::string PathOf(std::string_view name) { return SandboxPath("work/") += name; }

  TQFileDescriptor Describe(std::string_view name) const {
    return *Own(manager_.CreateFileDescriptorFromPath(TQString(PathOf(name))));
  }
  TQFileDescriptor Write(std::string_view name, std::string_view bytes) const {
    WriteFile(PathOf(name), bytes);
    return Describe(name);
  }
  static std::string Read(std::string_view name) { return ReadFile(PathOf(name)); }

  // Members are initialized in this order, and it matters: the library starts before the manager
  // is fetched, and work_ needs both the manager and work_path_.
  StartedBase base_;
  const TQFileManager& manager_ = *TQGetFileManager();
  const std::string work_path_ = SandboxPath("work");
  const TQDirectory work_ = *Own(manager_.CreateDirectoryFromPath(TQString(work_path_), true));
};

}  // namespace tq::test
