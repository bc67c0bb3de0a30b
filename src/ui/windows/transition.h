#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace toyshelf {

class BaseAnimation;

/// A full-screen cover that comes and goes: all its animations show, and once the longest has,
/// they all hide again.
class Transition final : public Component {
 public:
  void Describe(Fields& fields) override;

  void Play();

 private:
  void OnDestroy() override;

  std::vector<Ref<BaseAnimation>> animations;
  /// Input is locked from the start to the end of the hide.
  bool isNeedDisableTouches = true;
};

}  // namespace toyshelf
