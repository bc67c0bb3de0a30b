#pragma once

#include "engine/assets/template.h"
#include "engine/scene/component.h"
#include "level/model/location.h"

namespace toyshelf {

class Chunk;
class LocationChunk;
class StickerMechanicController;

/// The developer desk of the sticker step: a location stands behind, and one of its parts,
/// built, stands where the level builds its parts. The location's cards lie on the table, and
/// the part's card comes up for its stickers as the level's does once a part is built; Done
/// saves them, and the desk shows the Done button as the in-level screen would. Each visit starts
/// with the stickers on their cards.
class StickerDesk final : public Component {
 public:
  void Describe(Fields& fields) override;

  Ref<Chunk> BuiltChunk() const { return chunk; }

 private:
  void OnStart() override;
  void StickerMechanicController_OnStartShow();
  void StickerMechanicController_OnComplete();

  Ref<StickerMechanicController> controller;
  Ref<LocationChunk> location;
  /// Which of the location's parts is built.
  int partIndex = 0;
  /// The built part's world pose.
  Location chunkLocation;
  /// Where the cards lie, in world space.
  Vec3 packsPosition;
  float delayBeforeShow = 0;  ///< Seconds.
  Template<> doneButtonPrefab;
  Ref<SceneObject> canvas;

  Ref<Chunk> chunk;
  Ref<SceneObject> doneButton;
};

}  // namespace toyshelf
