#pragma once

#include <memory>
#include <vector>

#include "engine/core/app_local.h"
#include "engine/core/callback.h"
#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "shell/helpers/animation_info.h"

namespace toyshelf {

class Animator;
class Collider;
class LocationChunk;
class Material;
class MeshRenderer;
class PartsPack;
class StickerPack;

/// The location's box standing on the table. While the player holds a finger down a knife runs
/// along its seam; lifting the finger pauses the cut, and the next press goes on from there. Once
/// the cut is done the flaps open, the location's packets (and sticker packs) tumble out in timed
/// batches, and the box rises out of view and switches itself off.
class BoxOpenModule final : public Component {
 public:
  static constexpr const char* OPEN_BOX_ANIMATION_TRIGGER_NAME = "OpenBox";
  /// The animator float that follows the cut, from 0 to 0.99.
  static constexpr const char* OPEN_BOX_ANIMATION_OPEN_BOX_TIME = "OpenBoxTime";
  /// The box material's texture that holds the location's picture.
  static constexpr const char* LOCATION_BOX_TEXTURE_NAME = "_LocationTexture";

  /// From `StartOpen` until the cut is done.
  static bool IsBoxReady() { return *isBoxReady; }

  /// The finger went down and the knife cuts.
  static inline Event<> OnCutStarted;
  /// The finger went up while cutting, or the cut is done.
  static inline Event<> OnCutEnded;
  /// Right after `OnCutStarted`, on every press.
  static inline Event<> OnOpenStarted;
  /// The box can be cut.
  static inline Event<> OnBoxReady;
  /// The cut is done.
  static inline Event<> OnBoxOpened;

  void Describe(Fields& fields) override;

  /// Prints the box with the location's picture, or gives it the question-mark look when that
  /// switch is on.
  void SetupMaterial(const LocationChunk& locationChunk);
  /// The sticker packs that come out after the packets; empty for none.
  void SetStickerPack(std::vector<Ref<StickerPack>> stickerPacks);
  /// Hides the packets and lets the player cut. `callback` runs once every packet and sticker
  /// pack is out.
  void StartOpen(const std::vector<Ref<PartsPack>>& partsPacks, Action callback);

  /// A point of the volume in which packets appear, in world space.
  Vec3 GetRandomPositionInBox() const;
  /// Three angles, each in [0, 360].
  static Vec3 GetRandomEulerAngle();
  /// Raises the box out of view and then switches its object off.
  void MoveUp();

  /// How much of a whole `cutTime` has been held.
  float CurrentCoefficient() const { return currentCoefficient; }
  bool CanCutBox() const { return canCutBox; }

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnUpdate() override;
  void OnDestroy() override;

  void TapController_OnDown();
  void TapController_OnUp();
  void TiltKnife(Vec3 angles);
  void FinishUnboxing();
  void ThrowOutPacks();

  AnimationInfo hideKnifeAnimationInfo;
  Vec3 addedKnifeCutAngle;
  AnimationInfo knifeCutAngleAnimationInfo;
  std::vector<Ref<Collider>> boxColliders;
  float delayBetweenFallenObjectParts = 0;  ///< Seconds.
  int countObjectPartsInFallen = 0;
  Ref<SceneObject> knifeStartTransform;
  Ref<SceneObject> knifeEndTransform;
  Ref<SceneObject> knifeTransform;
  Ref<Animator> openBoxAnimator;
  float openBoxTime = 0;        ///< Seconds from the end of the cut to the first packet.
  float delayToDestroyBox = 0;  ///< Seconds from the first packet to the colliders going.
  float cutTime = 0;            ///< Seconds of holding for a whole cut.
  /// Seconds: the cut counts as done this long before its end.
  float notCompletedTime = 0;
  Ref<SceneObject> boxTransform;
  /// Centre and axes of the volume in which packets appear.
  Ref<SceneObject> centerBoxTransform;
  /// Half sizes of that volume along its axes.
  Vec3 boxGenerateDetailsSize;
  float moveUpDeltaY = 0;  ///< World units.
  AnimationInfo moveUpAnimationInfo;
  std::shared_ptr<Material> boxMaterialWithPrint;
  std::shared_ptr<Material> boxMaterialWithQuestions;
  Ref<MeshRenderer> boxMeshRenderer;
  /// The window of the print in which the location's picture shows; it stays hidden, and the
  /// print's own placeholder shows, while the location has no picture.
  Ref<MeshRenderer> locationPictureRenderer;

  float currentCoefficient = 0;
  bool canCutBox = false;
  Token fallenObjectPartsId;
  Token rotateKnifeObjectId;
  Vec3 startKnifeAngle;
  Action endCallback;
  std::vector<Ref<PartsPack>> allPartsPacks;
  std::vector<Ref<StickerPack>> stickerPacks;

  static inline AppLocal<bool> isBoxReady{false};
};

}  // namespace toyshelf
