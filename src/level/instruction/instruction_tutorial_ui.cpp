/*
 * Turns the instruction mechanic's class-wide events into count labels. A filled table rebuilds
 * the list, and a changed count then finds its label by group index, so the list has to keep the
 * order of the groups. Collecting the model or starting the sticker show hides the labels but
 * leaves them in the list until the next table replaces them.
 */
#include "level/instruction/instruction_tutorial_ui.h"

#include "engine/host/device.h"
#include "engine/render/camera.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas.h"
#include "level/camera/camera_controller.h"
#include "level/instruction/instruction_controller.h"
#include "level/instruction/objects_count_ui_element.h"
#include "level/mechanics/base_varnock_level_mechanics.h"
#include "level/mechanics/test_chunk_controller.h"
#include "level/model/chunk.h"
#include "level/model/object_part.h"
#include "mechanics/stickers/sticker_mechanic_controller.h"
#include "services/ab_test_controller.h"
#include "shell/effects/effect_handler.h"
#include "shell/helpers/extensions.h"
#include "ui/windows/window_manager.h"

namespace toyshelf {

REGISTER_COMPONENT(InstructionTutorialUi);

void InstructionTutorialUi::Describe(Fields& fields) {
  fields("objectCountUiElementPrefab", objectCountUiElementPrefab);
  fields("relativeScreenSizeOffset", relativeScreenSizeOffset)("labelsRoot", labelsRoot);
}

void InstructionTutorialUi::OnCreate() {
  existedObjectCountUiElements.clear();
  if (!labelsRoot) labelsRoot = object;
  labelsRoot->SetActive(false);
  InstructionController::OnPartsCreated.Subscribe(
      this, &InstructionTutorialUi::InstructionController_OnPartsCreated);
  InstructionController::OnPartsCountChanged.Subscribe(
      this, &InstructionTutorialUi::InstructionController_OnPartsCountChanged);
  // The model leaves the table with its pieces: no count is left to show.
  BaseVarnockLevelMechanics::OnModelCollected.Subscribe(this, &InstructionTutorialUi::HideAll);
  // This event carries sticker info, which HideAll does not take, hence the lambda.
  StickerMechanicController::OnStartShow.Subscribe(this,
                                                   [this](const ChunkStickerInfo&) { HideAll(); });
  TestChunkController::OnTestLevelInitialize.Subscribe(
      this, &InstructionTutorialUi::TestChunkController_OnTestLevelInitialize);
}

void InstructionTutorialUi::OnDestroy() { tween::Kill(this); }

void InstructionTutorialUi::InstructionController_OnPartsCreated(
    const std::vector<ObjectPartByCounts>& groups) {
  Extensions::DestroyAllFromScene(existedObjectCountUiElements);
  const Ref<Camera> camera = CameraController::Camera();
  // The canvas above the labels' parent is only a fallback: the window manager's canvas wins when
  // there is one.
  Ref<Canvas> canvas =
      labelsRoot->Parent() ? labelsRoot->Parent()->GetInParents<Canvas>() : Ref<Canvas>();
  if (const Ref<WindowManager> manager = Scenes::Find<WindowManager>()) {
    if (manager->GetCanvas()) canvas = manager->GetCanvas();
  }
  // Dividing the screen size by this scale turns pixels into canvas units; without a canvas, 1
  // leaves them as pixels. A 1000 pixel wide screen at scale 0.5 is 2000 units, so a viewport x of
  // 0.25 with an offset of 0.05 puts the label at 600.
  const Vec3 scale = canvas ? canvas->object->LocalScale() : Vec3(1);
  const Vec2 screen = Screen::Size();
  for (const ObjectPartByCounts& group : groups) {
    // Without a camera or with the counts switched off no label is made, and later count changes
    // find an empty list and return.
    if (!camera || !AbTestController::IsXShown) continue;
    const Vec3 viewport = camera->WorldToViewportPoint(group.position);
    const Ref<ObjectsCountUiElement> label = Instantiate(objectCountUiElementPrefab, labelsRoot);
    label->SetAnchorPosition({screen.x / scale.x * (viewport.x + relativeScreenSizeOffset.x),
                              screen.y / scale.y * (viewport.y + relativeScreenSizeOffset.y)});
    label->ChangeCount(static_cast<int>(group.objectParts ? group.objectParts->size() : 0));
    // Appended in group order: the position in this list is the index that OnPartsCountChanged
    // sends.
    existedObjectCountUiElements.push_back(label);
  }
  labelsRoot->SetActive(true);
}

void InstructionTutorialUi::InstructionController_OnPartsCountChanged(int groupIndex, int count) {
  if (existedObjectCountUiElements.empty()) return;
  if (groupIndex < 0 || groupIndex >= static_cast<int>(existedObjectCountUiElements.size())) return;
  const Ref<ObjectsCountUiElement> label = existedObjectCountUiElements[groupIndex];
  if (!label) return;
  // A used-up group's label is switched off at once, without the hide animation. It keeps its
  // place in the list, since removing it would shift the indices of the groups after it.
  if (count == 0) {
    label->object->SetActive(false);
  } else {
    label->ChangeCount(count);
  }
}

void InstructionTutorialUi::HideAll() {
  for (const Ref<ObjectsCountUiElement>& label : existedObjectCountUiElements) {
    if (label) label->Hide();
  }
}

}  // namespace toyshelf
