#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/fields.h"

namespace toyshelf {

/// One row of the configuration table's message list: a text by message code. Only the Chinese
/// text is read; the table's other languages are passed over.
struct RemoteLocalizedMessages {
  std::string code;
  std::string text_zh;

  void Describe(Fields& fields) { fields("code", code)("text_zh", text_zh); }
};

/// The texts that one message code may show, in the order of their rows.
struct LocalizedMessage {
  std::vector<std::string> messages;
};

/// The local configuration table, a JSON record of which the game uses the message list
/// `game_messages`. The record that the game reads its texts from is `LoadLanguageConfig::config`.
class RemoteConfig {
 public:
  std::vector<RemoteLocalizedMessages> game_messages;

  void Describe(Fields& fields) { fields("game_messages", game_messages); }

  /// Indexes the rows by code. Call it after the rows are read.
  void Init();
  /// A variant of the code's text, picked at random, in which "{1}" to "{5}" are replaced by the
  /// values given in that order; an absent value leaves its placeholder. An unknown code answers
  /// itself.
  std::string GetLocalizedMessage(const std::string& code,
                                  const std::vector<std::optional<std::string>>& values = {}) const;

 private:
  std::map<std::string, LocalizedMessage> localizedMessages;
};

}  // namespace toyshelf
