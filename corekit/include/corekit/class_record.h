#pragma once

#include <cstdint>

#include "os/export.h"

class TQFirst;
class TQInArchive;
class TQOutArchive;
class TQString;

// Describes a registered class, so that archives can name it and create it again.
struct TQ_EXPORT TQClassRecord {
  // The record registered last under exactly this name, or null.
  static TQClassRecord* Find(const TQString& name);
  // Reads a name that Store wrote, and finds it.
  static TQClassRecord* Load(TQInArchive& archive);
  void Store(TQOutArchive& archive) const;

  // A default-constructed object that the caller owns, or null when the class cannot be created by name.
  TQFirst* CreateObject() const { return create ? create() : nullptr; }

  const char* class_name;
  uint32_t object_size;
  TQFirst* (*create)();
  const TQClassRecord* base;
  TQClassRecord* next;
};

// Enters a record in the process's list while its library loads. Libraries stay mapped, so records never leave.
class TQ_EXPORT TQClassRegistrar {
 public:
  explicit TQClassRegistrar(TQClassRecord& record);
};

// Opens the body of a registered class, and leaves its access public:
//
//   class TQ_EXPORT TQDate : public TQFirst {
//     TQ_DECLARE_CLASS();
//
//    public:
#define TQ_DECLARE_CLASS()                                                        \
 public:                                                                          \
  const TQClassRecord* GetRuntimeClass() const override { return &class_record; } \
  static TQClassRecord class_record

// One of these goes into the class's source file. An archive can only bring back a creatable class.
#define TQ_DEFINE_CLASS(Class, Base) TQ_DEFINE_CLASS_RECORD(Class, &Base::class_record, nullptr)
#define TQ_DEFINE_CREATABLE_CLASS(Class, Base) \
  TQ_DEFINE_CLASS_RECORD(Class, &Base::class_record, []() -> TQFirst* { return new Class; })

#define TQ_DEFINE_CLASS_RECORD(Class, base_record, create)                                          \
  constinit TQClassRecord Class::class_record{#Class, sizeof(Class), create, base_record, nullptr}; \
  static const TQClassRegistrar Class##_registrar(Class::class_record)
