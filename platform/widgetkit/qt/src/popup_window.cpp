#include "popup_window.h"

#include <QKeyEvent>
#include <QListWidget>
#include <QScreen>
#include <QVBoxLayout>

#include "conversions.h"
#include "frame_window.h"
#include "os/event_loop.h"
#include "painter_canvas.h"

namespace tq::widgets::qt {
namespace {

constexpr int kEntryPadding = 5;

class EntryList : public QListWidget {
 public:
  explicit EntryList(PopupList& list) : list_(list) {
    setFont(ToQt(list.GetPanel().GetFont()));
    setFrameShape(NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    for (const std::string& entry : list.GetEntries()) {
      (new QListWidgetItem(ToQString(entry), this))->setSizeHint({0, fontMetrics().height() + kEntryPadding});
    }
    setCurrentRow(list.GetSelection().value_or(-1));
    connect(this, &QListWidget::itemClicked, this, [this](QListWidgetItem* entry) { list_.Close(row(entry)); });
  }

 private:
  void mousePressEvent(QMouseEvent* event) override {
    if (event->button() != Qt::LeftButton || !itemAt(event->position().toPoint())) return list_.Close();
    QListWidget::mousePressEvent(event);
  }

  void keyPressEvent(QKeyEvent* event) override {
    const bool picks = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (picks && currentRow() >= 0) return list_.Close(currentRow());
    QListWidget::keyPressEvent(event);
  }

  PopupList& list_;
};

// A style's own frame can hardly be seen on a dark theme.
class OutlinedWindow : public QWidget {
 public:
  using QWidget::QWidget;

 private:
  void paintEvent(QPaintEvent*) override { PainterCanvas(*this, {}).Outline(FromQt(rect()), Pen(), 0); }
};

QRect PlaceOnScreen(const PopupList& list, const QWidget& client) {
  QRect rect = ToQt(list.GetRect());
  rect.moveTo(client.mapToGlobal(ToQt(list.GetPanel().ToFrame(list.GetRect().GetOrigin()))));
  const QRect screen = client.screen()->availableGeometry();
  rect.moveBottomRight({std::min(rect.right(), screen.right()), std::min(rect.bottom(), screen.bottom())});
  return rect;
}

}  // namespace

// Qt hides a popup by itself on Escape, on a click outside it, and when another window is activated.
void RunPopupWindow(PopupList& list) {
  QWidget& client = GetClientWidget(*list.GetPanel().GetFrame());
  OutlinedWindow popup(&client, Qt::Popup);
  // Or the click that closes the list, if it is on the button that opened it, would open it again.
  popup.setAttribute(Qt::WA_NoMouseReplay);

  auto* entries = new EntryList(list);
  auto* layout = new QVBoxLayout(&popup);
  layout->setContentsMargins(1, 1, 1, 1);
  layout->setSizeConstraint(QLayout::SetNoConstraint);
  layout->addWidget(entries);
  popup.setGeometry(PlaceOnScreen(list, client));
  popup.show();
  entries->setFocus();
  os::RunEventLoopUntil([&] { return !list.IsRunning() || !popup.isVisible(); });
}

}  // namespace tq::widgets::qt
