#pragma once

#include "cubestore/store.h"
#include "promptvars/variable_server.h"
#include "repodefs/rdbms_connect.h"

namespace tq::host {

// The option -replace. With it, each character of a database's text that code page 1252 lacks is stored as the
// nearest that it has, and the query says which columns changed. Without it, such a text fails the query.
void SetReplacesLackingCharacters(bool replaces);

// A statement, and the variables of its prompts.
class Query {
 public:
  // Takes the answers that the file of the option -vars has.
  explicit Query(const TQString& sql);

  // Keeps a prompt from being asked.
  void Answer(const TQString& question, const TQString& answer);

  // Asks the user what is still open, and reads the rows into the frame. If there was one of that name, the new one
  // takes over its computed columns.
  void Run(const TQRdbmsConnect& connection, TQLDB& store, const TQString& frame_name);

 private:
  TQString sql_;
  TQVariableServer variables_;
};

}  // namespace tq::host
