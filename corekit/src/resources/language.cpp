#include "corekit/language.h"

#include "corekit/directory.h"
#include "corekit/file_name_rules.h"
#include "os/environment.h"
#include "os/path.h"
#include "startup/service_slot.h"
#include "startup/services.h"

namespace {

// A short name has eight characters, and a suffix takes two of them.
constexpr size_t kMaxBaseNameLength = 6;

tq::ServiceSlot<TQCurrentLanguage> current_language;

// It need not exist: then each component that is looked for there is reported as missing.
TQFileDescriptor DescribeShippedDirectory() {
  constexpr char kName[] = "language";
  const std::string& parent = tq::os::GetLibraryFolder();
  return {kName, FileKind::Directory, {TQString(parent), TQString(tq::os::JoinPath(parent, kName))}};
}

}  // namespace

TQCurrentLanguage::TQCurrentLanguage() = default;

TQCurrentLanguage::~TQCurrentLanguage() = default;

void TQCurrentLanguage::SetDirectory(TQDirectory* directory) {
  if (directory != directory_.get()) directory_.reset(directory);
}

TQSuccess TQCreateCurrLang() {
  if (!current_language.Start()) return TQSuccess::Failure();
  TQGetCurrLang()->SetDirectory(new TQDirectory(DescribeShippedDirectory()));
  return TQSuccess::Ok();
}

void tq::StopLanguage() { current_language.Stop(); }

TQCurrentLanguage* TQGetCurrLang() { return current_language.Get(); }

int32_t TQGetCurrLangId() { return TQGetCurrLang() ? TQGetCurrLang()->GetId() : 0; }

const TQString* TQGetCurrLangSuffix() { return TQGetCurrLang() ? &TQGetCurrLang()->GetSuffix() : nullptr; }

const TQString* TQGetCurrLangName() { return TQGetCurrLang() ? &TQGetCurrLang()->GetName() : nullptr; }

TQDirectory* TQGetCurrLangDirectory() { return TQGetCurrLang() ? TQGetCurrLang()->GetDirectory() : nullptr; }

bool TQIsValidShortName(const TQString& name) {
  return TQIsValidFileName(name, SystemKind::ShortNames) && name.Find('.') == TQString::kNotFound;
}

bool TQIsShortBaseName(const TQString& name) { return name.GetLength() <= kMaxBaseNameLength; }

TQSuccess TQ_AddLanguageCode(TQString& base_name) {
  if (!TQIsShortBaseName(base_name)) return TQSuccess::Failure();
  if (const TQString* suffix = TQGetCurrLangSuffix()) base_name += *suffix;
  return TQSuccess::Ok();
}
