#pragma once

#include <cstdint>
#include <string>

#include "corekit/resource_file.h"
#include "utilkit/library_texts.h"

namespace tq::universes {

// The numbers in unvman.strings.
enum class Text : uint16_t {
  ChoiceTitle = 15718,
  UniverseQuestion = 15719,
  LongName = 15720,
  Folder = 15721,
  FileName = 15722,
  NothingSelected = 15723,
  Ok = 15724,
  Cancel = 15725,
  Help = 15726,
  ObjectQuestion = 15727,
  Class = 15728,
  Object = 15729,
  Connection = 15730,
  NoSuchObject = 15731,
  NoUniverse = 15732,
};

inline constexpr char kComponentName[] = "unvman";
inline constexpr TQLibraryTexts<Text> kTexts{kComponentName};

// Keeps the component loaded while it lives, so that its texts are those of the current language.
class Texts {
 public:
  bool IsLoaded() const { return component_.IsLoaded(); }

  std::string operator[](Text text) const { return kTexts.LoadForWindow(text); }

 private:
  TQLoadedComponent component_{kComponentName};
};

}  // namespace tq::universes
