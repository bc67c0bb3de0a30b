#pragma once

#include "engine/core/event.h"
#include "engine/render/texture.h"
#include "engine/scene/component.h"
#include "shell/helpers/animation_info.h"

namespace toyshelf {

class Image;
class UiRect;

/// A packet's picture that flies from a row of the shop into the packet bar's icon, then shrinks
/// away. It is made for one purchase and destroys itself; a purchase for another big level while it
/// is on its way takes it away at once.
class PacketUIAnimation final : public Component {
 public:
  void Describe(Fields& fields) override;

  /// Takes `sprite` and the world pose and size of `neededRectTransform`, where it starts.
  void SetUp(Sprite sprite, Ref<UiRect> neededRectTransform, int bigLevelIndex);
  /// Flies to the packet bar's icon, which must be there.
  void MoveToBar();
  bool IsMovingEnded() const { return isMovingEnded; }

  /// A flying packet reached the bar.
  static inline Event<> OnEndMove;

 private:
  void OnCreate() override;
  void OnDestroy() override;

  void BigLevelController_OnPacketBought(int index);
  Routine Collect();

  AnimationInfo moveToBarAnimationInfo;
  /// Its delay, duration and curve shrink the packet once it has arrived; the curve gives the
  /// share of its size.
  AnimationInfo collectAnimation;
  Ref<Image> packetImage;
  Ref<UiRect> rectTransform;

  bool isMovingEnded = false;
  int bigLevelIndex = -1;
};

}  // namespace toyshelf
