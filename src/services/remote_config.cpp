/*
 * Groups the message rows by code and builds a text from one variant of a code. Until Init has
 * run, GetLocalizedMessage finds no code and hands each one back.
 */
#include "services/remote_config.h"

#include <fmt/format.h>

#include "engine/core/random.h"

namespace toyshelf {
namespace {

void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
  // The search goes on behind the inserted text, so a value that contains the placeholder itself
  // cannot make this loop endless.
  for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
}

}  // namespace

void RemoteConfig::Init() {
  localizedMessages.clear();
  for (const RemoteLocalizedMessages& row : game_messages) {
    localizedMessages[row.code].messages.push_back(row.text_zh);
  }
}

std::string RemoteConfig::GetLocalizedMessage(
    const std::string& code, const std::vector<std::optional<std::string>>& values) const {
  const auto found = localizedMessages.find(code);
  if (found == localizedMessages.end()) return code;
  const std::vector<std::string>& variants = found->second.messages;
  // Init creates an entry only together with its first text, so there is at least one variant to
  // pick from.
  std::string text = variants[Random::Shared().Index(variants.size())];
  for (size_t i = 0; i < values.size() && i < 5; ++i) {
    // Doubled braces print as single ones, so i = 0 looks for "{1}".
    if (values[i]) ReplaceAll(text, fmt::format("{{{}}}", i + 1), *values[i]);
  }
  return text;
}

}  // namespace toyshelf
