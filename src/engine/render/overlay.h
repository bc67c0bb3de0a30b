#pragma once

#include <optional>
#include <vector>

#include "engine/render/geometry.h"
#include "engine/render/texture.h"

namespace toyshelf {

/// Triangles drawn flat over the cameras, in screen pixels from the bottom left: the UI. A vertex's
/// colour multiplies the picture's; without a picture it is the colour alone.
struct OverlayItem {
  Sprite texture;
  /// The picture holds coverage only, in its red channel: the letters of a font.
  bool isCoverage = false;
  Geometry geometry;  ///< z is left out.
  /// Nothing is drawn outside it.
  std::optional<Rect> clip;
};

/// Something that draws over the cameras, such as a canvas. Sources draw in order of `Order()`, and
/// those of one order in the order they were shown.
class OverlaySource {
 public:
  static std::vector<OverlaySource*> Shown();

  virtual int Order() const = 0;
  /// Adds its items, first drawn first.
  virtual void Gather(std::vector<OverlayItem>& items) const = 0;

 protected:
  OverlaySource() = default;
  OverlaySource(const OverlaySource&) {}
  OverlaySource& operator=(const OverlaySource&) { return *this; }
  ~OverlaySource();

  void Show();
  void Hide();

 private:
  bool isShown = false;
};

}  // namespace toyshelf
