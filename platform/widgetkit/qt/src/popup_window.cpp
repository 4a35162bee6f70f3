#include "popup_window.h"

#include <QKeyEvent>
#include <QListWidget>
#include <QScreen>
#include <QVBoxLayout>

#include "conversions.h"
#include "frame_window.h"
#include "os/event_loop.h"

namespace tq::widgets::qt {
namespace {

class EntryList : public QListWidget {
 public:
  explicit EntryList(PopupList& list) : list_(list) {
    setFont(ToQt(list.GetPanel().GetFont()));
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    for (const std::string& entry : list.GetEntries()) addItem(ToQString(entry));
    setCurrentRow(list.GetSelection().value_or(-1));
    connect(this, &QListWidget::itemClicked, this, [this](QListWidgetItem* entry) { list_.Close(row(entry)); });
  }

 private:
  void mousePressEvent(QMouseEvent* event) override {
    const bool on_entry = event->button() == Qt::LeftButton && itemAt(event->position().toPoint());
    on_entry ? QListWidget::mousePressEvent(event) : list_.Close();
  }

  void keyPressEvent(QKeyEvent* event) override {
    const bool picks = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    picks&& currentRow() >= 0 ? list_.Close(currentRow()) : QListWidget::keyPressEvent(event);
  }

  PopupList& list_;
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
  QWidget popup(&client, Qt::Popup);
  // Or the click that closes the list, if it is on the button that opened it, would open it again.
  popup.setAttribute(Qt::WA_NoMouseReplay);

  auto* entries = new EntryList(list);
  auto* layout = new QVBoxLayout(&popup);
  layout->setContentsMargins({});
  layout->setSizeConstraint(QLayout::SetNoConstraint);
  layout->addWidget(entries);
  popup.setGeometry(PlaceOnScreen(list, client));
  popup.show();
  entries->setFocus();
  os::RunEventLoopUntil([&] { return !list.IsRunning() || !popup.isVisible(); });
}

}  // namespace tq::widgets::qt
