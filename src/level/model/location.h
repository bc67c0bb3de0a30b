#pragma once

#include "engine/assets/fields.h"

namespace toyshelf {

/// A pose for an object or a camera: local position and angles (degrees), and a scale.
struct Location {
  Vec3 localPosition;
  Vec3 localEulerAngles;
  Vec3 scale{1};

  void Describe(Fields& fields) {
    fields("localPosition", localPosition)("localEulerAngles", localEulerAngles)("scale", scale);
  }
};

}  // namespace toyshelf
