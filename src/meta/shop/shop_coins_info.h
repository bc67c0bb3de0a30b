#pragma once

#include "engine/render/texture.h"

namespace toyshelf {

class Fields;

/// One authored coin row of the shop.
struct ShopCoinsInfo {
  Sprite coinsSprite;
  /// The row gives coins for a rewarded video.
  bool isForAds = false;

  void Describe(Fields& fields);
};

}  // namespace toyshelf
