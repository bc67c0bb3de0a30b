#pragma once

#include <optional>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "shell/helpers/animation_info.h"
#include "shell/helpers/min_max_value.h"

namespace toyshelf {

class ObjectPart;
struct Hit;

/// How the mechanics with a pile carry a lifted piece: it turns to the picture's pose as the camera
/// sees it, then follows the finger over the table, `yOffset` above the point under it, with the
/// finger's moves scaled by `sensor`, and its edges kept inside a play area. Lengths are world
/// units.
class PieceCarrier {
 public:
  /// Turns `part` to `angles` relative to the camera director's camera over `info`, tagged `id`;
  /// with `isMeasured`, its reach along x and z is measured in that pose first.
  static void TurnToPicture(ObjectPart& part, Vec3 angles, const AnimationInfo& info, AnyRef id,
                            bool isMeasured);

  /// One frame of the carry towards the point `hit` under the finger. The first frame starts from
  /// where the piece is.
  void Follow(ObjectPart& part, Vec3 hit, const MinMaxValue& xBorder, const MinMaxValue& zBorder,
              const AnimationInfo& info, AnyRef id);
  /// The next carry starts afresh.
  void Reset() { lastPoint.reset(); }

  Vec2 sensor{1};
  float yOffset = 0;

 private:
  std::optional<Vec3> lastPoint;
  Vec3 endPosition;
};

}  // namespace toyshelf
