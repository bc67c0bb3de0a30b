#pragma once

#include <vector>

#include "engine/render/texture.h"
#include "engine/scene/component.h"

namespace toyshelf {

class BaseAnimation;
class Image;

/// One way to cheer the player: animations that show and hide together, and an image that takes
/// one of its pictures.
struct AnnouncerInfo {
  std::vector<Ref<BaseAnimation>> showHideAnimations;
  Ref<Image> image;
  std::vector<Sprite> announcerSprites;

  void Describe(Fields& fields);
};

/// Pops up one of its cheers at random for as long as its show animations take, then hides it.
class Announcer final : public Component {
 public:
  void Describe(Fields& fields) override { fields("announcers", announcers); }
  void Show();

 private:
  void OnDestroy() override;

  std::vector<AnnouncerInfo> announcers;
};

}  // namespace toyshelf
