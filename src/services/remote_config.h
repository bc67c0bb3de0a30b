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
/// `game_messages`. The record that the game reads its texts from is `Local()`; until the table
/// is read it knows no code, and every lookup answers the code itself.
class RemoteConfig {
 public:
  /// The resource path of the table that ships with the game.
  static constexpr const char* kLocalPath = "texts/velnor_tamvelo_1.4.12.json";

  std::vector<RemoteLocalizedMessages> game_messages;

  void Describe(Fields& fields) { fields("game_messages", game_messages); }

  /// Indexes the rows by code. Call it after the rows are read.
  void Init();
  /// A variant of the code's text, picked at random, in which "{1}" to "{5}" are replaced by the
  /// values given in that order; an absent value leaves its placeholder. An unknown code answers
  /// itself.
  std::string GetLocalizedMessage(const std::string& code,
                                  const std::vector<std::optional<std::string>>& values = {}) const;

  /// The running app's record.
  static RemoteConfig& Local();
  /// Reads `text` into `Local()`. A text that is empty or not a JSON object leaves the record as
  /// it is; one that does not parse is logged and leaves it too.
  static void ReadLocal(const std::string& text);
  /// Reads the shipped table into `Local()`; without one the game runs on the codes.
  static void ReadLocal();

 private:
  std::map<std::string, LocalizedMessage> localizedMessages;
};

}  // namespace toyshelf
