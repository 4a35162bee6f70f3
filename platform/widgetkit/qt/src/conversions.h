#pragma once

#include <QFont>
#include <QIcon>
#include <QPixmap>
#include <QString>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "widgetkit/canvas.h"
#include "widgetkit/image.h"
#include "widgetkit/input.h"

// Between widgetkit's texts, images and geometry and Qt's.
namespace tq::widgets::qt {

QString ToQString(std::string_view text);
// Nothing when a character does not fit the code page.
std::optional<std::string> FromQString(const QString& text);
// Qt would take a tooltip that looks like markup for markup.
QString ToToolTip(const QString& text);

inline QPoint ToQt(Point point) { return {point.x, point.y}; }
inline QRect ToQt(const Rect& rect) { return {rect.left, rect.top, rect.GetWidth(), rect.GetHeight()}; }
inline Point FromQt(QPoint point) { return {point.x(), point.y()}; }
inline Size FromQt(QSize size) { return {size.width(), size.height()}; }
inline Rect FromQt(const QRect& rect) { return Rect::At(FromQt(rect.topLeft()), FromQt(rect.size())); }

inline Modifiers FromQt(Qt::KeyboardModifiers keys) {
  return {.shift = keys.testFlag(Qt::ShiftModifier), .control = keys.testFlag(Qt::ControlModifier)};
}

QFont ToQt(const Font& font);
Font FromQt(const QFont& font);

QPixmap LoadPixmap(const Image& image);
std::vector<QIcon> LoadIcons(const ImageStrip& strip);

}  // namespace tq::widgets::qt
