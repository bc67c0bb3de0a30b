/*
 * Stands in for the platform's publisher in tests. The test writes the answers into plain fields,
 * the code under test calls the overridden methods, and the test then reads what was asked from
 * the recorded lists. A rewarded video is the one request that stays open: its callback waits in a
 * queue until the test ends it, so the state between opening and ending can be checked.
 */
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/host/publisher.h"

namespace toyshelf {

/// A publisher whose answers the test sets and whose requests it reads back. Videos wait until
/// the test ends them with `EndVideo`.
struct FakePublisher final : Publisher {
  std::string channel = "vivo";
  std::string projectId = "toyshelf";
  bool isReady = true;
  bool isInterstitialAllowed = true;
  // True and false are handed to the callback inside the `LoadConfiguration` call itself; when
  // empty, the callback is dropped.
  std::optional<bool> configurationLoads = true;  ///< Nothing: the platform never answers.
  std::map<std::string, std::string> configuration;
  /// Answers `CustomSwitch`; without it, every switch is still unknown.
  std::function<std::string(const std::string& key)> customSwitch;
  std::map<std::string, std::string> platform;
  bool hasExitDialog = false;
  int vibrations = 0;

  std::vector<std::string> events;  ///< "id label", in order.
  std::vector<std::string> reports;
  std::vector<std::string> shown;  ///< Placements of the ads opened.
  std::vector<int> gatedLevels;
  std::vector<Callback<AdEnd>> videos;
  std::vector<std::string> closed;  ///< Placements of the ads closed.
  std::vector<Rect> nativeAreas;
  std::vector<std::string>
      pages;  ///< "exit", "more_games", "privacy", "agreement", "quit", in order.

  // Ends the video that has waited longest. At least one must be waiting, because `front` on an
  // empty vector is undefined.
  void EndVideo(AdResult result, bool isPlayAgain = false) {
    // The callback is copied out and taken off the queue before it runs, so it may open another
    // video, which appends to `videos`, without disturbing the one being ended.
    const Callback<AdEnd> onEnd = videos.front();
    videos.erase(videos.begin());
    onEnd({result, isPlayAgain});
  }

  void ShowBanner(const std::string& placement) override { shown.push_back(placement); }
  // The callback is dropped, so a caller never hears that its interstitial ended.
  void ShowInterstitial(const std::string& placement, Callback<AdEnd>) override {
    shown.push_back(placement);
  }
  // Opens the video even while `isReady` is false: asking first is up to the caller.
  void ShowRewarded(const std::string& placement, Callback<AdEnd> onEnd) override {
    shown.push_back(placement);
    videos.push_back(std::move(onEnd));
  }
  void ShowNative(const std::string& placement, Rect area, bool) override {
    shown.push_back(placement);
    nativeAreas.push_back(area);
  }
  void CloseAd(const std::string& placement) override { closed.push_back(placement); }
  bool IsRewardedReady(const std::string&) override { return isReady; }
  bool IsInterstitialAllowed(const std::string&, int level) override {
    // The level is noted before the answer, so a refused request leaves its level too.
    gatedLevels.push_back(level);
    return isInterstitialAllowed;
  }

  void SendEvent(const std::string& id, const std::string& label = {}) override {
    // Without a label the entry still ends in a space, as in "id ".
    events.push_back(id + " " + label);
  }
  void SendEvent(const std::string& id,
                 const std::map<std::string, std::string>& attributes) override {
    // Adds one entry for each attribute in key order, so "title" with a=1 and b=2 gives "title
    // a=1" and "title b=2". An empty map leaves no trace.
    for (const auto& [key, value] : attributes) events.push_back(id + " " + key + "=" + value);
  }
  void ReportLevelStart(const std::string& levelId) override {
    reports.push_back("start " + levelId);
  }
  void ReportLevelFinish(const std::string& levelId, const std::string& score) override {
    reports.push_back("finish " + levelId + " " + score);
  }
  void ReportLevelFailure(const std::string& levelId, const std::string& score) override {
    reports.push_back("failure " + levelId + " " + score);
  }

  std::string Channel() override { return channel; }
  std::string ProjectId() override { return projectId; }
  std::string CustomSwitch(const std::string& key) override {
    // Calling an empty `std::function` throws, so it is tested first.
    return customSwitch ? customSwitch(key) : "";
  }
  void LoadConfiguration(int, Callback<bool> onLoaded) override {
    if (configurationLoads) onLoaded(*configurationLoads);
  }
  std::string ConfigurationValue(const std::string& key) override {
    // Indexing a missing key would insert it, hence the check before it. A missing key and an
    // empty value read the same.
    return configuration.contains(key) ? configuration[key] : "";
  }
  std::string PlatformValue(const std::string& key) override {
    return platform.contains(key) ? platform[key] : "";
  }

  bool HasExitDialog() override { return hasExitDialog; }
  void OpenExitDialog() override { pages.push_back("exit"); }
  void OpenMoreGames() override { pages.push_back("more_games"); }
  void OpenPrivacyPolicy() override { pages.push_back("privacy"); }
  void OpenUserAgreement() override { pages.push_back("agreement"); }
  void Vibrate() override { ++vibrations; }
  void Quit() override { pages.push_back("quit"); }
};

}  // namespace toyshelf
