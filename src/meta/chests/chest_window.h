#pragma once

#include <vector>

#include "engine/assets/template.h"
#include "engine/core/event.h"
#include "level/level/packet_type.h"
#include "meta/chests/chest_prize_info.h"
#include "shell/helpers/animation_info.h"
#include "ui/windows/base_window.h"

namespace toyshelf {

class BaseAnimation;
class Button;
class ChestController;
class ChestPrizeUi;
class Image;
class Text;
class UiRect;
class WinPacketUi;

/// The window of the chest room. It previews the room's main prize, shows the two keys, puts a
/// prize pop-up over every chest opened, flies a won packet to its slot, offers two more keys for
/// a video after each pair of openings (twice at most), and on closing hands a won packet to its
/// popup or closes the room.
class ChestWindow final : public BaseWindow {
 public:
  static constexpr const char* kVideoPlace = "gold_mfzs";
  /// Videos that a room offers at most.
  static constexpr int kMaxAddedKeys = 2;

  void Describe(Fields& fields) override;

  void ShowPrize(int index);
  void AddKeys();
  void TryClose();

  int OpenedChestCount() const { return openedChestCount; }
  int AddedKeysCount() const { return addedKeysCount; }

  /// A video gave two more keys.
  static inline Event<> OnKeysAdded;
  /// A packet was revealed.
  static inline Event<> OnWinPacket;
  /// The room closes: (false, None) without a packet, else the won-packet popup's answer.
  static inline Event<bool, PacketType> OnClosed;

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;

  void ChestController_OnChestOpen(int index);
  void ChestPrizeUi_OnHided();
  void WinPacketUi_OnButtonClicked(bool isNeedBuild, PacketType type);
  void WinPacketUi_OnHidden();
  void ShowButton(const Ref<Button>& button, const Ref<BaseAnimation>& animation);
  void HideButton(const Ref<Button>& button, const Ref<BaseAnimation>& animation);

  Ref<BaseAnimation> keyBarShowHideAnimation;
  std::vector<Ref<BaseAnimation>> keyShowHideAnimations;
  Ref<BaseAnimation> bestPrizeShowHideAnimation;
  Ref<SceneObject> packetPrizeGameObject;
  Ref<Image> packetPrizeImage;
  Ref<Text> packetCountText;
  Ref<SceneObject> coinPrizeGameObject;
  Ref<Text> coinCountText;
  Ref<Button> addKeysButton;
  Ref<BaseAnimation> addKeysButtonShowHideAnimations;
  Ref<Button> closeButton;
  Ref<BaseAnimation> closeButtonShowHideAnimation;
  Ref<Button> continueButton;
  Ref<BaseAnimation> continueButtonShowHideAnimation;
  Template<ChestPrizeUi> chestPrizeUiPrefab;
  Ref<UiRect> collectedPacketRectTransform;
  Ref<BaseAnimation> collectedPacketImageShowHideAnimation;
  AnimationInfo movePacketToBarAnimationInfo;
  float collectedPacketEndScale = 0.68f;
  Template<WinPacketUi> winPacketUiPrefab;

  int addedKeysCount = 0;
  Ref<ChestController> chestController;
  int openedChestCount = 0;
  bool isPacketCollected = false;
  ChestPrizeInfo mainChestPrizeInfo;
  std::vector<Ref<ChestPrizeUi>> currentChestPrizeUis;
  Vec2 canvasSize;
  float canvasScale = 1;
  bool gotKeys = false;
  bool isClosing = false;
};

}  // namespace toyshelf
