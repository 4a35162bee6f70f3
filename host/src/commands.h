#pragma once

#include <span>
#include <string>

// Each command starts as much of the kernel as it needs, and fails by throwing a CommandError.

namespace tq::host {

// What follows the command's name, in UTF-8. Their number has been checked.
using Arguments = std::span<const std::string>;

void RunTour(Arguments arguments);
void RunPrompt(Arguments arguments);

void RunConnect(Arguments arguments);
void RunConnections(Arguments arguments);

void RunQuery(Arguments arguments);
void RunColumn(Arguments arguments);
void RunFrame(Arguments arguments);
void RunShow(Arguments arguments);
void RunBrowse(Arguments arguments);

}  // namespace tq::host
