#pragma once

#include <vector>

#include "engine/assets/template.h"
#include "engine/scene/component.h"
#include "level/level/level_state.h"

namespace toyshelf {

class UiTutorial;

/// Which hint a mechanic's opened packet brings.
struct AnimationByMechanic {
  MechanicType mechanicType = MechanicType::None;
  Template<UiTutorial> animation;

  void Describe(Fields& fields) { fields("mechanicType", mechanicType)("animation", animation); }
};

/// Shows one hint at a time over the game (cut the box, open the packet, the mechanic's own hint,
/// press the model in, peel the sticker, tap the figure's pack) and takes it away at the player's
/// next step. A part of the game's UI that lives as long as its scene and hears class-wide
/// events only; the hints are its children.
class TutorialUiController final : public Component {
 public:
  static constexpr const char* START_TEXT_KEY = "menuwindow_taptostart";
  static constexpr const char* OPEN_PACKET_TEXT = "tutorials_swiperighttoopen";
  static constexpr const char* OPEN_RANDOM_BOX_TEXT = "tutorials_swipeuptoopen";

  void Describe(Fields& fields) override;

  /// Hides the present hint and shows a new one made from `prefab`.
  void CreateNewTutorial(const Template<UiTutorial>& prefab);
  void TryHideCurrentTutorial();

  Ref<UiTutorial> CurrentTutorial() const { return currentUiTutorial; }

 private:
  void OnCreate() override;
  void BaseController_OnPacketOpened();

  Template<UiTutorial> unstickStickerTutorialPrefab;
  Template<UiTutorial> openBoxTutorialPrefab;
  Template<UiTutorial> connectChunkTutorialPrefab;
  Template<UiTutorial> openPacketTutorialPrefab;
  Template<UiTutorial> tapToStartAnimation;
  std::vector<AnimationByMechanic> tutorialAnimationByMechanics;

  Ref<UiTutorial> currentUiTutorial;
};

}  // namespace toyshelf
