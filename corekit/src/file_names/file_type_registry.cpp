/*
 * Maps file kinds to extensions and directories, extensions back to kinds, and the library's own
 * files to their names and places. Two fixed tables hold what is known in advance, and extensions
 * added at run time sit in a process-wide array whose positions give them their kinds. Flags on
 * the registry move certain stores from local to shared, which changes the extension, the
 * directory or both. The functions in tq use the registry of the process, and StartFileTypes
 * creates it.
 */
#include "corekit/file_type_registry.h"

#include <algorithm>
#include <array>
#include <memory>
#include <optional>

#include "corekit/array.h"
#include "corekit/process_slot.h"
#include "corekit/regexp.h"
#include "file_names/file_types.h"
#include "startup/services.h"

namespace {

using Registry = TQFileTypeRegistry;
using SharedFlag = bool (Registry::*)() const;

constexpr const char* kLocalStoreExtension = "lsi";
constexpr const char* kSharedStoreExtension = "ssi";

// Whether the extension leads back to the kind. With No, the row serves only the way from kind to
// extension and directory.
enum class Recognised { Yes, No };

struct KindRow {
  FileKind kind;
  const char* extension;  // null for none
  DirectoryId directory = DirectoryId::General;
  Recognised recognised = Recognised::Yes;
  SharedFlag shared = nullptr;  // when it is raised, the extension is that of a shared store
};

// Kinds must be unique, as FindRow takes the first match. Several stores share one extension, so
// those rows are not recognised. The empty extension of None makes a name without an extension
// come out as None.
constexpr auto kKinds = std::to_array<KindRow>({
    {FileKind::None, ""},
    {FileKind::Temporary, "tmp"},
    {FileKind::Dll, "dll", DirectoryId::General, Recognised::No},
    {FileKind::Universe, "unv", DirectoryId::Universes},
    {FileKind::Udo, "udo"},
    {FileKind::Cpr, "cpr", DirectoryId::Documents},
    {FileKind::Res, "res", DirectoryId::Templates},
    {FileKind::Template, "ret", DirectoryId::Templates},
    {FileKind::Cpt, "cpt", DirectoryId::Templates},
    {FileKind::Bst, "bst", DirectoryId::Templates},
    {FileKind::SqlScript, "rss", DirectoryId::SqlScripts},
    {FileKind::Library, "so", DirectoryId::UserLibraries, Recognised::No},
    {FileKind::Configuration, "cfg", DirectoryId::Configuration},
    {FileKind::Preferences, "prf", DirectoryId::Preferences},
    {FileKind::Help, "hlp", DirectoryId::Help},
    {FileKind::Picture, "xpm", DirectoryId::Language, Recognised::No},
    {FileKind::Str, "str", DirectoryId::SharedData},
    {FileKind::ListOfValues, "lov", DirectoryId::Universes},
    {FileKind::Inb, "inb", DirectoryId::Configuration},
    {FileKind::Script, "spt", DirectoryId::Scripts},
    {FileKind::Report, "rep", DirectoryId::Documents},
    {FileKind::SqlParameters, "prm"},
    {FileKind::DriverData, "stq"},
    {FileKind::Executable, "exe"},
    {FileKind::Mark, "zmk", DirectoryId::Marks},
    {FileKind::Dbd, "dbd"},
    {FileKind::LocalStore, kLocalStoreExtension, DirectoryId::LocalData, Recognised::No},
    {FileKind::SecondLocalStore, kLocalStoreExtension, DirectoryId::LocalData, Recognised::No},
    {FileKind::Data, "dat", DirectoryId::Program},
    {FileKind::Text, "txt"},
    {FileKind::Ini, "ini"},
    {FileKind::Messages, "msg"},
    {FileKind::Nbr, "nbr"},
    {FileKind::Resources, "rc", DirectoryId::Language},
    {FileKind::Key, "key"},
    {FileKind::Dsc, "dsc"},
    {FileKind::Sxs, "sxs"},
    {FileKind::ObjectsStore, kLocalStoreExtension, DirectoryId::General, Recognised::No, &Registry::GetObjectsFlag},
    {FileKind::PersonalConnections, kLocalStoreExtension, DirectoryId::General, Recognised::No, &Registry::GetPdacFlag},
    {FileKind::SharedConnections, kLocalStoreExtension, DirectoryId::General, Recognised::No, &Registry::GetSdacFlag},
    {FileKind::Mir, "mir"},
    {FileKind::Req, "req"},
    {FileKind::Asc, "asc", DirectoryId::General, Recognised::No},
    {FileKind::Prc, "prc"},
    {FileKind::Mac, "mac"},
    {FileKind::Variables, "var"},
    {FileKind::Security1, nullptr, DirectoryId::Documents, Recognised::No},
    {FileKind::Security2, nullptr, DirectoryId::Documents, Recognised::No},
    {FileKind::Security3, nullptr, DirectoryId::Documents, Recognised::No},
    {FileKind::Xls, "xls"},
    {FileKind::Wk, "wk"},
    {FileKind::Cvs, "cvs"},  // so spelt in the names of existing files
    {FileKind::Dbf, "dbf"},
    {FileKind::Slk, "slk"},
    {FileKind::Doc, "doc"},
    {FileKind::Wp5, "wp5"},
});

// These never tell a kind, not even when they are added at run time.
constexpr std::array<std::string_view, 4> kAmbiguousExtensions{"dll", "so", kLocalStoreExtension,
                                                               kSharedStoreExtension};

// A row without a name makes GetTypeName fail.
struct TypeRow {
  TQInternalFileType type;
  const char* name = nullptr;
  FileKind kind = FileKind::None;
  DirectoryId directory = DirectoryId::General;
  SharedFlag shared = nullptr;  // when it is raised, the directory is SharedData
};

using Type = TQInternalFileType;
// The flag in a row moves the directory, and the same flag in kKinds changes the extension. With
// the objects flag down, ObjectsStore is "Objects.lsi" in LocalData, and with it raised
// "Objects.ssi" in SharedData. The keys move too, but keep "key", because their kind has no flag.
constexpr auto kTypes = std::to_array<TypeRow>({
    {Type::Texts, "wquarto", FileKind::Text},
    {Type::ErrorTexts, "wquarerr", FileKind::Text},
    {Type::ObjectSettings, "objects", FileKind::Ini},
    {Type::Charset, "charset", FileKind::Data, DirectoryId::UserLibraries},
    {Type::UserKey, "user", FileKind::Key, DirectoryId::UserLibraries},
    {Type::DictionaryKey, "dict", FileKind::Key, DirectoryId::UserLibraries},
    {Type::Preferences, "vomax", FileKind::Preferences, DirectoryId::Program},
    {Type::UserPreferences, "vomax user", FileKind::Preferences, DirectoryId::Program},
    {Type::MainKey, "TQMain", FileKind::Key, DirectoryId::LocalData, &Registry::GetMainFlag},
    {Type::DefaultTemplate, "default", FileKind::Template, DirectoryId::Templates},
    {Type::Strategy, "strategy", FileKind::Text, DirectoryId::Program},
    {Type::ObjectsStore, "Objects", FileKind::ObjectsStore, DirectoryId::LocalData, &Registry::GetObjectsFlag},
    {Type::PersonalConnections, "pdac", FileKind::PersonalConnections, DirectoryId::LocalData, &Registry::GetPdacFlag},
    {Type::SharedConnections, "sdac", FileKind::SharedConnections, DirectoryId::LocalData, &Registry::GetSdacFlag},
    {Type::SecondKey, "TQSecond", FileKind::Key, DirectoryId::LocalData, &Registry::GetMainFlag},
    {Type::Configuration, "tqconfig", FileKind::Mir, DirectoryId::Program},
    {Type::SsKey, "Tqss", FileKind::Key, DirectoryId::LocalData, &Registry::GetMainFlag},
    {Type::Mark, nullptr, FileKind::None, DirectoryId::Marks},
});

// An added kind is this number plus the position of its extension in the array. Removing or
// reordering entries would change the meaning of kinds already handed out.
constexpr auto kFirstAddedKind = static_cast<int32_t>(FileKind::FirstAdded);

TQProcessSlot<Registry> process_registry;
TQProcessSlot<TQArrayTQString> added_extensions;

KindRow FindRow(FileKind kind) {
  const auto row = std::ranges::find(kKinds, kind, &KindRow::kind);
  // A kind without a row gets no extension and the General directory. Added kinds come out this
  // way too.
  return row != kKinds.end() ? *row : KindRow{kind, nullptr};
}

TypeRow FindRow(Type type) {
  const auto row = std::ranges::find(kTypes, type, &TypeRow::type);
  return row != kTypes.end() ? *row : TypeRow{type};
}

// Without a registry, or without a flag in the row, the answer is the local one.
bool IsRaised(const Registry* registry, SharedFlag flag) { return registry && flag && (registry->*flag)(); }

// Nothing and an empty text differ: None has an empty extension, while Security1 has no extension
// at all.
std::optional<TQString> FindExtension(const Registry* registry, FileKind kind) {
  if (kind >= FileKind::FirstAdded) {
    const int32_t index = static_cast<int32_t>(kind) - kFirstAddedKind;
    const TQArrayTQString* added = added_extensions.Get();
    // The array may be gone or shorter than when the kind was handed out.
    return added && index < added->GetSize() ? std::optional(added->GetAt(index)) : std::nullopt;
  }
  const KindRow row = FindRow(kind);
  if (!row.extension) return std::nullopt;
  return IsRaised(registry, row.shared) ? kSharedStoreExtension : row.extension;
}

// Expects lower case. None as an answer is final and keeps the caller from trying the added
// extensions, whereas no answer lets it go on to them.
std::optional<FileKind> FindFixedKind(std::string_view extension) {
  if (std::ranges::count(kAmbiguousExtensions, extension) != 0) return FileKind::None;
  for (const KindRow& row : kKinds) {
    // The order of the tests matters: rows with a null extension are all marked No, so null is
    // never compared. The table also has to come before the patterns, or "exe" would count as
    // SeriesE and "msg" as SeriesM.
    if (row.recognised == Recognised::Yes && extension == row.extension) return row.kind;
  }

  // Takes "wk1" or "wks". Plain "wk" was found in the table already.
  static const TQRegExp worksheet("^wk.$");
  if (worksheet.Match(extension)) return FileKind::Wk;
  // This takes in the likes of "gif" too.
  static const TQRegExp series("[emg][0-9a-z][0-9a-z]$");
  // The pattern is tied to the end only, so characters may stand in front. The first letter of the
  // matched part decides, not that of the extension: "e01" and "xe01" are both SeriesE.
  const std::optional<std::string_view> ending = series.Match(extension);
  if (!ending) return std::nullopt;
  return ending->starts_with('e')   ? FileKind::SeriesE
         : ending->starts_with('g') ? FileKind::SeriesG
                                    : FileKind::SeriesM;
}

// The reverse of the first branch of FindExtension: position 2 gives FirstAdded plus 2.
std::optional<FileKind> FindAddedKind(const TQString& extension) {
  const TQArrayTQString* added = added_extensions.Get();
  const int32_t index = added ? added->Find(extension) : -1;
  if (index < 0) return std::nullopt;
  return static_cast<FileKind>(kFirstAddedKind + index);
}

// Creates the array when it is missing, so that AddExtension does not depend on the constructor's
// array still being there.
TQArrayTQString& GetOrCreateAddedExtensions() {
  if (!added_extensions.Get()) added_extensions.Reset(std::make_unique<TQArrayTQString>());
  return *added_extensions.Get();
}

}  // namespace

TQFileTypeRegistry::TQFileTypeRegistry() { GetOrCreateAddedExtensions(); }

// The array belongs to the process and not to one registry, so destroying any registry takes the
// added extensions away from all.
TQFileTypeRegistry::~TQFileTypeRegistry() { added_extensions.Reset(); }

// On failure, as for Mark, the name is left as it was. GetExtension empties its result instead.
TQSuccess TQFileTypeRegistry::GetTypeName(TQString& name, TQInternalFileType type) const {
  const TypeRow row = FindRow(type);
  if (row.name) name = row.name;
  return TQSuccess::If(row.name != nullptr);
}

FileKind TQFileTypeRegistry::GetTypeKind(TQInternalFileType type) const { return FindRow(type).kind; }

DirectoryId TQFileTypeRegistry::GetTypeDirectory(TQInternalFileType type) const {
  const TypeRow row = FindRow(type);
  return IsRaised(this, row.shared) ? DirectoryId::SharedData : row.directory;
}

TQSuccess TQFileTypeRegistry::GetExtension(TQString& extension, FileKind kind) const {
  const std::optional<TQString> found = FindExtension(this, kind);
  extension = found.value_or(TQString());
  return TQSuccess::If(found.has_value());
}

// The qualified call reaches the free function. Unqualified, the name would mean this method
// again.
DirectoryId TQFileTypeRegistry::GetKindDirectory(FileKind kind) const { return tq::GetKindDirectory(kind); }

FileKind TQFileTypeRegistry::GetKindOfExtension(const TQString& extension) const {
  return tq::GetKindOfExtension(extension.View());
}

// Adding the same extension twice gives the same kind. The first one added gets FirstAdded itself,
// the next one FirstAdded plus 1.
FileKind TQFileTypeRegistry::AddExtension(const TQString& extension) {
  if (const std::optional<FileKind> kind = FindAddedKind(extension)) return *kind;
  return static_cast<FileKind>(kFirstAddedKind + GetOrCreateAddedExtensions().Add(extension));
}

// Takes the id 1 or the number of one of the three Security kinds, which share a name. For any
// other id the name stays untouched.
TQSuccess TQFileTypeRegistry::GetSpecialName(TQString& name, uint32_t id) const {
  constexpr uint32_t kTemporaryId = 1;
  const auto kind = static_cast<FileKind>(id);
  if (id != kTemporaryId && (kind < FileKind::Security1 || kind > FileKind::Security3)) return TQSuccess::Failure();
  name = id == kTemporaryId ? "tmp" : "security";
  return TQSuccess::Ok();
}

TQFileTypeRegistry* TQGetFileTypeRegistry() { return process_registry.Get(); }

void TQSetFileTypeRegistry(TQFileTypeRegistry* registry) { process_registry.Set(registry); }

TQArrayTQString* TQGetExtensionArray() { return added_extensions.Get(); }

// Kinds handed out earlier are looked up in this array from now on, so they keep their meaning
// only if it has the same extensions in the same positions.
void TQSetExtensionArray(TQArrayTQString* extensions) { added_extensions.Set(extensions); }

namespace tq {

// A registry that is already there is kept together with the added extensions, and only its four
// flags are lowered.
void StartFileTypes() {
  if (!process_registry.Get()) process_registry.Reset(std::make_unique<Registry>());
  Registry& registry = *process_registry.Get();
  for (const auto set :
       {&Registry::SetObjectsFlag, &Registry::SetPdacFlag, &Registry::SetSdacFlag, &Registry::SetMainFlag}) {
    (registry.*set)(false);
  }
}

// The destructor drops the added extensions as well.
void StopFileTypes() { process_registry.Reset(); }

// An empty text stands both for an empty extension and for none. The method of the registry tells
// them apart by its result.
TQString GetExtension(FileKind kind) { return FindExtension(process_registry.Get(), kind).value_or(TQString()); }

// Fixed kinds win over added ones. "UNV" gives Universe, and "dll" gives None even if it has been
// added.
FileKind GetKindOfExtension(std::string_view extension) {
  TQString lower(extension);
  lower.MakeLower();
  if (const std::optional<FileKind> kind = FindFixedKind(lower.View())) return *kind;
  return FindAddedKind(lower).value_or(FileKind::None);
}

// The flags have no say here. Only GetTypeDirectory sends a store to SharedData.
DirectoryId GetKindDirectory(FileKind kind) { return FindRow(kind).directory; }

}  // namespace tq
