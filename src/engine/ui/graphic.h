#pragma once

#include "engine/scene/component.h"

namespace toyshelf {

/// Something that a canvas draws in its object's rectangle and that the pointer can hit.
class Graphic : public Component {
 public:
  void Describe(Fields& fields) override;

  Color color;
  bool catchesPointer = true;
  /// Colliders behind it hear of the pointer as well.
  bool sharesPointer = false;
};

}  // namespace toyshelf
