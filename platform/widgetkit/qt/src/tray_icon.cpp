/*
 * Shows a tray icon on behalf of any thread by posting its creation and removal to the
 * application's thread. Both posted calls and the click handler share a State, which therefore
 * outlives the TrayIcon for as long as one of them needs it. Clearing its flag stops clicks at
 * once, even while the removal is still waiting.
 */
#include "tray_icon.h"

#include <QCoreApplication>
#include <QPointer>
#include <QSystemTrayIcon>
#include <atomic>

#include "conversions.h"

namespace tq::widgets::qt {
namespace {

// The widget is made and removed on the application's thread, which may get round to either only later.
class TrayIcon : public IconPeer {
 public:
  TrayIcon(const Image& image, const std::string& tip, std::function<void()> on_click) {
    QMetaObject::invokeMethod(qApp, [state = state_, image, tip, on_click = std::move(on_click)] {
      state->widget = new QSystemTrayIcon(LoadPixmap(image), qApp);
      state->widget->setToolTip(ToQString(tip));
      QObject::connect(state->widget, &QSystemTrayIcon::activated, state->widget,
                       [state, on_click](QSystemTrayIcon::ActivationReason reason) {
                         if (reason == QSystemTrayIcon::Trigger && state->wanted) on_click();
                       });
      state->widget->show();
    });
  }

  ~TrayIcon() override {
    state_->wanted = false;
    // Without an application there is no widget left either, as the application is its parent.
    if (!qApp) return;
    QMetaObject::invokeMethod(qApp, [state = state_] {
      if (!state->widget) return;
      state->widget->hide();
      state->widget->deleteLater();
    });
  }

 private:
  struct State {
    // Becomes null by itself when the application deletes the widget.
    QPointer<QSystemTrayIcon> widget;
    std::atomic<bool> wanted = true;
  };

  const std::shared_ptr<State> state_ = std::make_shared<State>();
};

}  // namespace

std::unique_ptr<IconPeer> MakeTrayIcon(const Image& image, const std::string& tip, std::function<void()> on_click) {
  return std::make_unique<TrayIcon>(image, tip, std::move(on_click));
}

}  // namespace tq::widgets::qt
