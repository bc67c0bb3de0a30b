/*
 * Fills a shelf's places with finished models and closed boxes, and animates both. SetLevels
 * stores paths and counts, then CreateLevels loads the templates and PlaceLevels stands models at
 * once, queues them or makes boxes. OnUpdate works through the queue, and operations that index or
 * append to the models empty it first, so that the list keeps place order. SetChunkInLocation
 * later turns the first box's place into a finished one. Flights are tagged with the shelf, which
 * ends them when it is destroyed.
 */
#include "collection/shelves/shelf.h"

#include <unordered_set>

#include "collection/collection/collection_manager.h"
#include "collection/shelves/box_placement.h"
#include "collection/shelves/shelf_box.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh_combiner.h"
#include "engine/render/mesh_renderer.h"
#include "engine/tween/tween.h"
#include "level/generation/generator_helper.h"
#include "level/level/level.h"
#include "level/location/location_chunk.h"
#include "level/location/location_pose.h"
#include "level/model/object_model.h"
#include "level/model/object_part.h"
#include "mechanics/stickers/sticker_mechanic_controller.h"
#include "services/ab_test_controller.h"
#include "shell/helpers/extensions.h"
#include "shell/input/touch_manager.h"
#include "shell/level_loop/level_manager.h"

namespace toyshelf {
namespace {

/// A location on a shelf casts no shadow: the sun's map would spread from the desk to the shelf.
/// Its ground and scenery go dark along with its models.
void TurnShadowsOff(LocationChunk& location) {
  location.DisableAllShadows();
  // Inactive renderers are included, so a part switched on later casts no shadow either.
  for (const Ref<MeshRenderer>& renderer :
       location.object->GetAllInChildren<MeshRenderer>(Inactive::Include)) {
    renderer->castsShadows = false;
  }
}

/// The merged mesh of a model standing on a shelf.
constexpr const char* kMergedModelName = "MergedOnShelf";

/// Copying a finished location onto the shelf and merging it takes a millisecond or two, so a
/// full shelf stands its models over a few frames.
constexpr int kModelsPerFrame = 2;

/// The sticker step of the level being played, which knows how stickers are made and laid.
Ref<StickerMechanicController> CurrentStickers() {
  // Looked for, not asked for: a shelf without a level loop must not make one.
  const Ref<LevelManager> manager = Scenes::Find<LevelManager>();
  const Ref<Level> level = manager ? manager->CurrentLevel().As<Level>() : Ref<Level>();
  // Without a manager or a current level the result is empty, and the caller then lays no
  // stickers.
  return level ? level->CurrentStickerMechanicController() : Ref<StickerMechanicController>();
}

}  // namespace

void Shelf::Describe(Fields& fields) {
  fields("animateBoxOffset", animateBoxOffset)("flyBoxAnimationInfo", flyBoxAnimationInfo);
  fields("delayAnimateBetweenBoxes", delayAnimateBetweenBoxes);
  fields("cameraOffsetLocation", cameraOffsetLocation);
  fields("cameraCollectionOffsetLocation", cameraCollectionOffsetLocation);
  fields("minMaxXBorders", minMaxXBorders)("placesForChunks", placesForChunks);
  fields("locationScaleCoefficient", locationScaleCoefficient)("shelfBoxPrefab", shelfBoxPrefab);
  fields("boxLocalLocationInShelf", boxLocalLocationInShelf);
  fields("_randomBoxLocalLocationInShelf", _randomBoxLocalLocationInShelf);
  fields("placeForRandomBox", placeForRandomBox)("randomPartsBoxPrefab", randomPartsBoxPrefab);
  fields("_placements", _placements)("questionMaterialForBox", questionMaterialForBox);
  fields("shelfEnvironmentTransform", shelfEnvironmentTransform);
}

void Shelf::OnDestroy() {
  // Flight callbacks capture this shelf, so they must not run after it is gone.
  tween::Kill(this);
  // Out of the shelf's tree, the environment would outlive it.
  if (shelfEnvironmentTransform && !shelfEnvironmentTransform->Parent()) {
    Destroy(shelfEnvironmentTransform);
  }
}

// Only stores the data; nothing is built until CreateLevels. Place i stands for level
// startLevelIndex + i.
void Shelf::SetLevels(std::vector<std::string> placedLocationChunksPaths, int startLevelIndex,
                      int completedOnShelfLevelsCount) {
  placedLocationsPaths = std::move(placedLocationChunksPaths);
  startIndex = startLevelIndex;
  completedOnShelfLocationsCount = completedOnShelfLevelsCount;
}

Template<LocationChunk> Shelf::LoadPlaceTemplate(int index) const {
  if (index < 0 || index >= static_cast<int>(placedLocationsPaths.size())) return {};
  const std::string& path = placedLocationsPaths[static_cast<size_t>(index)];
  if (path.empty()) return {};
  return GeneratorHelper::LoaderHelperForLevels().GetPrefab(path);
}

void Shelf::CreateLevels() {
  // Waiting models count as content too. Without that check, a second call made before the first
  // model stands would queue them all again.
  if (!existedBoxes.empty() || !existedChunks.empty() || !waitingModels.empty()) return;
  std::vector<Template<LocationChunk>> templates;
  for (int i = 0; i < static_cast<int>(placedLocationsPaths.size()); ++i) {
    // A missing template is still pushed, empty, so that the position in the list stays the place
    // index.
    templates.push_back(LoadPlaceTemplate(i));
  }
  PlaceLevels(templates, completedOnShelfLocationsCount);
}

void Shelf::PlaceLevels(const std::vector<Template<LocationChunk>>& placedLocationChunks,
                        int completedOnShelfLevelsCount) {
  // With 6 places, 4 templates and 2 completed levels, places 0 and 1 get models, 2 and 3 get
  // boxes, and 4 and 5 stay empty.
  const int count = std::min(ChunksCount(), static_cast<int>(placedLocationChunks.size()));
  for (int i = 0; i < count; ++i) {
    const Template<LocationChunk>& location = placedLocationChunks[static_cast<size_t>(i)];
    if (!location) continue;
    if (i < completedOnShelfLevelsCount) {
      // A full shelf's models are built from dozens of files: too many for one frame.
      if (waitingModels.empty() && TemplatePreparation::IsReady(*location.File()) &&
          MayStandAnother()) {
        // Reached only while nothing waits. Once one model is queued, the later ones queue behind
        // it even if they are ready, or the list would lose its place order.
        existedChunks.push_back(StandModel(i, location));
      } else {
        TemplatePreparation::Prepare(location.File());
        waitingModels.push_back({i, location});
      }
    } else {
      // One entry for each boxed place, even when several places share the same random-parts box;
      // finishing a level takes one entry off the front.
      existedBoxes.push_back(CreateBoxForPlace(i, *location));
    }
  }
}

bool Shelf::MayStandAnother() const {
  // After two models in frame 120 this is false for the rest of that frame. In frame 121 the
  // stored frame differs, so it is true again before the counter has been reset.
  return standingFrame != Time::Frame() || stoodInFrame < kModelsPerFrame;
}

Ref<LocationChunk> Shelf::StandModel(int index, const Template<LocationChunk>& location) {
  // The first model of a frame restarts the count. Models stood by force count as well, so they
  // use up the frame's allowance for the waiting ones.
  if (standingFrame != Time::Frame()) {
    standingFrame = Time::Frame();
    stoodInFrame = 0;
  }
  ++stoodInFrame;
  const Ref<LocationChunk> copy = CreateLevelChunk(index, location);
  copy->RemoveAllPhysicsElementsForAnimation();
  return copy;
}

void Shelf::OnUpdate() {
  if (!waitingModels.empty()) StandWaitingModels(false);
}

void Shelf::StandWaitingModels(bool isNow) {
  // Only the front of the queue is tested: a ready model behind an unready one waits, which keeps
  // place order. With isNow both readiness and the frame limit are ignored, at the cost of a
  // longer frame.
  while (!waitingModels.empty() &&
         (isNow || (TemplatePreparation::IsReady(*waitingModels.front().location.File()) &&
                    MayStandAnother()))) {
    // Copied, not referenced, because the erase below removes the element.
    const WaitingModel next = waitingModels.front();
    waitingModels.erase(waitingModels.begin());
    existedChunks.push_back(StandModel(next.index, next.location));
  }
}

Ref<LocationChunk> Shelf::CreateLevelChunk(int index, const Template<LocationChunk>& location) {
  const Ref<SceneObject> place = placesForChunks.at(static_cast<size_t>(index));
  const Ref<LocationChunk> copy = Instantiate(location, place, [&](SceneObject& made) {
    made.SetLocalPosition(location->AddedOffsetInShelf());
    made.SetLocalEulerAngles({0, location->AddedYEulerAngleInShelf(), 0});
    // The factors multiply the template's own scale: 1 with a shelf coefficient of 0.1 and a
    // location coefficient of 1.2 gives 0.12.
    made.SetLocalScale(made.LocalScale() * locationScaleCoefficient *
                       location->ShelfScaleCoefficient());
  });
  // The golden part shows only once its packet was built.
  copy->CheckOnVipModel(startIndex + index + 1);
  if (AbTestController::IsStickerAvailable) {
    if (const Ref<StickerMechanicController> stickers = CurrentStickers()) {
      // Stickers take the level index from 0, while the golden part's check above takes it from 1:
      // start index 6 and place 2 give 8 here and 9 there.
      stickers->CreateStickersOnShelf(*copy, startIndex + index);
    }
  }
  // The stickers too.
  TurnShadowsOff(*copy);
  // Merging comes last, since pieces added after it would not be part of the merged mesh.
  MergeStandingModel(*copy);
  return copy;
}

void Shelf::MergeStandingModel(LocationChunk& location) const {
  // Seen only from the shelf's two viewpoints, or from further back along them when the screen is
  // wider than it is tall; a model picked out in the collection is split again.
  std::vector<Vec3> viewpoints;
  // Two views at two distances make four viewpoints. An offset of (0, 2, -8) adds itself and (0,
  // 4, -16), both from the shelf's current position, so the shelf should stand where it will be
  // seen.
  for (const Location* view : {&cameraOffsetLocation, &cameraCollectionOffsetLocation}) {
    viewpoints.push_back(object->Position() + view->localPosition);
    viewpoints.push_back(object->Position() + view->localPosition * 2.0f);
  }
  const Ref<Camera> camera = Camera::Main();
  // With no main camera, the default field of view of a new Camera serves.
  const float fieldOfView = camera ? camera->fieldOfView : Camera().fieldOfView;
  // The last argument is the tangent of half the view angle: 60 degrees gives tan 30, about 0.58.
  CombineMeshes(location.object, kMergedModelName, viewpoints,
                std::tan(glm::radians(fieldOfView) / 2));
}

void Shelf::SplitStandingModel(LocationChunk& location) {
  // The pieces are found by the name that MergeStandingModel gave the merged mesh, so both must
  // use the same constant.
  SplitMeshes(location.object, kMergedModelName);
}

void Shelf::RecreateLevelChunk(int index) {
  // The index below counts into the list of standing models, which would lack those still waiting.
  StandWaitingModels(true);
  const Template<LocationChunk> location = LoadPlaceTemplate(index);
  // Without a template the old model stays as it is.
  if (!location) return;
  const Ref<LocationChunk> copy = CreateLevelChunk(index, location);
  for (const ChunkByObject& part : copy->ChunksByObjects()) {
    if (part.objectModel) part.objectModel->DisableAllPhysics();
  }
  Ref<LocationChunk>& slot = existedChunks.at(static_cast<size_t>(index));
  // The old model goes only after its replacement has been made, and the slot is reused so that
  // the other models keep their positions in the list.
  if (slot) Destroy(slot->object);
  slot = copy;
}

Ref<ShelfBox> Shelf::CreateBoxForPlace(int index, const LocationChunk& location) {
  if (location.CanBeSorted() && AbTestController::IsSortingEnabled()) {
    // Made on first need and then returned for each sortable location, until ClearShelf forgets
    // it.
    if (!randomPartsBox) {
      randomPartsBox = CreateRandomPartsBox(placeForRandomBox, location);
      randomPartsBox->SetIsRandomBox(true);
    }
    return randomPartsBox;
  }
  return CreateBox(placesForChunks.at(static_cast<size_t>(index)), location);
}

void Shelf::RecreateLevelBox(int index) {
  const Template<LocationChunk> location = LoadPlaceTemplate(index);
  if (!location) return;
  const Ref<ShelfBox> box = CreateBoxForPlace(index, *location);
  // Needs at least one entry: at throws on an empty list.
  Ref<ShelfBox>& first = existedBoxes.at(0);
  // The shared box is spared, because other entries may still point to it and the new box may be
  // that very one.
  if (first && first != randomPartsBox) Destroy(first->object);
  first = box;
}

Ref<ShelfBox> Shelf::CreateBox(Ref<SceneObject> parent, const LocationChunk& locationChunk) {
  const Ref<ShelfBox> box = Instantiate(shelfBoxPrefab, parent, [&](SceneObject& made) {
    ApplyLocalLocationImmediately(boxLocalLocationInShelf, made);
  });
  // In this test group the boxes share one material and do not show their location's texture.
  if (AbTestController::IsQuestionBoxMaterial()) {
    box->SetBoxMaterial(questionMaterialForBox);
  } else {
    box->SetBoxTexture(locationChunk.BoxTexture());
  }
  return box;
}

Ref<ShelfBox> Shelf::CreateRandomPartsBox(Ref<SceneObject> parent, const LocationChunk&) {
  return Instantiate(randomPartsBoxPrefab, parent, [&](SceneObject& made) {
    ApplyLocalLocationImmediately(_randomBoxLocalLocationInShelf, made);
  });
}

void Shelf::ClearShelf() {
  // Dropped first, so that OnUpdate stands no more models on a cleared shelf.
  waitingModels.clear();
  Extensions::DestroyAllFromScene(existedChunks);
  // The shared random-parts box may be listed more than once.
  for (const Ref<ShelfBox>& box : existedBoxes) {
    if (box) Destroy(box->object);
  }
  existedBoxes.clear();
  // With the reference empty, the next sortable location gets a new shared box.
  randomPartsBox = {};
}

void Shelf::SetChunkInLocation(Ref<LocationChunk> chunk, const AnimationInfo& animationInfo,
                               float zOffset, float yOffset,
                               const AnimationInfo& zMoveAnimationInfo,
                               const AnimationInfo& finalAnimationInfo) {
  // The new model follows all that are finished.
  StandWaitingModels(true);
  // A replayed location goes back to the place it was chosen from; its boxes stay.
  const bool isReplay = *CollectionManager::IsPlayingCollectionBox;
  // For a newly finished location the count of models is the next free place: three models on
  // places 0 to 2 give index 3.
  const int index = isReplay ? CollectionManager::GetSelectedBoxPlacementIndex()
                             : static_cast<int>(existedChunks.size());
  chunk->StopRotate();
  // Rotation and physics stop before the flight, so that they do not move the location against the
  // tweens.
  chunk->RemoveAllPhysicsElementsForAnimation();
  if (!isReplay && !existedBoxes.empty()) {
    const Ref<ShelfBox> first = existedBoxes.front();
    // The first box is that of the level just finished. A shared box loses only this entry and
    // stays in the scene for the places that still use it.
    if (first && !first->IsRandomBox()) Destroy(first->object);
    existedBoxes.erase(existedBoxes.begin());
  }
  const Ref<SceneObject> location = chunk->object;
  // Taken before the new parent is set, as keeping the world pose may change the local scale.
  const Vec3 targetScale =
      location->LocalScale() * locationScaleCoefficient * chunk->ShelfScaleCoefficient();
  const Ref<SceneObject> place = placesForChunks.at(static_cast<size_t>(index));
  location->SetParent(place, Keep::WorldPose);
  const Vec3 onPlace = chunk->AddedOffsetInShelf();
  const Vec3 world = place->ToWorld(onPlace);
  // For a target of (5, 1, 2), yOffset 3 and zOffset 4, the legs end at (5, 4, -2), then (5, 4,
  // 2), then (5, 1, 2).
  const Vec3 approach(world.x, world.y + yOffset, world.z - zOffset);

  // Tweens die with their target, so the chain needs no guard against a location gone early.
  animationInfo.Setup(tween::Move(location, approach, animationInfo.duration), this)
      .OnComplete({this, [this, chunk, location, approach, zOffset, onPlace, zMoveAnimationInfo,
                          finalAnimationInfo] {
                     zMoveAnimationInfo
                         .Setup(tween::Move(location, approach + Vec3(0, 0, zOffset),
                                            zMoveAnimationInfo.duration),
                                this)
                         .OnComplete({this, [this, chunk, onPlace, finalAnimationInfo] {
                                        // The last leg runs in the place's local space, so it ends
                                        // on the place even if the shelf has moved during the
                                        // flight.
                                        finalAnimationInfo
                                            .Setup(tween::LocalMove(chunk->object, onPlace,
                                                                    finalAnimationInfo.duration),
                                                   this)
                                            .OnComplete({this, [this, chunk] {
                                                           if (!chunk) return;
                                                           // Left until the landing: in flight the location
                                                           // keeps its shadows and separate pieces, and the
                                                           // merge is made for the shelf's viewpoints.
                                                           TurnShadowsOff(*chunk);
                                                           MergeStandingModel(*chunk);
                                                         }});
                                      }});
                   }});
  // Turning and scaling run beside the first leg with the same settings, so the location has its
  // final angle and size when the sideways move begins.
  animationInfo.Setup(tween::LocalRotate(location, {0, chunk->AddedYEulerAngleInShelf(), 0},
                                         animationInfo.duration),
                      this);
  animationInfo.Setup(tween::Scale(location, targetScale, animationInfo.duration), this);

  if (isReplay) {
    // It takes the slot of the model that made way for the replay's box.
    if (index >= 0 && index < static_cast<int>(existedChunks.size())) {
      Ref<LocationChunk>& slot = existedChunks[static_cast<size_t>(index)];
      // The comparison keeps the arriving location from being destroyed when it already holds the
      // slot.
      if (slot && slot != chunk) Destroy(slot->object);
      slot = chunk;
    }
    // A replay adds no model and leaves the completed count alone, since its place was counted the
    // first time.
    return;
  }
  // Listed at take-off, not on landing, so a call made during the flight already counts this place
  // as taken.
  existedChunks.push_back(chunk);
  // A shelf built again later must show this place as finished, not boxed.
  ++completedOnShelfLocationsCount;
}

void Shelf::ShowAnimatedBoxes() {
  std::vector<Ref<ShelfBox>> boxes;
  std::unordered_set<const ShelfBox*> seen;
  // The shared random-parts box flies in once, or it would end up off its place.
  for (const Ref<ShelfBox>& box : existedBoxes) {
    if (box && seen.insert(box.Get()).second) boxes.push_back(box);
  }
  // Leaves before input is locked, because with no box there would be no last flight to unlock it.
  if (boxes.empty()) return;
  TouchManager::DisableInput(this);
  for (size_t i = 0; i < boxes.size(); ++i) {
    const Ref<SceneObject> box = boxes[i]->object;
    box->SetActive(true);
    // The resting position is read before the box is shifted; reading it afterwards would make the
    // flight end at the offset.
    const Vec3 end = box->Position();
    box->SetPosition(end + animateBoxOffset);
    const Tween fly =
        tween::Move(box, end, flyBoxAnimationInfo.duration)
            .SetDelay(flyBoxAnimationInfo.delay + delayAnimateBetweenBoxes * static_cast<float>(i))
            .SetId(this);
    // Durations are equal and delays grow with the index, so the last box in the list is the last
    // to land and gives input back.
    if (i + 1 == boxes.size()) fly.OnComplete({this, [this] { TouchManager::EnableInput(this); }});
  }
}

void Shelf::DisableAllBoxes() {
  for (const Ref<ShelfBox>& box : existedBoxes) {
    // Hidden boxes stay listed, so the shelf does not count as filled, and ShowAnimatedBoxes
    // switches them on again.
    if (box) box->object->SetActive(false);
  }
}

void Shelf::SetEnvironmentEmptyParent() {
  // From here until ReturnEnvironmentOnPlace the environment has no parent and does not follow the
  // shelf.
  if (shelfEnvironmentTransform) shelfEnvironmentTransform->SetParent({}, Keep::WorldPose);
}

void Shelf::SetEnvironmentOnPlace(Vec3 environmentPosition) {
  if (shelfEnvironmentTransform) shelfEnvironmentTransform->SetPosition(environmentPosition);
}

void Shelf::ReturnEnvironmentOnPlace() {
  if (shelfEnvironmentTransform) shelfEnvironmentTransform->SetParent(object, Keep::WorldPose);
}

// Call only while a box is left: at throws on a filled shelf.
Ref<SceneObject> Shelf::GetCurrentBoxTransform() const { return existedBoxes.at(0)->object; }

int Shelf::GetBoxPlacementIndex(const Ref<BoxPlacement>& boxPlacement) const {
  for (size_t i = 0; i < _placements.size(); ++i) {
    if (_placements[i] == boxPlacement) return static_cast<int>(i);
  }
  return -1;
}

Vec3 Shelf::GetLocationPosition(int index) const {
  // A negative index becomes a huge unsigned one, so at throws for it just as for one past the
  // end.
  return placesForChunks.at(static_cast<size_t>(index))->Position();
}

Ref<BoxPlacement> Shelf::GetBoxPlacement(int index) const {
  if (_placements.empty()) return {};
  // With 6 placements, -2 gives the first and 9 the last. The empty case is handled above because
  // size() - 1 would wrap around there.
  return _placements[std::min(static_cast<size_t>(std::max(index, 0)), _placements.size() - 1)];
}

void Shelf::SetAllPlaces() {
  placesForChunks.clear();
  _placements.clear();
  const Ref<SceneObject> places = object->Find("Places");
  // Both lists are already cleared, so a shelf without "Places" ends up with no places.
  if (!places) return;
  for (const Ref<SceneObject>& place : places->Children()) {
    placesForChunks.push_back(place);
    // Pushed even when the child has no BoxPlacement, so that one index fits both lists.
    _placements.push_back(place->Get<BoxPlacement>());
  }
}

REGISTER_COMPONENT(Shelf);

}  // namespace toyshelf
