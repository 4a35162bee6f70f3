#pragma once

#include "corekit/first.h"
#include "corekit/string.h"

// One stored procedure, as the database's catalogue lists it. What the database does not say is empty, and every
// accessor succeeds.
class TQ_EXPORT TQProcedureItem : public TQFirst {
 public:
  TQSuccess GetCatalogue(TQString& text) const { return Copy(text, catalogue_); }
  TQSuccess GetSchema(TQString& text) const { return Copy(text, schema_); }
  TQSuccess GetName(TQString& text) const { return Copy(text, name_); }
  TQSuccess GetRemarks(TQString& text) const { return Copy(text, remarks_); }
  // What users are shown: "schema.name". It is not quoted for use in a statement.
  TQSuccess GetFullName(TQString& text) const { return Copy(text, full_name_); }

  TQSuccess SetCatalogue(const TQString& text) { return Copy(catalogue_, text); }
  TQSuccess SetSchema(const TQString& text) { return Copy(schema_, text); }
  TQSuccess SetName(const TQString& text) { return Copy(name_, text); }
  TQSuccess SetRemarks(const TQString& text) { return Copy(remarks_, text); }
  TQSuccess SetFullName(const TQString& text) { return Copy(full_name_, text); }

 private:
  static TQSuccess Copy(TQString& to, const TQString& from) {
    to = from;
    return TQSuccess::Ok();
  }

  TQString catalogue_;
  TQString schema_;
  TQString name_;
  TQString remarks_;
  TQString full_name_;
};
