#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "shell/helpers/animation_info.h"

namespace toyshelf {

class Collider;
class MeshRenderer;
class StickerPack;
struct ChunkStickerInfo;

/// The empty place that a sticker leaves on its card: a faint print of it, and a back button that
/// appears once the sticker is peeled and sends it home when pressed.
class StickerShadow final : public Component {
 public:
  static constexpr float SHADOW_SAFE_Y_OFFSET = 0.006f;

  /// The back button of the place of that index was pressed.
  static inline Event<int> OnBack;

  void Describe(Fields& fields) override;

  void SetOnStickerPack(const ChunkStickerInfo& record, int stickerIndex, const StickerPack& pack);
  void SetUp(const ChunkStickerInfo& record);
  void ShowBackButton();

  int Index() const { return index; }
  bool CanBack() const { return canBack; }
  /// What the player presses to send the sticker home.
  Ref<SceneObject> BackButton() const { return backImageTransform; }

 private:
  void OnCreate() override;
  void OnDestroy() override;
  void TapController_OnDown();

  Ref<MeshRenderer> staticMeshRenderer;
  Ref<SceneObject> backImageTransform;
  Ref<Collider> backButtonCollider;
  AnimationInfo showBackImageAnimationInfo;

  bool canBack = false;
  int index = 0;
  Vec3 normalBackImageScale{1};
};

}  // namespace toyshelf
