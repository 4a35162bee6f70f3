/*
 * Compares what the sample draws with lists of strings. RecordingCanvas turns the drawing calls it
 * keeps into entries such as "image 4 at 11,11", and Draw() runs the manager over a fresh canvas,
 * so each list holds one pass in drawing order. Newly inserted blocks are laid out with
 * RefreshZone() first, since the entries include their coordinates.
 */
#include "paneshell/images.h"
#include "sample_host.h"

namespace tq::test {
namespace {

using namespace widgets;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

// Notes texts, images and whatever is highlighted.
class RecordingCanvas : public Canvas {
 public:
  void Fill(const Rect& rect, const Color& color, int32_t) override {
    if (color == Color(ThemeColor::Selection)) Note("highlight", rect.GetOrigin());
  }
  void Outline(const Rect& rect, const Pen& pen, int32_t) override {
    if (pen != Pen()) Note("frame", rect.GetOrigin());
  }
  void DrawText(Point point, std::string_view text, const Font&, const Color&) override {
    Note(std::string(text), point);
  }
  void DrawImage(Point point, const ImageStrip& strip, int32_t number) override {
    // Slot images are told from the others by their strip, as the number alone does not say which
    // strip it belongs to.
    Note((strip.image == kPaneSlotImages.image ? "slot " : "image ") + std::to_string(number), point);
  }

  Log log;

 private:
  void Note(const std::string& what, Point at) {
    log.push_back(what + " at " + std::to_string(at.x) + ',' + std::to_string(at.y));
  }
};

class Drawing : public ShownSample {
 protected:
  Log Draw() {
    RecordingCanvas canvas;
    manager.DrawAll(canvas);
    return canvas.log;
  }
};

TEST_F(Drawing, ShortensATextToFit) {
  // At 6 pixels a character, 11 characters fit and 12 do not. The shortened text is 11 long again,
  // its dots included.
  const std::pair<const char*, const char*> cases[] = {{"Eleven long", "Eleven long"}, {"Twelve long!", "Twelve l..."}};
  for (const auto& [text, shown] : cases) {
    row.InsertTextBlock(text, 0, C3PaneImageKind::Date, 0, false);
    row.RefreshZone();
    EXPECT_THAT(Draw(), ElementsAre("image 4 at 11,11", shown + std::string(" at 30,12")));
  }
  row.GetBlock(0)->GetContent().SetWidth(0);
  EXPECT_THAT(Draw(), Contains("... at 30,12"));

  // An empty text makes no drawing call at all, so only the image is left.
  row.InsertTextBlock("", 0, C3PaneImageKind{9}, 0, false);
  row.RefreshZone();
  EXPECT_THAT(Draw(), ElementsAre("image 5 at 11,11"));
}

TEST_F(Drawing, IndentsLevelsAndEmbossesOnlyATextThatIsDisabled) {
  row.InsertLevelBlock("Day", 0, 0, 2, false);
  row.InsertTextBlock("Year", 0, C3PaneImageKind::Text, 1, false);
  // A disabled text block is drawn twice, first one pixel right and down at 124,13 and then at
  // 123,12. The disabled level is drawn once.
  for (const C3PaneBlock* block : row.GetBlocks()) block->GetContent().SetEnabled(false);
  row.RefreshZone();
  EXPECT_THAT(Draw(), ElementsAre("Day at 39,7", "image 2 at 104,11", "Year at 124,13", "Year at 123,12"));
}

TEST_F(Drawing, NumbersTheSlotsThatCanHaveANumber) {
  for (const int32_t slot : {0, 1, 2}) row.SetAttributeSlot(slot, C3PaneSlotRule::Always);
  row.InsertLevelBlock("", 0, 0, 0, false);
  row.RefreshZone();
  EXPECT_THAT(Draw(), ElementsAre("slot 11 at 103,7", "slot 5 at 127,7", "slot 10 at 151,7"));
  // Until now the manager answered kPaneNone, which draws no number. The 12 appears on slots 0 and
  // 2 but not on 1, offset by 4,4 from the corner of slot 0 and by 0,4 from that of slot 2.
  manager.slot_number = 12;
  EXPECT_THAT(Draw(),
              ElementsAre("slot 11 at 103,7", "12 at 107,11", "slot 5 at 127,7", "slot 10 at 151,7", "12 at 151,11"));
}

TEST_F(Drawing, ShowsTheFocusAndTheHostsColours) {
  row.SetAttributeSlot(1, C3PaneSlotRule::Always);
  Fill(row, "A");
  row.GetBlock(0)->GetContent().SetFocus(true);
  EXPECT_THAT(Draw(), Contains("highlight at 4,4"));
  row.SetFocusHighlight(false);
  EXPECT_THAT(Draw(), Not(Contains("highlight at 4,4")));
  // The highlight is still switched off here, so the frame around a focused slot does not depend
  // on it.
  row.GetBlock(0)->GetSlotItem(1)->SetFocus(true);
  EXPECT_THAT(Draw(), Contains("frame at 103,7"));

  row.SetBlockTextColor(0, Rgb{255, 0, 0});
  EXPECT_THAT(Draw(), Contains("frame at 6,6"));
  row.ResetBlockColors(0);
  EXPECT_THAT(Draw(), Not(Contains("frame at 6,6")));
}

TEST_F(Drawing, SkipsWhatLiesOutsideTheClip) {
  Fill(row, "AB");
  // This leaves a placeholder, for which nothing is drawn, and B lies to the right of the clip.
  row.RemoveBlock(0, false, true);
  RecordingCanvas canvas;
  top.Draw(canvas, {0, 0, 90, 90});
  EXPECT_THAT(canvas.log, IsEmpty());
}

TEST_F(Drawing, ShowsAChoiceButtonPressedWhileItsListIsOpen) {
  choices.InsertChoiceBlock(0, 0, false);
  choices.RefreshZone();
  // The callback runs while the popup holds up Press(), so it sees the pressed image; after
  // Press() has returned, image 6 is back.
  user.ExpectPopup([&](PopupList&) { EXPECT_THAT(Draw(), ElementsAre("image 7 at 77,9")); });
  GetChoice(choices, 0).Press({80, 12});
  EXPECT_THAT(Draw(), ElementsAre("image 6 at 77,9"));
}

}  // namespace
}  // namespace tq::test
