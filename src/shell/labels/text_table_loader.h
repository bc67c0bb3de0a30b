#pragma once

#include "engine/scene/component.h"

namespace toyshelf {

/// For developer scenes, which open without the splash: reads the shipped text table when the
/// scene is made, unless it has been read already, so that labels show texts and not codes.
class TextTableLoader final : public Component {
 private:
  void OnCreate() override;
};

}  // namespace toyshelf
