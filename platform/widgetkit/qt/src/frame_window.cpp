/*
 * Shows a frame as a main window with a tool bar and a PanelWidget in the centre. FrameWindow is
 * the frame's peer from construction to destruction: it handles title, visibility, tools and
 * placement itself and passes painting, dragging, child panels and other changes to the central
 * widget. In the other direction, event() and the tool bar's actions report to UserInput what the
 * user does to the window.
 */
#include "frame_window.h"

#include <QAction>
#include <QCloseEvent>
#include <QLayout>
#include <QMainWindow>
#include <QStatusTipEvent>
#include <QToolBar>
#include <QWindow>

#include "conversions.h"
#include "panel_widget.h"

namespace tq::widgets::qt {
namespace {

class FrameWindow : public QMainWindow, public WindowPeer, public PanelPeer {
 public:
  explicit FrameWindow(Frame& frame) : frame_(frame), client_(new PanelWidget(frame, this)), tool_bar_(addToolBar("")) {
    setCentralWidget(client_);
    // Otherwise the main window would offer its own menu, with which the user could hide the tool
    // bar.
    setContextMenuPolicy(Qt::NoContextMenu);
    tool_bar_->setMovable(false);
    tool_bar_->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    frame_.SetPeer(this);
    UpdateTitle();
    UpdateTools();
    setEnabled(frame_.IsEnabled());
    Place();
  }

  ~FrameWindow() override { frame_.SetPeer(nullptr); }

  void UpdateTitle() final { setWindowTitle(ToQString(frame_.GetTitle())); }
  // A frame's size comes from its placement and the user, not from its content.
  void FitHeight() override {}
  void Close() override { hide(); }

  std::unique_ptr<PanelPeer> MakeChild(Panel& child) override { return client_->MakeChild(child); }
  void Repaint(const Rect& part) override { client_->Repaint(part); }
  void HidePointer() override { client_->HidePointer(); }
  void StartDrag(DragFormat format, const Rect& part) override { client_->StartDrag(format, part); }

  void Update(PanelAspect aspect) override {
    // The central widget needs no call of its own for this, since Qt shows and hides it along with
    // the window.
    if (aspect == PanelAspect::Visibility) return setVisible(frame_.IsVisible());
    if (aspect == PanelAspect::Tools) return UpdateTools();
    if (aspect == PanelAspect::Style) setEnabled(frame_.IsEnabled());
    client_->Update(aspect);
  }

 private:
  // Runs after UpdateTools, because the tool bar takes its height from the client area. Activating
  // the layout gives the client widget its real size before the window is shown, so the frame's
  // rectangle is right from the start. The normal geometry is set before the state, so that a
  // minimized or maximized window has a size to return to.
  void Place() {
    const Placement& placement = frame_.GetPlacement();
    setGeometry(ToQt(placement.normal));
    layout()->activate();
    frame_.SetRect(FromQt(client_->rect()));
    if (placement.state == ShowState::Minimized) setWindowState(Qt::WindowMinimized);
    if (placement.state == ShowState::Maximized) setWindowState(Qt::WindowMaximized);

    // Not as its parent widget, which would be disabled along with the owner.
    const Window* owner = frame_.GetParent();
    if (auto* owner_widget = owner ? dynamic_cast<QWidget*>(owner->GetPeer()) : nullptr) {
      // windowHandle() is null until the native window exists.
      create();
      windowHandle()->setTransientParent(owner_widget->windowHandle());
    }
  }

  // The actions are reused, since one of them may be in the middle of being clicked.
  void UpdateTools() {
    const std::vector<Tool>& tools = frame_.GetToolBar().GetTools();
    const ImageStrip& images = frame_.GetToolBar().GetImages();
    const std::vector<QIcon> icons = LoadIcons(images);
    while (tool_bar_->actions().size() < std::ssize(tools)) AddAction();
    // Actions beyond the number of tools are hidden, not deleted. With five actions and three
    // tools, the first three are described and the last two disappear until they are needed again.
    for (size_t i = 0; QAction * action : tool_bar_->actions()) {
      action->setVisible(i < tools.size());
      if (i < tools.size()) Describe(*action, tools[i++], icons);
    }
    tool_bar_->setIconSize({images.image_width, images.image_width});
    tool_bar_->setVisible(!tools.empty());
  }

  void AddAction() {
    QAction* action = tool_bar_->addAction("");
    // The command is read at the time of the click, since Describe may have given a reused action
    // another one.
    connect(action, &QAction::triggered, this,
            [this, action] { UserInput::ClickTool(frame_, action->data().toInt()); });
  }

  static void Describe(QAction& action, const Tool& tool, const std::vector<QIcon>& icons) {
    // An image number outside the strip, such as -1, gives an empty icon, which also removes the
    // one that a reused action had before.
    const bool has_icon = tool.image >= 0 && tool.image < std::ssize(icons);
    action.setData(tool.command);
    action.setText(ToQString(tool.text));
    action.setIcon(has_icon ? icons[static_cast<size_t>(tool.image)] : QIcon());
    // Without a tip the tooltip falls back on the text, while the status tip stays empty.
    action.setToolTip(ToToolTip(ToQString(tool.tip.empty() ? tool.text : tool.tip)));
    action.setStatusTip(ToQString(tool.tip));
    action.setEnabled(tool.enabled);
  }

  void ReportPlacement() {
    // Minimized is tested first, because a window minimized from the maximized state can carry
    // both flags.
    const ShowState state = isMinimized()   ? ShowState::Minimized
                            : isMaximized() ? ShowState::Maximized
                                            : ShowState::Normal;
    // While Qt has no valid normal geometry, the one that the frame already holds is kept.
    const QRect normal = normalGeometry();
    UserInput::Place(frame_, {state, normal.isValid() ? FromQt(normal) : frame_.GetPlacement().normal});
  }

  bool event(QEvent* event) override {
    switch (event->type()) {
      case QEvent::Close:
        // Whether to close is the frame's decision.
        UserInput::Dismiss(frame_);
        // Dismiss may have hidden the frame by now. If it is still visible, the event is refused
        // and the window stays open.
        event->setAccepted(!frame_.IsVisible());
        return true;
      case QEvent::StatusTip:
        // Qt sends the tip set by Describe when the pointer reaches an action and an empty one
        // when it leaves. A tip that does not fit the code page shows as empty.
        UserInput::ShowStatusText(frame_, FromQString(static_cast<QStatusTipEvent*>(event)->tip()).value_or(""));
        return true;
      case QEvent::ApplicationFontChange:
        UserInput::ChangeSystemFont(frame_);
        break;
      case QEvent::Move:
      case QEvent::Resize:
      case QEvent::WindowStateChange:
        // The main window must still see these events, so they go on to the base class.
        ReportPlacement();
        break;
      default:
        break;
    }
    return QMainWindow::event(event);
  }

  Frame& frame_;
  // This and the tool bar are Qt children of the window, which deletes them.
  PanelWidget* client_;
  QToolBar* tool_bar_;
};

}  // namespace

std::unique_ptr<PanelPeer> MakeFrameWindow(Frame& frame) { return std::make_unique<FrameWindow>(frame); }

// The frame must have a peer, and that peer must be a FrameWindow: the cast throws on another
// type, and there is no check for null.
QWidget& GetClientWidget(const Frame& frame) { return *dynamic_cast<FrameWindow&>(*frame.GetPeer()).centralWidget(); }

}  // namespace tq::widgets::qt
