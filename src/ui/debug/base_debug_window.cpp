/*
 * Connects a developer's panel to the stored settings and the running game. OnCreated fills the
 * toggles from the current state and subscribes the handlers. Number fields are read through
 * ParseInt when their button is clicked, so text that is not a number changes nothing. SetLevel,
 * ResetPrefs and the data source toggle make their change first and then call ReloadGameScene,
 * which resets state kept outside the scene before loading it again.
 */
#include "ui/debug/base_debug_window.h"

#include <charconv>

#include "collection/collection/collection_manager.h"
#include "engine/host/store.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/scenes.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "level/generation/generator.h"
#include "level/location/location_chunk_helper.h"
#include "meta/biglevels/records/big_level_storage.h"
#include "meta/biglevels/records/big_levels_list.h"
#include "services/ab_test_controller.h"
#include "services/velnor_controller.h"
#include "shell/console/console_window.h"
#include "shell/level_loop/level_manager.h"
#include "shell/progress/progress_manager.h"
#include "ui/debug/debug_window_settings.h"
#include "ui/windows/window_manager.h"

namespace toyshelf {

REGISTER_COMPONENT(BaseDebugWindow);

namespace {

// Null when the scene has no level manager, so callers test the result. It is looked up anew on
// each use and not kept in the window.
std::shared_ptr<Generator> CurrentGenerator() {
  const Ref<LevelManager> levels = Scenes::Find<LevelManager>();
  return levels ? levels->GetGenerator() : nullptr;
}

}  // namespace

void BaseDebugWindow::Describe(Fields& fields) {
  BaseWindow::Describe(fields);
  fields("closeButton", closeButton)("setLevelButton", setLevelButton);
  fields("resetPrefs", resetPrefs)("newLevelNumber", newLevelNumber);
  fields("addCoinsButton", addCoinsButton)("addCoinsInputField", addCoinsInputField);
  fields("newGeneratorNumber", newGeneratorNumber)("setGeneratorButton", setGeneratorButton);
  fields("useTestLevel", useTestLevel)("isNeedShowFps", isNeedShowFps);
  fields("isNeedDisableUi", isNeedDisableUi)("isNeedDisableAds", isNeedDisableAds);
  fields("isDataFromVelnor", isDataFromVelnor);
  fields("consoleButton", consoleButton)("consoleWindowPrefab", consoleWindowPrefab);
}

std::optional<int> BaseDebugWindow::ParseInt(const std::string& text) {
  int value = 0;
  const char* end = text.data() + text.size();
  const auto [at, error] = std::from_chars(text.data(), end, value);
  // The whole text must be one number that fits an int: "12a", " 12", "+5" and an empty field give
  // none, while "-5" is accepted.
  if (text.empty() || error != std::errc() || at != end) return {};
  return value;
}

void BaseDebugWindow::ReloadGameScene() {
  // These outlive the scene, and would write what they hold back over the store.
  LocationChunkHelper::ForgetCachedLists();
  BigLevelStorage::ReloadRecords();
  BigLevelsList::Init();
  *CollectionManager::IsPlayingCollectionBox = false;
  *CollectionManager::IsPlayingGoldPacket = false;
  *CollectionManager::IsReplayingLocationWithAlreadyReceivedGoldenPacket = false;
  *CollectionManager::IsReturningFromBigLevelsToCollectionItemBuilding = false;
  *CollectionManager::IsActive = false;
  // Comes last, so that the objects of the new scene start from the refreshed records and cleared
  // flags.
  Scenes::Reload(SAMPLE_SCENE_NAME);
}

void BaseDebugWindow::OnCreated() {
  setLevelButton->OnClick.Subscribe(this, &BaseDebugWindow::SetLevel);

  // The toggle says "disable" and the setting says "enabled", so the value is inverted both here
  // and in the handler. As with the other toggles, the state is set before the handler is
  // subscribed, so that opening the window does not count as a change.
  isNeedDisableAds->SetIsOn(!VelnorController::IsAdsEnabledInDebug(), false);
  isNeedDisableAds->OnValueChanged.Subscribe(
      this, [](bool isOn) { VelnorController::SetAdsEnabledInDebug(!isOn); });

  setGeneratorButton->OnClick.Subscribe(this, [this] {
    if (const std::optional<int> number = ParseInt(newGeneratorNumber->Value())) {
      SetGenerator(*number);
    }
  });
  addCoinsButton->OnClick.Subscribe(this, [this] {
    if (const std::optional<int> coins = ParseInt(addCoinsInputField->Value())) {
      // The number is added to the balance, so a negative one takes coins away: 100 coins and
      // "-30" give 70.
      ProgressManager::SetCoinsCount(ProgressManager::CoinsCount() + *coins);
    }
  });
  resetPrefs->OnClick.Subscribe(this, &BaseDebugWindow::ResetPrefs);
  closeButton->OnClick.Subscribe(this, &BaseDebugWindow::Close);

  const std::shared_ptr<Generator> generator = CurrentGenerator();
  // The first opening seeds the key from the generator, or with 0 if there is none. From then on
  // the stored choice wins and is pushed into the generator below.
  if (!Store::HasKey(IS_ON_DEVICE_TEST_LEVEL)) {
    Store::SetInt(IS_ON_DEVICE_TEST_LEVEL, generator && generator->IsTestLevel() ? 1 : 0);
  }
  useTestLevel->SetIsOn(Store::GetInt(IS_ON_DEVICE_TEST_LEVEL) == 1, false);
  if (generator) generator->SetTestLevel(useTestLevel->IsOn());
  useTestLevel->OnValueChanged.Subscribe(this, [](bool isOn) {
    // The generator is fetched at the time of the change. The choice is stored even when there is
    // none, and takes effect when the window is next created with one.
    if (const std::shared_ptr<Generator> current = CurrentGenerator()) current->SetTestLevel(isOn);
    Store::SetInt(IS_ON_DEVICE_TEST_LEVEL, isOn ? 1 : 0);
  });

  isNeedShowFps->SetIsOn(DebugWindowSettings::IsNeedShowFPS(), false);
  isNeedShowFps->OnValueChanged.Subscribe(this, &DebugWindowSettings::SetIsNeedShowFPS);

  consoleButton->OnClick.Subscribe(this, [this] { Instantiate(consoleWindowPrefab, object); });

  const Ref<WindowManager> windows = WindowManager::Instance();
  isNeedDisableUi->SetIsOn(windows->IsNeedDisableUi(), false);
  isNeedDisableUi->OnValueChanged.Subscribe(
      this, [](bool isOn) { WindowManager::Instance()->SetIsNeedDisableUi(isOn); });

  isDataFromVelnor->SetIsOn(VelnorController::IsFromVelnor(), false);
  // Subscribing before SetIsOn would risk a scene reload each time the window is built.
  isDataFromVelnor->OnValueChanged.Subscribe(this, [](bool isOn) {
    VelnorController::SetFromVelnor(isOn);
    ReloadGameScene();
  });
}

void BaseDebugWindow::SetGenerator(int number) {
  // The excluded paths are dropped before the switch, so the new generator does not start with the
  // exclusions gathered before it. This happens even when no generator is running.
  Store::DeleteKey(Generator::EXCLUDED_LEVEL_PATHS);
  if (const std::shared_ptr<Generator> generator = CurrentGenerator()) {
    generator->ChangeGenerator(number);
  }
}

void BaseDebugWindow::SetLevel() {
  const std::optional<int> level = ParseInt(newLevelNumber->Value());
  // Invalid text leaves the window open and the progress as it was.
  if (!level) return;
  // Progress is stored as the last level completed, so typing 12 stores 11 and makes level 12 the
  // next one. OnSetLevel runs with this already in place and before the reload.
  ProgressManager::SetLastCompletedLevel(*level - 1);
  OnSetLevel();
  Close();
  ReloadGameScene();
}

void BaseDebugWindow::ResetPrefs() {
  // The test generator and the test level flag survive the reset: both are read before the wipe
  // and written back after it. The flag's key therefore exists afterwards, and OnCreated does not
  // seed it again.
  const std::string generator =
      Store::GetString(AbTestController::CURRENT_TEST_GENERATOR_STRING_KEY);
  const int isTestLevel = Store::GetInt(IS_ON_DEVICE_TEST_LEVEL);
  Store::DeleteAll();
  Store::SetString(AbTestController::CURRENT_TEST_GENERATOR_STRING_KEY, generator);
  Store::SetInt(IS_ON_DEVICE_TEST_LEVEL, isTestLevel);
  // After the wipe, so that what the reload drops is read again from the empty store.
  ReloadGameScene();
  Close();
}

void BaseDebugWindow::Close() { Hide(nullptr, true); }

}  // namespace toyshelf
