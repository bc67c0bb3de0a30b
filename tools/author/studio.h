#pragma once

#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/render/graphics.h"

namespace toyshelf {
class Camera;
class SceneObject;
class Text;
}  // namespace toyshelf

namespace toyshelf::author {

/// A desk under the sun with a camera, drawn headless with the game's renderer: what stands on the
/// desk is pictured from any side, with a name under it. Needs a running app.
class Studio {
 public:
  /// The side of each picture, in pixels: the app's screen must be as large.
  static constexpr int kTile = 400;

  Studio();
  ~Studio();

  /// Where subjects go: their feet on the desk at the origin.
  Ref<SceneObject> Stage() const { return stage; }
  /// Empties the stage at once.
  void Clear();

  /// What stands on the stage, seen from `yaw` degrees round the vertical and `pitch` down, framed
  /// to fill the picture, with `label` under it.
  Picture Shoot(float yaw, float pitch, const std::string& label);

 private:
  Ref<SceneObject> stage;
  Ref<Camera> camera;
  Ref<SceneObject> chip;
  Ref<Text> text;
};

/// Lays the pictures out in rows of `columns`, with a margin round each on a warm paper colour.
Picture Compose(const std::vector<Picture>& tiles, int columns);

/// Writes the picture, or throws.
void Save(const Picture& picture, const std::string& file);

}  // namespace toyshelf::author
