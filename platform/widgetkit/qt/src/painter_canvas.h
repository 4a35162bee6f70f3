#pragma once

#include <QPainter>
#include <QPalette>
#include <QWidget>

#include "widgetkit/canvas.h"

namespace tq::widgets::qt {

// Paints on a widget, in the colours of its palette.
class PainterCanvas : public Canvas {
 public:
  // The origin is the point that falls on the widget's top left corner.
  PainterCanvas(QWidget& widget, Point origin);

  void Fill(const Rect& rect, const Color& color, int32_t radius) override;
  void Outline(const Rect& rect, const Pen& pen, int32_t radius) override;
  void DrawText(Point point, std::string_view text, const Font& font, const Color& color) override;
  void DrawImage(Point point, const ImageStrip& strip, int32_t number) override;

 private:
  QColor Resolve(const Color& color) const;

  QPainter painter_;
  QPalette palette_;
};

}  // namespace tq::widgets::qt
