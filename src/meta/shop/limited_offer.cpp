/*
 * Reads and writes the saved text of a big level's offer and does the arithmetic of its countdown.
 * Start and Grant overwrite the same key, so granting discards the start date and TryReadStart
 * then returns false.
 */
#include "meta/shop/limited_offer.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/host/store.h"
#include "shell/helpers/extensions.h"

namespace toyshelf {

std::string LimitedOffer::Key(int bigLevelIndex) {
  return FIRST_OFFER_BUTTON_SHOW_TIME_KEY + std::to_string(bigLevelIndex);
}

// For big level 7 only "7" matches; a started offer's text holds a semicolon and so never equals
// an index.
bool LimitedOffer::IsGrantedMarker(const std::string& text, int bigLevelIndex) {
  return text.size() <= 2 && text == std::to_string(bigLevelIndex);
}

bool LimitedOffer::TryReadStart(int bigLevelIndex, DateTime& start, bool& isCoinsOffer) {
  const std::string text = Store::GetString(Key(bigLevelIndex));
  if (text.empty() || IsGrantedMarker(text, bigLevelIndex)) return false;
  // Without a semicolon the whole text is read as the date and the offer counts as a packets
  // offer.
  const size_t split = text.find(';');
  start = Extensions::ToDateTime(text.substr(0, split));
  isCoinsOffer = split != std::string::npos && text.substr(split + 1) == "1";
  return true;
}

void LimitedOffer::Start(int bigLevelIndex, bool isCoinsOffer) {
  Store::SetString(Key(bigLevelIndex),
                   Extensions::ToBinaryString(Time::Date()) + (isCoinsOffer ? ";1" : ";0"));
}

void LimitedOffer::Grant(int bigLevelIndex) {
  Store::SetString(Key(bigLevelIndex), std::to_string(bigLevelIndex));
}

double LimitedOffer::SecondsLeft(DateTime start, double durationHours) {
  const double passed = std::chrono::duration<double>(Time::Date() - start).count();
  // A clock put back before the start leaves no more than the whole duration.
  return std::min(durationHours * 3600, durationHours * 3600 - passed);
}

std::string LimitedOffer::FormatLeft(double seconds) {
  // Whole seconds are rounded down: 3725.9 becomes 3725 and prints 01:02:05. Hours do not wrap, so
  // 90000 prints 25:00:00.
  const long long whole = static_cast<long long>(std::floor(seconds));
  char text[32];
  std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld", whole / 3600, whole / 60 % 60,
                whole % 60);
  return text;
}

}  // namespace toyshelf
