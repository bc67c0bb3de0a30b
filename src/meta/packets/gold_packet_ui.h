#pragma once

#include <vector>

#include "engine/assets/template.h"
#include "engine/scene/component.h"
#include "meta/packets/gold_packet_ui_helper.h"

namespace toyshelf {

class BaseAnimation;
class Button;
class GoldPacketUiHelper;
class Text;

/// The offer of a location's golden part on the home screen: accept for a video, or decline. The
/// decline button can be pressed only once its own animation has shown, so that a tap meant for
/// the game does not throw the offer away.
class GoldPacketUi final : public Component {
 public:
  static constexpr const char* GOLD_BOX_TEXT = "GOLD BOX";
  static constexpr const char* kVideoPlace = "dj_mfzs";

  void Describe(Fields& fields) override;

  void Show();
  void Hide();

  /// True to accept.
  Event<bool> OnButtonClicked;

 private:
  void OnCreate() override;
  void OnDestroy() override;

  Template<GoldPacketUiHelper> goldPacketUiHelperPrefab;
  std::vector<Ref<BaseAnimation>> showHideAnimations;
  Ref<BaseAnimation> closeAnimation;
  Ref<Button> acceptButton;
  Ref<Button> declineButton;
  Ref<Text> upText;
  Ref<Text> upTextShadow;

  Ref<GoldPacketUiHelper> goldPacketUiHelper;
};

}  // namespace toyshelf
