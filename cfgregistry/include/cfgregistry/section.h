#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "corekit/success.h"
#include "os/export.h"

class TQDirectory;
class TQEntryPointFinder;
class TQListTQString;
class TQString;

// The file that a value was read from.
struct TQSettingSource {
  std::string file;  // its path
  bool is_plugin;    // a drop-in that a plug-in brought, from outside the kernel's folder
};

// A handle to one section of the configuration, which holds named values and sub-sections. Names ignore case.
//
// Reads see the user's file over the shipped defaults. Every write goes to the user's file at once, locked and
// atomically. Any thread may use a section. On a null section everything fails, or answers null or nothing.
class TQ_EXPORT TQRegisterySection {
 public:
  using Path = std::vector<std::string>;

  // A null section.
  TQRegisterySection() = default;
  explicit TQRegisterySection(const TQEntryPointFinder& finder);
  // The sections at these paths seen as one: a value comes from the first that has it, and is written to the first.
  explicit TQRegisterySection(std::vector<Path> paths);

  bool IsNull() const { return paths_.empty(); }

  // Null when there is none.
  TQRegisterySection GetSubSection(const TQString& name) const;
  // Creates it when there is none; null when that fails.
  TQRegisterySection CreateSubSection(const TQString& name);

  // These append the names of the sub-sections and of the values, in the order of the files, shipped ones first.
  void GetSubSectionList(TQListTQString& names) const;
  void GetFieldList(TQListTQString& names) const;

  // These fail, and leave the output alone, when the value is absent or is of another type.
  TQSuccess GetLongValue(const TQString& name, uint32_t& value) const;
  TQSuccess GetStringValue(const TQString& name, TQString& value) const;
  // Appends the strings of a list. The lists of the shipped files and drop-ins are joined, while one in the user's file
  // replaces them; "<name>+" in any file adds to the list (docs/configuration.md).
  TQSuccess GetListStringValue(const TQString& name, TQListTQString& values) const;
  // The same, and the file of each string.
  TQSuccess GetListStringSources(const TQString& name, TQListTQString& values,
                                 std::vector<TQSettingSource>& sources) const;
  // The value is a path, and a relative one starts at the folder of the libraries that its file came with: the
  // kernel's, or a plug-in's. Fails unless the directory exists.
  TQSuccess GetTQDirectoryValue(const TQString& name, TQDirectory& directory) const;
  // Of the definition that counts.
  TQSuccess GetValueSource(const TQString& name, TQSettingSource& source) const;

  TQSuccess SetLongValue(const TQString& name, uint32_t value);
  TQSuccess SetStringValue(const TQString& name, const TQString& value);

 private:
  std::vector<Path> paths_;
};
