#pragma once

#include <cstdint>
#include <string>

#include "corekit/resource_file.h"
#include "os/string_table.h"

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

// Keeps the component loaded while it lives.
class Texts {
 public:
  Texts() { TQLoadComponent("unvman", file_, component_); }
  Texts(const Texts&) = delete;
  Texts& operator=(const Texts&) = delete;
  ~Texts() { TQUnloadComponent(file_, component_); }

  bool IsLoaded() const { return component_ != nullptr; }

  // The component must be loaded.
  std::string operator[](Text text) const {
    return file_->GetModule()->GetHandle()->Find(static_cast<uint16_t>(text)).value_or("");
  }

 private:
  TQResourceFile* file_ = nullptr;
  TQFirst* component_ = nullptr;
};

}  // namespace tq::universes
