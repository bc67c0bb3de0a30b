#pragma once

#include "engine/core/app_local.h"
#include "engine/scene/component.h"
#include "shell/helpers/animation_info.h"

namespace toyshelf {

class EffectHandler;
class Image;
class Text;
class UiRect;

/// The counter of one big level's held packets that slides in over the shop when a packet is
/// bought there, counts the bought packets as their pictures arrive, and slides out again. It
/// rests `xOffset` canvas units to the side of where it shows.
class PacketBar final : public Component {
 public:
  void Describe(Fields& fields) override;

  void Show();
  /// Slides out and forgets the big level shown; `callback` runs once it is out.
  void Hide(bool isImmediately, Action callback = {});

  /// Where a flying packet lands: the world point of the latest bar's icon once the bar has slid
  /// in (screen pixels on a screen canvas).
  static Vec3 PacketPosition();
  /// The icon of the latest bar, or none.
  static Ref<UiRect> PacketRectTransform() { return *currentPacketRect; }

  int CurrentBigLevelIndex() const { return currentBigLevelIndex; }

 private:
  void OnCreate() override;
  void OnDestroy() override;

  void BigLevelController_OnPacketBought(int bigLevelIndex);
  void PacketUIAnimation_OnEndMove();
  void ShowBought(int bigLevelIndex);
  void ShowCount();
  /// The bar's anchored x from where it is now to where it shows.
  float ShowShift() const;

  Ref<UiRect> rectTransform;
  Ref<UiRect> packetRectTransform;
  Ref<Image> packetImage;
  Ref<Text> packetCountText;
  float xOffset = 0;
  /// Seconds that the bar stays in after a purchase.
  float showDurationAfterCollect = 1;
  AnimationInfo showAnimationInfo;
  AnimationInfo hideAnimationInfo;
  Ref<EffectHandler> collectPacketEffectHandler;

  float beginXPosition = 0;
  /// Packets of the shown big level that it holds, those still flying included.
  int currentPacketCount = 0;
  int notFlyedPacketCount = 0;
  int currentBigLevelIndex = -1;

  static inline AppLocal<Ref<PacketBar>> latest;
  static inline AppLocal<Ref<UiRect>> currentPacketRect;
};

}  // namespace toyshelf
