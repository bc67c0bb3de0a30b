/*
 * Turns class-wide events of the level into hints, of which at most one is current. OnCreate wires
 * two sorts of events: some instantiate a hint prefab under this object, the others just hide what
 * is shown. Both go through TryHideCurrentTutorial, so a new hint first dismisses the old one.
 */
#include "level/instruction/tutorial_ui_controller.h"

#include "collection/minifigures/minifigure_controller.h"
#include "level/instruction/instruction_controller.h"
#include "level/instruction/ui_tutorial.h"
#include "level/level/level.h"
#include "level/mechanics/base_controller.h"
#include "level/mechanics/base_varnock_level_mechanics.h"
#include "level/model/object_part.h"
#include "level/unboxing/box_open_module.h"
#include "level/unboxing/parts_pack.h"
#include "mechanics/stickers/sticker.h"
#include "mechanics/stickers/sticker_mechanic_controller.h"
#include "mechanics/tap/place2_controller.h"
#include "shell/effects/effect_handler.h"

namespace toyshelf {

REGISTER_COMPONENT(TutorialUiController);

void TutorialUiController::Describe(Fields& fields) {
  fields("unstickStickerTutorialPrefab", unstickStickerTutorialPrefab);
  fields("openBoxTutorialPrefab", openBoxTutorialPrefab);
  fields("connectChunkTutorialPrefab", connectChunkTutorialPrefab);
  fields("openPacketTutorialPrefab", openPacketTutorialPrefab);
  fields("tapToStartAnimation", tapToStartAnimation);
  fields("tutorialAnimationByMechanics", tutorialAnimationByMechanics);
}

void TutorialUiController::OnCreate() {
  const auto hide = [this] { TryHideCurrentTutorial(); };
  BaseController::OnPacketOpened.Subscribe(this,
                                           &TutorialUiController::BaseController_OnPacketOpened);
  BaseController::OnPartsPackOnPlace.Subscribe(
      this, [this] { CreateNewTutorial(openPacketTutorialPrefab); });
  BaseVarnockLevelMechanics::OnModelCollected.Subscribe(this, hide);
  BaseVarnockLevelMechanics::OnChunkConnected.Subscribe(this, hide);
  BaseVarnockLevelMechanics::OnChunkStartConnected.Subscribe(
      this, [this] { CreateNewTutorial(connectChunkTutorialPrefab); });
  PartsPack::OnStartOpen.Subscribe(this, hide);
  Place2Controller::OnTap.Subscribe(this, hide);
  InstructionController::OnTap.Subscribe(this, hide);
  BoxOpenModule::OnBoxReady.Subscribe(this, [this] { CreateNewTutorial(openBoxTutorialPrefab); });
  BoxOpenModule::OnOpenStarted.Subscribe(this, hide);
  StickerMechanicController::OnStickerPackShowed.Subscribe(
      this, [this] { CreateNewTutorial(unstickStickerTutorialPrefab); });
  Sticker::OnDragUnstick.Subscribe(this, [hide](float) { hide(); });
  MinifigureController::OnNeedShowHideOpenPack.Subscribe(this, [this](bool isShow) {
    if (isShow) {
      CreateNewTutorial(tapToStartAnimation);
    } else {
      TryHideCurrentTutorial();
    }
  });
  // The box may have become ready before this component subscribed, and that event would then be
  // missed, so the present state is asked once.
  if (BoxOpenModule::IsBoxReady()) CreateNewTutorial(openBoxTutorialPrefab);
}

void TutorialUiController::BaseController_OnPacketOpened() {
  if (Level::CurrentMechanic() == MechanicType::Sorting) return;
  // The first matching entry wins. Without a match the present hint stays, since nothing is hidden
  // before CreateNewTutorial runs.
  for (const AnimationByMechanic& entry : tutorialAnimationByMechanics) {
    if (entry.mechanicType == Level::CurrentMechanic()) {
      CreateNewTutorial(entry.animation);
      return;
    }
  }
}

void TutorialUiController::CreateNewTutorial(const Template<UiTutorial>& prefab) {
  TryHideCurrentTutorial();
  // An unset prefab still dismisses the previous hint and leaves none current.
  if (!prefab) return;
  currentUiTutorial = Instantiate(prefab, object);
  currentUiTutorial->Show();
}

void TutorialUiController::TryHideCurrentTutorial() {
  if (currentUiTutorial) currentUiTutorial->Hide();
  // Forgotten at once, though the object lives until its hide animation ends: a second call finds
  // nothing to hide, and the old hint may overlap a new one for that time.
  currentUiTutorial = {};
}

}  // namespace toyshelf
