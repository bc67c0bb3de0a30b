/*
 * Runs the sticker step on its own: on start it clears the saved stickers, has the controller make
 * the cards, spreads them out, builds one part and, after a delay, asks the controller to show
 * that part's card. The controller's start and completion events then put up the Done button and
 * take it away. The saved keys must go before the controller is initialised, since it restores
 * stuck stickers for the same level.
 */
#include "mechanics/stickers/sticker_desk.h"

#include "engine/host/store.h"
#include "engine/tween/tween.h"
#include "level/location/location_chunk.h"
#include "level/location/location_chunk_helper.h"
#include "level/model/chunk.h"
#include "level/model/object_part.h"
#include "mechanics/stickers/sticker_mechanic_controller.h"
#include "mechanics/stickers/sticker_pack.h"
#include "shell/labels/load_language_config.h"
#include "shell/progress/progress_manager.h"

namespace toyshelf {

void StickerDesk::Describe(Fields& fields) {
  fields("controller", controller)("location", location)("partIndex", partIndex);
  fields("chunkLocation", chunkLocation)("packsPosition", packsPosition);
  fields("delayBeforeShow", delayBeforeShow)("doneButtonPrefab", doneButtonPrefab);
  fields("canvas", canvas);
}

void StickerDesk::OnStart() {
  // No splash has read the text table here.
  if (!LoadLanguageConfig::initialized()) LoadLanguageConfig::initLocal();
  StickerMechanicController::OnStartShow.Subscribe(
      this, &StickerDesk::StickerMechanicController_OnStartShow);
  StickerMechanicController::OnComplete.Subscribe(
      this, &StickerDesk::StickerMechanicController_OnComplete);

  // Every visit starts with the stickers on their cards: what an earlier one stuck is let go.
  int stickers = 0;
  for (const ChunkByObject& part : location->ChunksByObjects()) {
    // Two stickers for each part that takes them, so three such parts clear keys 0 to 5.
    if (part.chunkPrefab && part.chunkPrefab->isStickerAvailable) stickers += 2;
  }
  for (int i = 0; i < stickers; ++i) {
    Store::DeleteKey(LocationChunkHelper::StickerKey(ProgressManager::LastCompletedLevel(), i));
  }
  controller->Initialize(location);
  float along = 0;
  for (const Ref<StickerPack>& pack : controller->CurrentStickerPacks()) {
    pack->object->SetPosition(packsPosition + Vec3(along, 0, along * 0.3f));
    // The first card lies at packsPosition, turned by 25 degrees; the second is 1.1 along x and
    // 0.33 along z from it, turned by 25 + 44 = 69.
    pack->object->SetEulerAngles({0, 25 + along * 40, 0});
    along += 1.1f;
  }

  const ChunkByObject& part = location->ChunksByObjects().at(static_cast<size_t>(partIndex));
  chunk = Instantiate(part.chunkPrefab, object, [&](SceneObject& copy) {
    copy.SetLocalPosition(chunkLocation.localPosition);
    copy.SetLocalEulerAngles(chunkLocation.localEulerAngles);
  });
  // As the level does once a part is built: its pieces are there for the stickers' casts.
  for (const Ref<ObjectPart>& piece : chunk->GetObjectModel()->AllObjectParts()) {
    piece->SetColliderToTrigger();
    piece->EnableCollider();
  }
  // The delayed callback keeps its own copy, since the local reference may be out of scope when it
  // runs.
  const Template<Chunk> prefab = part.chunkPrefab;
  tween::After(delayBeforeShow, this, [this, prefab] {
    controller->DisableRigidbody();
    controller->Show(chunk, prefab);
  });
}

void StickerDesk::StickerMechanicController_OnStartShow() {
  if (!doneButton) doneButton = Instantiate(doneButtonPrefab, canvas);
}

void StickerDesk::StickerMechanicController_OnComplete() {
  if (doneButton) Destroy(doneButton);
  // Cleared so that the next show makes a new button.
  doneButton = nullptr;
}

REGISTER_COMPONENT(StickerDesk);

}  // namespace toyshelf
