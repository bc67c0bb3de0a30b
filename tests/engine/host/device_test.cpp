/*
 * Checks haptics, the clipboard and screen settings without a window, and that a relaunch puts
 * them back to their defaults. Haptics leave a line in the log when they play, so the tests read
 * that instead of a device.
 */
#include "engine/host/device.h"

#include <string>
#include <vector>

#include "engine/core/log.h"
#include "support/app_test.h"

namespace toyshelf {
namespace {

using testing::ElementsAre;

using DeviceTest = AppTest;

TEST_F(DeviceTest, HapticsPlayWhileTheyAreOn) {
  std::vector<std::string> lines;
  const LogListener log([&](const std::string& message, const std::string&, LogType type) {
    if (type == LogType::Info) lines.push_back(message);
  });
  Haptics::Play(HapticTypes::Success);
  Haptics::SetEnabled(false);
  Haptics::Play(HapticTypes::Warning);
  Haptics::SetEnabled(true);
  // Haptics are on again here, but None still leaves no line. Warning is missing from the list
  // because it came while they were off.
  Haptics::Play(HapticTypes::None);
  Haptics::Play(HapticTypes::HeavyImpact);
  Haptics::StopAll();
  EXPECT_THAT(lines, ElementsAre("Haptic Success", "Haptic HeavyImpact"));
}

TEST_F(DeviceTest, WithoutAWindowTheClipboardIsTheAppsOwn) {
  EXPECT_EQ(Device::Clipboard(), "");
  Device::SetClipboard("{\"coins\": 5} ёж");
  EXPECT_EQ(Device::Clipboard(), "{\"coins\": 5} ёж");
}

TEST_F(DeviceTest, EachAppStartsAsAFreshLaunch) {
  Screen::SetSize({1080, 1920});
  // Without a window the safe area is the whole screen.
  EXPECT_EQ(Screen::SafeArea().min, Vec2(0, 0));
  EXPECT_EQ(Screen::SafeArea().max, Vec2(1080, 1920));
  Device::SetTargetFrameRate(30);
  Device::SetClipboard("kept");
  Haptics::SetEnabled(false);
  Device::Quit();
  EXPECT_TRUE(Device::IsQuitRequested());

  Relaunch();
  std::vector<std::string> lines;
  // The listener starts after the relaunch and takes lines of every type, so the one line expected
  // is that of the haptic. It also shows that haptics are on again.
  const LogListener log(
      [&](const std::string& message, const std::string&, LogType) { lines.push_back(message); });
  Haptics::Play(HapticTypes::Selection);
  EXPECT_THAT(lines, ElementsAre("Haptic Selection"));
  EXPECT_FALSE(Device::IsQuitRequested());
  EXPECT_EQ(Device::TargetFrameRate(), 60);
  EXPECT_EQ(Device::Clipboard(), "");
  EXPECT_EQ(Screen::Size(), Vec2(540, 960));
}

}  // namespace
}  // namespace toyshelf
