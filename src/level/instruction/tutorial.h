#pragma once

#include <string>

#include "engine/render/texture.h"
#include "engine/scene/component.h"

namespace toyshelf {

class Animator;
class Image;

/// The hand of a hint, whose picture its animation changes as it moves: pressed while it drags,
/// the turning picture while it turns. The clip's events "DragEvent" and "RotateEvent" call for
/// them.
class Tutorial final : public Component {
 public:
  void Describe(Fields& fields) override;

  void DragEvent();
  void RotateEvent();

 private:
  void OnCreate() override;
  void Animator_OnClipEvent(const std::string& name, int value);

  Ref<Image> tipImage;
  Sprite dragSprite;
  Sprite rotateImage;
  /// Absent: the one on this object.
  Ref<Animator> animator;
};

}  // namespace toyshelf
