#pragma once

#include <vector>

#include "engine/assets/template.h"
#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "engine/scene/layer_mask.h"
#include "level/location/chunk_by_object.h"
#include "level/model/chunk.h"
#include "shell/helpers/animation_info.h"

namespace toyshelf {

class LocationChunk;
class Sticker;
class StickerPack;
class StickerShadow;

/// The sticker step of one location. It makes a card of two stickers for every part whose chunk
/// allows them, puts back the stickers saved on built parts, and after such a part is built
/// brings its card up: the player peels a sticker off by dragging it, carries it over the model
/// and lets go to stick it, and Done saves where the card's stickers are. The level owns it.
class StickerMechanicController final : public Component {
 public:
  /// The step starts, with the part's sticker settings.
  static inline Event<ChunkStickerInfo> OnStartShow;
  /// The card has arrived before the camera.
  static inline Event<> OnStickerPackShowed;
  /// A sticker was sent home while the other one is stuck: Done may show again.
  static inline Event<> OnCanShowDone;
  /// Done was pressed and the stickers are saved.
  static inline Event<> OnComplete;
  /// The card has slid away.
  static inline Event<> OnHidden;

  void Describe(Fields& fields) override;

  /// Makes the cards of the location's sticker parts, with their saved stickers put back.
  void Initialize(Ref<LocationChunk> locationChunk);
  static bool IsStickerAvailableOnLocationChunk(LocationChunk& locationChunk);
  /// Lets the card of that index fall among the packets, or every card for -1.
  void EnableRigidbody(int index);
  void DisableRigidbody();
  /// Starts the step for the part that the level has just built.
  void Show();
  /// Starts it for `chunk`, built from `chunkPrefab`, without a level.
  void Show(Ref<Chunk> chunk, const Template<Chunk>& chunkPrefab);
  void Hide();
  /// Puts the stickers saved under `levelIndex` on the models of a copy of a location.
  void CreateStickersOnShelf(LocationChunk& locationChunk, int levelIndex);

  const std::vector<Ref<StickerPack>>& CurrentStickerPacks() const { return currentStickerPacks; }
  Ref<StickerPack> CurrentStickerPack() const;
  /// Every sticker of every card, two a card, in card order.
  const std::vector<Ref<Sticker>>& CreatedStickers() const { return createdStickers; }
  bool IsStickerPackShown() const { return isStickerPackShown; }
  /// From `Show` until Done.
  bool IsShown() const { return isShown; }

  void DragController_OnDragBegin(Vec2 position);
  void DragController_OnProcessDrag(Vec2 position, Vec2 delta);
  void DragController_OnDragEnd();
  void TapController_OnDown();
  void Sticker_OnUnstickEnded(int index);
  void Sticker_OnStickEnded();
  void StickerMechanicUiController_OnNext();
  void StickerShadow_OnBack(int index);

 private:
  void OnCreate() override;
  void OnDestroy() override;

  /// The location's parts, and the golden one when it has one.
  static std::vector<ChunkByObject> ChunksWithVip(LocationChunk& locationChunk);
  void CreateStickerPack();
  void CreateStickers();
  /// The sticker of the shown card under the finger, if any.
  Ref<Sticker> StickerUnderPointer() const;
  /// The other sticker of the shown card.
  Ref<Sticker> OtherSticker(const Sticker& sticker) const;
  void TryShowStickerPreview();
  void TryStickSticker();

  Template<StickerPack> stickerPackPrefab;
  Template<Sticker> stickerPrefab;
  Template<StickerShadow> stickerShadowPrefab;
  LayerMask stickerLayerMask;
  /// World units a peeled sticker moves for a drag across the whole screen: x along the world's
  /// right, y along its forward.
  Vec2 dragSpeed{15, 3.4f};
  AnimationInfo moveChunkForStickerAnimationInfo;

  std::vector<ChunkStickerInfo> currentChunkStickerInfos;
  std::vector<ChunkByObject> currentChunkByObjects;
  std::vector<Ref<StickerPack>> currentStickerPacks;
  std::vector<Ref<Sticker>> createdStickers;
  Ref<LocationChunk> currentLocationChunk;
  Ref<Chunk> currentChunk;
  Template<Chunk> currentChunkPrefab;
  int indexUnstickSticker = -1;
  Ref<Sticker> pressedSticker;
  bool isStickerPressed = false;
  bool isStickerPackShown = false;
  bool isShown = false;
  bool canUnstickSticker = false;
};

}  // namespace toyshelf
