/*
 * Paints rectangles, outlines, text and images on a widget through a QPainter. The constructor
 * shifts the painter by the origin, so callers give positions in their own coordinates. Colours
 * pass through Resolve, which takes theme colours from a palette copied at construction. Each
 * method sets the pen, brush or font it needs, so no call relies on the one before.
 */
#include "painter_canvas.h"

#include <cmath>

#include "conversions.h"

namespace tq::widgets::qt {
namespace {

// How much of another colour is mixed into the paper.
constexpr float kFaintTextShare = 0.5F;
constexpr float kLineShare = 0.3F;
constexpr float kSelectionShare = 0.25F;

// A share of 0 gives the paper and 1 the other colour. Black mixed into white at 0.3 gives 0.7 in
// each channel.
QColor Mix(const QColor& paper, const QColor& other, float share) {
  return QColor::fromRgbF(std::lerp(paper.redF(), other.redF(), share),
                          std::lerp(paper.greenF(), other.greenF(), share),
                          std::lerp(paper.blueF(), other.blueF(), share));
}

}  // namespace

PainterCanvas::PainterCanvas(QWidget& widget, Point origin) : painter_(&widget), palette_(widget.palette()) {
  painter_.setRenderHint(QPainter::Antialiasing);
  // With an origin of (0, 40), a point at height 40 lands on the widget's top edge.
  painter_.translate(-ToQt(origin));
}

QColor PainterCanvas::Resolve(const Color& color) const {
  if (const auto* rgb = std::get_if<Rgb>(&color)) return {rgb->red, rgb->green, rgb->blue};
  const QColor& paper = palette_.color(QPalette::Base);
  const QColor& text = palette_.color(QPalette::Text);
  // Taken from the active group, so that the accent stays the same when the window loses the
  // focus.
  const QColor& accent = palette_.color(QPalette::Active, QPalette::Highlight);
  switch (std::get<ThemeColor>(color)) {
    case ThemeColor::Text:
      return text;
    case ThemeColor::FaintText:
      return Mix(paper, text, kFaintTextShare);
    case ThemeColor::Paper:
      return paper;
    case ThemeColor::Line:
      return Mix(paper, text, kLineShare);
    case ThemeColor::Accent:
      return accent;
    case ThemeColor::Selection:
      return Mix(paper, accent, kSelectionShare);
  }
  return text;
}

void PainterCanvas::Fill(const Rect& rect, const Color& color, int32_t radius) {
  // An outline would spread beyond the rectangle by half its width.
  painter_.setPen(Qt::NoPen);
  painter_.setBrush(Resolve(color));
  painter_.drawRoundedRect(ToQt(rect), radius, radius);
}

// With antialiasing, a line one pixel wide along a whole coordinate would smear over two pixels. A
// rectangle from 0 to 10 is therefore traced from 0.5 to 9.5.
void PainterCanvas::Outline(const Rect& rect, const Pen& pen, int32_t radius) {
  // Through the middle of the outermost pixels.
  const QRectF path = QRectF(ToQt(rect)).adjusted(0.5, 0.5, -0.5, -0.5);
  const auto trace = [&](const Color& color, Qt::PenStyle style) {
    painter_.setPen(QPen(Resolve(color), 1, style, Qt::FlatCap, Qt::MiterJoin));
    painter_.drawRoundedRect(path, radius, radius);
  };
  painter_.setBrush(Qt::NoBrush);
  if (pen.style != LineStyle::Dotted && pen.style != LineStyle::Dashed) return trace(pen.color, Qt::SolidLine);
  // The solid line goes first, so that its colour shows only between the dots or dashes drawn over
  // it.
  trace(pen.gaps, Qt::SolidLine);
  trace(pen.color, pen.style == LineStyle::Dotted ? Qt::DotLine : Qt::DashLine);
}

void PainterCanvas::DrawText(Point point, std::string_view text, const Font& font, const Color& color) {
  painter_.setFont(ToQt(font));
  painter_.setPen(Resolve(color));
  // Qt places text by its baseline, while the point is the top: at height 20 with an ascent of 12,
  // the baseline is 32. The font must be set before its metrics are read.
  painter_.drawText(point.x, point.y + painter_.fontMetrics().ascent(), ToQString(text));
}

void PainterCanvas::DrawImage(Point point, const ImageStrip& strip, int32_t number) {
  const QPixmap all = LoadPixmap(strip.image);
  // The strip gives its width in logical pixels, but the source rectangle is in the pixmap's own:
  // 16 at a ratio of 2 is 32, so image 3 starts at 96.
  const int width = qRound(strip.image_width * all.devicePixelRatio());
  // The width is checked before it divides. An empty pixmap holds no images, so any number is
  // turned away.
  if (number < 0 || width <= 0 || number >= all.width() / width) return;
  painter_.drawPixmap(ToQt(point), all, QRect(number * width, 0, width, all.height()));
}

}  // namespace tq::widgets::qt
