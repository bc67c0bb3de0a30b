#pragma once

#include <vector>

#include "engine/assets/template.h"
#include "meta/hud/base_game_window.h"
#include "shell/helpers/animation_info.h"

namespace toyshelf {

class BaseAnimation;
class StickerMechanicUiController;
struct ChunkStickerInfo;

/// The HUD while a part is built: a "find" hint, a home button that abandons the part, and from
/// the second level on a button that finishes the part for a video. The base's restart button is
/// the home button here.
class GameWindow final : public BaseGameWindow {
 public:
  static constexpr const char* kAutoCollectPlace = "fast_mfzs";

  void Describe(Fields& fields) override;
  void Hide(Action onComplete, bool isNeedDestroy) override;

  /// When the HUD starts, with its authored places; nothing listens.
  static inline Event<std::vector<Ref<SceneObject>>> OnPlacesCreated;
  /// The player abandons the part: the level is rebuilt from its saved record.
  static inline Event<> OnHomePressed;
  /// The video was watched: the mechanic finishes the part by itself.
  static inline Event<> OnAutoCollectButtonClicked;

 protected:
  void OnCreate() override;
  void RestartButton_OnClick() override;

 private:
  void OnStart() override;
  void BaseController_OnPacketOpened();
  void SortController_OnAllSorted(AnimationInfo info, float deltaX);
  void StickerMechanicController_OnStartShow(const ChunkStickerInfo& info);
  void AutoCollect();

  Ref<BaseAnimation> showHideHomeButtonAnimation;
  Ref<BaseAnimation> showHideFindAnimation;
  /// Seconds from the end of sorting to the find hint.
  float delayToShowFindAfterSorting = 0;
  Ref<BaseAnimation> showHideAutoCollectButton;
  Ref<Button> autoCollectButton;
  std::vector<Ref<SceneObject>> places;
  Ref<SceneObject> rawImagePreviewObject;
  Template<StickerMechanicUiController> stickerMechanicUiControllerPrefab;
  /// A figure is built: the home button would leave a level that is not being played.
  bool isNeedHideHomeButton = false;
};

}  // namespace toyshelf
