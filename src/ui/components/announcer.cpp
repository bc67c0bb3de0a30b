/*
 * Picks one announcer at random, plays its animations, gives its image a random sprite, and
 * schedules the hide on a timer bound to this component. Destroying the component kills that
 * timer, so a pending hide is dropped with it.
 */
#include "ui/components/announcer.h"

#include "engine/ui/image.h"
#include "shell/helpers/extensions.h"
#include "ui/animation/base_animation.h"
#include "ui/animation/base_animation_extensions.h"

namespace toyshelf {

REGISTER_COMPONENT(Announcer);

void AnnouncerInfo::Describe(Fields& fields) {
  fields("showHideAnimations", showHideAnimations)("image", image);
  fields("announcerSprites", announcerSprites);
}

void Announcer::OnDestroy() { tween::Kill(this); }

void Announcer::Show() {
  if (announcers.empty()) return;
  AnnouncerInfo& announcer = announcers[Random::Shared().Index(announcers.size())];
  // The show times are added up, not the longest taken: animations of 0.3 and 0.5 seconds give 0.8
  // seconds before the hide.
  float interval = 0;
  for (const Ref<BaseAnimation>& animation : announcer.showHideAnimations) {
    if (animation) interval += animation->ShowTime();
  }
  BaseAnimationExtensions::Show(announcer.showHideAnimations);
  if (announcer.image) {
    announcer.image->sprite = Extensions::RandomValue(announcer.announcerSprites);
  }
  // The timer's function holds its own copy of the list, so it does not depend on the local
  // reference.
  const std::vector<Ref<BaseAnimation>> animations = announcer.showHideAnimations;
  tween::After(interval, this, [animations] { BaseAnimationExtensions::Hide(animations, false); });
}

}  // namespace toyshelf
