// A sectioned text file: it is searched for the names that it lists, and parsed as a database's parameter file.

#include <memory>

#include "corekit/array.h"
#include "corekit/config_file.h"
#include "corekit/list.h"
#include "harness/harness.h"
#include "sqlprofile/parameter_file.h"

namespace tq::fuzz {
namespace {

// Small, so that most lines cross its end.
constexpr uint16_t kBufferSize = 32;

// The tail of an empty list is not asked for; the search then goes on with an empty name.
TQString GetLast(const TQListTQString& names) { return names.IsEmpty() ? TQString() : names.GetTail(); }

// Each step looks within the last name that the step before has listed: a section, a label in it,
// then a field and its value. Every call rewinds, since the call before leaves the file wherever
// its own reading stopped.
void Search(TQConfigFile& file) {
  constexpr bool kRewind = true;
  TQListTQString names;
  file.GetSectionList(names, kRewind);
  const TQString section = GetLast(names);
  file.GetLabelList(section, names, kRewind);
  const TQString label = GetLast(names);
  file.GetFieldList(section, names, kRewind);
  file.GetFieldList(section, label, names, kRewind);

  TQString value;
  file.GetFieldValue(section, GetLast(names), value, kRewind);
  file.GetFieldValue(section, label, GetLast(names), value, kRewind);
  file.GetBlockLines(section, label, names, kRewind);
}

void ParseParameters(TQConfigFile& file) {
  using enum TQSqlParameterFile::FunctionKey;
  TQSqlParameterFile parameters("SQLite", "ODBC");
  parameters.Parse(file);
  for (const auto key : {SqlName, Name}) {
    // The array is the caller's to delete, which the unique_ptr does after each round.
    const std::unique_ptr<TQArrayTQString> names(parameters.GetFunctions(key));
    for (const TQString& name : *names) parameters.GetFunction(name, key);
  }
  // The operator list, by contrast, goes back through the object that gave it.
  parameters.FreeOperatorList(parameters.GetComparisonOperators());
}

}  // namespace

void Run(std::string_view input) {
  // Declared before the TQConfigFile that reads through its address, so it is destroyed after it.
  TQReadFile bytes(WriteScratchFile(input));
  TQConfigFile file(&bytes, kBufferSize);
  Require(file.Open().IsSuccess(), "the file opens");
  Search(file);
  // Search leaves the file where its last lookup ended, and parsing has to begin at the start.
  file.Rewind();
  ParseParameters(file);
}

}  // namespace tq::fuzz
