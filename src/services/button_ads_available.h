#pragma once

#include <string>

#include "engine/scene/component.h"

namespace toyshelf {

class Button;
class CanvasGroup;
class LayoutElement;
class UiRect;

/// Keeps the button on its object invisible and unusable until the rewarded video of `place` is
/// ready, asking every two seconds; once it was usable it stays so. Seconds throughout.
class ButtonAdsAvailable final : public Component {
 public:
  void Describe(Fields& fields) override;

  bool Interactable() const { return isInteractable; }
  void SetInteractable(bool value);

 private:
  void OnCreate() override;
  void OnUpdate() override;

  bool enableCheck = true;
  std::string place;
  /// Shows and hides with the button when it has a layout element, and leaves the layout while it
  /// is hidden.
  Ref<SceneObject> connectInteractableRoot;

  Ref<Button> btn;
  Ref<CanvasGroup> canvasGroup;
  Ref<CanvasGroup> connectInteractableRootCanvasGroup;
  Ref<LayoutElement> connectInteractableRootLayoutElement;
  /// The first check comes on the first frame.
  float curTime = 2;
  float targetTime = 2;
  bool isInteractable = true;
};

}  // namespace toyshelf
