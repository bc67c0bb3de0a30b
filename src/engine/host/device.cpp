/*
 * Keeps the app's view of its machine in one app-local record and turns to SDL or the system for
 * rumble, browser, clipboard and network. Calls that need a window first ask whether SDL's video
 * is running, and otherwise make do with the log or the record. The quit request, frame rate and
 * developer mode are plain values stored here for others to ask for, while a change of pause also
 * raises an event.
 */
#include "engine/host/device.h"

#include <algorithm>

#include <SDL.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <sys/socket.h>

#include "engine/core/app_local.h"
#include "engine/core/enum_names.h"
#include "engine/core/log.h"

namespace toyshelf {
namespace {

struct Machine {
  Machine() = default;
  // The destructor closes the haptic device, so a copy would close it a second time.
  Machine(const Machine&) = delete;
  Machine& operator=(const Machine&) = delete;
  ~Machine() {
    if (rumble) SDL_HapticClose(rumble);
  }

  Vec2 screenSize{540, 960};
  bool isHapticsEnabled = true;
  int targetFrameRate = 60;
  bool isQuitRequested = false;
  bool isPaused = false;
  bool isDeveloperMode = false;
  std::string clipboard;
  SDL_Haptic* rumble = nullptr;
  // Set once an opening was tried, so that a failure is not repeated at every pulse.
  bool isRumbleSought = false;
};

AppLocal<Machine> machine;

struct Pulse {
  float strength;
  Uint32 milliseconds;
};

// Indexed by the value of HapticTypes, so the rows must keep the enum's order: Warning is 2 and
// plays 0.6 for 80 ms. None stands after the last row.
constexpr Pulse kPulses[] = {
    {0.2f, 15},   // Selection
    {0.5f, 60},   // Success
    {0.6f, 80},   // Warning
    {0.8f, 100},  // Failure
    {0.3f, 20},   // LightImpact
    {0.5f, 30},   // MediumImpact
    {0.8f, 40},   // HeavyImpact
    {1.0f, 25},   // RigidImpact
    {0.4f, 40},   // SoftImpact
};

/// The first device that can rumble, when the app has started SDL's haptics.
SDL_Haptic* Rumble() {
  Machine& state = *machine;
  // The search counts as done only when SDL reports a device, so one that appears later is still
  // found.
  if (!state.isRumbleSought && SDL_WasInit(SDL_INIT_HAPTIC) && SDL_NumHaptics() > 0) {
    state.isRumbleSought = true;
    state.rumble = SDL_HapticOpen(0);
    // A device that cannot do a simple rumble is given up, so a non-null pointer is ready to play.
    if (state.rumble && SDL_HapticRumbleInit(state.rumble) != 0) {
      SDL_HapticClose(state.rumble);
      state.rumble = nullptr;
    }
  }
  return state.rumble;
}

}  // namespace

Vec2 Screen::Size() { return machine->screenSize; }
Rect Screen::SafeArea() { return {{}, machine->screenSize}; }
void Screen::SetSize(Vec2 pixels) { machine->screenSize = pixels; }

void Haptics::Play(HapticTypes type) {
  if (!machine->isHapticsEnabled || type == HapticTypes::None) return;
  LogInfo("Haptic {}", EnumName(type));
  const auto index = static_cast<size_t>(type);
  if (SDL_Haptic* rumble = Rumble(); rumble && index < std::size(kPulses)) {
    SDL_HapticRumblePlay(rumble, kPulses[index].strength, kPulses[index].milliseconds);
  }
}

void Haptics::StopAll() {
  // Reads the pointer rather than calling Rumble(), so that stopping does not open a device.
  if (machine->rumble) SDL_HapticRumbleStop(machine->rumble);
}

void Haptics::SetEnabled(bool isEnabled) {
  StopAll();
  machine->isHapticsEnabled = isEnabled;
}

void Device::SetTargetFrameRate(int framesPerSecond) {
  machine->targetFrameRate = std::max(framesPerSecond, 0);
}

int Device::TargetFrameRate() { return machine->targetFrameRate; }

bool Device::IsInternetReachable() {
  ifaddrs* interfaces = nullptr;
  if (getifaddrs(&interfaces) != 0) return false;
  bool isReachable = false;
  for (const ifaddrs* entry = interfaces; entry; entry = entry->ifa_next) {
    const unsigned flags = entry->ifa_flags;
    // An interface may be listed without an address; its pointer is then null.
    const int family = entry->ifa_addr ? entry->ifa_addr->sa_family : AF_UNSPEC;
    if ((flags & IFF_UP) && (flags & IFF_RUNNING) && !(flags & IFF_LOOPBACK) &&
        (family == AF_INET || family == AF_INET6)) {
      isReachable = true;
    }
  }
  freeifaddrs(interfaces);
  return isReachable;
}

void Device::OpenUrl(const std::string& url) {
  LogInfo("Opening {}", url);
  // Without a window, as in the tests and the playtest, there is no one to read the page.
  if (!SDL_WasInit(SDL_INIT_VIDEO)) return;
  if (SDL_OpenURL(url.c_str()) != 0) LogWarning("Cannot open {}: {}", url, SDL_GetError());
}

std::string Device::Clipboard() {
  if (!SDL_WasInit(SDL_INIT_VIDEO)) return machine->clipboard;
  char* text = SDL_GetClipboardText();
  std::string copy = text ? text : "";
  // SDL leaves the text to the caller to free, so it is copied first.
  SDL_free(text);
  return copy;
}

void Device::SetClipboard(const std::string& text) {
  if (!SDL_WasInit(SDL_INIT_VIDEO)) {
    machine->clipboard = text;
  } else if (SDL_SetClipboardText(text.c_str()) != 0) {
    LogWarning("Cannot copy to the clipboard: {}", SDL_GetError());
  }
}

void Device::Quit() { machine->isQuitRequested = true; }

bool Device::IsQuitRequested() { return machine->isQuitRequested; }

bool Device::IsPaused() { return machine->isPaused; }

void Device::SetPaused(bool isPaused) {
  if (machine->isPaused == isPaused) return;
  // Stored before the event is raised, so a listener that asks IsPaused() gets the new state.
  machine->isPaused = isPaused;
  OnApplicationPause(isPaused);
}

bool Device::IsDeveloperMode() { return machine->isDeveloperMode; }

void Device::SetDeveloperMode(bool isOn) { machine->isDeveloperMode = isOn; }

}  // namespace toyshelf
