#pragma once

#include <memory>

#include "ui/windows/base_window.h"

namespace toyshelf {

class Button;
class Text;

/// The popup that invites the player to the figures, or to a series that has just opened: build
/// takes them to the series' shelf, later closes it.
class MinifiguresPiarPopup final : public BaseWindow {
 public:
  static constexpr const char* YOU_CAN_PLAY_MINIFIGURES_KEY =
      "minifigurespiarpopup_youcancollectminifigures";
  static constexpr const char* NEW_SERIES_MINIFIGURES_KEY =
      "minifigurespiarpopup_newseriesofminifigures";

  void Describe(Fields& fields) override;
  void Show(std::shared_ptr<BaseWindowInfo> screenInfo) override;

 private:
  Ref<Text> headerText;
  Ref<SceneObject> piarPopupImage;
  Ref<SceneObject> unlockNewSeriesPopupImage;
  Ref<Button> buildButton;
  Ref<Button> laterButton;
  /// Owns the buttons' subscriptions of one showing.
  Token shownListener;
};

}  // namespace toyshelf
