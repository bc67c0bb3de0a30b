/*
 * Answers a game's publisher calls on a desktop: requests become cards kept in a map by id, and
 * the settings answer queries. Open puts a card up. End takes it down for the rewarded timer and
 * CloseAd, and PlayerClosed does when the view reports it. Both go through Forget, which removes
 * the card, so whichever comes first settles the outcome and the later one finds nothing. The
 * modal count follows the modal cards in the map, and the game is paused while it is above zero.
 */
#include "engine/host/desktop_publisher.h"

#include <fstream>
#include <sstream>

#include "engine/assets/asset_files.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/host/device.h"
#include "engine/tween/tween.h"

namespace toyshelf {
namespace {

constexpr const char* kShippedPath = "publisher";

std::string Lookup(const std::map<std::string, std::string>& values, const std::string& key) {
  const auto found = values.find(key);
  return found == values.end() ? std::string() : found->second;
}

}  // namespace

void DesktopPublisherSettings::Describe(Fields& fields) {
  fields("channel", channel)("projectId", projectId)("videosReady", videosReady);
  fields("interstitials", interstitials)("banners", banners)("nativeAds", nativeAds);
  fields("exitDialog", exitDialog)("switches", switches)("configuration", configuration);
  fields("platform", platform);
}

DesktopPublisherSettings DesktopPublisherSettings::Shipped() {
  DesktopPublisherSettings settings;
  if (const Data* document = AssetFiles::Document(kShippedPath)) {
    Fields::Of(settings).Read(*document);
  }
  return settings;
}

DesktopPublisherSettings DesktopPublisherSettings::FromFile(const std::filesystem::path& file) {
  std::ifstream stream(file, std::ios::binary);
  if (!stream) throw AssetError(file.string() + ": cannot be read");
  std::ostringstream text;
  text << stream.rdbuf();
  DesktopPublisherSettings settings = Shipped();
  Fields::Of(settings).Read(Data::FromYaml(std::move(text).str(), file.string()));
  return settings;
}

DesktopPublisher::DesktopPublisher(DesktopPublisherSettings settings,
                                   std::unique_ptr<PublisherCardView> view)
    : settings(std::move(settings)), view(std::move(view)) {
  LogInfo("Publisher: desktop, channel '{}'", this->settings.channel);
}

DesktopPublisher::~DesktopPublisher() {
  // The pause belongs to the app's clock, and would outlast the publisher if modal cards were
  // still up.
  if (modalCount > 0) Time::SetPaused(false);
}

void DesktopPublisher::SetView(std::unique_ptr<PublisherCardView> newView) {
  view = std::move(newView);
  if (!view) return;
  // Cards that came up before there was a view show from now on.
  for (const auto& [id, open] : cards) {
    view->Show(id, open.card,
               {&owner, [this, id](bool isConfirmed) { PlayerClosed(id, isConfirmed); }});
  }
}

void DesktopPublisher::ShowBanner(const std::string& placement) {
  if (!settings.banners) return;
  Open({.kind = PublisherCard::Kind::Banner, .name = placement});
}

void DesktopPublisher::ShowInterstitial(const std::string& placement, Callback<AdEnd> onEnd) {
  // Open returns 0 for a card that is already up, so a repeated request is told NotReady at once,
  // while the first one keeps its own callback.
  if (!settings.interstitials ||
      !Open({.kind = PublisherCard::Kind::Interstitial, .name = placement}, onEnd)) {
    onEnd({.result = AdResult::NotReady});
  }
}

// Starts a timer together with the card. If the player closes the card after 1 second, the
// requester hears Failed, and the timer's End at 3 seconds finds no card and does nothing.
void DesktopPublisher::ShowRewarded(const std::string& placement, Callback<AdEnd> onEnd) {
  // An id of 0 means no card, either because videos are off or because this one is already
  // showing.
  const int id = settings.videosReady ? Open({.kind = PublisherCard::Kind::Rewarded,
                                              .name = placement,
                                              .seconds = kRewardedSeconds},
                                             onEnd)
                                      : 0;
  if (id == 0) {
    onEnd({.result = AdResult::NotReady});
    return;
  }
  // The game is paused meanwhile, so the video runs on the clock of the player's world.
  tween::After(kRewardedSeconds, {&owner, [this, id] { End(id, AdResult::Success); }})
      .SetUnscaled()
      .SetId(&owner);
}

void DesktopPublisher::ShowNative(const std::string& placement, Rect area, bool) {
  if (!settings.nativeAds) return;
  Open({.kind = PublisherCard::Kind::Native, .name = placement, .area = area});
}

void DesktopPublisher::CloseAd(const std::string& placement) {
  // Walks a copy, because End erases from the map and a callback may open new cards. End passes
  // over a card that is gone by its turn.
  for (const auto& [id, open] : std::map(cards)) {
    if (!open.card.IsModal() && open.card.name == placement) End(id, AdResult::Success);
  }
}

bool DesktopPublisher::IsRewardedReady(const std::string&) { return settings.videosReady; }

bool DesktopPublisher::IsInterstitialAllowed(const std::string&, int) {
  return settings.interstitials;
}

void DesktopPublisher::SendEvent(const std::string& id, const std::string& label) {
  LogInfo("Publisher: event {} {}", id, label);
}

void DesktopPublisher::SendEvent(const std::string& id,
                                 const std::map<std::string, std::string>& attributes) {
  std::string text;
  for (const auto& [key, value] : attributes) text += fmt::format(" {}={}", key, value);
  LogInfo("Publisher: event {}{}", id, text);
}

void DesktopPublisher::ReportLevelStart(const std::string& levelId) {
  LogInfo("Publisher: level {} started", levelId);
}

void DesktopPublisher::ReportLevelFinish(const std::string& levelId, const std::string& score) {
  LogInfo("Publisher: level {} finished with {}", levelId, score);
}

void DesktopPublisher::ReportLevelFailure(const std::string& levelId, const std::string& score) {
  LogInfo("Publisher: level {} failed with {}", levelId, score);
}

std::string DesktopPublisher::CustomSwitch(const std::string& key) {
  return Lookup(settings.switches, key);
}

// The values came with the settings, so there is nothing to wait for and the callback is called
// right away.
void DesktopPublisher::LoadConfiguration(int, Callback<bool> onLoaded) { onLoaded(true); }

std::string DesktopPublisher::ConfigurationValue(const std::string& key) {
  return Lookup(settings.configuration, key);
}

std::string DesktopPublisher::PlatformValue(const std::string& key) {
  return Lookup(settings.platform, key);
}

void DesktopPublisher::OpenExitDialog() { OpenPage(PublisherCard::Kind::ExitDialog, "exit"); }
void DesktopPublisher::OpenMoreGames() { OpenPage(PublisherCard::Kind::Page, "more_games"); }
void DesktopPublisher::OpenPrivacyPolicy() {
  OpenPage(PublisherCard::Kind::Page, "privacy_policy");
}
void DesktopPublisher::OpenUserAgreement() {
  OpenPage(PublisherCard::Kind::Page, "user_agreement");
}

void DesktopPublisher::Vibrate() { LogInfo("Publisher: vibrate"); }

void DesktopPublisher::Quit() {
  LogInfo("Publisher: quit");
  Device::Quit();
}

int DesktopPublisher::Open(PublisherCard card, Callback<AdEnd> onEnd) {
  for (const auto& [id, open] : cards) {
    // Kind and name together identify a card, so one placement may show a banner and a native ad
    // at once.
    if (open.card.kind == card.kind && open.card.name == card.name) return 0;
  }
  // Ids start at 1, which leaves 0 free to mean that no card went up.
  const int id = ++lastId;
  LogInfo("Publisher: showing {}", card.name);
  if (card.IsModal() && modalCount++ == 0) Time::SetPaused(true);
  // Stored before the view hears of it, so that a closing reported from within Show finds the
  // card.
  cards.emplace(id, OpenCard{card, std::move(onEnd)});
  if (view) {
    view->Show(id, card, {&owner, [this, id](bool isConfirmed) { PlayerClosed(id, isConfirmed); }});
  }
  return id;
}

void DesktopPublisher::OpenPage(PublisherCard::Kind kind, const std::string& name) {
  Open({.kind = kind, .name = name});
}

void DesktopPublisher::End(int id, AdResult result) {
  // Forgetting comes first: when the requester hears, the card is gone and no longer counts
  // towards the pause, so the callback can ask for the same placement again.
  std::optional<OpenCard> open = Forget(id);
  if (!open) return;
  if (view) view->Close(id);
  open->onEnd({.result = result});
}

// The view itself reports this closing, so no Close is sent back to it.
void DesktopPublisher::PlayerClosed(int id, bool isConfirmed) {
  std::optional<OpenCard> open = Forget(id);
  if (!open) return;
  switch (open->card.kind) {
    // The card was still in the map, so its timer has not paid out: closing it now forfeits the
    // reward.
    case PublisherCard::Kind::Rewarded: open->onEnd({.result = AdResult::Failed}); break;
    // Only a confirmed dialog quits, and the card's callback is not called either way.
    case PublisherCard::Kind::ExitDialog:
      if (isConfirmed) Quit();
      break;
    default: open->onEnd({.result = AdResult::Success}); break;
  }
}

std::optional<DesktopPublisher::OpenCard> DesktopPublisher::Forget(int id) {
  const auto found = cards.find(id);
  if (found == cards.end()) return std::nullopt;
  OpenCard open = std::move(found->second);
  cards.erase(found);
  LogInfo("Publisher: {} closed", open.card.name);
  // With two modal cards up, closing one takes the count to 1 and the pause holds; closing the
  // other lifts it.
  if (open.card.IsModal() && --modalCount == 0) Time::SetPaused(false);
  return open;
}

}  // namespace toyshelf
