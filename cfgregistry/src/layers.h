#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cfgregistry/section.h"
#include "settings_edit.h"
#include "settings_file.h"

namespace tq::config {

using Path = TQRegisterySection::Path;
// The sections that are seen as one, the strongest first.
using Overlay = std::vector<Path>;

// One file's value.
struct Definition {
  const toml::node* node;
  const SettingsFile* file;
};

// The shipped files and the plug-ins' drop-ins, in the order of their names, and the user's file over them. Whatever
// reads or writes a file may throw an Error; a drop-in that cannot be read is left out instead, with a line on stderr.
class Layers {
 public:
  Layers();

  // Leaves things as they were when it throws.
  void RefreshUserFile();

  bool HasSection(const Overlay& overlay) const;
  std::vector<std::string> ListNames(const Overlay& overlay, EntryKind kind) const;
  // The definitions that count, the weakest first: the user's alone, or else those of all shipped files and drop-ins,
  // of the strongest section that has any. A list also has the additions to it, of that section and the stronger ones,
  // after them, the stronger the later. They are valid until the user's file is next refreshed or written.
  std::vector<Definition> FindValue(const Overlay& overlay, std::string_view name, bool is_list = false) const;

  // Creates the section in the user's file, and sets the value if one is given.
  void Write(PathView section, const std::optional<Assignment>& assignment);

 private:
  // The shipped ones and the drop-ins in the order of their names, then the user's.
  std::vector<SettingsFile> files_;
};

}  // namespace tq::config
