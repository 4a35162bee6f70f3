#pragma once

#include <cstdint>
#include <memory>

#include "corekit/first.h"
#include "corekit/string.h"

class TQDirectory;

// The language in which the process speaks. Only the host changes it, before it loads any component.
class TQ_EXPORT TQCurrentLanguage : public TQFirst {
 public:
  TQCurrentLanguage();
  ~TQCurrentLanguage() override;

  int32_t GetId() const { return id_; }
  // What the names of this language's resource files end in.
  const TQString& GetSuffix() const { return suffix_; }
  const TQString& GetName() const { return name_; }
  // Where those files are.
  TQDirectory* GetDirectory() const { return directory_.get(); }

  void SetId(int32_t id) { id_ = id; }
  void SetSuffix(const TQString& suffix) { suffix_ = suffix; }
  void SetName(const TQString& name) { name_ = name; }
  // Takes ownership.
  void SetDirectory(TQDirectory* directory);

 private:
  int32_t id_ = 0;
  TQString suffix_;
  TQString name_;
  std::unique_ptr<TQDirectory> directory_;
};

// Part of the library's start. Makes the shipped language current: id 0, no suffix and no name, with its files in
// language/ beside the libraries.
TQ_EXPORT TQSuccess TQCreateCurrLang();

// Null, or 0, unless the library is started.
TQ_EXPORT TQCurrentLanguage* TQGetCurrLang();
TQ_EXPORT int32_t TQGetCurrLangId();
TQ_EXPORT const TQString* TQGetCurrLangSuffix();
TQ_EXPORT const TQString* TQGetCurrLangName();
TQ_EXPORT TQDirectory* TQGetCurrLangDirectory();

// At most 8 characters, and none that is special in a file name.
TQ_EXPORT bool TQIsValidShortName(const TQString& name);
// At most 6 characters, which leaves room for a language's suffix.
TQ_EXPORT bool TQIsShortBaseName(const TQString& name);
// Appends the current language's suffix; fails when there is no room for it.
TQ_EXPORT TQSuccess TQ_AddLanguageCode(TQString& base_name);
