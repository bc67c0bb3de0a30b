#pragma once

#include "level/level/packet_type.h"
#include "shell/helpers/animation_info.h"
#include "shell/helpers/singleton.h"

namespace toyshelf {

class Collider;

/// The scene's table, the desk that the box lands on and the parts lie on: it goes back to its
/// place when a level starts and hides while the chest room is shown, coming back when it closes.
/// It also holds the room's in-game ad surfaces, which stay off unless their switch is on and a
/// level has been won.
class MainLocation final : public Singleton<MainLocation> {
 public:
  static constexpr float DELAY_FOR_RECREATE_AD_BOARD = 3.0f;

  void Describe(Fields& fields) override;

  Ref<SceneObject> AdBoardLaptop() const { return adBoardLaptop; }
  Ref<SceneObject> AdBoardFrame() const { return adBoardFrame; }
  static bool IsAdBoardAvailable();

 private:
  void OnCreate() override;
  void OnDestroy() override;

  void Level_OnInitialized(bool isContinue);
  void LevelManager_OnLevelStarted();
  void ChestController_OnGoToChest();
  /// The other pieces slide off with the board they were poured on.
  void SortController_OnAllSorted(AnimationInfo info, float deltaX);
  void ChestWindow_OnClosed(bool isNeedBuild, PacketType packetType);
  /// Puts the ad surface where the level's location asks for it.
  void PlaceAdBoard();

  Ref<Collider> backwardPlaceCollider;
  Ref<SceneObject> deskTransform;
  /// The board that a sorting location's pieces are poured on; it slides off with the pieces of
  /// other models once every box is full. The desk itself stays: it carries the location.
  Ref<SceneObject> sortingTableTransform;
  Ref<SceneObject> adBoardLaptop;
  Ref<SceneObject> adBoardFrame;

  Vec3 startDeskPosition;
  bool isFirstLevelInSession = true;
};

}  // namespace toyshelf
