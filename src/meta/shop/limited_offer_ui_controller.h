#pragma once

#include <vector>

#include "engine/core/time.h"
#include "engine/render/texture.h"
#include "engine/scene/component.h"

namespace toyshelf {

class BaseAnimation;
class Canvas;
class Image;
class Text;

/// The limited offer's badge on the big levels' screen: for the big level on screen it starts the
/// offer the first time it is asked, and while the offer runs, the level is open at the player's
/// rank and has packets left, it shows the offer's packets (or coins) with the time left. It hides
/// once the day is over or the offer has been granted.
class LimitedOfferUiController final : public Component {
 public:
  void Describe(Fields& fields) override;

  /// For the screen, when it opens and each time it shows another big level: `index` is the
  /// big level's, or past the list for the coming-soon place.
  void TryShowButton(int index);
  /// Hides the badge once the current big level has no packet left to get.
  void TryHideButton();
  void HideButton();

  bool IsShown() const { return isShown; }
  bool IsCoinsOffer() const { return isCoins; }

 private:
  void OnCreate() override;
  void OnUpdate() override;

  void BigLevelController_OnOfferBought(int bigLevelIndex);
  /// The offer's start, starting it now when it has not started.
  DateTime GetFirstShownOfferTime(bool& isCoinsOffer, bool& isAllBought);
  void ShowTimer();

  Ref<BaseAnimation> showHideAnimation;
  Ref<Image> packetImage;
  Ref<Text> buttonTimer;
  Ref<SceneObject> coinsGroupGameObject;
  Ref<SceneObject> packetGroupGameObject;
  /// Canvases of the big coins, put under the screen's while the badge shows.
  std::vector<Ref<Canvas>> bigCoinCanvases;

  bool canUpdateTime = false;
  DateTime firstShownOfferTime;
  int bigLevelIndex = 0;
  bool isCoins = false;
  bool isShown = false;
  Sprite packetSprite;
};

}  // namespace toyshelf
