#pragma once

#include "engine/scene/component.h"

namespace toyshelf {

/// A developer's preview of a show animation: plays the one on its object as it starts.
class AnimTest final : public Component {
 private:
  void OnStart() override;
};

/// Keeps a smoothed frame time, for a developer's frame counter.
class FPSDisplay final : public Component {
 public:
  void Describe(Fields& fields) override { fields("color", color); }

  /// Seconds.
  float SmoothedDeltaTime() const { return deltaTime; }

 private:
  void OnUpdate() override;

  float deltaTime = 0;
  Color color = kWhite;
};

}  // namespace toyshelf
