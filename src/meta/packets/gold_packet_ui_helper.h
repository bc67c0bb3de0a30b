#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace toyshelf {

class BaseAnimation;
class Camera;

/// The golden packet of the offer, drawn over the scene by a camera of its own that follows the
/// game camera. It is a scene object apart from the UI and goes when it has hidden.
class GoldPacketUiHelper final : public Component {
 public:
  void Describe(Fields& fields) override;

  void Show();
  /// Hides, then destroys its object.
  void Hide();
  bool IsShown() const { return isShown; }

 private:
  void OnDestroy() override;

  std::vector<Ref<BaseAnimation>> showHideAnimations;
  Ref<Camera> goldPacketCamera;
  bool isShown = false;
};

}  // namespace toyshelf
