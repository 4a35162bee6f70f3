#pragma once

#include <QIcon>
#include <QPixmap>
#include <QString>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "widgetkit/image.h"

// Between widgetkit's texts and images and Qt's.
namespace tq::widgets::qt {

QString ToQString(std::string_view text);
// Nothing when a character does not fit the code page.
std::optional<std::string> FromQString(const QString& text);
// Qt would take a tooltip that looks like markup for markup.
QString ToToolTip(const QString& text);

QPixmap LoadPixmap(const Image& image);
std::vector<QIcon> LoadIcons(const ImageStrip& strip);

}  // namespace tq::widgets::qt
