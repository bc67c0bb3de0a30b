/*
 * Writes the clock to the store as whole seconds in text and parses it back.
 */
#include "services/statistics_manager.h"

#include <charconv>

#include "engine/core/time.h"
#include "engine/host/store.h"

namespace toyshelf {

void StatisticsManager::SaveCurrentTime(const std::string& key) {
  const auto seconds =
      std::chrono::floor<std::chrono::seconds>(Time::Date()).time_since_epoch().count();
  Store::SetString(key, std::to_string(seconds));
}

int64_t StatisticsManager::GetTime(const std::string& key) {
  const std::string text = Store::GetString(key, "-1");
  int64_t seconds = 0;
  // A failed parse leaves `seconds` at 0; "12abc" gives 12, and the default "-1" gives -1.
  std::from_chars(text.data(), text.data() + text.size(), seconds);
  return seconds;
}

}  // namespace toyshelf
