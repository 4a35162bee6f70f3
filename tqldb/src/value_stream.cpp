/*
 * Saves values to an archive and reads them back. Each value is a 16-bit type word followed by a
 * payload that depends on the type, so Write and ReadPayload must agree on the fields and their
 * order. The short forms cover values that stand on their own; the longer overloads add an index
 * into a reference table or a nested call. Reading must be given a table exactly when writing was,
 * or the stream gets out of step.
 */
#include <memory>

#include "corekit/archive.h"
#include "tqldb/instruction.h"
#include "tqldb/value.h"

namespace {

// An empty value or a boolean is stored as its bare type when its word is 0. Otherwise the type carries this flag, and
// the word follows.
constexpr uint16_t kWordFollows = 0x8000;

constexpr uint16_t WithWord(ValueType type) { return static_cast<uint16_t>(type) | kWordFollows; }

// Only the object's place in the table is saved, not the object. A null pointer gets kNoIndex,
// which is negative and so comes back as an empty reference.
void WriteReference(TQOutArchive& archive, TQReferable* object, TQReferenceTable& references) {
  archive << (object ? references.GetReferenceIndex(object) : TQReferenceTable::kNoIndex);
}

TQObjectRef ReadReference(TQInArchive& archive, TQReferenceTable& references) {
  const auto index = archive.ReadValue<int32_t>();
  if (archive.HasFailed() || index < 0) return {};
  if (TQReferable* object = references.GetReference(index)) return TQObjectRef(object);
  // The table does not know this object yet. The value and the table receive the same pending
  // reference, so binding the table's one later fills in the value's too.
  TQObjectRef pending = TQObjectRef::Pending();
  references.AddPending(index, pending);
  return pending;
}

// What follows a type word, as far as it needs neither a table nor a provider.
TQValue ReadPayload(TQInArchive& archive, uint16_t type_word) {
  // The flagged types must be tested before the switch, whose cases are bare types. A flag on any
  // other type matches no case and fails the archive.
  if (type_word == WithWord(ValueType::Empty)) return TQValue::EmptyWithWord(archive.ReadValue<int32_t>());
  if (type_word == WithWord(ValueType::Boolean)) return static_cast<TQBool>(archive.ReadValue<int32_t>());
  switch (static_cast<ValueType>(type_word)) {
    case ValueType::Empty:
      return {};
    case ValueType::Error:
      return static_cast<ValueError>(archive.ReadValue<int32_t>());
    case ValueType::Boolean:
      return false;
    case ValueType::Character:
      return archive.ReadValue<char>();
    case ValueType::String:
      return archive.ReadValue<TQString>();
    case ValueType::Long:
      return archive.ReadValue<int32_t>();
    case ValueType::ULong:
      return archive.ReadValue<uint32_t>();
    case ValueType::Double:
      return archive.ReadValue<double>();
    case ValueType::Date:
      return TQBasicVornDate(archive.ReadValue<uint32_t>());
    case ValueType::Time:
      return TQBasicVornTime(archive.ReadValue<uint32_t>());
    case ValueType::DateTime: {
      // The time is read in a statement of its own because it comes first in the archive, and C++
      // does not fix the order in which function arguments are evaluated.
      const TQBasicVornTime time(archive.ReadValue<uint32_t>());
      return TQBasicVornDateTime(TQBasicVornDate(archive.ReadValue<uint32_t>()), time);
    }
    case ValueType::List:
      // Write stores no elements for a list, so it comes back as a list with a null pointer.
      return TQValue(static_cast<TQArrayLPVoid*>(nullptr));
    // A call or a reference gets just its type here, with nothing behind it. The longer Read goes
    // by that type to fetch the rest.
    case ValueType::Instruction:
      return TQValue(static_cast<_TQInstruction*>(nullptr));
    case ValueType::Reference:
      return TQValue(TQObjectRef());
  }
  archive.Fail();
  return {};
}

}  // namespace

void TQValue::Write(TQOutArchive& archive) const {
  // True goes out as the flagged type and its word 1, false as the bare type alone.
  if ((IsEmpty() || type_ == ValueType::Boolean) && bits_ != 0) {
    archive << WithWord(type_) << AsLong();
    return;
  }
  archive << static_cast<uint16_t>(type_);
  switch (type_) {
    case ValueType::Character:
      archive << AsChar();
      break;
    case ValueType::String:
      archive << text_;
      break;
    case ValueType::Error:
    case ValueType::Long:
      archive << AsLong();
      break;
    case ValueType::ULong:
    case ValueType::Date:
      archive << AsULong();
      break;
    case ValueType::Double:
      archive << AsDouble();
      break;
    case ValueType::Time:
      archive << AsTime().GetSeconds();
      break;
    case ValueType::DateTime:
      archive << AsTime().GetSeconds() << AsDate().GetDayNumber();
      break;
    default:
      break;
  }
}

void TQValue::Write(TQOutArchive& archive, TQReferenceTable* references) const {
  Write(archive);
  if (type_ == ValueType::Reference && references) {
    WriteReference(archive, GetObject(), *references);
  } else if (const _TQInstruction* call = GetInstruction()) {
    call->Write(archive);
  } else if (type_ == ValueType::Instruction) {
    _TQInstruction().Write(archive);  // the reader expects a call
  }
}

void TQValue::Read(TQInArchive& archive) { *this = ReadPayload(archive, archive.ReadValue<uint16_t>()); }

void TQValue::Read(TQInArchive& archive, TQReferenceTable* references, TQDictionaryProvider* provider) {
  Read(archive);
  if (type_ == ValueType::Reference && references) {
    // ReadPayload has already built an empty reference in this member, so a plain assignment is
    // enough and the type stays right.
    object_ = ReadReference(archive, *references);
  } else if (type_ == ValueType::Instruction) {
    // The smart pointer owns the call until it has been read, so an exception on the way does not
    // leak it; then the value takes over the pointer.
    auto call = std::make_unique<_TQInstruction>(provider);
    call->Read(archive);
    *this = TQValue(call.release());
  }
}
