#pragma once

#include <memory>
#include <optional>

#include "corekit/string.h"
#include "paneshell/wnd.h"
#include "widgetkit/controls.h"
#include "widgetkit/item_view.h"

class C3PaneBrowserForm;

// A pane: a caption, over a body that takes the rest of the room.
class TQ_EXPORT C3PaneView : public C3PaneWnd {
  TQ_DECLARE_CLASS();

  static constexpr tq::widgets::ControlId kCaption = 1000;

  const std::string& GetCaption() const { return caption_.GetText(); }
  void SetCaption(const TQString& caption) { caption_.SetText(std::string(caption.View())); }

  void OnFont(const C3PaneFont& font) override;

 protected:
  C3PaneView();

  void OnResize() override;
  virtual void PlaceBody(const C3PaneRect& rect) = 0;

 private:
  tq::widgets::Label& caption_ = AddControl<tq::widgets::Label>(kCaption);
  int32_t caption_height_;
};

// The left pane, whose body is a tree.
class TQ_EXPORT C3PaneBrowserView : public C3PaneView {
  TQ_DECLARE_CLASS();

  static constexpr tq::widgets::ControlId kTree = 1001;

  ~C3PaneBrowserView() override;

  // A content that is a C3PaneBrowserForm gets attached to the view.
  virtual bool Create(TQFirst* content, const TQString& caption, const C3PaneRect& rect, Panel& parent);

  tq::widgets::TreeView& GetTree() const { return tree_; }
  C3PaneBrowserForm* GetForm() const { return form_; }

  // Return and Escape are the tree's, whatever accelerators the frame has.
  static bool KeepsKey(const tq::widgets::KeyEvent& event);

  void OnInitialUpdate() override;

 private:
  friend class C3PaneBrowserForm;

  void PlaceBody(const C3PaneRect& rect) override { PlaceControl(tree_, rect); }

  tq::widgets::TreeView& tree_ = AddControl<tq::widgets::TreeView>(kTree);
  C3PaneBrowserForm* form_ = nullptr;
};

// The edges of an inner view by which the user can resize its pane.
struct C3PaneEdges {
  bool left = false;
  bool top = false;
  bool right = false;
  bool bottom = false;

  bool operator==(const C3PaneEdges&) const = default;
};

// The body of a right pane: a border around the host's content, to which it passes its size and its keys.
class TQ_EXPORT C3PaneObjectView : public C3PaneWnd {
  TQ_DECLARE_CLASS();

  // A content that is a C3PaneWnd moves into the view, which does not own it.
  virtual bool Create(TQFirst* content, C3PaneEdges edges, Panel& parent);

  // Null when it has none, or none any more.
  C3PaneWnd* GetContent() const;

  C3PaneEdges& GetEdges() { return edges_; }
  // Those that can be taken hold of at this point, which may lie a little outside. There is one at most.
  C3PaneEdges HitEdge(C3PanePoint point) const;

  void OnInitialUpdate() override;

 protected:
  void OnPaint(C3PaneCanvas& canvas, const C3PaneRect& clip) override;
  void OnResize() override;
  bool IsTransparentAt(C3PanePoint point) const override { return HitEdge(point) != C3PaneEdges(); }
  bool OnKey(const tq::widgets::KeyEvent& event) override;

 private:
  C3PaneEdges edges_;
};

// A right pane, whose body is an inner view.
class TQ_EXPORT C3PaneFormView : public C3PaneView {
  TQ_DECLARE_CLASS();

  void Create(const TQString& caption, Panel& parent);
  // The class is C3PaneObjectView, or is derived from it.
  bool CreateInnerView(const TQClassRecord& view_class, TQFirst* content, C3PaneEdges edges);

  C3PaneObjectView* GetInnerView() const { return inner_view_.get(); }
  bool IsSizing() const { return sizing_.has_value(); }

 private:
  // How things stood when the user took hold of an edge.
  struct Sizing {
    C3PaneEdges edge;
    C3PanePoint pointer;  // in the frame, since the view itself moves
    C3PaneSize size;
  };

  void PlaceBody(const C3PaneRect& rect) override;
  void OnPointer(const tq::widgets::PointerEvent& event) override;
  void FollowPointer(C3PanePoint pointer);

  std::unique_ptr<C3PaneObjectView> inner_view_;
  std::optional<Sizing> sizing_;
};
