#pragma once

namespace toyshelf {

/// Where a sticker is in its life: on its card, peeled off and hovering, stuck on a model, or
/// waiting for the rewarded video that unlocks the second sticker of a card.
enum class StickerState { None = 0, OnStickerPack = 1, MovedUp = 2, Sticked = 3, Locked = 4 };

}  // namespace toyshelf
