/*
 * Builds both candidate names and probes the directory for each in turn, the translated one first;
 * without a current suffix the two are equal and the same name is tried twice.
 */
#include "cfgregistry/language_file.h"

#include <memory>

#include "corekit/file_manager.h"
#include "corekit/language.h"

TQFileDescriptor* TQ_GetFileDescFromCurrLang(const TQString& base_name, FileKind kind, const TQDirectory& directory) {
  TQString translated_name = base_name;
  if (const TQString* suffix = TQGetCurrLangSuffix()) translated_name += *suffix;

  const TQFileManager files;
  for (const TQString& name : {translated_name, base_name}) {
    std::unique_ptr<TQFileDescriptor> file(files.CreateFileDescriptor(directory, name, kind));
    if (file && files.Exists(*file)) return file.release();
  }
  return nullptr;
}
