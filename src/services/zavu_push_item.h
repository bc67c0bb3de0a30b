#pragma once

#include "engine/core/app_local.h"
#include "engine/scene/component.h"

namespace toyshelf {

class UiRect;

/// Hosts the platform's native video ad "mini_video" on the home screen. The item shown last is
/// the current one, which pop-ups hide while they are up and bring back when they close.
class ZavuPushItem final : public Component {
 public:
  static constexpr const char* kPlacement = "mini_video";

  void Describe(Fields& fields) override;

  /// Opens the ad as soon as the platform has one, and becomes the current item.
  void Show();
  /// Closes the ad and leaves no current item.
  void Close();
  /// Opens the ad again without changing the current item.
  void CheckShow();
  /// Closes the ad; the item stays current.
  void Hide();
  bool IsShowing() const { return isShowing; }

  static Ref<ZavuPushItem> Current() { return currentZavuPushItem; }
  static void ShowCurrentZavuPushItem();
  static void HideCurrentZavuPushItem();

 private:
  void Open();

  /// Where the ad goes.
  Ref<UiRect> content;
  bool isShowing = false;

  static inline AppLocal<Ref<ZavuPushItem>> currentZavuPushItem;
};

}  // namespace toyshelf
