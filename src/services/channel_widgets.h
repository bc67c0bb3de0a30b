#pragma once

#include "engine/scene/component.h"

namespace toyshelf {

// Pieces of the settings screen that fit it to the store channel. Each decides once, as it starts.

/// On vivo, shows the platform's feedback address; elsewhere its object goes.
class VivoEmailAddressText final : public Component {
  void OnStart() override;
};

/// On oppo, shows the platform's feedback address; elsewhere its object goes.
class OppoChannelSetting final : public Component {
  void OnStart() override;
};

/// On oppo, opens the platform's more-games page; elsewhere its object goes.
class MoreGameBtn final : public Component {
  void OnStart() override;
};

/// On the 4399 channel, the caption of its button reads "continue".
class Channel4399Setting final : public Component {
  void OnStart() override;
};

/// The channel without ads starts once with a full purse.
class CommonChannelSetting final : public Component {
 public:
  static constexpr const char* IsFirstInAppStr = "IsFirstInApp";
  static constexpr int kFirstCoins = 99999;

  static bool IsFirstInApp();
  static void SetIsFirstInApp(bool isFirst);

 private:
  void OnStart() override;
};

/// The red-packet features are off: its object goes.
class HongBaoSettings final : public Component {
  void OnStart() override;
};

}  // namespace toyshelf
