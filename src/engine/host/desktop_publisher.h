#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/assets/fields.h"
#include "engine/host/desktop_publisher_card.h"
#include "engine/host/publisher.h"

namespace toyshelf {

/// What the desktop publisher answers. assets/publisher.yaml holds the shipped values; a file given
/// with --publisher is read over them. Without a file everything is off.
struct DesktopPublisherSettings {
  std::string channel;
  std::string projectId;
  bool videosReady = false;
  bool interstitials = false;
  bool banners = false;
  bool nativeAds = false;
  /// The platform's own exit dialog answers the back key.
  bool exitDialog = false;
  std::map<std::string, std::string> switches;
  std::map<std::string, std::string> configuration;
  std::map<std::string, std::string> platform;

  void Describe(Fields& fields);

  /// assets/publisher.yaml. Throws `AssetError` naming the file, the line and the field.
  static DesktopPublisherSettings Shipped();
  /// The shipped settings with those of `file` over them. Throws `AssetError` as above, also for
  /// a file that cannot be read.
  static DesktopPublisherSettings FromFile(const std::filesystem::path& file);
};

/// The publisher of a game that runs on a desktop. Nothing leaves the machine: events and reports
/// go to the log, and an ad is a plain card of ours during which the game is paused. A rewarded
/// video pays once it has run for three seconds, and fails when the player closes it before.
class DesktopPublisher final : public Publisher {
 public:
  static constexpr float kRewardedSeconds = 3;

  explicit DesktopPublisher(DesktopPublisherSettings settings,
                            std::unique_ptr<PublisherCardView> view = nullptr);
  ~DesktopPublisher() override;

  /// Until there is a view, cards run their course unseen.
  void SetView(std::unique_ptr<PublisherCardView> newView);

  void ShowBanner(const std::string& placement) override;
  void ShowInterstitial(const std::string& placement, Callback<AdEnd> onEnd) override;
  void ShowRewarded(const std::string& placement, Callback<AdEnd> onEnd) override;
  void ShowNative(const std::string& placement, Rect area, bool whenLoaded) override;
  void CloseAd(const std::string& placement) override;
  bool IsRewardedReady(const std::string& placement) override;
  bool IsInterstitialAllowed(const std::string& placement, int level) override;

  void SendEvent(const std::string& id, const std::string& label = {}) override;
  void SendEvent(const std::string& id,
                 const std::map<std::string, std::string>& attributes) override;
  void ReportLevelStart(const std::string& levelId) override;
  void ReportLevelFinish(const std::string& levelId, const std::string& score) override;
  void ReportLevelFailure(const std::string& levelId, const std::string& score) override;

  std::string Channel() override { return settings.channel; }
  std::string ProjectId() override { return settings.projectId; }
  std::string CustomSwitch(const std::string& key) override;
  void LoadConfiguration(int version, Callback<bool> onLoaded) override;
  std::string ConfigurationValue(const std::string& key) override;
  std::string PlatformValue(const std::string& key) override;

  bool HasExitDialog() override { return settings.exitDialog; }
  void OpenExitDialog() override;
  void OpenMoreGames() override;
  void OpenPrivacyPolicy() override;
  void OpenUserAgreement() override;
  void Vibrate() override;
  void Quit() override;

 private:
  struct OpenCard {
    PublisherCard card;
    Callback<AdEnd> onEnd;
  };

  /// Puts a card up unless one of that kind and name is up already; 0 then.
  int Open(PublisherCard card, Callback<AdEnd> onEnd = {});
  void OpenPage(PublisherCard::Kind kind, const std::string& name);
  /// Takes the card down and tells its requester.
  void End(int id, AdResult result);
  void PlayerClosed(int id, bool isConfirmed);
  /// Forgets the card, letting the game run again when no modal card is left.
  std::optional<OpenCard> Forget(int id);

  DesktopPublisherSettings settings;
  std::unique_ptr<PublisherCardView> view;
  std::map<int, OpenCard> cards;
  int lastId = 0;
  int modalCount = 0;
  /// Owns the timers and the view's callbacks, which go with the publisher.
  Token owner;
};

}  // namespace toyshelf
