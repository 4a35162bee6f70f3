/*
 * Loads key=value lines into a map that owns its values. Loading replaces the former content; a
 * file that does not open leaves the map empty and still counts as success.
 */
#include "sqlprofile/key_file_map.h"

#include <memory>
#include <utility>

#include "corekit/file_manager.h"
#include "corekit/text_file.h"
#include "text.h"

TQKeyFileMap::~TQKeyFileMap() { Clear(); }

TQSuccess TQKeyFileMap::Load(const TQDirectory& directory, const TQString& name) {
  Clear();
  const std::unique_ptr<TQFile> file(TQFileManager().CreateReadFile(directory, name, FileKind::Text));
  if (!file || !file->Open()) return TQSuccess::Ok();

  TQTextFile text(file.get(), tq::kReadBufferSize);
  for (TQString line; text.ReadString(line).IsSuccess();) {
    const auto [key, value] = tq::SplitAt(line.View(), '=');
    // A repeated key keeps its last value; the exchange hands back the string it replaces for
    // deletion.
    if (value) delete static_cast<TQString*>(std::exchange((*this)[TQString(key)], new TQString(*value)));
  }
  return TQSuccess::Ok();
}

void TQKeyFileMap::Clear() {
  for (const auto& [key, value] : *this) delete static_cast<TQString*>(value);
  RemoveAll();
}
