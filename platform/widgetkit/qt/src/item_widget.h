/*
 * Joins a Qt tree view to an item view control, with ItemAdapter as the model between them.
 * Refresh and its helpers bring the control's state into the view, and the event overrides report
 * the user's acts to the control.
 */
#pragma once

#include <QDropEvent>
#include <QTreeView>

#include "item_adapter.h"
#include "mirror.h"

namespace tq::widgets::qt {

// The one widget behind lists, tables and trees.
class ItemWidget : public Mirror<ItemView, LinesHigh<QTreeView>> {
 public:
  ItemWidget(const Element& element, QWidget* parent);

 private:
  void Refresh(Aspect aspect) override;
  void RefreshStyle();
  void RefreshItems();
  void RefreshSelection();
  void RevealSelection();
  void ShareWidth();
  void ReportDrag(DragPhase phase, QDropEvent& event);

  void selectionChanged(const QItemSelection& selected, const QItemSelection& deselected) override;
  void keyPressEvent(QKeyEvent* event) override;
  void startDrag(Qt::DropActions) override;
  // Accepted without asking the control, since Qt sends moves only after an accepted enter.
  // ReportDrag then answers for each move.
  void dragEnterEvent(QDragEnterEvent* event) override { event->accept(); }
  void dragMoveEvent(QDragMoveEvent* event) override { ReportDrag(DragPhase::Over, *event); }
  void dropEvent(QDropEvent* event) override { ReportDrag(DragPhase::Drop, *event); }
  void resizeEvent(QResizeEvent* event) override;
  void showEvent(QShowEvent* event) override;

  // Owned by this widget as its Qt parent.
  ItemAdapter* adapter_;
  bool refreshing_ = false;  // what changes meanwhile is not the user's doing
  bool widths_set_by_user_ = false;
};

}  // namespace tq::widgets::qt
