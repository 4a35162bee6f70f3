#pragma once

#include <cstdint>

#include "paneshell/types.h"
#include "widgetkit/image.h"

// The images of all zone windows, which a host may use for its tree and its tools too. Each is 16 by 15 pixels, and the
// second half of each strip is the first half, faded. art/ has their sources, which name them.

inline const tq::widgets::ImageStrip kPaneContentImages{{"paneshell/content_images.png"}};
inline const tq::widgets::ImageStrip kPaneSlotImages{{"paneshell/slot_images.png"}};

// Among the content images.
constexpr int32_t C3PaneGetImage(C3PaneImageKind kind) { return 2 + static_cast<int32_t>(kind); }
