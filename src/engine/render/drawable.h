#pragma once

#include <memory>
#include <vector>

#include "engine/core/math.h"

namespace toyshelf {

class Material;
class Mesh;

/// One sub-mesh with one material where the cameras will see it this frame.
struct DrawItem {
  std::shared_ptr<const Mesh> mesh;
  int subMesh = 0;
  std::shared_ptr<const Material> material;
  Mat4 matrix{1};  ///< From the mesh's space to the world.
  int layer = 0;
  bool castsShadows = true;
  bool receivesShadows = true;
};

/// Anything that the cameras draw in the world: mesh renderers, particles, trails, lines and text
/// that stands in the world. It is drawn while it is shown.
class Drawable {
 public:
  /// Everything shown, in the order it was shown.
  static const std::vector<Drawable*>& Shown();

  /// Adds what it looks like at this moment.
  virtual void Gather(std::vector<DrawItem>& items) const = 0;

 protected:
  Drawable() = default;
  Drawable(const Drawable&) {}
  Drawable& operator=(const Drawable&) { return *this; }
  ~Drawable();

  /// Typically from `OnEnable` and `OnDisable`.
  void Show();
  void Hide();

 private:
  bool isShown = false;
};

}  // namespace toyshelf
