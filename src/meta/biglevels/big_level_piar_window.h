#pragma once

#include <memory>

#include "engine/core/event.h"
#include "ui/windows/base_window.h"

namespace toyshelf {

class BaseAnimation;
class Button;
class Image;

/// What the promotion opens with: the big level it invites to, a position in the big levels' list.
struct BigLevelPiarWindowInfo : BaseWindowInfo {
  int bigLevelIndex = 0;
};

/// The home screen's invitation into one big level: a play button that opens the big-level mode
/// there, and a later button that takes taps only once it has come into view.
class BigLevelPiarWindow final : public BaseWindow {
 public:
  void Describe(Fields& fields) override;
  void Show(std::shared_ptr<BaseWindowInfo> screenInfo) override;

  /// The player accepted: open the big-level mode at that big level.
  static inline Event<int> OnNeedGoToBigLevel;

 private:
  void OnCreate() override;

  Ref<BaseAnimation> showHideLaterAnimation;
  Ref<Button> playButton;
  Ref<Button> laterButton;
  Ref<Image> bigLevelIconImage;

  int currentBigLevelIndex = 0;
};

}  // namespace toyshelf
