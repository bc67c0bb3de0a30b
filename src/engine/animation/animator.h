#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/scene/component.h"

namespace toyshelf {

class AnimationClip;

/// Plays keyframe clips on its object and those beneath it, as a small machine of states that
/// triggers move between. A state's time runs with the clock or follows a named float.
class Animator final : public Component {
 public:
  void Describe(Fields& fields) override;

  void SetTrigger(std::string_view name);
  void ResetTrigger(std::string_view name);
  void SetFloat(std::string_view name, float value);

  /// The clips of its states as authored, in order.
  std::vector<std::shared_ptr<AnimationClip>> Clips() const;
  /// Plays `clip` wherever the clip of that name would be played.
  void OverrideClip(std::string_view name, std::shared_ptr<AnimationClip> clip);
  /// Finds the animated objects anew and starts over from the first state.
  void Rebind();

  /// An event of the playing clip, with its name and number.
  Event<const std::string&, int> OnClipEvent;

  float speed = 1;
};

}  // namespace toyshelf
