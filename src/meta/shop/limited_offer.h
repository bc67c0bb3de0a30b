#pragma once

#include <string>

#include "engine/core/time.h"

namespace toyshelf {

/// The saved state of each big level's limited offer, one text per big level: empty before it
/// starts, "start;flag" while it runs or after it ran out (start a packed date, flag 1 for coins),
/// and the big level's own index once it has been granted. Read by the shop and the offer badge.
struct LimitedOffer {
  static constexpr const char* FIRST_OFFER_BUTTON_SHOW_TIME_KEY = "first_offer_button_show_time";
  /// Hours that an offer runs from its start.
  static constexpr int OFFER_DURATION_HOURS = 24;

  static std::string Key(int bigLevelIndex);
  /// Whether `text` is the marker of a granted offer of that big level.
  static bool IsGrantedMarker(const std::string& text, int bigLevelIndex);
  /// Reads a started offer's text; false for an empty or granted one.
  static bool TryReadStart(int bigLevelIndex, DateTime& start, bool& isCoinsOffer);
  /// Starts the offer now, as a coins offer or a packets offer.
  static void Start(int bigLevelIndex, bool isCoinsOffer);
  /// Marks the offer granted.
  static void Grant(int bigLevelIndex);
  /// Seconds left of an offer that started at `start`, at most its duration; negative once it has
  /// run out.
  static double SecondsLeft(DateTime start, double durationHours = OFFER_DURATION_HOURS);
  /// "HH:MM:SS" of a non-negative number of seconds.
  static std::string FormatLeft(double seconds);
};

}  // namespace toyshelf
