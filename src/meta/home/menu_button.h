#pragma once

#include <optional>

#include "engine/scene/component.h"
#include "shell/helpers/animation_info.h"

namespace toyshelf {

class BaseAnimation;
class Button;
class Text;
class UiRect;

/// What a menu button of the home screen opens.
enum class MenuButtonType {
  ShopButton = 0,
  EpicLevels = 1,
  MySets = 2,
  MinifiguresButton = 3,
  ComingSoon = 4
};

/// One menu button of the home screen, with its lock, its badge and a nudge of its icon as it
/// comes in. There are none on the first level.
class MenuButton final : public Component {
 public:
  static constexpr int MIN_LEVEL_FOR_BUTTON = 2;
  static constexpr const char* LOCK_KEY = "menubutton_unlockonday";
  static constexpr const char* COMING_SOON_KEY = "menuwindow_comingsoon";
  static constexpr const char* LOCK_MINIFIGURES_RANK = "menuwindow_rankforminifigures";
  /// Written by the collection when it first opens.
  static constexpr const char* COLLECTION_OPENED_KEY = "CollectionOpened";

  void Describe(Fields& fields) override;

  /// Comes in after `delay` seconds, counted from the home screen's show.
  void Show(float delay);
  void Hide();
  /// Locked until that level; -1 for a lock without words.
  void SetLock(int levelNumberToUnlock);
  void ShowNotification();
  void HideNotification();

  MenuButtonType Type() const { return menuButtonType; }
  bool IsLocked() const { return isLocked; }
  bool IsNotificationShow() const { return isNotificationShow; }

  Event<MenuButtonType> OnPress;

 private:
  void OnCreate() override;
  void OnDestroy() override;
  void UpdateLock();
  Routine MoveIcon();
  /// Shows on the first level, where the menu is not there yet.
  static bool IsAbsent();

  MenuButtonType menuButtonType = MenuButtonType::ComingSoon;
  Ref<BaseAnimation> showHideAnimation;
  Ref<BaseAnimation> notificationAnimation;
  Ref<Button> button;
  Ref<SceneObject> openGroup;
  Ref<SceneObject> lockGroup;
  Ref<Text> lockText;
  bool isLockedFromStart = false;
  Ref<UiRect> iconRectTransform;
  AnimationInfo iconAnimationInfo;
  /// Canvas units that the icon moves along the curve.
  Vec2 iconMoveOffset;

  bool isNotificationShow = false;
  bool isLocked = false;
  AnyRef iconRoutine;
  std::optional<Vec2> iconRestPosition;
  /// The delays already added to the animations, so that each show adds only what it needs.
  float addedShowDelay = 0;
  float addedNotificationDelay = 0;
};

}  // namespace toyshelf
