/*
 * Keeps a location's progress as one flag per part and makes the scene agree with it. Creation
 * fills in missing part models and turns each such part's pose into that of its model;
 * SetupLocation then reads the record, shows built parts and hands back the rest. A finished part
 * goes through MiniChunkCompleted, which marks and saves it, and ChangeObjectModel, which flies
 * its model in. The record is loaded on first use and cached until it is reloaded, cleared or
 * switched between kept and memory-only. The golden part has its own entry outside the part list
 * and has no flag in the record's list.
 */
#include "level/location/location_chunk.h"

#include <fmt/format.h>

#include "collection/shelves/shelf.h"
#include "engine/animation/animation_clip.h"
#include "engine/animation/animator.h"
#include "engine/animation/spline_path.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/host/store.h"
#include "engine/render/texture.h"
#include "engine/tween/tween.h"
#include "level/location/big_level_effects_animation.h"
#include "level/location/location_chunk_helper.h"
#include "level/location/location_pose.h"
#include "level/location/spline_generator.h"
#include "level/model/detail.h"
#include "level/model/object_model.h"
#include "level/model/object_part.h"
#include "shell/audio/audio_clip_path.h"
#include "shell/audio/audio_mrg.h"
#include "shell/helpers/animation_info.h"
#include "shell/progress/progress_manager.h"

namespace toyshelf {
namespace {

// Turns "Tower(Clone)" into "Tower". Model names matter beyond display: BigLevelEffectsAnimation
// finds the part animators by exact object name.
std::string WithoutClone(std::string name) {
  constexpr std::string_view kClone = "(Clone)";
  if (const size_t at = name.find(kClone); at != std::string::npos) name.erase(at, kClone.size());
  return name;
}

void RemovePhysics(const Ref<ObjectModel>& model, bool isNeeded) {
  if (isNeeded && model) model->RemoveAllPhysicsComponent();
}

}  // namespace

void LocationChunk::Describe(Fields& fields) {
  BaseChunk::Describe(fields);
  fields("animator", animator)("idleClip", idleClip);
  fields("goldPacketAnimationElements", goldPacketAnimationElements);
  fields("allAnimationEffects", allAnimationEffects);
  fields("isNeedRemoveAllPhysicsComponentInAnimation", isNeedRemoveAllPhysicsComponentInAnimation);
  fields("offsetOnLevel", offsetOnLevel)("offsetForRotation", offsetForRotation);
  fields("shelfScaleCoefficient", shelfScaleCoefficient)("addedOffsetInShelf", addedOffsetInShelf);
  fields("addedYEulerAngleInShelf", addedYEulerAngleInShelf)("boxTexture", boxTexture);
  fields("locationKey", locationKey)("chunksByObjects", chunksByObjects);
  fields("vipChunkByObject", vipChunkByObject)("rotationSpeed", rotationSpeed);
  fields("canBeSorted", canBeSorted);
}

void LocationChunk::OnCreate() {
  BaseChunk::OnCreate();
  startEulerAngles = object->EulerAngles();
  locationName = WithoutClone(object->name);
  for (ChunkByObject& entry : chunksByObjects) {
    // Parts that already carry a model keep it, and their location is taken as that model's pose.
    if (!entry.objectModel) MakeModel(entry, *object);
  }
  if (vipChunkByObject.chunkPrefab && !vipChunkByObject.objectModel) {
    MakeModel(vipChunkByObject, *object);
  }
  if (animator && idleClip) {
    const std::vector<std::shared_ptr<AnimationClip>> clips = animator->Clips();
    // The idle clip replaces the animator's first clip, addressed by that clip's name.
    if (!clips.empty() && clips.front()) animator->OverrideClip(clips.front()->Name(), idleClip);
  }
}

// Composes the part's place with the model root's own pose inside its chunk. With a place at (1,
// 0, 0), no turn and scale 2, and a root at (0, 0.5, 0) with scale 1, the model stands at (1, 1,
// 0) with scale 2.
void LocationChunk::MakeModel(ChunkByObject& entry, SceneObject& parent) {
  if (!entry.chunkPrefab || !entry.chunkPrefab->GetObjectModel()) return;
  const Ref<ObjectModel> original = entry.chunkPrefab->GetObjectModel();
  // The model stands on the part's place as it stands on its chunk's origin.
  const Location& place = entry.location;
  const Quat turn = FromEuler(place.localEulerAngles);
  const SceneObject& modelRoot = *original->object;
  Location pose;
  pose.localPosition = place.localPosition + turn * (modelRoot.LocalPosition() * place.scale);
  pose.localEulerAngles = ToEuler(turn * modelRoot.LocalRotation());
  pose.scale = place.scale * modelRoot.LocalScale();
  // From here on the location is the model's pose, which ChangeObjectModel and SetupLocation rely
  // on. Running this twice on one entry would apply the root's pose twice; the callers prevent it
  // by skipping entries that have a model.
  entry.location = pose;
  entry.objectModel = Instantiate(original, &parent, [&](SceneObject& copy) {
    copy.name = entry.chunkPrefab->object->name;
    copy.SetLocalPosition(pose.localPosition);
    copy.SetLocalEulerAngles(pose.localEulerAngles);
    copy.SetLocalScale(pose.scale);
  });
  entry.objectModel->ShowFinished(true);
}

void LocationChunk::OnUpdate() {
  if (!isNeedRotate) return;
  // The step follows the frame time: at 25 degrees a second, a 0.02 s frame turns the location by
  // 0.5 degrees.
  object->RotateAround(pivotPoint, kUp, rotationSpeed * Time::Delta());
}

// Stops the rotation and scale tweens that ChangeObjectModel starts with this object as owner.
void LocationChunk::OnDestroy() { tween::Kill(this); }

void LocationChunk::LoadLevelInfo() {
  const int count = static_cast<int>(chunksByObjects.size());
  currentSavedLocationInfo = isRecordKept
                                 ? LocationChunkHelper::GetSavedLocationInfo(locationKey, count)
                                 : SavedLocationInfo::Fresh(count);
}

void LocationChunk::KeepRecord(bool isKept) {
  isRecordKept = isKept;
  isHeldRecordSaved = false;
  // Drops the cached record, with any change not yet saved, so that the next access loads from the
  // newly chosen source.
  currentSavedLocationInfo.reset();
}

// The reference points into the cache: do not hold it across LoadLevelInfo, KeepRecord or
// ClearSavedInfo, which replace or drop the record.
SavedLocationInfo& LocationChunk::GetSavedLocationInfo() {
  if (!currentSavedLocationInfo) LoadLevelInfo();
  return *currentSavedLocationInfo;
}

bool LocationChunk::IsFirstTime() const {
  if (!isRecordKept) return !isHeldRecordSaved;
  return !LocationChunkHelper::IsLevelHasSavedValue(locationKey);
}

int LocationChunk::LastPlayedLevelNumber() {
  return Store::GetInt(LAST_SAVED_LOCATION_LEVEL_NUMBER);
}

bool LocationChunk::IsAnimationUnlocked() {
  // An unlock may sit in either of the two places UnlockAnimation writes to, so both are asked.
  return GetSavedLocationInfo().isAnimationUnlocked ||
         LocationChunkHelper::IsAnimationUnlocked(locationKey);
}

void LocationChunk::SaveLocationInfo(bool isWithLevelNumber) {
  if (!isRecordKept) {
    // Makes sure the record exists in memory, then only notes the save, which is what IsFirstTime
    // reads for a record not kept.
    GetSavedLocationInfo();
    isHeldRecordSaved = true;
    return;
  }
  LocationChunkHelper::SaveLocationInfo(locationKey, GetSavedLocationInfo());
  if (isWithLevelNumber) {
    Store::SetInt(LAST_SAVED_LOCATION_LEVEL_NUMBER, ProgressManager::LastCompletedLevel());
  }
  Store::SetString(LAST_SAVED_LOCATION_NAME_KEY, object->name);
}

void LocationChunk::ClearSavedInfo() {
  if (isRecordKept) LocationChunkHelper::ClearSavedLocationInfo(locationKey);
  isHeldRecordSaved = false;
  currentSavedLocationInfo.reset();
}

// Flags are matched to parts by index. With four parts flagged true, true, false, true, it reports
// three completed, progress 0.75, and the third part as not completed.
LocationChunk::Setup LocationChunk::SetupLocation(bool isNeedCreate) {
  const SavedLocationInfo& info = GetSavedLocationInfo();
  LogInfo("SetupLocation = {} , = {} , chunksByObjects count = {}", object->name,
          info.isCompletedChunks.size(), chunksByObjects.size());
  Setup setup;
  setup.vipChunkByObject = vipChunkByObject;
  if (isReplayingGoldenPart) {
    // Only the golden part is built again: the rest of the location stands finished.
    for (ChunkByObject& entry : chunksByObjects) {
      if (!entry.objectModel) continue;
      entry.objectModel->ShowFinished(true);
      entry.objectModel->object->SetActive(true);
      RemovePhysics(entry.objectModel, isNeedRemoveAllPhysicsComponentInAnimation);
    }
    setup.completedCount = static_cast<int>(chunksByObjects.size());
    setup.progress = chunksByObjects.empty() ? 0 : 1;
    // The golden part is about to be built again, so its finished model must not stand there
    // already.
    if (vipChunkByObject.objectModel) DestroyImmediately(vipChunkByObject.objectModel->object);
    return setup;
  }
  // Only indexes that both the record and the part list have are visited, so a record of another
  // length cannot read past the end.
  const size_t count = std::min(info.isCompletedChunks.size(), chunksByObjects.size());
  for (size_t i = 0; i < count; ++i) {
    ChunkByObject& entry = chunksByObjects[i];
    if (info.isCompletedChunks[i]) {
      if (isNeedCreate && entry.objectModel) {
        const Ref<ObjectModel> copy = Instantiate(entry.objectModel, object);
        // The copy gets the plain name back, so that the lookup of part animators by name still
        // finds it.
        copy->object->name = WithoutClone(entry.objectModel->object->name);
        ApplyLocalLocationImmediately(entry.location, *copy->object);
        // Later steps such as AllModels must work on the copy in this location, not on the model
        // it was made from.
        entry.objectModel = copy;
      }
      if (entry.objectModel) {
        entry.objectModel->ShowFinished(true);
        entry.objectModel->object->SetActive(true);
        RemovePhysics(entry.objectModel, isNeedRemoveAllPhysicsComponentInAnimation);
      }
      ++setup.completedCount;
    } else {
      // The returned entry is a copy taken before the model goes. The location's own entry stays
      // in the list, for ChangeObjectModel to fill once the part is built.
      setup.notCompleted.push_back(entry);
      if (!isNeedCreate && entry.objectModel) DestroyImmediately(entry.objectModel->object);
    }
  }
  if (vipChunkByObject.objectModel) DestroyImmediately(vipChunkByObject.objectModel->object);
  // An empty record gives 0 instead of a division by zero.
  setup.progress = info.isCompletedChunks.empty()
                       ? 0
                       : float(setup.completedCount) / float(info.isCompletedChunks.size());
  return setup;
}

float LocationChunk::MiniChunkCompleted(const Template<Chunk>& chunkPrefab) {
  if (vipChunkByObject.chunkPrefab && chunkPrefab == vipChunkByObject.chunkPrefab) return 0;
  SavedLocationInfo& info = GetSavedLocationInfo();
  for (size_t i = 0; i < chunksByObjects.size() && i < info.isCompletedChunks.size(); ++i) {
    // The first part with this chunk is taken, here and in ChangeObjectModel, so two parts of one
    // location must not share a chunk.
    if (!(chunksByObjects[i].chunkPrefab == chunkPrefab)) continue;
    info.isCompletedChunks[i] = true;
    const float addedProgress = 1.0f / float(info.isCompletedChunks.size());
    SaveLocationInfo(true);
    LogInfo("MiniChunkCompleted == {} , addedProgress == {},addedProgress = {}", i,
            info.isCompletedChunks.size(), addedProgress);
    return addedProgress;
  }
  return 0;
}

// The model passed in becomes the part's model and a child of the location. Position, rotation and
// scale are animated side by side from the same timing, and the callback goes with the movement
// along the curve.
void LocationChunk::ChangeObjectModel(const Template<Chunk>& chunkPrefab,
                                      Ref<ObjectModel> objectModel, float upOffset,
                                      const AnimationInfo& moveInfo, Vec3& endPosition,
                                      Action callback) {
  const Ref<SceneObject> model = objectModel->object;
  model->name = WithoutClone(model->name);
  RemovePhysics(objectModel, isNeedRemoveAllPhysicsComponentInAnimation);

  ChunkByObject* entry = nullptr;
  // The golden entry is asked first. While DisableVipChunk has its chunk set aside, it cannot
  // match.
  if (vipChunkByObject.chunkPrefab && vipChunkByObject.chunkPrefab == chunkPrefab) {
    entry = &vipChunkByObject;
  } else {
    for (size_t i = 0; i < chunksByObjects.size(); ++i) {
      if (!(chunksByObjects[i].chunkPrefab == chunkPrefab)) continue;
      entry = &chunksByObjects[i];
      LogInfo("ChangeObjectModel == {} , objectModel = {}", i, model->name);
      break;
    }
  }
  if (!entry) {
    LogError("The location {} has no part of chunk {}", object->name, chunkPrefab.Path());
    // The callback still runs, so a caller waiting for the landing goes on; endPosition is left as
    // it was.
    callback();
    return;
  }
  entry->objectModel = objectModel;
  objectModel->ShowFinished(true);
  // Must come before the tweens below, whose target rotation and scale are relative to the
  // location.
  model->SetParent(object);
  // The lift is added in the location's own space, so it scales with the location: 0.5 at scale 2
  // becomes 1 unit in the world.
  endPosition = object->ToWorld(entry->location.localPosition + kUp * upOffset);

  const Ref<SplineGenerator> splines = SplineGenerator::Instance();
  std::optional<SplineInfo> trajectory;
  if (const Ref<Chunk> chunk = chunkPrefab.Get(); chunk && chunk->isOverridingTrajectoryInfo) {
    // A chunk may bring its own curve; otherwise the generator gets no trajectory.
    trajectory = chunk->trajectoryInfo;
  }
  const Ref<SplinePath> spline =
      splines->GenerateSpline(model->Position(), endPosition, trajectory);
  spline->object->SetParent(object);
  splines->MoveObjectOnSpline(model, moveInfo, std::move(callback));
  moveInfo.Setup(tween::LocalRotate(model, entry->location.localEulerAngles, moveInfo.duration),
                 this);
  moveInfo.Setup(tween::Scale(model, entry->location.scale, moveInfo.duration), this);
}

// Changes the record only; the models in the scene stay as they are until the location is set up
// again.
void LocationChunk::CompleteLocation() {
  SavedLocationInfo& info = GetSavedLocationInfo();
  info.isCompletedChunks.assign(info.isCompletedChunks.size(), true);
  info.isAnimationUnlocked = true;
  LocationChunkHelper::AnimationUnlocked(locationKey);
  SaveLocationInfo(true);
}

void LocationChunk::UnlockAnimation(bool isNeedSaveInChunk) {
  if (!isNeedSaveInChunk) {
    LocationChunkHelper::AnimationUnlocked(locationKey);
    return;
  }
  GetSavedLocationInfo().isAnimationUnlocked = true;
  SaveLocationInfo(false);
}

// Leaves out empty entries and the golden model, so callers that need the golden one, such as the
// shadow switches, handle it themselves.
std::vector<Ref<ObjectModel>> LocationChunk::AllModels() const {
  std::vector<Ref<ObjectModel>> models;
  for (const ChunkByObject& entry : chunksByObjects) {
    if (entry.objectModel) models.push_back(entry.objectModel);
  }
  return models;
}

void LocationChunk::RemoveAllPhysicsElementsForAnimation() {
  for (const Ref<ObjectModel>& model : AllModels()) {
    // Removal or plain colliders is the location's own choice, the same flag that SetupLocation
    // and ChangeObjectModel follow.
    if (isNeedRemoveAllPhysicsComponentInAnimation) {
      model->RemoveAllPhysicsComponent();
    } else {
      model->EnableColliders();
    }
  }
}

void LocationChunk::ToggleAnimation(bool enable) {
  // While the animation is locked this does nothing, for switching off as well.
  if (!IsAnimationUnlocked()) return;
  // Comes before the animator check, so a location without an animator still gets its models'
  // physics prepared.
  if (enable) RemoveAllPhysicsElementsForAnimation();
  if (!animator) return;
  if (!enable) {
    animator->ResetTrigger(LOCATION_ANIMATION_TRIGGER_NAME_KEY);
    return;
  }
  animator->Rebind();
  // The search runs until the component is found once, and is not repeated after that. The part
  // models must therefore stand in place, under their plain names, by the first start.
  if (!bigLevelEffectsAnimation) {
    bigLevelEffectsAnimation = animator->object->Get<BigLevelEffectsAnimation>();
    if (bigLevelEffectsAnimation) {
      std::vector<Ref<SceneObject>> objects;
      for (const Ref<ObjectModel>& model : AllModels()) objects.push_back(model->object);
      bigLevelEffectsAnimation->FindAnimators(objects);
    }
  }
  const Ref<ObjectModel>& vipModel = vipChunkByObject.objectModel;
  // An inactive model counts as absent: CheckOnVipModel hides the golden model before destroying
  // it. The elements animated with it are then destroyed for good, not just hidden.
  if (!vipModel || !vipModel->object->IsActive()) {
    for (const Ref<SceneObject>& element : goldPacketAnimationElements) {
      if (element) Destroy(element);
    }
  }
  // Set after the rebind and after the part animators are known, since the clip's events address
  // those by slot.
  animator->SetTrigger(LOCATION_ANIMATION_TRIGGER_NAME_KEY);
}

void LocationChunk::AnimationEnabled(bool isEnabled) {
  // Merged on a shelf, the pieces would not move with the animation.
  if (isEnabled) Shelf::SplitStandingModel(*this);
  if (!animator) return;
  // Placed before the early return, so the part animators follow even when the main one is already
  // in the wanted state. It has an effect only once ToggleAnimation has found the component.
  if (bigLevelEffectsAnimation) bigLevelEffectsAnimation->AnimationEnabled(isEnabled);
  if (animator->IsEnabled() == isEnabled) return;
  animator->SetEnabled(isEnabled);
  if (isEnabled) return;
  // Reached only when the animator really goes from on to off; effects cut short by that would
  // otherwise stay visible.
  for (const Ref<SceneObject>& effect : allAnimationEffects) {
    if (effect) effect->SetActive(false);
  }
}

void LocationChunk::StartRotate() {
  isNeedRotate = true;
  // The pivot is fixed in world space at the start, as turning about it moves the object itself.
  // At (2, 0, 0) with offset (0, 0, 1), the spin goes around the vertical through (2, 0, 1).
  pivotPoint = object->Position() + offsetForRotation;
  if (const Ref<AudioMrg> audio = AudioMrg::Instance()) audio->PlaySound(AudioClipPath::finished);
}

void LocationChunk::DisableVipChunk() {
  // Also keeps a second call from overwriting the chunk set aside with an empty one.
  if (!vipChunkByObject.chunkPrefab) return;
  disabledVipChunk = vipChunkByObject.chunkPrefab;
  vipChunkByObject.chunkPrefab = {};
}

void LocationChunk::TryEnableVipChunkAgain() {
  // With nothing set aside, the current golden chunk stays untouched.
  if (!disabledVipChunk) return;
  vipChunkByObject.chunkPrefab = disabledVipChunk;
  disabledVipChunk = {};
}

// Without a golden model, or with the level's golden packet built, nothing changes.
void LocationChunk::CheckOnVipModel(int levelNumber) {
  if (vipChunkByObject.objectModel && !LocationChunkHelper::IsGoldPacketCompleted(levelNumber)) {
    // Out of sight at once: what is merged or measured in this frame must leave it out.
    vipChunkByObject.objectModel->object->SetActive(false);
    Destroy(vipChunkByObject.objectModel->object);
  }
}

void LocationChunk::SetPlaceOnShelf(Vec3 offset, float yEulerAngle) {
  addedOffsetInShelf = offset;
  addedYEulerAngleInShelf = yEulerAngle;
}

void LocationChunk::DisableAllShadows() {
  for (const Ref<ObjectModel>& model : AllModels()) model->DisableShadows();
  if (vipChunkByObject.objectModel) vipChunkByObject.objectModel->DisableShadows();
}

void LocationChunk::EnableAllShadows() {
  for (const Ref<ObjectModel>& model : AllModels()) model->EnableShadows();
  if (vipChunkByObject.objectModel) vipChunkByObject.objectModel->EnableShadows();
}

void LocationChunk::SetDetailsOnStartPosition(const AnimationInfo& info) {
  for (const Ref<ObjectModel>& model : AllModels()) {
    // Covers the pieces of the ordinary parts, not of the golden model, and is reached from the
    // idle clips through BigLevelEffectsAnimation.
    for (const Ref<Detail>& detail : model->object->GetAllInChildren<Detail>()) {
      detail->MovePartsOnPositions(info);
    }
  }
}

// Expects the locations to be model poses already, as they are after creation, and so applies them
// without composing them again as MakeModel does.
void LocationChunk::CreateLocationInInGame() {
  for (ChunkByObject& entry : chunksByObjects) {
    if (entry.objectModel) DestroyImmediately(entry.objectModel->object);
    entry.objectModel = {};
  }
  // The poses now are those of the models; they are made again where they stood.
  for (ChunkByObject& entry : chunksByObjects) {
    // A part without a chunk has lost its model in the loop above and stays empty.
    if (!entry.chunkPrefab) continue;
    entry.objectModel = Instantiate(entry.chunkPrefab->GetObjectModel(), object);
    entry.objectModel->object->name = entry.chunkPrefab->object->name;
    entry.objectModel->ShowFinished(true);
    ApplyLocalLocationImmediately(entry.location, *entry.objectModel->object);
  }
  if (vipChunkByObject.chunkPrefab) {
    if (vipChunkByObject.objectModel) DestroyImmediately(vipChunkByObject.objectModel->object);
    vipChunkByObject.objectModel =
        Instantiate(vipChunkByObject.chunkPrefab->GetObjectModel(), object);
    ApplyLocalLocationImmediately(vipChunkByObject.location, *vipChunkByObject.objectModel->object);
  }
}

void LocationChunk::SetOnOffset() {
  // Read before the reset below. A second call in a row would store the origin and lose the old
  // place.
  offsetOnLevel = object->Position();
  object->SetPosition({});
}

REGISTER_COMPONENT(LocationChunk);

}  // namespace toyshelf
