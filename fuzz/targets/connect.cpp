// A key, a value, a separator, the names of the old form, and then a connect string in either form.

#include "corekit/scramble.h"
#include "harness/harness.h"
#include "repodefs/rdbms_connect.h"
#include "sqlprofile/connect_converter.h"
#include "sqlprofile/connect_string.h"

namespace tq::fuzz {
namespace {

constexpr uint16_t kScrambleRounds = 16;

// Looks the key up before setting it, so the lookups meet the string as it was parsed, or as the
// Edit before left it.
void Edit(TQConnectString& connect, const TQString& key, const TQString& value) {
  TQString found;
  connect.GetValue(key, found);
  uint32_t number = 0;
  connect.GetULong(key, number);
  connect.SetValue(key, value);
  connect.GetItems();
}

void Convert(const TQString& old_names, const TQString& text) {
  TQRdbmsConnect definition;
  TQConnectConverter31("login", old_names, text).FillRdbmsConnect(definition);
  // Puts the raw text in after the first converter has filled the definition, so the second
  // converter starts from the input's own connect string.
  definition.SetConnect(text);
  TQConnectConverter40(definition).GetOldFormNames();
}

}  // namespace

void Run(std::string_view input) {
  // The order of these lines is the layout of the input. Lines that are missing come out empty,
  // and the connect string may itself contain newlines, since it is all that remains.
  const TQString key = TakeLine(input);
  const TQString value = TakeLine(input);
  const TQString separator = TakeLine(input);
  const TQString old_names = TakeLine(input);
  const TQString text(input);

  TQConnectString connect(text);
  Edit(connect, key, value);
  connect.SetSeparator(separator);
  // Repeats the same edit, now under the new separator.
  Edit(connect, key, value);

  TQString shown;
  TQSqlProfile_MaskPassword(text, shown);
  TQDecryptFromText(text, shown, kScrambleRounds);
  if (!old_names.IsEmpty()) Convert(old_names, text);
}

}  // namespace tq::fuzz
