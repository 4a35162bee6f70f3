#pragma once

#include <cstdint>
#include <vector>

#include "containerstore/node.h"
#include "corekit/first.h"
#include "corekit/string.h"
#include "repodefs/named_string_map.h"

class TQDirectory;

// What a host knows about the database for which it reads scripts.
class TQ_EXPORT TQSqlScriptContext {
 public:
  enum class Information : int32_t { OwnerPrefix = 12 };

  virtual ~TQSqlScriptContext() = default;
  virtual TQSuccess GetInformation(Information code, TQString& answer) = 0;
};

// Puts the values of variables into a text. The last argument is 0.
using TQSqlScriptCallback = TQSuccess (*)(TQString& text, TQSqlScriptContext* context, int32_t reserved);

// Reads a database's SQL texts from an "rss" file, which is a container:
//
//   Root / Descriptor        what the database's SQL supports
//   Root / SQL / <script>    a "Descriptor", named texts (the items), and more containers to any depth
//
// The file says whether its texts are to be rewritten as they are read. With a prefix, each "$P$." becomes the owner
// prefix and a dot, or nothing when the prefix is empty. The prefix must be an SQL identifier, plain or quoted, or
// several joined by dots: with any other, a text that needs it cannot be read. With variables, the text then goes
// through the callback, and an item for which that fails cannot be read.
//
// Failures carry no code.
class TQ_EXPORT TQSqlScriptReader : public TQFirst {
 public:
  // The last three may be null. The context is borrowed, and its owner prefix counts instead of the one given here.
  TQSuccess Open(const TQDirectory& directory, const TQString& file_name, TQSqlScriptContext* context,
                 TQSqlScriptCallback callback, const TQString* owner_prefix);

  // Makes the script's container the current one. A script whose descriptor is incomplete fails, but is selected.
  TQSuccess SelectScript(TQString name);

  // After one of these two has missed the name, there is no current container until a script is selected.
  TQSuccess EnterContainer(const TQString& name);
  TQSuccess SelectSibling(const TQString& name);
  // Fails, changing nothing, in the script's own container.
  TQSuccess LeaveContainer();

  // One item of the current container.
  TQSuccess ReadItem(const TQString& name, TQString& value) const;

  // Loads the items in and below the current container, depth first, under their bare names: of two with one name, both
  // are listed and the later text counts. Fails when there are none. They stay until the next load.
  TQSuccess LoadItems();
  TQSuccess GetItem(const TQString& name, TQString& value) const;
  // Fails after the last one.
  TQSuccess GetNextItem(TQString& name, TQString& value);

  // False for a text that is blank or says "none".
  static bool IsUsableText(TQString text);

  const TQString& GetFileName() const { return file_name_; }
  const TQString& GetScriptName() const { return script_name_; }
  const TQString& GetContainerName() const { return container_name_; }
  const TQString& GetScriptVersion() const { return script_version_; }
  const TQString& GetScriptCustom() const { return script_custom_; }

  // From the file's descriptor.
  const TQString& GetLabel() const { return descriptor_.label; }
  const TQString& GetVersion() const { return descriptor_.version; }
  const TQString& GetCustom() const { return descriptor_.custom; }
  int32_t GetNumType() const { return descriptor_.number_type; }
  int32_t GetNumLen() const { return descriptor_.number_length; }
  int32_t GetNumScale() const { return descriptor_.number_scale; }
  int32_t GetCharType() const { return descriptor_.character_type; }
  int32_t GetCharLen() const { return descriptor_.character_length; }
  bool GetExtJoin() const { return descriptor_.outer_join; }
  bool GetOnlyIndex() const { return descriptor_.only_index; }
  bool GetBlobCompliant() const { return descriptor_.blobs; }
  bool GetSQLWithVariables() const { return descriptor_.with_variables; }
  bool GetSQLWithPrefix() const { return descriptor_.with_prefix; }

  // A hook for diagnostics.
  void Trace() const {}

 private:
  struct Descriptor {
    TQString label;
    TQString version;
    TQString custom;
    int32_t number_type = 0;
    int32_t number_length = 0;
    int32_t number_scale = 0;
    int32_t character_type = 0;
    int32_t character_length = 0;
    bool outer_join = false;
    bool only_index = false;
    bool blobs = false;
    bool with_variables = false;
    bool with_prefix = false;
  };

  bool ReadDescriptor(const TQContainerNode& root);
  bool ReadProperty(const TQContainerNode& node, const char* name, TQString& text) const;
  bool ReadProperty(const TQContainerNode& node, const char* name, int32_t& number) const;
  bool ReadProperty(const TQContainerNode& node, const char* name, bool& flag) const;
  bool ReadItemOf(const TQContainerNode& node, const TQString& name, TQString& value) const;
  bool ReadWithPrefix(const TQContainerNode& node, const TQString& name, TQString& text) const;
  bool SubstituteVariables(TQString& text) const;
  TQString GetOwnerPrefix() const;
  bool LoadItemsOf(const TQContainerNode& node);
  TQSuccess Descend(const TQString& name);
  void Deselect();

  TQSqlScriptContext* context_ = nullptr;
  TQSqlScriptCallback callback_ = nullptr;
  TQString owner_prefix_;

  TQString file_name_;
  Descriptor descriptor_;
  TQContainerNodePtr scripts_;

  TQString script_name_;
  TQString script_version_;
  TQString script_custom_;
  std::vector<TQContainerNodePtr> chain_;  // from the script's container down to the current one
  TQString container_name_;

  TQNamedStringMap items_;
  TQPosition next_item_ = nullptr;
  bool has_loaded_ = false;
};
