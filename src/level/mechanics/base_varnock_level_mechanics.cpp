/*
 * Carries one finished model from hand-over to pressed in. `HandOver` stores the model and the
 * connected callback, waits, then starts the flight and announces it. The end of the flight resets
 * the press factor and turns `isConnectMechanicActive` on, and until the press completes the drag
 * handler turns vertical drag into height. Factor and height move together: at factor f the model
 * has sunk f times `moveModelUpOffset`, so a change to one needs the matching change to the other.
 * One model is held at a time; a new hand-over replaces it and its callback.
 */
#include "level/mechanics/base_varnock_level_mechanics.h"

#include "engine/core/log.h"
#include "engine/tween/tween.h"
#include "level/level/level.h"
#include "level/location/location_chunk.h"
#include "level/model/chunk.h"
#include "level/model/object_model.h"
#include "level/model/object_part.h"
#include "meta/biglevels/big_level_controller.h"
#include "meta/end/complete_lvl_window.h"
#include "shell/audio/audio_clip_path.h"
#include "shell/audio/audio_mrg.h"
#include "shell/effects/effect_handler.h"
#include "shell/input/drag_controller.h"
#include "shell/level_loop/level_manager.h"

namespace toyshelf {

// The drag handler asks this after the placed callback has run, so the answer includes whatever
// that callback changed. With no manager or no current level the answer is no.
bool BaseVarnockLevelMechanics::IsPartOfLocationLeft() {
  // In the big-level mode only the big level counts: the normal level behind it is gone or going.
  if (BigLevelController::IsBigLevelInitialized()) return !BigLevelController::IsLevelCompleted();
  const Ref<LevelManager> manager = LevelManager::Instance();
  const Ref<Level> level = manager ? manager->CurrentLevel().As<Level>() : Ref<Level>();
  return level && !Level::IsGoldenPack() && !level->IsLastPack();
}

void BaseVarnockLevelMechanics::Describe(Fields& fields) {
  fields("dragModelFactorCoefficient", dragModelFactorCoefficient);
  fields("connectChunkEffectAddedYOffset", connectChunkEffectAddedYOffset);
  fields("connectChunkEffectGenerationInfo", connectChunkEffectGenerationInfo);
  fields("delayAfterCollectObject", delayAfterCollectObject);
  fields("delayForDestroyChunk", delayForDestroyChunk)("moveModelUpOffset", moveModelUpOffset);
  fields("moveModelFinalMove", moveModelFinalMove);
  fields("moveObjectModelToNormalPlaceAnimationInfo", moveObjectModelToNormalPlaceAnimationInfo);
  fields("packetPrefabsInfos", packetPrefabsInfos);
}

// Takes the last entry whose limit is not above the piece count, or the first entry when there is
// none. With limits 5, 10 and 20, 3 pieces get the first packet, 12 the second and 20 the third.
// The pieces are counted on the template, so the packet can be made before the chunk. An empty
// table gives no packet.
Ref<Packet> BaseVarnockLevelMechanics::CreatePacketByChunk(
    const Template<Chunk>& chunkPrefab, Ref<SceneObject> parent,
    const std::shared_ptr<Material>& overridenMaterial) {
  if (packetPrefabsInfos.empty()) return nullptr;
  const int count = static_cast<int>(chunkPrefab->GetObjectModel()->AllObjectParts().size());
  const PacketInfo* chosen = &packetPrefabsInfos.front();
  if (count >= packetPrefabsInfos.back().maxObjectPartsCount) {
    chosen = &packetPrefabsInfos.back();
  } else if (count > chosen->maxObjectPartsCount) {
    // The last entry is already ruled out, so the search starts one before it: with three entries
    // it visits 1, then 0. The test compares before it decrements, so the body does not see a
    // wrapped unsigned index.
    for (size_t i = packetPrefabsInfos.size() - 1; i-- > 0;) {
      if (packetPrefabsInfos[i].maxObjectPartsCount <= count) {
        chosen = &packetPrefabsInfos[i];
        break;
      }
    }
  }
  const Ref<Packet> packet = Instantiate(chosen->packetPrefab, parent);
  if (packet && overridenMaterial) packet->SetMaterial(overridenMaterial);
  return packet;
}

void BaseVarnockLevelMechanics::OnCreate() {
  DragController::OnProcessDrag.Subscribe(this,
                                          &BaseVarnockLevelMechanics::DragController_OnProcessDrag);
}

// The delayed steps tagged with this component capture `this`, so they must not run once it is
// gone.
void BaseVarnockLevelMechanics::OnDestroy() { tween::Kill(this); }

void BaseVarnockLevelMechanics::StartConnectMechanic(Action connectedCallback,
                                                     Ref<LocationChunk> locationChunk,
                                                     const Template<Chunk>& chunkPrefab,
                                                     Ref<Chunk> chunk,
                                                     Action moveToConnectPlaceCallback) {
  HandOver(std::move(connectedCallback), locationChunk, chunkPrefab, chunk,
           std::move(moveToConnectPlaceCallback), nullptr);
}

void BaseVarnockLevelMechanics::StartConnectMechanic(
    Action connectedCallback, Ref<LocationChunk> locationChunk, const Template<Chunk>& chunkPrefab,
    Ref<Chunk> chunk, const Location& overrideLocation, Action moveToConnectPlaceCallback) {
  HandOver(std::move(connectedCallback), locationChunk, chunkPrefab, chunk,
           std::move(moveToConnectPlaceCallback), &overrideLocation);
}

// Both overloads end here; a null `overrideLocation` selects the default camera event. `chunk`
// must be present, and without an override so must `locationChunk`, since both are read before the
// delay.
void BaseVarnockLevelMechanics::HandOver(Action connectedCallback, Ref<LocationChunk> locationChunk,
                                         const Template<Chunk>& chunkPrefab, Ref<Chunk> chunk,
                                         Action moveToConnectPlaceCallback,
                                         const Location* overrideLocation) {
  chunkPlacedCallback = std::move(connectedCallback);
  placedObjectModel = chunk->GetObjectModel();
  // Keeps the swipe off through the wait and the flight, so a drag cannot shift a model that is
  // not at its place yet.
  isConnectMechanicActive = false;
  if (overrideLocation || locationChunk->IsNeedRemoveAllPhysicsComponentInAnimation()) {
    chunk->RemovePhysicsComponentInModel();
  }
  if (!overrideLocation) LogInfo("StartConnectMechanic = {}", chunk->object->name);

  // Copied by value: the pointer leads to the caller's argument, which may be gone when the
  // delayed step runs.
  const std::optional<Location> cameraLocation =
      overrideLocation ? std::optional(*overrideLocation) : std::nullopt;
  const Ref<ObjectModel> model = placedObjectModel;
  tween::After(delayAfterCollectObject,
               {this,
                [this, locationChunk, chunkPrefab, chunk, model, cameraLocation,
                 atPlace = std::move(moveToConnectPlaceCallback)] {
                  // Either may have been destroyed during the delay; the hand-over then ends
                  // before any event is raised.
                  if (!locationChunk || !model) return;
                  Vec3 endPosition;
                  locationChunk->ChangeObjectModel(chunkPrefab, model, moveModelUpOffset,
                                                   moveObjectModelToNormalPlaceAnimationInfo,
                                                   endPosition, {this, [this, atPlace] {
                                                                   // The previous press left the factor at 1. Kept at
                                                                   // that, the first downward drag would give 1 or more
                                                                   // and connect the new model at once.
                                                                   placedObjectModelYOffsetFactor =
                                                                       0;
                                                                   atPlace();
                                                                   // Comes after the callback, so drags count only once
                                                                   // the caller has done its own work at the place.
                                                                   StartConnectChunk();
                                                                 }});
                  // The model is a child of the location by now, so it outlives its chunk.
                  tween::After(delayForDestroyChunk, this, [chunk] {
                    if (chunk) Destroy(chunk->object);
                  });
                  // Must follow `ChangeObjectModel`, which fills in `endPosition` for the
                  // listeners.
                  if (cameraLocation) {
                    ModelCollected(*cameraLocation, endPosition);
                  } else {
                    ModelCollected(endPosition);
                  }
                }})
      .SetId(this);
}

// The flag changes before the event, so a listener that asks `IsConnectMechanicActive` gets the
// new state; `ChunkConnected` keeps the same order.
void BaseVarnockLevelMechanics::StartConnectChunk() {
  isConnectMechanicActive = true;
  OnChunkStartConnected();
}

void BaseVarnockLevelMechanics::ModelCollected(Vec3 endPosition) {
  OnModelCollected();
  OnModelCollectedDefaultLocation(endPosition);
}

void BaseVarnockLevelMechanics::ModelCollected(const Location& location, Vec3 position) {
  OnModelCollected();
  OnModelCollectedOverridingLocation(location, position);
}

void BaseVarnockLevelMechanics::ChunkConnected() {
  isConnectMechanicActive = false;
  OnChunkConnected();
}

void BaseVarnockLevelMechanics::MoveModelUp(float distance) {
  if (!placedObjectModel) return;
  const Ref<SceneObject> model = placedObjectModel->object;
  model->SetLocalPosition(model->LocalPosition() + kUp * distance);
}

// A downward drag has a negative `delta.y` and so raises the factor. With coefficient 1, offset 2
// and factor 0.5, a delta of -0.2 gives 0.7 and lowers the model by 0.4.
void BaseVarnockLevelMechanics::DragController_OnProcessDrag(Vec2 position, Vec2 delta) {
  (void)position;
  if (!isConnectMechanicActive || !placedObjectModel) return;
  const float factor = placedObjectModelYOffsetFactor;
  const float pressed = factor - delta.y * dragModelFactorCoefficient;
  if (pressed < 0) {
    // Undoes exactly what has been pressed so far, so an upward drag cannot lift the model above
    // its resting height.
    MoveModelUp(moveModelUpOffset * factor);
    placedObjectModelYOffsetFactor = 0;
  } else if (pressed >= 1) {
    const Ref<SceneObject> model = placedObjectModel->object;
    connectChunkEffectGenerationInfo.CreateAndPlayEffect(placedObjectModel->UpModelPosition() +
                                                         model->Parent()->Up() *
                                                             connectChunkEffectAddedYOffset);
    // Ends the swipe before the callback runs, so the state that callback sees, or sets by a new
    // hand-over, is not overwritten by this call.
    ChunkConnected();
    // The callback may hand another model over; the press ends on the one it began with.
    const Ref<ObjectModel> pressedModel = placedObjectModel;
    // A copy, because the callback may start another hand-over, which assigns
    // `chunkPlacedCallback` while it is still being run.
    const Action placed = chunkPlacedCallback;
    placed();
    if (const Ref<CompleteLvlWindow> panel = CompleteLvlWindow::Instance();
        panel && IsPartOfLocationLeft()) {
      panel->Show();
    }
    if (const Ref<AudioMrg> audio = AudioMrg::Instance()) {
      audio->PlaySound(AudioClipPath::single_finished);
    }
    if (pressedModel) {
      // Covers the rest of the way in one step: with offset 2 and factor 0.75 the model has sunk
      // 1.5 and drops the last 0.5. The model is tested again because the callback may have
      // removed it.
      pressedModel->object->SetLocalPosition(pressedModel->object->LocalPosition() -
                                             kUp * (moveModelUpOffset * (1 - factor)));
    }
    placedObjectModelYOffsetFactor = 1;
  } else {
    MoveModelUp(-moveModelUpOffset * (pressed - factor));
    placedObjectModelYOffsetFactor = pressed;
  }
}

REGISTER_COMPONENT(BaseVarnockLevelMechanics);

}  // namespace toyshelf
