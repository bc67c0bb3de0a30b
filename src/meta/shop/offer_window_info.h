#pragma once

#include "engine/core/time.h"
#include "engine/render/texture.h"
#include "ui/windows/base_window_info.h"

namespace toyshelf {

/// One running limited offer, as the shop lists it.
struct OfferWindowInfo : BaseWindowInfo {
  bool isCoinOffer = false;
  int bigLevelIndex = 0;
  DateTime firstShownTime;
  float offerDurationHours = 0;
  Sprite packetSprite;
  Sprite levelIconSprite;
};

}  // namespace toyshelf
