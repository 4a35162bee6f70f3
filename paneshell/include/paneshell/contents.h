#pragma once

#include <cstdint>
#include <vector>

#include "corekit/string.h"
#include "paneshell/item.h"

class C3PanePopupSelector;

struct C3PaneContentStyle {
  bool operator==(const C3PaneContentStyle&) const = default;

  tq::widgets::Pen frame;  // the text colour, the background colour and the format, all of which show in the frame
  C3PaneColor highlight = tq::widgets::ThemeColor::Text;  // what the text is written in
};

// The content of a block: an image and a text, in the font of its window and shortened to fit. A change shows at the
// next repaint. In a vertical zone all contents have the zone's column width.
class TQ_EXPORT C3PaneTextItem : public C3PaneBlockPart {
 public:
  C3PaneTextItem(const TQString& text, C3PaneObject object, C3PaneImageKind image_kind);

  virtual C3PaneKind GetKind() const { return C3PaneKind::Text; }
  // A press at this point. The item may have been deleted by the time that it returns.
  virtual void Press(C3PanePoint) {}

  void DrawContents(C3PaneCanvas& canvas, const C3PaneRect& clip) const override;
  void Place(C3PanePoint point, Pass pass) override;
  // Its width is what the whole text needs.
  C3PaneRect Measure(C3PanePoint point) const override;
  bool HitTest(C3PanePoint point, C3PaneZonePosition& position) const override;
  int32_t& WidthRef() override;

  const TQString& GetText() const { return text_; }
  void SetText(const TQString& text) { text_ = text; }
  C3PaneObject GetObject() const { return object_; }
  C3PaneImageKind GetImageKind() const { return image_kind_; }
  // A kind that is not named counts as Other.
  void SetImageKind(C3PaneImageKind kind);
  C3PaneContentStyle& GetStyle() { return style_; }

  // Where the block was when it was put into its zone, or when the zone was last renumbered.
  int32_t GetIndex() const { return index_; }
  void SetIndex(int32_t index) { index_ = index; }

  // The pointer passes over a disabled content and hits its block. A text is also greyed; a choice or a level is not.
  bool IsEnabled() const { return enabled_; }
  void SetEnabled(bool enabled) { enabled_ = enabled; }
  void ShowImage(bool show) { shows_image_ = show; }
  bool IsResizable() const { return resizable_; }
  void SetResizable(bool resizable) { resizable_ = resizable; }

  // What things are centred in: the height of the text, but at least that of an image.
  int32_t GetLineHeight() const;

 protected:
  C3PaneSize MeasureText() const;
  // From that point to the right edge given.
  void DrawText(C3PaneCanvas& canvas, C3PanePoint point, int32_t right, bool greyed = false) const;
  void DrawFrame(C3PaneCanvas& canvas, const C3PaneRect& rect, int32_t radius) const;

 private:
  tq::widgets::Font GetFont() const;
  int32_t GetTextOffset() const;

  TQString text_;
  C3PaneObject object_;
  C3PaneImageKind image_kind_ = C3PaneImageKind::Other;
  C3PaneContentStyle style_;
  int32_t index_ = kPaneNone;
  bool enabled_ = true;
  bool shows_image_ = true;
  bool resizable_ = true;
};

// One of several texts, with a button that drops down the list of them. One list at most is open in the process.
class TQ_EXPORT C3PaneChoiceItem : public C3PaneTextItem {
 public:
  // Nothing is selected at first, and the text is empty.
  explicit C3PaneChoiceItem(C3PaneObject object, std::vector<TQString> entries = {});
  // Closes its list.
  ~C3PaneChoiceItem() override;

  C3PaneKind GetKind() const override { return C3PaneKind::Choice; }
  void Press(C3PanePoint point) override;
  void DrawContents(C3PaneCanvas& canvas, const C3PaneRect& clip) const override;
  C3PaneRect Measure(C3PanePoint point) const override;

  const std::vector<TQString>& GetEntries() const { return entries_; }
  void AddEntry(const TQString& text) { entries_.push_back(text); }

  int32_t GetSelection() const { return selection_; }
  // An entry that exists becomes the text, and the window is told.
  void Select(int32_t index);

  C3PaneRect GetButtonRect() const;

 private:
  void RunList();

  std::vector<TQString> entries_;
  int32_t selection_ = kPaneNone;
  C3PanePopupSelector* open_list_ = nullptr;
};

// A text that is indented by its level, without an image.
class TQ_EXPORT C3PaneLevelItem : public C3PaneTextItem {
 public:
  C3PaneLevelItem(const TQString& text, C3PaneObject object, int32_t level)
      : C3PaneTextItem(text, object, C3PaneImageKind::Other), level_(level) {}

  C3PaneKind GetKind() const override { return C3PaneKind::Level; }
  void DrawContents(C3PaneCanvas& canvas, const C3PaneRect& clip) const override;
  C3PaneRect Measure(C3PanePoint point) const override;

  int32_t GetLevel() const { return level_; }

 private:
  int32_t level_;
};
