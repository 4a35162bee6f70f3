/*
 * Implements the section handle, which holds nothing but paths and looks everything up anew in the
 * shared Registry. Reads of values go through ReadValue, which finds the definitions and hands
 * them to a converter; writes go through Write. A converter throws on a value that it cannot take,
 * and WithRegistry turns that into a failure and the thread's last error. Code that runs inside
 * WithRegistry must not call a section's reading or writing methods, because they lock the same
 * non-recursive mutex.
 */
#include "cfgregistry/section.h"

#include <memory>

#include "cfgregistry/entry_point_finder.h"
#include "corekit/file_manager.h"
#include "corekit/list.h"
#include "corekit/string.h"
#include "os/code_page.h"
#include "os/environment.h"
#include "os/path.h"
#include "registry.h"

namespace tq::config {
namespace {

using Definitions = std::vector<Definition>;

// Accepts the signed and the unsigned range of 32 bits: -1 comes out as 4294967295, the same as
// 4294967295 itself, while 4294967296 is refused. A boolean reads as 1 or 0.
uint32_t ToNumber(const toml::node& node) {
  if (const auto* flag = node.as_boolean()) return flag->get() ? 1 : 0;
  const auto* number = node.as_integer();
  if (!number || number->get() < INT32_MIN || number->get() > UINT32_MAX) {
    throw ErrorAt(node.source(), "a whole number of 32 bits is expected");
  }
  return static_cast<uint32_t>(number->get());
}

// The reference points into the parsed file, so it must not outlive the registry's lock.
const std::string& ToUtf8Text(const toml::node& node) {
  if (!node.is_string()) throw ErrorAt(node.source(), "a text is expected");
  return node.as_string()->get();
}

TQString ToText(const toml::node& node) {
  const os::CodePageText converted = os::FromUtf8(ToUtf8Text(node));
  if (!converted.IsComplete()) throw ErrorAt(node.source(), "the text has a character that code page 1252 lacks");
  // The limit is on the converted text, in which "é" takes one byte and not the two of UTF-8.
  if (converted.text.size() > TQString::kMaxLength) throw ErrorAt(node.source(), "the text is too long");
  return TQString(converted.text);
}

TQSettingSource ToSource(const SettingsFile& file) { return {file.GetPath(), file.GetOrigin() == Origin::Plugin}; }

// The lists of several files are joined. Nothing is appended when one of them is not a list of texts.
void ToList(const Definitions& definitions, TQListTQString& texts, std::vector<TQSettingSource>* sources) {
  std::vector<std::pair<TQString, const SettingsFile*>> read;
  for (const auto& [node, file] : definitions) {
    if (!node->is_array()) throw ErrorAt(node->source(), "a list of texts is expected");
    for (const toml::node& element : *node->as_array()) read.emplace_back(ToText(element), file);
  }
  for (const auto& [text, file] : read) {
    texts.AddTail(text);
    // One source goes with each text, so the two outputs run in parallel if they were equally long
    // before.
    if (sources) sources->push_back(ToSource(*file));
  }
}

// A path is no text of the kernel's: its bytes go to the disk as the file has them. A relative one starts at the
// folder of the libraries that the file came with.
TQDirectory ToDirectory(const Definition& definition) {
  const toml::node& node = *definition.node;
  // This comes before the test for an absolute path, which looks for a leading os::kSeparator
  // only.
  std::string path = os::NormalizeSeparators(ToUtf8Text(node));
  if (!path.starts_with(os::kSeparator)) path = os::JoinPath(definition.file->GetBaseFolder(), path);
  const std::unique_ptr<TQDirectory> directory(TQFileManager().CreateDirectoryFromPath(TQString(path), false));
  if (!directory) throw ErrorAt(node.source(), "there is no directory " + path);
  return *directory;
}

// The converter runs under the lock, because the definitions point into files that a refresh by
// another thread could replace. A name without a definition is a plain failure that leaves the
// last error as it was.
template <class Take>
TQSuccess ReadValue(const Overlay& overlay, const TQString& name, Take take, bool is_list = false) {
  return WithRegistry([&](const Registry& registry) {
    const Definitions definitions = registry.layers.FindValue(overlay, name.View(), is_list);
    if (!definitions.empty()) take(definitions);
    return TQSuccess::If(!definitions.empty());
  });
}

TQSuccess Write(const Overlay& overlay, const std::optional<Assignment>& assignment) {
  // An empty overlay has no front() to write to.
  if (overlay.empty()) return TQSuccess::Failure();
  return WithRegistry([&](Registry& registry) {
    // Only the strongest path is written. Setting a value that came from Applications/Default puts
    // it in Applications/7, where it hides the default.
    registry.layers.Write(overlay.front(), assignment);
    return TQSuccess::Ok();
  });
}

// A name that several files or paths have is appended once, in the spelling that was met first.
void AppendNames(const Overlay& overlay, EntryKind kind, TQListTQString& names) {
  WithRegistry([&](const Registry& registry) {
    for (const std::string& name : registry.layers.ListNames(overlay, kind)) names.AddTail(TQString(name));
  });
}

}  // namespace
}  // namespace tq::config

using namespace tq::config;

// The finder is asked once, here, and is not kept.
TQRegisterySection::TQRegisterySection(const TQEntryPointFinder& finder) : TQRegisterySection(finder.FindSection()) {}

TQRegisterySection::TQRegisterySection(std::vector<Path> paths) : paths_(std::move(paths)) {}

TQRegisterySection TQRegisterySection::GetSubSection(const TQString& name) const {
  return WithRegistry([&](const Registry& registry) {
    // The paths are all kept even if only some exist. With just the one under Default present the
    // handle is not null, and a write creates the section under the first path.
    Overlay overlay = Descend(paths_, name.View());
    return registry.layers.HasSection(overlay) ? TQRegisterySection(std::move(overlay)) : TQRegisterySection();
  });
}

TQRegisterySection TQRegisterySection::CreateSubSection(const TQString& name) {
  // Nothing is created when any path of the overlay has the section already. A failed write shows
  // as a null section from the second lookup.
  if (GetSubSection(name).IsNull()) Write(Descend(paths_, name.View()), std::nullopt);
  return GetSubSection(name);
}

void TQRegisterySection::GetSubSectionList(TQListTQString& names) const {
  AppendNames(paths_, EntryKind::Section, names);
}

void TQRegisterySection::GetFieldList(TQListTQString& names) const { AppendNames(paths_, EntryKind::Value, names); }

TQSuccess TQRegisterySection::GetLongValue(const TQString& name, uint32_t& value) const {
  // The weakest definition comes first, so back() is the one that counts. The output is assigned
  // after the conversion, so a throw leaves it alone.
  return ReadValue(paths_, name, [&](const Definitions& found) { value = ToNumber(*found.back().node); });
}

TQSuccess TQRegisterySection::GetStringValue(const TQString& name, TQString& value) const {
  return ReadValue(paths_, name, [&](const Definitions& found) { value = ToText(*found.back().node); });
}

TQSuccess TQRegisterySection::GetListStringValue(const TQString& name, TQListTQString& values) const {
  // As a list, the lookup also finds the "<name>+" additions, and succeeds on those alone.
  return ReadValue(
      paths_, name, [&](const Definitions& found) { ToList(found, values, nullptr); }, /*is_list=*/true);
}

TQSuccess TQRegisterySection::GetListStringSources(const TQString& name, TQListTQString& values,
                                                   std::vector<TQSettingSource>& sources) const {
  return ReadValue(
      paths_, name, [&](const Definitions& found) { ToList(found, values, &sources); }, /*is_list=*/true);
}

TQSuccess TQRegisterySection::GetValueSource(const TQString& name, TQSettingSource& source) const {
  // Additions to a list are not looked at here.
  return ReadValue(paths_, name, [&](const Definitions& found) { source = ToSource(*found.back().file); });
}

TQSuccess TQRegisterySection::GetTQDirectoryValue(const TQString& name, TQDirectory& directory) const {
  return ReadValue(paths_, name, [&](const Definitions& found) { directory = ToDirectory(found.back()); });
}

TQSuccess TQRegisterySection::SetLongValue(const TQString& name, uint32_t value) {
  // The wider signed type keeps 4294967295 from being stored as -1.
  return Write(paths_, Assignment{std::string(name.View()), toml::value<int64_t>(value)});
}

TQSuccess TQRegisterySection::SetStringValue(const TQString& name, const TQString& value) {
  return Write(paths_, Assignment{std::string(name.View()), toml::value<std::string>(tq::os::ToUtf8(value.View()))});
}
