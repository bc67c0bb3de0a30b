#pragma once

#include "engine/assets/fields.h"
#include "engine/render/texture.h"
#include "level/model/location.h"

namespace toyshelf {

/// One sticker of a part, as its chunk template writes it: the picture, and how it lies on its
/// card. Sizes are world units before the sticker's own scale; the angle is degrees about up.
struct StickerInfo {
  /// Printed on the sticker and on its empty place; its name names the sticker in analytics.
  Sprite stickerSprite;
  float scale = 1;
  float angle = 0;
  bool isNeedOverrideStickerSize = false;
  /// The footprint: x across, and y for the depth along z.
  Vec2 overridenStickerSize{0.9f, 0.9f};
  bool isNeedOverrideBackButtonLocation = false;
  /// Where the back button of the empty place stands, and its scale.
  Location overridenBackButtonLocation{.scale = Vec3(0)};

  void Describe(Fields& fields) {
    fields("stickerSprite", stickerSprite)("scale", scale)("angle", angle);
    fields("isNeedOverrideStickerSize", isNeedOverrideStickerSize);
    fields("overridenStickerSize", overridenStickerSize);
    fields("isNeedOverrideBackButtonLocation", isNeedOverrideBackButtonLocation);
    fields("overridenBackButtonLocation", overridenBackButtonLocation);
  }
};

}  // namespace toyshelf
