// The stored forms other than a data store's. The first byte chooses one; the rest is read as that, and written again.

#include <array>

#include "agentbus/agent_ids.h"
#include "containerstore/container.h"
#include "corekit/object_archive.h"
#include "harness/harness.h"
#include "promptvars/variable_server.h"
#include "repodefs/rdbms_connect.h"
#include "resourcestore/resource_header.h"
#include "utilkit/dictionary.h"
#include "utilkit/format.h"
#include "utilkit/number_formatter.h"
#include "utilkit/vorn_date.h"

namespace tq::fuzz {
namespace {

// Saves whether or not the restore succeeded, so an object that was read in part has to be fit to
// save.
void RestoreAndSave(TQFirst& object, TQInArchive& in, TQOutArchive& out) {
  TQArchiveReader reader(&in, 0);
  object.Restore(reader);
  TQArchiveWriter writer(&out, 0);
  object.Save(writer);
}

// These delete the objects that they have read, and have their turn below.
bool OwnsNoObjects(const TQClassRecord& record) {
  // Compares the addresses of the records, so the filter turns away these two classes themselves
  // and not others by a similar name.
  return &record != &TQFormat::class_record && &record != &TQVariableServer::class_record;
}

void CopyObjects(TQInArchive& in, TQOutArchive& out) {
  TQArchiveReader reader(&in, 0);
  reader.SetClassFilter(OwnsNoObjects);
  TQArchiveWriter writer(&out, 0);
  while (const TQFirst* object = reader.ReadObject()) writer << object;
  // Deletion waits until the loop has ended, so that no object goes while the reader or the writer
  // may still refer to it.
  for (const TQFirst* object : reader.GetCreatedObjects()) delete object;
}

void CopyVariables(TQInArchive& in, TQOutArchive& out) {
  TQVariableServer server;
  RestoreAndSave(server, in, out);
  TQListTQString values;
  // Works on a temporary copy, which exercises copying and is gone before the original releases
  // its variables.
  TQVariableServer(server).GetFormattedValues(values, nullptr);
  server.ReleaseAll();
  server.RemoveUnused();
}

// Takes the format through a pattern, a number and a date. No result is tested, so the date is
// written even when the text could not be read by this format.
void UseFormat(const TQFormat& format) {
  const TQNumberFormatter& formatter = *TQGetNumberFormatter();
  TQString text;
  formatter.FormatToPattern(format, text);
  formatter.NumberToString(-1234.5, text, format);
  TQVornDate date;
  formatter.StringToDate("6/11/1997", date, format);
  formatter.DateToString(date, text, format);
}

void CopyFormat(TQInArchive& in, TQOutArchive& out) {
  TQFormat format;
  RestoreAndSave(format, in, out);
  UseFormat(format);
}

void CopyFlatFormat(TQInArchive& in, TQOutArchive& out) {
  TQFormat format;
  TQReadFormat(format, in);
  TQWriteFormat(format, out);
  UseFormat(format);
}

void CopyHeader(TQInArchive& in, TQOutArchive& out) {
  // One container in memory serves the headers of all inputs.
  static const TQContainerNodePtr node = ContainerOpenInMemory();
  // No agents run in this process, so "LDB" may have no id; one is entered for it, which later
  // inputs then find.
  if (TQBus_GetAgentId("LDB") == 0) TQBus_GetAgentIdTable()->SetAt("LDB", UINT16_MAX);
  const TQResourceHeader header(in, *node, nullptr);
  // Writes a copy of the header, so that copying is covered along with reading and writing.
  TQResourceHeader(header).Write(out, *node);
}

template <class Value>
void CopyValue(TQInArchive& in, TQOutArchive& out) {
  out << in.ReadValue<Value>();
}

// The position in this array is what an input's first byte selects, so reordering it changes what
// saved inputs mean. Adding a form also shifts the larger bytes: 7 selects CopyObjects while there
// are seven forms, and would select the eighth.
constexpr std::array kForms = {CopyObjects,
                               CopyVariables,
                               CopyFormat,
                               CopyFlatFormat,
                               CopyHeader,
                               CopyValue<TQRdbmsConnect>,
                               CopyValue<TQFileDescriptor>};

}  // namespace

void Run(std::string_view input) {
  // Without a first byte there is no form to choose, and front() on an empty view is undefined.
  if (input.empty()) return;
  Source source(input.substr(1));
  Sink sink;
  // The cast makes the choice the same whether char is signed or not: a first byte of 255 gives
  // 255 % 7 = 3, which is CopyFlatFormat.
  kForms[static_cast<uint8_t>(input.front()) % kForms.size()](source, sink.archive);
}

}  // namespace tq::fuzz
