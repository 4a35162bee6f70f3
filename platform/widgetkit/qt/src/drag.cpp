#include "drag.h"

#include <QDrag>
#include <QMimeData>

#include "conversions.h"

namespace tq::widgets::qt {
namespace {

constexpr char kMimeType[] = "application/x-tqkernel-drag";

// Beside the pointer, so that it does not hide the place of the drop.
constexpr QPoint kPictureOffset{14, 14};

}  // namespace

void RunDrag(QWidget& source, DragFormat format, const QRect& part) {
  auto* data = new QMimeData;
  data->setData(kMimeType, QByteArray::number(format));
  auto* drag = new QDrag(&source);
  drag->setMimeData(data);
  drag->setPixmap(source.grab(part));
  drag->setHotSpot(-kPictureOffset);
  drag->exec(Qt::CopyAction);
}

DragEvent ToDragEvent(DragPhase phase, const QDropEvent& event) {
  const DragFormat format = event.source() ? event.mimeData()->data(kMimeType).toUInt() : kForeignFormat;
  return {phase, FromQt(event.position().toPoint()), format, FromQt(event.modifiers())};
}

// Never a move, which would tell another application to delete what it has dragged here.
void AnswerDrag(QDropEvent& event, bool taken) {
  event.setDropAction(Qt::CopyAction);
  event.setAccepted(taken && event.dropAction() == Qt::CopyAction);
}

}  // namespace tq::widgets::qt
