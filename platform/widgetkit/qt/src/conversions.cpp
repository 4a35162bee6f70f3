/*
 * Converts texts, fonts and images between widgetkit and Qt. Texts pass through UTF-8 in both
 * directions, and font faces take the same route. Images are loaded from the files that
 * FindResource locates, and an image strip is then cut into icons.
 */
#include "conversions.h"

#include <QFile>
#include <QFontInfo>
#include <QGuiApplication>
#include <QTextDocument>

#include "os/code_page.h"
#include "widgetkit/resource.h"

namespace tq::widgets::qt {

QString ToQString(std::string_view text) { return QString::fromStdString(os::ToUtf8(text)); }

std::optional<std::string> FromQString(const QString& text) {
  os::CodePageText converted = os::FromUtf8(text.toStdString());
  if (!converted.IsComplete()) return std::nullopt;
  return std::move(converted.text);
}

QString ToToolTip(const QString& text) { return Qt::convertFromPlainText(text, Qt::WhiteSpaceNormal); }

QFont ToQt(const Font& font) {
  QFont converted;
  // Without a face, Qt's default family stays.
  if (!font.face.empty()) converted.setFamily(ToQString(font.face));
  converted.setPointSize(font.points);
  converted.setBold(font.bold);
  converted.setItalic(font.italic);
  converted.setUnderline(font.underlined);
  converted.setStrikeOut(font.struck_out);
  return converted;
}

Font FromQt(const QFont& font) {
  // QFontInfo gives a point size even for a font set in pixels, for which QFont itself reports -1.
  return {.face = FromQString(font.family()).value_or(""),
          .points = QFontInfo(font).pointSize(),
          .bold = font.weight() >= QFont::Bold,
          .italic = font.italic(),
          .underlined = font.underline(),
          .struck_out = font.strikeOut()};
}

QPixmap LoadPixmap(const Image& image) {
  if (image.file.empty()) return {};
  const QString path = QFile::decodeName(FindResource(image.file).c_str());
  if (qGuiApp->devicePixelRatio() > 1) {
    QPixmap dense(QString(path).insert(path.lastIndexOf('.'), "@2x"));
    dense.setDevicePixelRatio(2);
    if (!dense.isNull()) return dense;
  }
  return QPixmap(path);
}

std::vector<QIcon> LoadIcons(const ImageStrip& strip) {
  const QPixmap all = LoadPixmap(strip.image);
  // In device pixels: an image width of 16 at ratio 2 cuts every 32 pixels. A strip 100 wide then
  // gives three icons, and the rest is dropped. A width of zero gives none instead of looping
  // forever.
  const int width = qRound(strip.image_width * all.devicePixelRatio());
  std::vector<QIcon> icons;
  for (int left = 0; width > 0 && left + width <= all.width(); left += width) {
    icons.emplace_back(all.copy(left, 0, width, all.height()));
  }
  return icons;
}

}  // namespace tq::widgets::qt
