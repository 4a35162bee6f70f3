#pragma once

#include <QAbstractScrollArea>
#include <QDropEvent>
#include <vector>

#include "widgetkit/backend.h"

namespace tq::widgets::qt {

// Shows a panel. Its controls and children lie on the viewport.
class PanelWidget : public QAbstractScrollArea, public PanelPeer {
 public:
  PanelWidget(widgets::Panel& panel, QWidget* parent);

  std::unique_ptr<PanelPeer> MakeChild(widgets::Panel& child) override;
  void Update(PanelAspect aspect) override;
  void Repaint(const Rect& part) override;
  void HidePointer() override { viewport()->setCursor(Qt::BlankCursor); }
  void StartDrag(DragFormat format, const Rect& part) override;

 private:
  void UpdateGeometry();
  void UpdateScrolling();
  void ReportScrolling();
  void ReportPointer(PointerAction action, const QMouseEvent& event);
  void ReportDrag(DragPhase phase, QDropEvent& event);
  QRect ToViewport(const Rect& part) const;
  Point ToFrame(Point in_viewport) const;

  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent*) override;
  void scrollContentsBy(int, int) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override { ReportPointer(PointerAction::Move, *event); }
  void keyPressEvent(QKeyEvent* event) override;
  // Qt reports the moves only of a drag that was let in.
  void dragEnterEvent(QDragEnterEvent* event) override { event->accept(); }
  void dragMoveEvent(QDragMoveEvent* event) override { ReportDrag(DragPhase::Over, *event); }
  void dropEvent(QDropEvent* event) override { ReportDrag(DragPhase::Drop, *event); }
  void dragLeaveEvent(QDragLeaveEvent*) override;

  widgets::Panel& panel_;
  std::vector<QWidget*> controls_;  // in the panel's order
  DragEvent last_drag_;
  bool updating_ = false;  // what scrolls meanwhile is not the user's doing
};

}  // namespace tq::widgets::qt
