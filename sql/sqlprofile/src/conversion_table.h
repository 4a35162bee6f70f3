#pragma once

#include <cstdint>
#include <optional>

#include "corekit/string.h"
#include "indexed_file.h"

namespace tq {

// What a converter looks up. The two directions have a table each, in one form.
class ConversionTable {
 public:
  // "count,template"; a value without a comma is all template.
  struct Template {
    TQString text;
    std::optional<uint16_t> count;
  };

  struct Names {
    TQString network_layer;
    TQString rdbms;
    TQString keys;  // what follows the layer in its entry
  };

  // Takes the function that gives its name. Nothing when it cannot be named or opened.
  static std::optional<ConversionTable> Open(TQSuccess (*get_name)(TQString&));
  // 0 without an entry, -1 without the table.
  static int16_t GetSupportLevel(TQSuccess (*get_name)(TQString&), const TQString& name);

  // The new names for old ones. False when either has no entry.
  bool Translate(const TQString& layer, const TQString& rdbms, Names& names) const;
  Names GetDefaultNames() const;

  std::optional<Template> FindConnectTemplate(const TQString& key) const;
  std::optional<Template> FindParameterTemplate(const TQString& key) const;
  std::optional<Template> FindDefaultConnectTemplate() const;
  std::optional<Template> FindDefaultParameterTemplate() const;

  static constexpr const char* kBuiltInLayer = "SQL*Net Win 95";
  static constexpr const char* kBuiltInRdbms = "Oracle 7.2";

 private:
  explicit ConversionTable(Block file) : file_(std::move(file)) {}

  std::optional<TQString> Find(const char* section, TQString name) const;
  std::optional<Template> FindTemplate(const char* section, const TQString& key) const;

  Block file_;
};

}  // namespace tq
