#pragma once

#include "engine/scene/component.h"
#include "level/model/location.h"

namespace toyshelf {

/// Where a location wants the room's in-game ad surface: on the laptop or in the frame, and its
/// local pose there.
class AdBoardLocationSettings final : public Component {
 public:
  void Describe(Fields& fields) override { fields("isLaptop", isLaptop)("location", location); }

  bool isLaptop = false;
  Location location;
};

}  // namespace toyshelf
