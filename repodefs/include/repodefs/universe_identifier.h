#pragma once

#include <cstdint>

#include "corekit/first.h"
#include "corekit/string.h"

class TQInArchive;
class TQOutArchive;
class TQRegisterySection;
class TQReportUserPreferences;

// Names one universe: a plain value. A new one names none.
class TQ_EXPORT TQUniverseIdentifier : public TQFirst {
 public:
  static constexpr uint32_t kNoId = UINT32_MAX;

  TQUniverseIdentifier() = default;
  TQUniverseIdentifier(const TQString& name, uint32_t repository_id, uint32_t universe_id)
      : name_(name), repository_id_(repository_id), universe_id_(universe_id) {}

  const TQString& GetName() const { return name_; }
  uint32_t GetRepositoryId() const { return repository_id_; }
  uint32_t GetUniverseId() const { return universe_id_; }
  void SetName(const TQString& name) { name_ = name; }
  void SetRepositoryId(uint32_t id) { repository_id_ = id; }
  void SetUniverseId(uint32_t id) { universe_id_ = id; }

  explicit operator TQString() const { return name_; }
  explicit operator const char*() const { return name_; }

  // Whether it has a name and both ids.
  bool IsValid() const { return !name_.IsEmpty() && repository_id_ != kNoId && universe_id_ != kNoId; }
  void Reset() { *this = TQUniverseIdentifier(); }

  // Case counts in the name.
  bool operator==(const TQUniverseIdentifier& other) const {
    return universe_id_ == other.universe_id_ && name_ == other.name_ && repository_id_ == other.repository_id_;
  }

  // The default universe of a configuration section, or of the user's document preferences. One that is stored in part
  // only is read as none.
  void ReadFromSection(const TQRegisterySection& section);
  void WriteToSection(TQRegisterySection& section) const;
  void ReadFromPreferences(TQReportUserPreferences& preferences);
  void WriteToPreferences(TQReportUserPreferences& preferences) const;

  // The name, the repository's id and the universe's.
  friend TQ_EXPORT TQOutArchive& operator<<(TQOutArchive& archive, const TQUniverseIdentifier& identifier);
  friend TQ_EXPORT TQInArchive& operator>>(TQInArchive& archive, TQUniverseIdentifier& identifier);

 private:
  TQString name_;
  uint32_t repository_id_ = kNoId;
  uint32_t universe_id_ = kNoId;
};
