#pragma once

#include "engine/core/event.h"
#include "level/model/object_part.h"

namespace toyshelf {

class EffectHandler;

/// The chest-room key, a piece that a mechanic hides among the pieces of a part. The first tap
/// collects it: it leaves physics and announces itself, and the chest controller flies it to the
/// key bar.
class Key final : public ObjectPart {
 public:
  void Describe(Fields& fields) override;

  void Select() override;
  /// Hides it: no mesh, no glint.
  void Disable();

  bool IsCollected() const { return isCollected; }

  /// On the first tap.
  static inline Event<Ref<Key>> OnCollected;

 private:
  void OnStart() override;

  bool isCollected = false;
  /// Plays once where it is tapped; optional.
  Ref<EffectHandler> tapEffect;
  /// The glint that loops while it lies among the pieces; optional.
  Ref<EffectHandler> idleEffectHandler;
};

}  // namespace toyshelf
