#pragma once

#include <memory>
#include <string>

#include "ui/windows/base_window.h"

namespace toyshelf {

class Button;
class Text;

/// The settings popup of the home screen: the sound and haptics switches (their own buttons), the
/// platform's privacy-policy and user-agreement pages, and the game's version. The native ad
/// under the home screen gives way to the square one while it is open.
class SettingsWindow final : public BaseWindow {
 public:
  void Describe(Fields& fields) override;
  void Show(std::shared_ptr<BaseWindowInfo> screenInfo) override;
  void Hide(Action onComplete, bool isNeedDestroy) override;

 private:
  void OnCreate() override;

  /// The consent withdrawal: this kit asks for no consent, so it stays hidden.
  Ref<SceneObject> withDrawConsentObject;
  Ref<Button> withDrawConsentButton;
  Ref<Button> closeButton;
  Ref<Button> privacyButton;
  Ref<Button> userButton;
  Ref<Text> versionText;
  /// The release the build is, as shown to the player.
  std::string version;
};

}  // namespace toyshelf
