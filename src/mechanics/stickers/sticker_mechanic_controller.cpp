/*
 * Lets the player peel the two stickers off a part's card and put them on the built model.
 * Initialize makes a card, two stickers and two shadows for each part that takes stickers, and
 * must come before Show, which finds the card by the part's prefab. A drag first peels the pressed
 * sticker; once canUnstickSticker is false it carries the sticker instead, and letting go casts
 * down for a piece to stick it on. Done attaches the stuck stickers to their pieces, saves them
 * and hides the card.
 */
#include "mechanics/stickers/sticker_mechanic_controller.h"

#include <algorithm>

#include "collection/collection/collection_manager.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "level/level/level.h"
#include "level/location/location_chunk.h"
#include "level/location/location_chunk_helper.h"
#include "level/model/object_model.h"
#include "level/model/object_part.h"
#include "mechanics/stickers/sticker.h"
#include "mechanics/stickers/sticker_mechanic_ui_controller.h"
#include "mechanics/stickers/sticker_pack.h"
#include "mechanics/stickers/sticker_rays.h"
#include "mechanics/stickers/sticker_shadow.h"
#include "services/exit_view.h"
#include "shell/input/drag_controller.h"
#include "shell/input/tap_controller.h"
#include "shell/level_loop/level_manager.h"
#include "shell/progress/progress_manager.h"

namespace toyshelf {
namespace {

/// The level whose stickers are kept: the replayed one during a replay.
int StickerLevelIndex() {
  return *CollectionManager::IsPlayingCollectionBox ? *CollectionManager::BeforeLevelIndex
                                                    : ProgressManager::LastCompletedLevel();
}

/// What a landing cast found: a piece, or a stuck sticker and the piece it is on.
struct Landing {
  // World height of the hit, the value that Stick and TryShowPreview take.
  float y = 0;
  Ref<ObjectPart> piece;
};

/// Looks straight down from above `sticker` for a piece or a stuck sticker to land on. The
/// sticker itself is out of the way of its own cast.
std::optional<Landing> CastLanding(Sticker& sticker, float distance, bool isStickerCounted) {
  const Ref<BoxCollider> own = sticker.Collider();
  // Remembered so that a collider that was already off stays off after the cast.
  const bool wasEnabled = own && own->IsEnabled();
  if (wasEnabled) own->SetEnabled(false);
  // The box is given by its half size, so a sticker 0.9 across casts 0.45 to each side.
  const std::optional<Hit> hit =
      Physics::BoxCast({sticker.CorrectStickerPosition(), -kUp},
                       sticker.CurrentStickerSize() / 2.0f, Quat(), distance);
  if (wasEnabled) own->SetEnabled(true);
  if (!hit || !hit->collider) return std::nullopt;
  // Tried before stickers, so anything below a piece in the scene tree counts as that piece,
  // whatever isStickerCounted says. Just this one hit is looked at: if it is neither a piece nor a
  // stuck sticker, the cast finds nothing, even with a piece further down.
  if (const Ref<ObjectPart> piece = hit->collider->object->GetInParents<ObjectPart>()) {
    return Landing{hit->point.y, piece};
  }
  if (!isStickerCounted) return std::nullopt;
  const Ref<Sticker> other = hit->collider->object->GetInParents<Sticker>();
  if (!other || other->GetStickerState() != StickerState::Sticked) return std::nullopt;
  // A sticker laid on another belongs to the piece under both, so the lower one passes its own
  // piece on.
  return Landing{hit->point.y, other->DependedObjectPart()};
}

// Empty when there is no level manager or its level is not a Level; Show() then does nothing.
Ref<Level> CurrentLevel() {
  const Ref<LevelManager> manager = LevelManager::Instance();
  return manager ? manager->CurrentLevel().As<Level>() : Ref<Level>();
}

}  // namespace

void StickerMechanicController::Describe(Fields& fields) {
  fields("stickerPackPrefab", stickerPackPrefab)("stickerPrefab", stickerPrefab);
  fields("stickerShadowPrefab", stickerShadowPrefab)("stickerLayerMask", stickerLayerMask);
  fields("dragSpeed", dragSpeed);
  fields("moveChunkForStickerAnimationInfo", moveChunkForStickerAnimationInfo);
}

// The handlers are bound before there are any cards, so with no card up they must return early or
// do no more than set flags.
void StickerMechanicController::OnCreate() {
  DragController::OnDragBegin.Subscribe(this,
                                        &StickerMechanicController::DragController_OnDragBegin);
  DragController::OnProcessDrag.Subscribe(this,
                                          &StickerMechanicController::DragController_OnProcessDrag);
  DragController::OnDragEnd.Subscribe(this, &StickerMechanicController::DragController_OnDragEnd);
  TapController::OnDown.Subscribe(this, &StickerMechanicController::TapController_OnDown);
  Sticker::OnUnstickEnded.Subscribe(this, &StickerMechanicController::Sticker_OnUnstickEnded);
  Sticker::OnStickEnded.Subscribe(this, &StickerMechanicController::Sticker_OnStickEnded);
  StickerMechanicUiController::OnNext.Subscribe(
      this, &StickerMechanicController::StickerMechanicUiController_OnNext);
  StickerShadow::OnBack.Subscribe(this, &StickerMechanicController::StickerShadow_OnBack);
}

void StickerMechanicController::OnDestroy() { tween::Kill(this); }

std::vector<ChunkByObject> StickerMechanicController::ChunksWithVip(LocationChunk& location) {
  std::vector<ChunkByObject> parts = location.ChunksByObjects();
  // The VIP part goes last, so that the other parts keep the indices they have in the location.
  if (location.IsVipChunkAvailable()) parts.push_back(location.VipChunkByObject());
  return parts;
}

bool StickerMechanicController::IsStickerAvailableOnLocationChunk(LocationChunk& location) {
  return std::ranges::any_of(ChunksWithVip(location), [](const ChunkByObject& part) {
    return part.chunkPrefab && part.chunkPrefab->isStickerAvailable;
  });
}

// Empty for -1, the value Show leaves when no part matches, and for an index past the last card.
Ref<StickerPack> StickerMechanicController::CurrentStickerPack() const {
  if (indexUnstickSticker < 0 || indexUnstickSticker >= int(currentStickerPacks.size())) {
    return {};
  }
  return currentStickerPacks[static_cast<size_t>(indexUnstickSticker)];
}

void StickerMechanicController::Initialize(Ref<LocationChunk> locationChunk) {
  currentLocationChunk = locationChunk;
  currentChunkByObjects = ChunksWithVip(*locationChunk);
  currentChunkStickerInfos.clear();
  // Records follow the order of the parts, skipping those without stickers. Show counts in the
  // same way to find a card, so the two loops must keep the same filter.
  for (const ChunkByObject& part : currentChunkByObjects) {
    if (part.chunkPrefab && part.chunkPrefab->isStickerAvailable) {
      currentChunkStickerInfos.push_back(part.chunkPrefab->chunkStickerInfo);
    }
  }
  // Cards come first: CreateStickers takes the card at each record's index and puts the stickers
  // under its transform.
  CreateStickerPack();
  CreateStickers();

  // Stickers that are on built parts already stay there, and their cards are not seen again.
  // A replay starts its stickers afresh, but for a golden part, whose location stands finished.
  const std::vector<ChunkByObject>& parts = locationChunk->ChunksByObjects();
  std::vector<Ref<Sticker>> restored;
  if (!*CollectionManager::IsPlayingCollectionBox) {
    restored = LocationChunkHelper::CreateStickerOnChunk(createdStickers, parts,
                                                         ProgressManager::LastCompletedLevel());
  } else if (*CollectionManager::IsPlayingGoldPacket) {
    restored = LocationChunkHelper::CreateStickerOnChunk(createdStickers, parts,
                                                         *CollectionManager::BeforeLevelIndex);
  }
  for (const Ref<StickerPack>& pack : currentStickerPacks) {
    const std::vector<Ref<Sticker>>& own = pack->CreatedStickers();
    // One restored sticker of the two is enough to hide the card.
    if (std::ranges::any_of(own, [&](const Ref<Sticker>& sticker) {
          return std::ranges::find(restored, sticker) != restored.end();
        })) {
      pack->SetInviseable();
    }
  }
}

void StickerMechanicController::CreateStickerPack() {
  for (const ChunkStickerInfo& record : currentChunkStickerInfos) {
    const Ref<StickerPack> pack = Instantiate(stickerPackPrefab, object);
    pack->SetUp(record);
    currentStickerPacks.push_back(pack);
  }
}

void StickerMechanicController::CreateStickers() {
  for (size_t i = 0; i < currentChunkStickerInfos.size(); ++i) {
    const ChunkStickerInfo& record = currentChunkStickerInfos[i];
    const Ref<StickerPack> pack = currentStickerPacks[i];
    std::vector<Ref<Sticker>> stickers;
    std::vector<Ref<StickerShadow>> shadows;
    for (int index = 0; index < 2; ++index) {
      const Ref<Sticker> sticker = Instantiate(stickerPrefab, pack->StickerPackTransform());
      sticker->SetOnStickerPack(record, index, *pack);
      // Index 1 is the card's second sticker, which SetUp leaves locked until a video is watched.
      sticker->SetUp(record, index == 1);
      const Ref<StickerShadow> shadow =
          Instantiate(stickerShadowPrefab, pack->StickerPackTransform());
      shadow->SetOnStickerPack(record, index, *pack);
      shadow->SetUp(record);
      stickers.push_back(sticker);
      shadows.push_back(shadow);
    }
    // Both lists are in index order, which OtherSticker and the handlers that receive a sticker's
    // index rely on.
    pack->SetCreatedStickers(stickers, shadows);
    // The flat list holds two stickers for each record in turn, so those of the third record are
    // at 4 and 5. Restoring and saving both work from this list.
    createdStickers.insert(createdStickers.end(), stickers.begin(), stickers.end());
  }
}

void StickerMechanicController::EnableRigidbody(int index) {
  for (size_t i = 0; i < currentStickerPacks.size(); ++i) {
    // -1 frees every card to physics; any other index frees just that one.
    if (index != -1 && index != static_cast<int>(i)) continue;
    if (const Ref<Rigidbody> body = currentStickerPacks[i]->GetRigidbody()) {
      body->isKinematic = false;
    }
  }
}

void StickerMechanicController::DisableRigidbody() {
  for (const Ref<StickerPack>& pack : currentStickerPacks) {
    if (const Ref<Rigidbody> body = pack->GetRigidbody()) body->isKinematic = true;
  }
}

void StickerMechanicController::Show() {
  const Ref<Level> level = CurrentLevel();
  if (!level) return;
  Show(level->CurrentChunk(), level->CurrentChunkPrefab());
}

// Also works with no built part: the card still comes up, but no model is turned and Done saves
// nothing.
void StickerMechanicController::Show(Ref<Chunk> chunk, const Template<Chunk>& chunkPrefab) {
  currentChunk = chunk;
  currentChunkPrefab = chunkPrefab;
  // Reset first, so that a prefab that is not found cannot leave the previous card as the current
  // one.
  indexUnstickSticker = -1;
  int sticker = 0;
  for (const ChunkByObject& part : currentChunkByObjects) {
    if (!part.chunkPrefab || !part.chunkPrefab->isStickerAvailable) continue;
    // Counts just the parts that take stickers: if the first of three takes none, the third gets
    // card 1. If two parts share a prefab, the later one wins.
    if (part.chunkPrefab == chunkPrefab) indexUnstickSticker = sticker;
    ++sticker;
  }
  if (indexUnstickSticker < 0) {
    LogError("indexUnstickSticker = -1");
    return;
  }
  const ChunkStickerInfo& record = chunkPrefab->chunkStickerInfo;
  const Ref<StickerPack> pack = CurrentStickerPack();
  // Set at once, so that Done works while the card is still on its way. Presses on stickers wait
  // for isStickerPackShown, which the card's callback sets.
  isShown = true;

  canUnstickSticker = true;
  for (int i = 0; i < 2; ++i) {
    const std::vector<Ref<Sticker>>& own = pack->CreatedStickers();
    if (i < int(own.size()) && own[size_t(i)]) {
      own[size_t(i)]->EnableUnstick();
    } else {
      LogError(" sticker is Null {}", i);
    }
  }
  pack->Show(record, {this, [this] {
                        OnStickerPackShowed();
                        isStickerPackShown = true;
                      }});
  if (record.isNeedOverrideChunkLocation && chunk) {
    chunk->RotateMainObjectForSticker(record.overridenChunkLocation,
                                      moveChunkForStickerAnimationInfo);
  }
  OnStartShow(record);
}

Ref<Sticker> StickerMechanicController::StickerUnderPointer() const {
  const std::optional<Hit> hit = CastUnderPointer(stickerLayerMask);
  if (!hit || !hit->collider) return {};
  return hit->collider->object->GetInParents<Sticker>();
}

Ref<Sticker> StickerMechanicController::OtherSticker(const Sticker& sticker) const {
  const Ref<StickerPack> pack = CurrentStickerPack();
  if (!pack) return {};
  const std::vector<Ref<Sticker>>& own = pack->CreatedStickers();
  // Turns 0 into 1 and 1 into 0.
  const size_t other = static_cast<size_t>(1 - sticker.Index());
  return other < own.size() ? own[other] : Ref<Sticker>();
}

// Decides what a press starts. A sticker on the card or already stuck begins a peel; the hovering
// one that was pressed last is picked up again and carried. A locked sticker starts neither, and
// is left to TapController_OnDown.
void StickerMechanicController::DragController_OnDragBegin(Vec2 position) {
  if (!isStickerPackShown || *ExitView::IsShowing) return;
  const Ref<Sticker> sticker = StickerUnderPointer();
  if (!sticker) return;
  const Ref<StickerPack> pack = CurrentStickerPack();
  // Only the stickers of the card that is up, and those stuck on this part's model.
  if (std::ranges::find(pack->CreatedStickers(), sticker) == pack->CreatedStickers().end()) return;

  const StickerState state = sticker->GetStickerState();
  if (state == StickerState::OnStickerPack || state == StickerState::Sticked) {
    canUnstickSticker = true;
    pressedSticker = sticker;
    // Dropped before subscribing, so that pressing the same sticker again does not add a second
    // handler.
    sticker->OnAutoUnstickStarted.Unsubscribe(this);
    sticker->OnAutoUnstickStarted.Subscribe(this, [this] {
      if (pressedSticker) pressedSticker->OnAutoUnstickStarted.Unsubscribe(this);
      // From here the peel finishes by itself, and the same drag carries the sticker instead of
      // peeling it.
      canUnstickSticker = false;
    });
    isStickerPressed = true;
    sticker->StartUnstick(position);
  } else if (sticker == pressedSticker) {
    isStickerPressed = true;
  }
  if (!pressedSticker) return;
  const Ref<Sticker> other = OtherSticker(*pressedSticker);
  // Just one sticker may hover: pressing one sends the other back to its slot if it was left in
  // the air.
  if (other && other != pressedSticker && other->GetStickerState() == StickerState::MovedUp) {
    other->MoveToStartPosition({});
  }
}

void StickerMechanicController::DragController_OnProcessDrag(Vec2 position, Vec2 delta) {
  if (!isStickerPressed || !pressedSticker) return;
  // Peeling needs the finger's position, since the sticker measures from where the press began;
  // carrying uses the change since the last step.
  if (canUnstickSticker) {
    pressedSticker->UnstickDrag(position);
    return;
  }
  SceneObject& moved = *pressedSticker->object;
  // Moving up the screen becomes depth in the world: with dragSpeed.y at 10, a delta.y of 0.05
  // moves the sticker by 0.5 along kForward. Its height stays the same.
  moved.SetPosition(moved.Position() + kForward * (dragSpeed.y * delta.y));
  moved.SetPosition(moved.Position() + kRight * (dragSpeed.x * delta.x));
  TryShowStickerPreview();
}

void StickerMechanicController::DragController_OnDragEnd() {
  if (!isStickerPressed || !pressedSticker) return;
  isStickerPressed = false;
  // Let go while still peeling, the sticker decides whether to spring back; let go while carried,
  // it tries to land.
  if (canUnstickSticker) {
    pressedSticker->EndUnstick();
  } else {
    TryStickSticker();
  }
}

void StickerMechanicController::TryShowStickerPreview() {
  // The same cast as in TryStickSticker, so that the preview lies at the height where letting go
  // would stick it.
  const std::optional<Landing> landing = CastLanding(*pressedSticker, 10, true);
  if (landing) {
    pressedSticker->TryShowPreview(true, landing->y);
  } else {
    pressedSticker->TryShowPreview(false, 0);
  }
}

void StickerMechanicController::TryStickSticker() {
  // A sticker that is not hovering is not stuck. With nothing below to land on it stays in the
  // air, and a later press can pick it up again.
  if (pressedSticker->GetStickerState() != StickerState::MovedUp) return;
  const std::optional<Landing> landing = CastLanding(*pressedSticker, 10, true);
  if (!landing || !landing->piece) return;
  const Ref<Sticker> other = OtherSticker(*pressedSticker);
  // Tells the sticker whether its neighbour is stuck already, so that the later one draws above.
  pressedSticker->Stick(landing->y, other && other->GetStickerState() == StickerState::Sticked,
                        landing->piece);
}

void StickerMechanicController::TapController_OnDown() {
  if (!isStickerPackShown || *ExitView::IsShowing) return;
  const Ref<Sticker> sticker = StickerUnderPointer();
  const Ref<StickerPack> pack = CurrentStickerPack();
  // Only a sticker of the card that is up: those on the shelves' models are no offer.
  if (!sticker || !pack ||
      std::ranges::find(pack->CreatedStickers(), sticker) == pack->CreatedStickers().end()) {
    return;
  }
  // Works on the press itself, with no drag needed; stickers in any other state are left alone.
  if (sticker->GetStickerState() == StickerState::Locked) sticker->Unlock();
}

void StickerMechanicController::Sticker_OnUnstickEnded(int index) {
  canUnstickSticker = false;
  // If the finger is still down when the peel ends, the drag goes on as carrying without a new
  // press.
  if (Input::IsPointerHeld()) isStickerPressed = true;
  const Ref<StickerPack> pack = CurrentStickerPack();
  if (!pack) return;
  if (index == 1) pack->DisableEffect();
  const std::vector<Ref<StickerShadow>>& shadows = pack->CreatedStickersShadows();
  if (index >= 0 && index < int(shadows.size()) && shadows[size_t(index)]) {
    // The back button appears in the slot the sticker has left; pressing it leads to
    // StickerShadow_OnBack.
    shadows[size_t(index)]->ShowBackButton();
  }
}

// The next press may peel again.
void StickerMechanicController::Sticker_OnStickEnded() { canUnstickSticker = true; }

void StickerMechanicController::StickerShadow_OnBack(int index) {
  const Ref<StickerPack> pack = CurrentStickerPack();
  if (!pack || index < 0 || index >= int(pack->CreatedStickers().size())) return;
  // Both flags are cleared so that a drag under way neither peels nor carries the sticker as it
  // goes home. Peeling is allowed again once it has arrived.
  canUnstickSticker = false;
  isStickerPressed = false;
  const Ref<Sticker> sticker = pack->CreatedStickers()[size_t(index)];
  sticker->MoveToStartPosition({this, [this] { canUnstickSticker = true; }});

  // Done may always be pressed with nothing carried, so that the stickers can be left.
  OnCanShowDone();
  const Ref<Sticker> other = OtherSticker(*sticker);
  if (!other || other->GetStickerState() != StickerState::Sticked) return;
  // The sticker that lay on the one going home drops onto the piece beneath.
  const std::optional<Landing> landing = CastLanding(*other, 1, false);
  if (landing && pressedSticker) pressedSticker->MoveBelow(landing->y);
}

void StickerMechanicController::StickerMechanicUiController_OnNext() {
  const Ref<StickerPack> pack = CurrentStickerPack();
  // Done ends one step once, though it may come before the card has arrived.
  if (!pack || !isShown) return;
  isShown = false;
  // Just the stuck stickers join their pieces; the others stay with the card.
  for (const Ref<Sticker>& sticker : pack->CreatedStickers()) {
    if (sticker && sticker->GetStickerState() == StickerState::Sticked) sticker->SetToChunk();
  }
  if (currentChunk) {
    LocationChunkHelper::SaveStickerOnChunk(createdStickers, pack->CreatedStickers(),
                                            currentChunkByObjects, StickerLevelIndex(),
                                            *currentChunk, currentChunkPrefab);
  }
  // Input is off before OnComplete is raised, while OnHidden waits for the card to finish leaving.
  Hide();
  OnComplete();
}

void StickerMechanicController::Hide() {
  // Cleared before the card starts to leave, so that touches on the way out do nothing.
  isStickerPressed = false;
  isStickerPackShown = false;
  const Ref<StickerPack> pack = CurrentStickerPack();
  if (pack) pack->Hide({this, [] { OnHidden(); }});
}

// Puts saved stickers on a finished location without cards, shadows or peeling. The list is built
// in the same order as createdStickers, two for each part that takes stickers, with the VIP part
// last.
void StickerMechanicController::CreateStickersOnShelf(LocationChunk& location, int levelIndex) {
  if (!IsStickerAvailableOnLocationChunk(location)) return;
  const std::vector<ChunkByObject> parts = ChunksWithVip(location);
  std::vector<Ref<Sticker>> stickers;
  for (const ChunkByObject& part : parts) {
    if (!part.chunkPrefab || !part.chunkPrefab->isStickerAvailable) continue;
    // A part with no model of its own here puts its stickers under the location instead.
    const Ref<SceneObject> parent = part.objectModel ? part.objectModel->object : location.object;
    for (int index = 0; index < 2; ++index) {
      const Ref<Sticker> sticker = Instantiate(stickerPrefab, parent);
      sticker->SetUp(part.chunkPrefab->chunkStickerInfo, index == 1);
      // Starts at no size, so that a sticker stays out of sight unless it is given a scale later.
      sticker->object->SetLocalScale(0);
      stickers.push_back(sticker);
    }
  }
  // The returned list is not needed, since there are no cards here to hide.
  LocationChunkHelper::CreateStickerOnChunk(stickers, parts, levelIndex);
}

REGISTER_COMPONENT(StickerMechanicController);

}  // namespace toyshelf
