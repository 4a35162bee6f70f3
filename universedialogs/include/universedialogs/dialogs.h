#pragma once

#include <cstdint>

#include "os/export.h"

class TQString;
class TQUniverse;
class TQUniverseIdentifier;
class TQUniverseList;

namespace tq::widgets {
class Window;
}

// The modal dialogs about universes. Each loads the component "unvman" for its texts, and shows nothing without it. A
// parent may be null, and an empty title or question stands for the usual one.
namespace tq::universes {

// What was to be chosen changes only with Made.
enum class Choice { Made, Declined, NoComponent };

TQ_EXPORT Choice ChooseUniverse(widgets::Window* parent, const TQString& title, const TQUniverseList& universes,
                                TQUniverseIdentifier& choice);
TQ_EXPORT Choice ChooseObject(widgets::Window* parent, const TQString& title, const TQString& question,
                              const TQUniverse& universe, uint32_t& object_id);

// Its names, its connection's name and its description, and below them the remark.
TQ_EXPORT void ShowUniverse(widgets::Window* parent, const TQString& title, const TQUniverseIdentifier& identifier,
                            const TQUniverse& universe, const TQString& remark);
TQ_EXPORT void ShowSql(widgets::Window* parent, const TQUniverseIdentifier& identifier, const TQUniverse& universe,
                       uint32_t object_id);

// Tells the user that a document cannot be shown, because it is not a stored universe.
TQ_EXPORT void ReportNoUniverse();

}  // namespace tq::universes
