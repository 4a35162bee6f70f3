// A prompt whose values come from a list of values, which comes from an object of a universe.

#include <iostream>

#include "application.h"
#include "command_error.h"
#include "commands.h"
#include "promptvars/lov_variable.h"
#include "promptvars/variable_server.h"
#include "sample.h"
#include "text.h"
#include "universeagent/save_request.h"

namespace tq::host {
namespace {

constexpr char kQuestion[] = "Which cities?";
constexpr char kSql[] = "SELECT * FROM sales WHERE city IN @variable('Which cities?')";

// The first column has the values, and the second groups them.
constexpr char kCitiesSql[] = "SELECT DISTINCT city, country FROM sales ORDER BY country, city";

TQUniverseIdentifier SaveUniverse(const TQRdbmsConnect& connection, const TQUniverseObject& object) {
  TQSaveUniverseRequest request(Application::GetClient(),
                                {.name = "Sales", .connection = connection, .objects = {object}});
  Send(request, "cannot save the sample universe");
  return request.GetIdentifier();
}

}  // namespace

void RunPrompt(Arguments) {
  const Sample sample;
  const Application application;
  const Windows windows(Windows::Need::Required, "-vars FILE answers the prompts of " + GetProgramName() + " query");
  const Session session;

  const TQUniverseObject city{.id = 1, .class_name = "Place", .name = "City", .sql = kCitiesSql};
  const TQUniverseIdentifier universe = SaveUniverse(sample.GetConnection(), city);
  TQStdVariableWithLOV cities(universe, city.class_name, city.id, city.name,
                              /*has_list=*/true, /*options=*/0, VariableState::Counted, /*transient_word=*/0);
  cities.SetMultiValue(true);
  TQVariableServer variables;
  variables.Add(kQuestion, cities);

  TQString sql = kSql;
  if (!variables.CollectFromText(sql) || !variables.PromptAll(Application::GetClient()) ||
      !variables.Substitute(sql, /*context=*/nullptr, /*no_quotes=*/false)) {
    throw CommandError("there is no answer to " + Quote(kQuestion));
  }
  std::cout << ToTerminal(sql) << '\n';
}

}  // namespace tq::host
