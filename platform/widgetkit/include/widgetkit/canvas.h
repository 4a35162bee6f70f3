#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "os/export.h"
#include "widgetkit/geometry.h"
#include "widgetkit/image.h"

namespace tq::widgets {

// Colours that follow the user's theme, be it light or dark.
enum class ThemeColor {
  Text,
  FaintText,
  Paper,  // what text is written on
  Line,
  Accent,
  Selection,  // paper with a tint of the accent, on which text stays legible
};

struct Rgb {
  uint8_t red = 0;
  uint8_t green = 0;
  uint8_t blue = 0;

  bool operator==(const Rgb&) const = default;
};

using Color = std::variant<ThemeColor, Rgb>;

enum class LineStyle : int32_t { Dotted = 3, Dashed = 4, Solid = 5 };

// Draws lines that are one pixel wide.
struct Pen {
  Color color = ThemeColor::Line;
  Color gaps = ThemeColor::Paper;
  LineStyle style = LineStyle::Solid;

  bool operator==(const Pen&) const = default;
};

struct Font {
  std::string face{};  // empty for the usual one; a face that is not installed gives way to a similar one
  int32_t points = 8;
  bool bold = false;
  bool italic = false;
  bool underlined = false;
  bool struck_out = false;

  bool operator==(const Font&) const = default;
};

// The font in which the desktop labels things; nothing when it cannot be had.
TQ_EXPORT std::optional<Font> GetSystemFont();

// The room for one line. An empty text has the full height. Without a display all characters are equally wide.
TQ_EXPORT Size MeasureText(std::string_view text, const Font& font);

// What a panel paints on.
class TQ_EXPORT Canvas {
 public:
  virtual ~Canvas() = default;

  // The radius rounds the corners. An outline lies just inside its rectangle.
  virtual void Fill(const Rect& rect, const Color& color, int32_t radius) = 0;
  virtual void Outline(const Rect& rect, const Pen& pen, int32_t radius) = 0;

  // The point is the top left corner.
  virtual void DrawText(Point point, std::string_view text, const Font& font, const Color& color) = 0;
  virtual void DrawImage(Point point, const ImageStrip& strip, int32_t number) = 0;
};

}  // namespace tq::widgets
