/*
 * Reads SQL texts from a container file and rewrites them on the way. Open reads the file's
 * descriptor, whose two flags then govern each later read, and SelectScript starts chain_, the
 * path of open nodes on which the other moves work. Single items are read from the end of that
 * path, while LoadItems copies a whole subtree into items_ for lookup or for a walk with
 * GetNextItem. Every text passes through ReadWithPrefix and then SubstituteVariables.
 */
#include "repodefs/sql_script_reader.h"

#include <memory>
#include <utility>

#include "containerstore/container.h"
#include "corekit/file_manager.h"
#include "owner_prefix.h"

namespace {

constexpr const char* kRootNode = "Root";
constexpr const char* kScriptsNode = "SQL";
constexpr const char* kDescriptorNode = "Descriptor";
constexpr const char* kVersionItem = "Version";
constexpr const char* kCustomItem = "Custom";

// Gives null as soon as one step fails: no file manager, no file descriptor, no container or no
// root node.
TQContainerNodePtr OpenRoot(const TQDirectory& directory, const TQString& file_name) {
  const TQFileManager* files = TQGetFileManager();
  if (!files) return nullptr;
  const std::unique_ptr<TQFileDescriptor> file(files->CreateFileDescriptor(directory, file_name, FileKind::SqlScript));
  const TQContainerNodePtr top = file ? ContainerOpenFile(*file, ContainerMode::ReadOnly) : nullptr;
  return top ? top->NodeOpenChild(kRootNode) : nullptr;
}

}  // namespace

TQSuccess TQSqlScriptReader::Open(const TQDirectory& directory, const TQString& file_name, TQSqlScriptContext* context,
                                  TQSqlScriptCallback callback, const TQString* owner_prefix) {
  context_ = context;
  callback_ = callback;
  // A null prefix keeps the one from an earlier call.
  if (owner_prefix) owner_prefix_ = *owner_prefix;
  Deselect();

  const TQContainerNodePtr root = OpenRoot(directory, file_name);
  // Without a complete descriptor the scripts node is not even opened. A null scripts_ marks the
  // reader as not open, and SelectScript then fails.
  scripts_ = root && ReadDescriptor(*root) ? root->NodeOpenChild(kScriptsNode) : nullptr;
  file_name_ = scripts_ ? file_name : TQString();
  return TQSuccess::If(scripts_ != nullptr);
}

// The name is a copy, since the caller's may be one of those that are about to be cleared.
TQSuccess TQSqlScriptReader::SelectScript(TQString name) {
  // This empties the chain, which makes Descend look among the scripts and not below the current
  // container.
  Deselect();
  if (!scripts_ || !Descend(name)) return TQSuccess::Failure();
  script_name_ = std::move(name);
  const TQContainerNodePtr descriptor = chain_.back()->NodeOpenChild(kDescriptorNode);
  return TQSuccess::If(descriptor && ReadProperty(*descriptor, kVersionItem, script_version_) &&
                       ReadProperty(*descriptor, kCustomItem, script_custom_));
}

TQSuccess TQSqlScriptReader::EnterContainer(const TQString& name) {
  // The test is needed because Descend takes an empty chain to mean that a script is wanted.
  return chain_.empty() ? TQSuccess::Failure() : Descend(name);
}

TQSuccess TQSqlScriptReader::SelectSibling(const TQString& name) {
  if (chain_.empty()) return TQSuccess::Failure();
  // The parent becomes the place to search. In the script's own container this empties the chain,
  // so the siblings there are the other scripts.
  chain_.pop_back();
  return Descend(name);
}

TQSuccess TQSqlScriptReader::LeaveContainer() {
  // The first entry is the script's own container, which has to stay.
  if (chain_.size() <= 1) return TQSuccess::Failure();
  chain_.pop_back();
  container_name_ = chain_.back()->NodeGetName();
  return TQSuccess::Ok();
}

TQSuccess TQSqlScriptReader::ReadItem(const TQString& name, TQString& value) const {
  return TQSuccess::If(!chain_.empty() && ReadItemOf(*chain_.back(), name, value));
}

TQSuccess TQSqlScriptReader::LoadItems() {
  // The old items go before anything can fail, so a failed load does not bring them back.
  items_.RemoveAll();
  next_item_ = nullptr;
  if (chain_.empty()) return TQSuccess::Failure();

  // Without recursion, since the file decides how deep the tree is.
  for (std::vector<TQContainerNodePtr> pending{chain_.back()}; !pending.empty();) {
    const TQContainerNodePtr node = std::move(pending.back());
    pending.pop_back();
    // One child that does not open, or one item that cannot be read, ends the whole load.
    if (!node || !LoadItemsOf(*node)) return TQSuccess::Failure();
    TQListTQString children;
    // Children are pushed last to first, and pending is taken from its end. With children A and B,
    // A is read next, then all that lies below A, and only then B.
    node->NodeListChildren(children);
    while (!children.IsEmpty()) pending.push_back(node->NodeOpenChild(children.RemoveTail()));
  }

  if (items_.IsEmpty()) return TQSuccess::Failure();
  // The walk is set up only after a complete load, so after a failed one GetNextItem has nothing
  // to give.
  next_item_ = items_.GetStartPosition();
  has_loaded_ = true;
  return TQSuccess::Ok();
}

TQSuccess TQSqlScriptReader::GetItem(const TQString& name, TQString& value) const {
  return TQSuccess::If(has_loaded_ && items_.Lookup(name, value));
}

TQSuccess TQSqlScriptReader::GetNextItem(TQString& name, TQString& value) {
  if (!next_item_) return TQSuccess::Failure();
  items_.GetNextAssoc(next_item_, name, value);
  return TQSuccess::Ok();
}

bool TQSqlScriptReader::IsUsableText(TQString text) {
  // The text is the function's own copy, so trimming leaves the caller's alone. " None " counts as
  // "none".
  text.Trim();
  return !text.IsEmpty() && text.CompareNoCase("none") != 0;
}

bool TQSqlScriptReader::ReadDescriptor(const TQContainerNode& root) {
  // Clearing also turns both rewriting flags off, so those of a file opened before do not affect
  // the reading of this descriptor.
  descriptor_ = {};
  const TQContainerNodePtr node = root.NodeOpenChild(kDescriptorNode);
  // The type of the field selects the ReadProperty overload: text, number or flag. The node is
  // dereferenced only after the test for null below.
  const auto read = [&](const char* name, auto Descriptor::*field) {
    return ReadProperty(*node, name, descriptor_.*field);
  };
  // The order matters, because the flags act as soon as they are read. With the prefix flag last,
  // no property here gets a prefix, and with the variables flag just before it, only the text of
  // TQSQLWithPrefix can go through the callback. The first failure ends the reading and leaves the
  // later fields at their defaults.
  return node &&                                                     //
         read("Label", &Descriptor::label) &&                        //
         read(kVersionItem, &Descriptor::version) &&                 //
         read(kCustomItem, &Descriptor::custom) &&                   //
         read("TQNumType", &Descriptor::number_type) &&              //
         read("TQNumLen", &Descriptor::number_length) &&             //
         read("TQNumScale", &Descriptor::number_scale) &&            //
         read("TQCharType", &Descriptor::character_type) &&          //
         read("TQCharLen", &Descriptor::character_length) &&         //
         read("TQExtJoin", &Descriptor::outer_join) &&               //
         read("TQOnlyIndex", &Descriptor::only_index) &&             //
         read("TQBlobCompliant", &Descriptor::blobs) &&              //
         read("TQSQLWithVariables", &Descriptor::with_variables) &&  //
         read("TQSQLWithPrefix", &Descriptor::with_prefix);
}

bool TQSqlScriptReader::ReadProperty(const TQContainerNode& node, const char* name, TQString& text) const {
  if (!ReadWithPrefix(node, name, text)) return false;
  SubstituteVariables(text);  // a property is no SQL, so the callback may well refuse it
  return true;
}

bool TQSqlScriptReader::ReadProperty(const TQContainerNode& node, const char* name, int32_t& number) const {
  TQString text;
  if (!ReadProperty(node, name, text)) return false;
  text.GetNumber(number);  // what is no number counts as 0
  return true;
}

bool TQSqlScriptReader::ReadProperty(const TQContainerNode& node, const char* name, bool& flag) const {
  TQString text;
  if (!ReadProperty(node, name, text)) return false;
  flag = text.CompareNoCase("Yes") == 0;
  // Any word but Yes or No, in whatever case, is a failure; in the file's descriptor it makes Open
  // fail.
  return flag || text.CompareNoCase("No") == 0;
}

bool TQSqlScriptReader::ReadItemOf(const TQContainerNode& node, const TQString& name, TQString& value) const {
  // Working on a local text keeps the caller's value unchanged when a step fails.
  TQString text;
  if (!ReadWithPrefix(node, name, text) || !SubstituteVariables(text)) return false;
  value = text;
  return true;
}

bool TQSqlScriptReader::ReadWithPrefix(const TQContainerNode& node, const TQString& name, TQString& text) const {
  const TQContainerStreamPtr item = node.NodeOpenStream(name);
  if (!item || !item->StreamReadText(text)) return false;
  // The prefix goes in before the variables, so the callback sees the finished names, and a marker
  // that it adds itself is not replaced.
  return !descriptor_.with_prefix || tq::InsertOwnerPrefix(text, GetOwnerPrefix().View());
}

bool TQSqlScriptReader::SubstituteVariables(TQString& text) const {
  // Without the flag or without a callback the text stays as it is and counts as done. The
  // callback is given context_ even when that is null.
  return !descriptor_.with_variables || !callback_ || callback_(text, context_, 0).IsSuccess();
}

TQString TQSqlScriptReader::GetOwnerPrefix() const {
  // Once there is a context, owner_prefix_ is not used, even if the context has no answer. The
  // prefix is then empty, and "$P$.T" becomes "T".
  if (!context_) return owner_prefix_;
  TQString prefix;
  return context_->GetInformation(TQSqlScriptContext::Information::OwnerPrefix, prefix).IsSuccess() ? prefix
                                                                                                    : TQString();
}

bool TQSqlScriptReader::LoadItemsOf(const TQContainerNode& node) {
  TQListTQString names;
  node.NodeListStreams(names);
  for (const TQString& name : names) {
    TQString value;
    // Items stored before the one that fails stay in items_.
    if (!ReadItemOf(node, name, value)) return false;
    items_.SetAt(name, value);
  }
  return true;
}

// Into a child of the current container, or into a script when there is none.
TQSuccess TQSqlScriptReader::Descend(const TQString& name) {
  // With an empty chain scripts_ must not be null. SelectScript tests it, and the other callers
  // start from a chain that is not empty, which only an open file can give.
  TQContainerNodePtr child = (chain_.empty() ? scripts_ : chain_.back())->NodeOpenChild(name);
  if (!child) {
    // A miss drops the whole path, not just the last step, so later moves and reads fail until a
    // script is selected.
    chain_.clear();
    container_name_.Empty();
    return TQSuccess::Failure();
  }
  chain_.push_back(std::move(child));
  container_name_ = name;
  return TQSuccess::Ok();
}

void TQSqlScriptReader::Deselect() {
  chain_.clear();
  for (TQString* text : {&script_name_, &script_version_, &script_custom_, &container_name_}) text->Empty();
  // The walk ends here, but items_ is kept, so GetItem still answers from the last load.
  next_item_ = nullptr;
}
