/*
 * Adds to a plain variable the identity of a list of values and lets the user pick from that list
 * through the bus. Ask gets a client by message, sets it up from list_, shows it, gives it back,
 * and only then puts the choice into the variable. Save and Restore handle the fields of list_
 * after the base class's data and in the same order, so a change to one needs the same change in
 * the other.
 */
#include "promptvars/lov_variable.h"

#include "agentbus/bus.h"
#include "corekit/archive.h"
#include "corekit/array.h"
#include "promptvars/lov_client.h"
#include "promptvars/lov_message.h"

TQ_DEFINE_CREATABLE_CLASS(TQStdVariableWithLOV, TQStdVariable);

TQStdVariableWithLOV::TQStdVariableWithLOV(const TQUniverseIdentifier& universe, const TQString& class_name,
                                           uint32_t reference, const TQString& object_name, bool has_list,
                                           int32_t options, VariableState state, intptr_t transient_word)
    : TQStdVariable(state),
      list_{universe, reference, class_name, object_name, has_list, options},
      transient_word_(transient_word) {}

bool TQStdVariableWithLOV::HasSameDetails(const TQStdVariable& other) const {
  // The cast needs other to be of this class. TQStdVariable's operator== compares the classes
  // before it calls this.
  return list_ == static_cast<const TQStdVariableWithLOV&>(other).list_;
}

void TQStdVariableWithLOV::Ask(TQBusClient* client) {
  constexpr int32_t kNoQualification = 0;
  TQLovMessage message(client);
  if (!TQBus_SendMessage(message.SetCreate()) || !message.GetLov()) return;

  TQLovClient& lov = *message.GetLov();
  TQArrayTQString chosen;
  TQSuccess result = lov.Setup(list_.universe, list_.reference, list_.class_name, list_.object_name, list_.options,
                               list_.exists, transient_word_, kNoQualification);
  if (result.IsSuccess()) {
    result = lov.Display(chosen, nullptr, nullptr, IsMultiValue() ? LovSelection::Multiple : LovSelection::Single);
  }
  // Released before the result is looked at, so that a failed Setup or Display gives the client
  // back too.
  TQBus_SendMessage(message.SetRelease(&lov));
  if (!result || chosen.GetSize() == 0) return;

  // The old values become the answer that is offered next time. A single-value variable then takes
  // the first chosen value, since AddValue refuses a second.
  ClearValues(true);
  for (const TQString& value : chosen) AddValue(value);
}

void TQStdVariableWithLOV::Restore(TQInArchive& archive, uint16_t version) {
  TQStdVariable::Restore(archive, version);
  archive >> list_.universe >> list_.reference >> list_.class_name >> list_.object_name;
  list_.exists = archive.ReadValue<int32_t>() != 0;
  archive >> list_.options;
}

void TQStdVariableWithLOV::Save(TQOutArchive& archive, uint16_t version) const {
  TQStdVariable::Save(archive, version);
  archive << list_.universe << list_.reference << list_.class_name << list_.object_name << int32_t{list_.exists}
          << list_.options;
}
