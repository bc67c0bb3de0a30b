/*
 * Checks when haptic pulses are played and when they are held back. HapticsManager gates every
 * pulse by a minimum gap and a saved switch, while HapticController turns game events into pulses
 * through it. Most tests can't feel a pulse, so they read SecondsSinceLastPulse, where a small
 * value means a recent pulse. Each test spawns a manager first, except the last one, which looks
 * at the settings buttons and the stored values behind them.
 */
#include "engine/host/store.h"
#include "engine/ui/button.h"
#include "level/model/object_part.h"
#include "shell/audio/audio_mrg.h"
#include "shell/haptics/haptic_controller.h"
#include "shell/haptics/haptics_manager.h"
#include "support/app_test.h"

namespace toyshelf {
namespace {

class HapticsTest : public AppTest {
 protected:
  // A gap of 0 takes the time gate out of play, so that a test sees only the rule it is about.
  void MakeManager(float minDelay) {
    Spawn("{name: Haptics, HapticsManager: {minDelayBetweenTaptic: " + std::to_string(minDelay) +
          "}}");
  }

  /// Whether the call played a pulse. The gate's clock is past zero after any frame.
  template <class Call>
  bool Pulses(const Call& call) {
    Step();
    call();
    return HapticsManager::SecondsSinceLastPulse() == 0;
  }
};

TEST_F(HapticsTest, DropsPulsesThatComeTooSoon) {
  MakeManager(0.1f);
  EXPECT_TRUE(HapticsManager::Haptic(HapticTypes::LightImpact));
  Run(0.05f);
  EXPECT_FALSE(HapticsManager::Haptic(HapticTypes::LightImpact));
  // 0.05 + 0.05 reaches the gap of 0.1 counted from the first pulse. The dropped call in between
  // did not restart the count, or this one would be dropped too.
  Run(0.05f);
  EXPECT_TRUE(HapticsManager::Haptic(HapticTypes::LightImpact));
}

TEST_F(HapticsTest, PlaysNothingWhileTheSwitchIsOff) {
  MakeManager(0);
  HapticsManager::SetHapticEnable(false);
  EXPECT_EQ(Store::GetInt("is_haptic_enabled"), 0);
  EXPECT_FALSE(HapticsManager::Haptic(HapticTypes::Success));

  // A stored 2 reads as off: a value other than 0 is not enough to turn haptics on.
  Store::SetInt("is_haptic_enabled", 2);
  EXPECT_FALSE(HapticsManager::IsHapticEnable());
  HapticsManager::SetHapticEnable(true);
  EXPECT_TRUE(HapticsManager::Haptic(HapticTypes::Success));
}

TEST_F(HapticsTest, LoopsUntilStoppedAndHeedsTheSwitch) {
  MakeManager(0);
  // Names the loop: the same token that starts it must be given to stop it.
  const Token cut;
  HapticsManager::HapticLoop(HapticTypes::RigidImpact, 0.2f, cut);
  Run(0.21f);
  EXPECT_LT(HapticsManager::SecondsSinceLastPulse(), 0.05f);

  HapticsManager::SetHapticEnable(false);
  // Two intervals of 0.2 s pass in silence, yet the loop is still running: once the switch is back
  // on, it pulses again without a new HapticLoop call.
  Run(0.4f);
  EXPECT_GT(HapticsManager::SecondsSinceLastPulse(), 0.35f);
  HapticsManager::SetHapticEnable(true);
  Run(0.2f);
  EXPECT_LT(HapticsManager::SecondsSinceLastPulse(), 0.05f);

  HapticsManager::StopHapticLoop(cut);
  Run(0.5f);
  EXPECT_GT(HapticsManager::SecondsSinceLastPulse(), 0.45f);
}

TEST_F(HapticsTest, PulsesWhenAPieceLands) {
  MakeManager(0);
  Spawn("{name: Controller, HapticController: {}}");
  // Raising the event is enough; the controller listens to it without any piece in the scene.
  EXPECT_TRUE(Pulses([] { ObjectPart::OnPartCollected(Vec3()); }));
}

TEST_F(HapticsTest, PulsesAPacketAtEveryStepOfItsOpening) {
  MakeManager(0);
  const Ref<HapticController> haptics =
      Spawn("{name: Controller, HapticController: {}}")->Get<HapticController>();
  const auto open = [&](float percent) {
    return Pulses([&] { haptics->Packet_OnDragOpen(percent); });
  };
  // One step of 0.3 per event, however far the packet jumped.
  EXPECT_TRUE(open(0));
  // The marks lie at 0, 0.3, 0.6 and 0.9. After the pulse at 0, 0.2 is short of 0.3; 0.7 uses up
  // 0.3 only, so 0.8 still finds 0.6 waiting, and 0.85 is short of 0.9.
  EXPECT_FALSE(open(0.2f));
  EXPECT_TRUE(open(0.7f));
  EXPECT_TRUE(open(0.8f));
  EXPECT_FALSE(open(0.85f));
  haptics->Packet_OnOpenEnded();
  // Ending the opening resets the marks, so the next packet pulses at 0 again.
  EXPECT_TRUE(open(0));
}

TEST_F(HapticsTest, PulsesAStickerAtEveryChangeOfItsPeel) {
  MakeManager(0);
  const Ref<HapticController> haptics =
      Spawn("{name: Controller, HapticController: {}}")->Get<HapticController>();
  const auto peel = [&](float percent) {
    return Pulses([&] { haptics->Sticker_OnDragUnstick(percent); });
  };
  EXPECT_TRUE(peel(0));
  // A change of 0.03 is too small for a pulse, while 0.06 from the last pulse is enough, in either
  // direction.
  EXPECT_FALSE(peel(0.03f));
  EXPECT_TRUE(peel(0.06f));
  EXPECT_TRUE(peel(0));  // Back the other way.
  haptics->Sticker_OnUnstickEnded(0);
  EXPECT_TRUE(peel(0));
}

TEST_F(HapticsTest, StopsTheCutsPulsesWithTheController) {
  MakeManager(0);
  const Ref<HapticController> haptics =
      Spawn("{name: Controller, HapticController: {timeBetweenCutHaptic: 0.1}}")
          ->Get<HapticController>();
  haptics->BoxOpenModule_OnCutStarted();
  Run(0.15f);
  // With pulses 0.1 s apart, the latest is about 0.05 s old at 0.15 s.
  EXPECT_LT(HapticsManager::SecondsSinceLastPulse(), 0.06f);
  // The cut was never ended, so the controller's own end has to stop its loop.
  Destroy(haptics->object);
  Run(0.5f);
  EXPECT_GT(HapticsManager::SecondsSinceLastPulse(), 0.45f);
}

// Each settings switch shows the image of its saved state, and both change with a click.
TEST_F(HapticsTest, SettingsSwitchesShowTheirSavedState) {
  const struct {
    const char* component;
    const char* key;
    bool (*isOn)();
  } switches[] = {{"MusicSettingsButton", "isSoundActive", &AudioMrg::IsSoundActive},
                  {"HapticSettingsButton", "is_haptic_enabled", &HapticsManager::IsHapticEnable}};
  for (const auto& [component, key, isOn] : switches) {
    // Saved before the button is spawned, so the button has to pick its image from the store and
    // not from a click.
    Store::SetInt(key, 0);
    Spawn("{name: Audio, AudioMrg: {}}");
    const Ref<SceneObject> button = Spawn(std::string(R"(
      name: Switch
      ChangeImageButtonComponent: {firstImage: On, secondImage: Off}
      )") + component + R"(: {}
      children: [{name: On, Image: {}}, {name: Off, Image: {}}]
    )");
    const Ref<SceneObject> on = button->Find("On");
    EXPECT_FALSE(on->IsActiveSelf()) << component;
    EXPECT_TRUE(button->Find("Off")->IsActiveSelf()) << component;

    button->Get<Button>()->OnClick();
    EXPECT_TRUE(isOn()) << component;
    EXPECT_EQ(Store::GetInt(key), 1) << component;
    EXPECT_TRUE(on->IsActiveSelf()) << component;
    EXPECT_FALSE(button->Find("Off")->IsActiveSelf()) << component;
    Relaunch();
  }
}

}  // namespace
}  // namespace toyshelf
