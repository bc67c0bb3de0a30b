#pragma once

#include <vector>

#include "engine/assets/template.h"
#include "engine/scene/component.h"

namespace toyshelf {

class ObjectsCountUiElement;
struct ObjectPartByCounts;

/// The count labels of the instruction table: one "x" + count over each group of pieces, kept
/// current as pieces are taken, and hidden when the model leaves the table. A part of the game's
/// UI that lives as long as its scene; it hears class-wide events only.
class InstructionTutorialUi final : public Component {
 public:
  void Describe(Fields& fields) override;

  const std::vector<Ref<ObjectsCountUiElement>>& Labels() const {
    return existedObjectCountUiElements;
  }

  void InstructionController_OnPartsCreated(const std::vector<ObjectPartByCounts>& groups);
  void InstructionController_OnPartsCountChanged(int groupIndex, int count);
  /// Every label plays its hide animation.
  void HideAll();

 private:
  void OnCreate() override;
  void OnDestroy() override;
  /// The developer scene that tries a chunk shows the labels from its start. The two table
  /// handlers are already subscribed: once more would make every label twice.
  void TestChunkController_OnTestLevelInitialize() { labelsRoot->SetActive(true); }

  Template<ObjectsCountUiElement> objectCountUiElementPrefab;
  /// Of a label from its group, in fractions of the screen.
  Vec2 relativeScreenSizeOffset;
  /// The labels' parent, switched on once there is a table.
  Ref<SceneObject> labelsRoot;

  std::vector<Ref<ObjectsCountUiElement>> existedObjectCountUiElements;
};

}  // namespace toyshelf
