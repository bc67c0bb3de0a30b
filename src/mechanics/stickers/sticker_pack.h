#pragma once

#include <vector>

#include "engine/core/callback.h"
#include "engine/scene/component.h"
#include "shell/helpers/animation_info.h"

namespace toyshelf {

class BoxCollider;
class Rigidbody;
class Sticker;
class StickerShadow;
struct ChunkStickerInfo;

/// The card that carries the two stickers of one part. It lies among the packets, flies up in
/// front of the camera for the part's sticker step and slides away after it. The second
/// sticker's slot wears the rewarded-video mark and a glow until it is peeled.
class StickerPack final : public Component {
 public:
  void Describe(Fields& fields) override;

  /// Takes the part's card scale.
  void SetUp(const ChunkStickerInfo& record);
  /// Flies to its place before the camera, at the part's height; `callback` on arrival.
  void Show(const ChunkStickerInfo& record, Action callback);
  /// Slides away and vanishes; `callback` after. Does nothing, and calls nothing, a second time.
  void Hide(Action callback);
  void SetCreatedStickers(std::vector<Ref<Sticker>> stickers,
                          std::vector<Ref<StickerShadow>> shadows);
  /// Shrinks it to nothing, for a part whose stickers are on the model already.
  void SetInviseable();
  /// The glow of the second sticker's slot shrinks away.
  void DisableEffect();

  /// Where slot `index` is, in this object's space; its second axis is the card's depth.
  Vec3 SlotPosition(int index) const;
  Ref<Rigidbody> GetRigidbody() const { return rigidbody; }
  Ref<SceneObject> StickerPackTransform() const { return stickerPackTransform; }
  const std::vector<Ref<SceneObject>>& StickerTransforms() const { return stickerTransforms; }
  const std::vector<Ref<Sticker>>& CreatedStickers() const { return createdStickers; }
  const std::vector<Ref<StickerShadow>>& CreatedStickersShadows() const {
    return createdStickersShadows;
  }
  bool IsHided() const { return isHided; }

 private:
  void OnCreate() override;
  void OnDestroy() override;
  void Sticker_OnDragUnstick(float progress);

  AnimationInfo moveToCorrectPlaceAnimationInfo;
  /// The world point before the camera where the card is peeled.
  Vec3 correctStickerPositionForCamera;
  Ref<Rigidbody> rigidbody;
  float deltaZForHide = 3;  ///< World units.
  AnimationInfo hideAnimationInfo;
  /// The card's look, parent of the stickers and their empty places.
  Ref<SceneObject> stickerPackTransform;
  /// The second sticker's rewarded-video mark.
  Ref<SceneObject> adsGroup;
  Ref<SceneObject> effectTransform;
  AnimationInfo hideEffectAnimationInfo;
  Ref<BoxCollider> boxCollider;
  /// The two slots, children of `stickerPackTransform`.
  std::vector<Ref<SceneObject>> stickerTransforms;
  /// The hint to peel, shown while the card waits for the finger.
  Ref<SceneObject> unstickTutorial;

  bool isHided = false;
  Vec3 normalScale{1};
  std::vector<Ref<Sticker>> createdStickers;
  std::vector<Ref<StickerShadow>> createdStickersShadows;
};

}  // namespace toyshelf
