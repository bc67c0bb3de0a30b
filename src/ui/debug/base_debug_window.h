#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/assets/template.h"
#include "ui/windows/base_window.h"

namespace toyshelf {

class Button;
class ConsoleWindow;
class InputField;
class Toggle;

/// The controls of the developer window that any game of this kind has: jump to a level, add
/// coins, wipe the save, switch the level list, the test level, the ads and the UI off and on,
/// choose where the tuning values come from, and open the log console.
class BaseDebugWindow : public BaseWindow {
 public:
  void Describe(Fields& fields) override;

  /// Forgets the excluded level paths and makes the generator use that developer level list.
  virtual void SetGenerator(int newGeneratorNumber);

  /// After a new level number was set, before the game scene loads again.
  static inline Event<> OnSetLevel;

  static constexpr const char* IS_ON_DEVICE_TEST_LEVEL = "is_on_device_test_level";
  /// The game scene, which the developer window loads again.
  static constexpr const char* SAMPLE_SCENE_NAME = "Main";

  /// The whole text as a decimal integer; none for anything else.
  static std::optional<int> ParseInt(const std::string& text);
  /// Loads the game scene again, as a fresh launch would find it: the class-wide records and
  /// flags that outlive a scene are dropped, so that they are read again from the store.
  static void ReloadGameScene();

 protected:
  /// Wires the controls; a derived window calls it first.
  virtual void OnCreated();
  /// Closes the window for good: it may be opened again.
  void Close();

 private:
  void OnCreate() override { OnCreated(); }
  void SetLevel();
  void ResetPrefs();

  Ref<Button> closeButton;
  Ref<Button> setLevelButton;
  Ref<Button> resetPrefs;
  Ref<InputField> newLevelNumber;
  Ref<Button> addCoinsButton;
  Ref<InputField> addCoinsInputField;
  Ref<InputField> newGeneratorNumber;
  Ref<Button> setGeneratorButton;
  Ref<Toggle> useTestLevel;
  Ref<Toggle> isNeedShowFps;
  Ref<Toggle> isNeedDisableUi;
  Ref<Toggle> isNeedDisableAds;
  Ref<Toggle> isDataFromVelnor;
  Ref<Button> consoleButton;
  Template<ConsoleWindow> consoleWindowPrefab;
};

}  // namespace toyshelf
