/*
 * Implements the widget toolkit's backend on Qt and hands it out through one exported function.
 * Dialogs, messages and frames asked for on the application's thread become Qt windows; on other
 * threads the first two fall back on the base class and a frame is refused. While the backend
 * lives, it replaces the os layer's event loop and message box presenter, and its destruction puts
 * the earlier ones back. The busy pointer and status text are posted to the application's thread,
 * so a request from elsewhere does not wait.
 */
#include <QApplication>
#include <QMainWindow>
#include <QScreen>
#include <QSocketNotifier>
#include <QStatusTipEvent>
#include <QThread>
#include <atomic>
#include <memory>
#include <utility>

#include "application.h"
#include "conversions.h"
#include "dialog_window.h"
#include "frame_window.h"
#include "message_window.h"
#include "os/event_loop.h"
#include "os/message_box.h"
#include "popup_window.h"
#include "tray_icon.h"
#include "widgetkit/backend.h"

namespace tq::widgets::qt {
namespace {

// Other threads are not served: waiting for the application's thread could wait for ever, as it may be waiting for
// them.
bool OnApplicationThread() { return QThread::currentThread() == qApp->thread(); }

// Makes the two event loops one: whichever of them is run serves the events of both.
class SharedLoop : public os::EventLoop {
 public:
  SharedLoop() : previous_(os::SetEventLoop(this)) {
    QObject::connect(&notifier_, &QSocketNotifier::activated, &notifier_, [] { os::DispatchEvents(); });
    // The notifier is the context of both connections, so they end with it and the captured
    // pointer is not used after the loop is gone.
    QObject::connect(qApp, &QCoreApplication::aboutToQuit, &notifier_, [this] { ended_ = true; });
  }
  ~SharedLoop() override { os::SetEventLoop(previous_); }

  bool Step() override {
    // The flag is tested first, as waiting for events once the application has quit might never
    // return.
    if (!ended_) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    return !ended_;
  }

 private:
  QSocketNotifier notifier_{os::GetEventDescriptor(), QSocketNotifier::Read};
  bool ended_ = false;
  os::EventLoop* previous_;
};

// Shows the message boxes of the os layer.
class BoxPresenter : public os::MessageBoxPresenter {
 public:
  BoxPresenter() : previous_(os::SetMessageBoxPresenter(this)) {}
  ~BoxPresenter() override { os::SetMessageBoxPresenter(previous_); }

  bool Show(const os::MessageBox& box) override {
    if (!OnApplicationThread()) return previous_->Show(box);
    Message message{.title = box.title, .text = box.text};
    message.icon = box.icon == os::MessageBox::Icon::Error ? MessageIcon::Error : MessageIcon::None;
    if (box.buttons == os::MessageBox::Buttons::YesNo) message.answers = {Answer::Yes, Answer::No};
    // Anything but No counts as consent, so a box that does not ask Yes or No gives true unless
    // the answer is No.
    return ShowMessage(message) != Answer::No;
  }

 private:
  os::MessageBoxPresenter* previous_;
};

// The busy pointer and the status text. What another thread asks for is shown when the loop next runs, and by then
// only the latest request counts.
class Feedback : public QObject {
 public:
  ~Feedback() override { SetPointer(false); }

  void ShowBusy(bool busy) {
    busy_ = busy;
    // The flag is read when the call runs, not when it is posted. If another thread asks for true
    // and then false before the loop runs, both calls see false and the pointer stays as it was.
    QMetaObject::invokeMethod(this, [this] { SetPointer(busy_); });
  }

  void ShowStatusText(const std::string& text) {
    QMetaObject::invokeMethod(this, [this, request = ++status_requests_, tip = ToQString(text)] {
      // With requests 1 and 2 waiting, the first finds the counter at 2 and does nothing.
      if (request != status_requests_) return;
      for (QWidget* window : QApplication::topLevelWidgets()) {
        QStatusTipEvent event(tip);
        if (qobject_cast<QMainWindow*>(window)) QCoreApplication::sendEvent(window, &event);
      }
    });
  }

 private:
  void SetPointer(bool busy) {
    // Qt stacks override cursors, so a repeated request must not push a second one, which a single
    // restore would leave in place.
    if (std::exchange(pointer_is_busy_, busy) == busy) return;
    busy ? QApplication::setOverrideCursor(Qt::WaitCursor) : QApplication::restoreOverrideCursor();
  }

  std::atomic<bool> busy_ = false;
  std::atomic<uint32_t> status_requests_ = 0;
  bool pointer_is_busy_ = false;
};

class QtBackend : public Backend {
 public:
  explicit QtBackend(std::unique_ptr<Application> application) : application_(std::move(application)) {}

  void RunDialog(Dialog& dialog, const Element& layout) override {
    OnApplicationThread() ? RunDialogWindow(dialog, layout) : Backend::RunDialog(dialog, layout);
  }

  Answer ShowMessage(const Message& message) override {
    return OnApplicationThread() ? RunMessageWindow(message) : Backend::ShowMessage(message);
  }

  std::unique_ptr<PanelPeer> OpenFrame(Frame& frame) override {
    return OnApplicationThread() ? MakeFrameWindow(frame) : nullptr;
  }

  void RunPopup(PopupList& list) override { RunPopupWindow(list); }

  std::vector<Rect> GetScreens() override {
    std::vector<Rect> screens;
    for (const QScreen* screen : QApplication::screens()) screens.push_back(FromQt(screen->availableGeometry()));
    return screens.empty() ? Backend::GetScreens() : screens;
  }

  std::optional<Font> GetSystemFont() override { return FromQt(QApplication::font()); }

  Size MeasureText(std::string_view text, const Font& font) override {
    const QFontMetrics metrics(ToQt(font));
    // The height is that of a line in this font, whatever the text.
    return {metrics.horizontalAdvance(ToQString(text)), metrics.height()};
  }

  void ShowBusy(bool busy) override { feedback_.ShowBusy(busy); }
  void ShowStatusText(const std::string& text) override { feedback_.ShowStatusText(text); }

  std::unique_ptr<IconPeer> ShowIcon(const Image& image, const std::string& tip,
                                     std::function<void()> on_click) override {
    return MakeTrayIcon(image, tip, std::move(on_click));
  }

 private:
  // Declared first so that it is destroyed last: the members below use the application while they
  // are built and torn down.
  std::unique_ptr<Application> application_;
  SharedLoop loop_;
  BoxPresenter presenter_;
  Feedback feedback_;
};

}  // namespace

// C linkage lets the function be looked up by its plain name. The definition below takes it over
// from this declaration.
extern "C" TQ_EXPORT CreateBackendFunction TQCreateWidgetBackend;

Backend* TQCreateWidgetBackend(const std::string& application_name, std::string& error) {
  // The application must exist before the backend's members are built. If it reports an error, it
  // is destroyed on return and the caller gets null; otherwise the caller owns the new backend.
  auto application = std::make_unique<Application>(application_name);
  error = application->GetError();
  return error.empty() ? new QtBackend(std::move(application)) : nullptr;
}

}  // namespace tq::widgets::qt
