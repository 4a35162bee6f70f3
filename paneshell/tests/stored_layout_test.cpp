/*
 * Checks the layout that a frame titled "Panes" keeps in the configuration section of that name. A
 * test either lets a host close and reads the four strings it wrote, or stores strings first and
 * looks at the frame that opens from them.
 */
#include "cfgregistry/configuration.h"
#include "sample_host.h"

namespace tq::test {
namespace {

using namespace widgets;
using testing::ElementsAre;
using enum C3PanePlace;

// Store() and GetStored() go by this order, and Store() must not be given more values than there
// are keys.
constexpr std::array kKeys{"MainWindow", "LeftPane", "TopRightPane", "BottomRightPane"};
// The default 896 by 512 in the middle of 1024 by 768: (1024 - 896) / 2 = 64 and (768 - 512) / 2 =
// 128.
constexpr Rect kCentred{64, 128, 960, 640};

class StoredLayout : public testing::Test {
 protected:
  ~StoredLayout() override { ConfigurationRelease(); }

  static TQRegisterySection GetSection() { return TQPrfUser_GetRootSection().CreateSubSection("Panes"); }

  static void Store(const std::vector<const char*>& values) {
    for (size_t i = 0; i < values.size(); ++i)
      ASSERT_TRUE(GetSection().SetStringValue(kKeys[i], values[i]).IsSuccess());
  }

  static Log GetStored() {
    Log values;
    for (const char* key : kKeys) {
      TQString value;
      GetSection().GetStringValue(key, value);
      values.emplace_back(value.View());
    }
    return values;
  }

  ScriptedUser user;
};

TEST_F(StoredLayout, IsWrittenOnClosingAndFoundAgain) {
  const Placement placement{ShowState::Maximized, {-20, 10, 780, 610}};
  {
    SampleHost host(new C3PaneFrameWnd("Panes"));
    ASSERT_TRUE(host.Show());
    EXPECT_EQ(host.frame.GetPlacement().normal, kCentred);
    host.frame.GetSplitter().GrowTopRight(44);
    host.frame.ShowPane(Left, false);
    UserInput::Place(host.frame, placement);
    host.frame.SetVisible(false);
    // The frame is hidden by now, so this placement must not replace the one to be stored.
    UserInput::Place(host.frame, {});
  }
  // Coordinates are written as unsigned 32-bit numbers, so -20 becomes 4294967296 - 20. Hidden
  // panes start with 0, and the top pane's height is 256 + 44 = 300.
  EXPECT_THAT(GetStored(), ElementsAre("3,4294967276,10,780,610", "0,200,512", "1,894,300", "1,894,212"));

  SampleHost host(new C3PaneFrameWnd("Panes"));
  ASSERT_TRUE(host.Show());
  EXPECT_EQ(host.frame.GetPlacement(), placement);
  EXPECT_EQ(host.frame.GetSplitter().GetRightContainer().GetRect().left, 2);
  EXPECT_EQ(host.GetPane(TopRight).GetRect().GetHeight(), 300);
}

TEST_F(StoredLayout, TakesANumberWrittenWithAMinusSignAsItsUnsignedValue) {
  Store({"1,-10,20,790,620", "1,150,300", "1,300,200", "1,300,200"});
  {
    SampleHost host(new C3PaneFrameWnd("Panes"));
    ASSERT_TRUE(host.Show());
    EXPECT_EQ(host.frame.GetPlacement(), (Placement{ShowState::Normal, {-10, 20, 790, 620}}));
  }
  EXPECT_EQ(GetStored().front(), "1,4294967286,20,790,620");
}

TEST_F(StoredLayout, KeepsWhatCameBeforeAValueThatDoesNotMatch) {
  // The third value lacks a number, and reading stops there: the bottom pane stays visible
  // although its own value is complete and says hidden.
  Store({"1,0,0,800,600", "1,150,300", "0,10", "0,10,10"});
  SampleHost host(new C3PaneFrameWnd("Panes"));
  ASSERT_TRUE(host.Show());
  // A window stored at 0,0 keeps its size but is centred: (1024 - 800) / 2 = 112.
  EXPECT_EQ(host.frame.GetPlacement().normal, (Rect{112, 84, 912, 684}));
  EXPECT_EQ(host.GetPane(Left).GetRect().GetWidth(), 150);
  EXPECT_TRUE(host.frame.IsPaneVisible(TopRight) && host.frame.IsPaneVisible(BottomRight));
}

TEST_F(StoredLayout, FallsBackToAUsableOne) {
  for (const char* window :
       {"", "3,1,2", "1,a,b,c,d", "1,-,0,800,600", "1,1-0,0,800,600", "1,5000,0,5800,600", "1,0,4294966296,800,600",
        "0,300,300,100,100", "7,0,0,10,10", "1,2147483648,0,2147483647,600"}) {
    // The pane sizes are unusable too: 4294967295 reads as -1, and 9000 exceeds the window's
    // height.
    Store({window, "1,4294967295,0", "1,10,9000", "1,2147483647,2147483647"});
    SampleHost host(new C3PaneFrameWnd("Panes"));
    ASSERT_TRUE(host.Show());
    EXPECT_EQ(host.frame.GetPlacement(), (Placement{ShowState::Normal, kCentred})) << window;
    EXPECT_EQ(host.GetPane(Left).GetRect().GetWidth(), 200);
    EXPECT_EQ(host.GetPane(TopRight).GetRect().GetHeight(), 256);
  }
}

}  // namespace
}  // namespace tq::test
