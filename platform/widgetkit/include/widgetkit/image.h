#pragma once

#include <string>

namespace tq::widgets {

// A PNG or XPM file, named as FindResource takes it. It is read when it is first shown; on a high-density screen
// "name@2x.png" is preferred to "name.png" when it exists. An image that cannot be read leaves a blank.
struct Image {
  std::string file;

  bool operator==(const Image&) const = default;
};

// Small images of one width, side by side in one file and numbered from 0.
struct ImageStrip {
  Image image;
  int image_width = 16;
};

}  // namespace tq::widgets
