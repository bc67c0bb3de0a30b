/*
 * Wires this game's developer controls to the switches and events they drive. OnCreated runs the
 * common wiring first, then gives a toggle or list its current value before subscribing its
 * handler, so filling the window in cannot set that handler off. Show and Hide replace the
 * animated versions of the base window by switching the object on and off, and a window that is
 * only hidden keeps the info it opened with. Requests to the rest of the game leave through static
 * events, so the window holds no reference to whoever listens.
 */
#include "ui/debug/debug_window.h"

#include "engine/assets/asset.h"
#include "engine/core/time.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/input_field.h"
#include "level/location/location_chunk.h"
#include "level/model/object_part.h"
#include "meta/biglevels/records/big_levels_list.h"
#include "meta/ranks/rank_manager.h"
#include "services/ab_test_controller.h"

namespace toyshelf {

REGISTER_COMPONENT(DebugWindow);

void DebugWindow::Describe(Fields& fields) {
  BaseDebugWindow::Describe(fields);
  fields("collectSpeedInputField", collectSpeedInputField);
  fields("delayBetweenCollectInputField", delayBetweenCollectInputField);
  fields("collectButton", collectButton)("isSortingEnabled", isSortingEnabled);
  fields("chooseMechanic", chooseMechanic)("fillKeysButton", fillKeysButton);
  fields("addRankButton", addRankButton)("skipBigLevelButton", skipBigLevelButton);
  fields("collectAllEpicLevels", collectAllEpicLevels);
  fields("isAnimationEnabledToggle", isAnimationEnabledToggle);
  fields("isStickerEnabledToggle", isStickerEnabledToggle);
  fields("isMinifiguresEnabledToggle", isMinifiguresEnabledToggle);
}

void DebugWindow::OnCreated() {
  BaseDebugWindow::OnCreated();
  // This switch and the sticker one are static, so a choice outlives the window and the handlers
  // need no capture.
  isAnimationEnabledToggle->SetIsOn(*isAnimationEnabled, false);
  isAnimationEnabledToggle->OnValueChanged.Subscribe(this,
                                                     [](bool isOn) { *isAnimationEnabled = isOn; });
  isStickerEnabledToggle->SetIsOn(*isStickerEnabled, false);
  isStickerEnabledToggle->OnValueChanged.Subscribe(this,
                                                   [](bool isOn) { *isStickerEnabled = isOn; });

  collectButton->OnClick.Subscribe(this, &DebugWindow::Collect);
  fillKeysButton->OnClick.Subscribe(this, [] { OnFillKeys(); });
  addRankButton->OnClick.Subscribe(this, [] { RankManager::Instance()->AddRank(100); });
  skipBigLevelButton->OnClick.Subscribe(this, [] { OnCompleteCurrentBigLevel(); });

  // List index 0 means neither mechanic, 1 instruction levels and 2 the mixed mechanic, the same
  // numbers ChooseMechanic reads back. Mixed is asked first, so it is what the list shows if both
  // switches are on.
  int mechanic = 0;
  if (AbTestController::IsMixedMechanicAvailable()) {
    mechanic = 2;
  } else if (AbTestController::IsInstructionLevel()) {
    mechanic = 1;
  }
  chooseMechanic->SetValue(mechanic, false);
  chooseMechanic->OnValueChanged.Subscribe(this, &DebugWindow::ChooseMechanic);

  isSortingEnabled->SetIsOn(AbTestController::IsSortingEnabled(), false);
  isSortingEnabled->OnValueChanged.Subscribe(this, &AbTestController::SetSortingEnabled);
  collectAllEpicLevels->OnClick.Subscribe(this, &DebugWindow::CollectAllEpicLevels);
  isMinifiguresEnabledToggle->SetIsOn(AbTestController::IsMinifiguresEnabled(), false);
  // The setting is written before the scene loads again, so that the new scene starts with it.
  isMinifiguresEnabledToggle->OnValueChanged.Subscribe(this, [this](bool isOn) {
    AbTestController::SetMinifiguresEnabled(isOn);
    Close();
    ReloadGameScene();
  });
}

void DebugWindow::Show(std::shared_ptr<BaseWindowInfo> screenInfo) {
  // The info is kept only the first time: it carries the window manager's word of its closing.
  if (!currentWindowInfo) currentWindowInfo = std::move(screenInfo);
  object->SetActive(true);
}

void DebugWindow::Hide(Action onComplete, bool isNeedDestroy) {
  // A hidden window stays open, so that the developer key brings it back; a closed one is gone and
  // tells the window manager, which would otherwise never open another.
  if (isNeedDestroy) {
    Destroy();
  } else {
    object->SetActive(false);
  }
  onComplete();
}

void DebugWindow::Collect() {
  // Only a whole number changes the time scale: 3 sets it to 3, while an empty field or 1.5 leaves
  // it as it was.
  if (const std::optional<int> speed = ParseInt(collectSpeedInputField->Value())) {
    Time::SetScale(static_cast<float>(*speed));
  }
  float delay = 0.5f;
  try {
    size_t used = 0;
    const std::string& text = delayBetweenCollectInputField->Value();
    // `used` is where parsing stopped. For 0.2 it is 3, the whole text, so the delay becomes 0.2;
    // for 0.2s it is 3 of 4 characters, so 0.5 stays. Empty text and numbers out of range throw,
    // and both exceptions derive from std::logic_error.
    const float parsed = std::stof(text, &used);
    if (used == text.size()) delay = parsed;
  } catch (const std::logic_error&) {
    // Not a number: the default stands.
  }
  // Not tied to this window, which hides now.
  Sequence().AppendInterval(2).AppendCallback([delay] { OnAutoCollect(delay); });
  Hide(nullptr, false);
}

void DebugWindow::ChooseMechanic(int index) {
  // Both switches are written on every choice, so picking one mechanic clears the other, and index
  // 0 clears both.
  AbTestController::SetInstructionLevel(index == 1);
  AbTestController::SetMixedMechanicAvailable(index == 2);
}

void DebugWindow::CollectAllEpicLevels() {
  const std::shared_ptr<BigLevelsList> list = BigLevelsList::Instance();
  if (!list) return;
  for (const BigLevelSettings& settings : list->BigLevelsSettings()) {
    // The dormant template is enough: only its key and part count are read.
    if (const auto prefab = Template<LocationChunk>::Load(settings.ResourcePath())) {
      prefab->CompleteLocation();
    }
    list->UpdateSavedLevelInfo(settings.bigLevelKey);
    // `prefab` has gone out of scope here, so one location can be released before the next loads
    // instead of all of them piling up in memory.
    Assets::ReleaseUnused();
  }
}

}  // namespace toyshelf
