#pragma once

#include <cstdint>

#include "corekit/file_kind.h"
#include "corekit/first.h"
#include "corekit/string.h"

class TQArrayTQString;

// Knows what each file kind and each internal file type stands for. Set its flags and add extensions before other
// threads use it.
class TQ_EXPORT TQFileTypeRegistry : public TQFirst {
 public:
  // The process's array of added extensions is created here when it is missing, and deleted with the registry.
  TQFileTypeRegistry();
  TQFileTypeRegistry(const TQFileTypeRegistry&) = delete;
  TQFileTypeRegistry& operator=(const TQFileTypeRegistry&) = delete;
  ~TQFileTypeRegistry() override;

  // An unknown type has no name, the kind None and the directory General.
  TQSuccess GetTypeName(TQString& name, TQInternalFileType type) const;
  FileKind GetTypeKind(TQInternalFileType type) const;
  DirectoryId GetTypeDirectory(TQInternalFileType type) const;

  // Without the ".". None has the empty extension; any other kind that has none gives the empty text and a failure.
  TQSuccess GetExtension(TQString& extension, FileKind kind) const;
  DirectoryId GetKindDirectory(FileKind kind) const;
  // Ignores case. Gives None for an extension that is unknown, or does not tell the kind.
  FileKind GetKindOfExtension(const TQString& extension) const;
  // The same kind for the same text, as long as the registry lives. Only a lower-case extension is ever recognised.
  FileKind AddExtension(const TQString& extension);

  // A flag moves its files from LocalData to SharedData, and changes a store's extension from "lsi" to "ssi". "pdac" is
  // the personal connection store, "sdac" the shared one, and "main" covers the key files. Setting returns the value.
  bool GetObjectsFlag() const { return objects_flag_; }
  bool GetPdacFlag() const { return pdac_flag_; }
  bool GetSdacFlag() const { return sdac_flag_; }
  bool GetMainFlag() const { return main_flag_; }
  bool SetObjectsFlag(bool shared) { return objects_flag_ = shared; }
  bool SetPdacFlag(bool shared) { return pdac_flag_ = shared; }
  bool SetSdacFlag(bool shared) { return sdac_flag_ = shared; }
  bool SetMainFlag(bool shared) { return main_flag_ = shared; }

  // Two more flags, which can never be raised.
  bool GetReservedFlag1() const { return false; }
  bool GetReservedFlag2() const { return false; }
  void SetReservedFlag1(bool) {}
  void SetReservedFlag2(bool) {}

  // "tmp" for 1, and "security" for the numbers of the three security kinds. Any other id fails.
  TQSuccess GetSpecialName(TQString& name, uint32_t id) const;
  const char* GetTestPath() const { return "c:\\test"; }

 private:
  bool objects_flag_ = false;
  bool pdac_flag_ = false;
  bool sdac_flag_ = false;
  bool main_flag_ = false;
};

// Both are null while the library is not started.
TQ_EXPORT TQFileTypeRegistry* TQGetFileTypeRegistry();
TQ_EXPORT void TQSetFileTypeRegistry(TQFileTypeRegistry* registry);
TQ_EXPORT TQArrayTQString* TQGetExtensionArray();
TQ_EXPORT void TQSetExtensionArray(TQArrayTQString* extensions);
