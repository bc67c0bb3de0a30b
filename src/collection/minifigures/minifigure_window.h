#pragma once

#include <memory>
#include <optional>

#include "engine/render/texture.h"
#include "ui/windows/base_window.h"

namespace toyshelf {

class AddCoinsButton;
class BaseAnimation;
class Button;
class CollectionManager;
class Image;
class MinifigureProgressBar;
class Text;
class TextStyle;
class UiRect;
struct MinifigureWindowInfo;

/// The minifigure window over a series shelf: build a bought packet, buy the next one, look
/// through the figures built, go back, and the bar of series at the top. It carries its own
/// collection, which the figures' browsing states run in.
class MinifigureWindow final : public BaseWindow {
 public:
  static constexpr const char* LOCKED_LEVEL_TEXT = "biglevelscreen_reachexpertranktounlock";

  void Describe(Fields& fields) override;
  void Show(std::shared_ptr<BaseWindowInfo> screenInfo) override;
  void Hide(Action onComplete, bool isNeedDestroy) override;

  void ToggleBuyButton(bool isEnabled);
  /// Moves the rect to the middle across, and gives its old anchored position.
  static Vec2 SetRectToMiddle(UiRect& rect);
  static void SetRectToPosition(UiRect& rect, Vec2 position);

  static inline Event<> OnPlayButtonClicked;
  static inline Event<> OnExitButtonClicked;
  static inline Event<> OnBuyButtonClicked;

 private:
  void OnCreate() override;
  void OnStart() override;

  void MinifigureController_OnEnter(bool isFromMenu, Vec3 shelfPosition, int seriesNumber);
  void MinifigureController_OnMinifigureWindowNeedUpdate(const MinifigureWindowInfo& info);
  void MinifigureShelfCollectionState_OnEnter();
  void MinifigureCollectionState_OnEnter(Vec3 shelfPosition);
  void MinifigureProgressBar_OnIconClicked(int iconIndex);
  void ShowButton(const Ref<BaseAnimation>& animation);
  void HideButton(const Ref<BaseAnimation>& animation);

  Ref<Button> playButton;
  Ref<Button> buyButton;
  Ref<Button> collectionButton;
  Ref<Button> backButton;
  Ref<Button> backToMenuButton;
  Ref<BaseAnimation> showHidePlayButtonAnimation;
  Ref<BaseAnimation> showHideBuyButtonAnimation;
  Ref<BaseAnimation> showHideCollectionButtonAnimation;
  Ref<BaseAnimation> showHideBackButtonAnimation;
  Ref<BaseAnimation> showHideBackToMenuButtonAnimation;
  Ref<BaseAnimation> showHideReachRankAnimation;
  Ref<Text> reachRankText;
  Ref<BaseAnimation> showHideProgressBarAnimation;
  Ref<MinifigureProgressBar> minifigureProgressBar;
  Ref<Image> buyButtonImage;
  Ref<Text> buyButtonText;
  Sprite enabledSprite;
  Sprite disabledSprite;
  std::shared_ptr<TextStyle> enabledButtonMaterial;
  std::shared_ptr<TextStyle> disabledButtonMaterial;
  Ref<Text> coinBuyText;
  Ref<CollectionManager> collectionManager;
  Ref<AddCoinsButton> addCoinsButton;
  Ref<BaseAnimation> showHideAddCoinsAnimation;

  bool isMinifigureAvailable = false;
  bool isPacketAvailable = false;
  bool hasEnoughCoins = false;
  std::optional<Vec2> collectionButtonAnchoredPosition;
  /// Where the buy and play buttons stand beside the collection button.
  Vec2 buyButtonPosition;
  Vec2 playButtonPosition;
  /// Owns the subscriptions of one showing.
  Token shownListener;
};

}  // namespace toyshelf
