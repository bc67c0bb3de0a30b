#pragma once

#include <optional>

#include "engine/assets/template.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace toyshelf {

class EffectHandler;

/// An authored order for an effect: which template to copy, under which parent, after how long,
/// and whether it loops. Each copy starts clean, stopped and empty. A one-shot copy removes itself;
/// a looping one lives until its owner destroys it. A start that waits dies with the record.
struct EffectGenerateInfo {
  float delay = 0;  ///< Seconds between the copy and its start.
  bool isLoop = false;
  /// For a looping copy: whether its systems loop, or play once each and leave the copy standing.
  bool loopAll = false;
  Template<EffectHandler> effect;
  /// Absent: at the top of the active scene.
  Ref<SceneObject> parent;

  void Describe(Fields& fields) {
    fields("delay", delay)("isLoop", isLoop)("loopAll", loopAll)("effect", effect)("parent",
                                                                                   parent);
  }

  /// The copy, looping or not as authored, started now or after `delay`. Absent without a
  /// template, or when the parent is gone.
  Ref<EffectHandler> CreateAndPlayEffect(std::optional<Vec3> position = std::nullopt);
  /// A copy under `parent` with the template's local pose, moved to `position` when one is given.
  Ref<EffectHandler> CreateEffect(std::optional<Vec3> position = std::nullopt);
  Ref<EffectHandler> CreateAndPlayLoopingEffect(bool isAllLoop,
                                                std::optional<Vec3> position = std::nullopt);
  Ref<EffectHandler> CreateAndPlayEffectNonLooping(std::optional<Vec3> position = std::nullopt);

 private:
  /// Stops and clears the copy, then has `play` start it now or after `delay`.
  void Start(const Ref<EffectHandler>& handler, void (*play)(EffectHandler&, bool), bool isAllLoop);

  /// The id of the waiting starts, which die with it.
  Token delayId;
};

}  // namespace toyshelf
