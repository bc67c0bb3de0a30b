/*
 * Fills the app's text table from JSON. The text is parsed into a separate table, which is
 * initialized and only then moved over the live one, so that a failed parse leaves lookups as they
 * were.
 */
#include "shell/labels/load_language_config.h"

#include "engine/assets/asset_files.h"
#include "engine/assets/json.h"
#include "engine/core/app_local.h"
#include "engine/core/log.h"
#include "services/remote_config.h"

namespace toyshelf {
namespace {

AppLocal<RemoteConfig> local;
AppLocal<bool> isInitialized{false};

}  // namespace

RemoteConfig& LoadLanguageConfig::config() { return local; }

bool LoadLanguageConfig::initialized() { return *isInitialized; }

// A missing file becomes an empty text, which the overload below turns away without logging,
// though it still counts as initialized.
void LoadLanguageConfig::initLocal() { initLocal(AssetFiles::Read(kLocalPath).value_or("")); }

void LoadLanguageConfig::initLocal(const std::string& text) {
  // Whatever the text holds, the start goes on.
  *isInitialized = true;
  if (!text.starts_with('{')) return;
  RemoteConfig read;
  try {
    ReadJson(text, read);
  } catch (const AssetError& error) {
    LogError("RemoteConfigManager initLocal data size: {} json: {}", text.size(), text);
    LogError("RemoteConfigManager initLocal exception: {}", error.what());
    return;
  }
  read.Init();
  *local = std::move(read);
}

}  // namespace toyshelf
